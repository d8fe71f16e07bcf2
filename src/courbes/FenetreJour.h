// The day information window: opens beside the chart, not modal; it keeps its
// place from one run to the next (top-left corner of the screen at first).
// The main window computes the texts of the clicked day and hands them over;
// this window only shows them, and a click on another day replaces them all.
// Its controls are built when first needed.
#pragma once

#include <QDialog>

#include "plateforme/Differe.h"

class QFrame;
class QLabel;
class QPushButton;

namespace cyc {

class IniFile;

class Contexte;
struct TextesJour;

class FenetreJour : public Differee<QDialog>
{
    Q_OBJECT
public:
    explicit FenetreJour(Contexte& contexte);
    ~FenetreJour() override;

    Contexte& ctx;

    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LblNom = nullptr;
    QLabel* LblDate = nullptr;
    QLabel* LblJour = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LblPhy = nullptr;
    QLabel* LblEmo = nullptr;
    QLabel* LblIntel = nullptr;
    // A panel whose caption is the form index text.
    QLabel* PnlQuota = nullptr;
    QPushButton* Button1 = nullptr;

    // Every label and the panel's caption from the texts of one day.
    void Remplit(const TextesJour& textes);

    void FormCreate();
    void Button1Click();

    void LitParametres();
    void EcritParametres(IniFile& ini) const;

protected:
    // Built on the first showing or the first day handed over; only the
    // window's place is read at start.
    void construitControles() override;

private:
};

} // namespace cyc
