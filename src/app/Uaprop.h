// The About box: version line and credit text; it keeps no settings and is
// centred on the screen the first time it is shown in a run.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace cyc {

class Application;

class TFaprop : public QDialog
{
    Q_OBJECT
public:
    explicit TFaprop(Application& application);

    Application& app;
    QLabel* Label1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    bool dejaMontre_ = false;
};

} // namespace cyc
