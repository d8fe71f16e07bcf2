// The day information window: opens beside the chart, not modal; it keeps its
// place from one run to the next (top-left corner of the screen at first).
#pragma once

#include <QDialog>

namespace cyc {

class Contexte;

class TFquota : public QDialog
{
    Q_OBJECT
public:
    explicit TFquota(Contexte& contexte);
    ~TFquota() override;

    Contexte& ctx;

    void LitParametres();
    void EcritParametres();
};

} // namespace cyc
