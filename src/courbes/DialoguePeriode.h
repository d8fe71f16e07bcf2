// The period dialog: month and year of the monthly chart. Its "Calculer" is
// the only place where the current calculation changes during a run, and it
// restores and saves that calculation with its settings. The month and year
// live in the shared EtatPeriode; the spins show and change them once built.
#pragma once

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"

class QLineEdit;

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

    // The months in words in the language in use (French: as the chart's caption writes them).
    static const QStringList& NomsMois();

    // Shows the dialog modally. CalculFait: true when it took a new
    // calculation, false when the user left it.
    bool Choisit();

    void quandMontre() override;
    void reject() override;

    // Written into the settings file the application writes once at the end.
    void ecritParametres(IniFile& ini) const;

    static QString messagePosterieure();

protected:
    // The current calculation, the month and year and the window's place
    // are read at start; the controls wait for the first showing.
    void construitControles() override;
    // The month's name in the new language.
    void changeEvent(QEvent* evenement) override;

private:
    void litParametres();
    void montreMoisAnnee();
    // The month field names the month its arrows are at.
    void montreNomMois();
    // "Calculer": takes the month and year for the selected person, unless
    // the person is born after them.
    void calcule();
    void quitte();

    Contexte& ctx;

    QLineEdit* annee_ = nullptr;
    UpDown* flechesAnnee_ = nullptr;
    QLineEdit* mois_ = nullptr;
    UpDown* flechesMois_ = nullptr;
};

} // namespace cyc
