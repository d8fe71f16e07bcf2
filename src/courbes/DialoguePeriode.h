// The period dialog: month and year of the monthly chart. Its "Calculer" is
// the only place where the current calculation changes during a run, and it
// restores and saves that calculation with its settings. The month and year
// live in the shared EtatPeriode; the spins show and change them once built.
#pragma once

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cyc {

class IniFile;

class Contexte;
class UpDown;

class DialoguePeriode : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit DialoguePeriode(Contexte& contexte);
    ~DialoguePeriode() override;

    Contexte& ctx;

    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    cyc::UpDown* UpDown2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    cyc::UpDown* UpDown1 = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Annuler = nullptr;

    // The months in words in the language in use (French: as the chart's caption writes them).
    static const QStringList& NomsMois();

    // Shows the dialog modally. CalculFait: true when it took a new
    // calculation, false when the user left it.
    bool Choisit();

    void FormCreate();
    void FormShow() override;
    void UpDown1Click();
    void CalculerClick();
    void AnnulerClick();
    void reject() override;

    void LitParametres();
    void EcritParametres(IniFile& ini) const;

    static QString messagePosterieure();

protected:
    // The current calculation, the month and year and the window's place
    // are read at start; the controls wait for the first showing.
    void construitControles() override;
    // The month's name in the new language.
    void changeEvent(QEvent* evenement) override;

private:
    void montreMoisAnnee();
};

} // namespace cyc
