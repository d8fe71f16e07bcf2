// The selection dialog: holds the master list of persons, and is where the
// user picks the current person, adds, deletes or modifies persons and starts
// a monthly calculation.
#pragma once

#include <functional>

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"

class QPushButton;

namespace cyc {

class Contexte;
class IniFile;
class ListeDeroulantePersonnes;

class DialogueSelection : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit DialogueSelection(Contexte& contexte);
    ~DialogueSelection() override;

    void quandMontre() override;
    void reject() override;

    // Written into the settings file the application writes once at the end.
    void ecritParametres(IniFile& ini) const;

    // Shows the period dialog, given by the application; its result is
    // CalculFait, true when a new calculation was taken.
    std::function<bool()> PeriodeDemandee;

signals:
    // The add and modify dialogs, shown modally by whoever connects.
    void AjoutDemande();
    void ModifDemandee();
    // The person or the year may have changed: an open year overview follows.
    void ChoixPeutAvoirChange();

protected:
    // The person file is loaded and the selection restored at start; the
    // controls wait for the first showing.
    void construitControles() override;

private:
    // The place and the selection from the settings read at start.
    void litParametres();
    // The commands of the buttons.
    void ajoute();
    void supprime();
    void modifie();
    void calcule();
    void quitte();
    // The commands that need a selected person are enabled only with one.
    void actualiseBoutons();

    Contexte& ctx;

    ListeDeroulantePersonnes* liste_ = nullptr;
    QPushButton* ajouter_ = nullptr;
    QPushButton* supprimer_ = nullptr;
    QPushButton* modifier_ = nullptr;
    QPushButton* calculer_ = nullptr;
    QPushButton* quitter_ = nullptr;
};

} // namespace cyc
