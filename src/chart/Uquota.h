// The day information window: opens beside the chart, not modal; it keeps its
// place from one run to the next (top-left corner of the screen at first).
// The main window computes the texts of the clicked day and hands them over;
// this window only shows them, and a click on another day replaces them all.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace cyc {

class Contexte;
struct TextesJour;

class TFquota : public QDialog
{
    Q_OBJECT
public:
    explicit TFquota(Contexte& contexte);
    ~TFquota() override;

    Contexte& ctx;

    QFrame* Panel2;
    QLabel* Label1;
    QLabel* LblNom;
    QLabel* LblDate;
    QLabel* LblJour;
    QFrame* Panel1;
    QLabel* LblPhy;
    QLabel* LblEmo;
    QLabel* LblIntel;
    // A panel whose caption is the form index text.
    QLabel* PnlQuota;
    QPushButton* Button1;

    // Every label and the panel's caption from the texts of one day.
    void Remplit(const TextesJour& textes);

    void FormCreate();
    void Button1Click();

    void LitParametres();
    void EcritParametres();

private:
    void FormDestroy();
};

} // namespace cyc
