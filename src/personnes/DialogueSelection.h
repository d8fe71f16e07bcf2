// The selection dialog: holds the master list of persons, and is where the
// user picks the current person, adds, deletes or modifies persons and starts
// a monthly calculation.
#pragma once

#include <functional>

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"

class QLabel;
class QPushButton;

namespace cyc {

class Contexte;
class IniFile;
class ListeNoms;

class DialogueSelection : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit DialogueSelection(Contexte& contexte);
    ~DialogueSelection() override;

    Contexte& ctx;

    QLabel* Lselect = nullptr;
    cyc::ListeNoms* ListeNoms = nullptr;
    QPushButton* Ajout = nullptr;
    QPushButton* Supprimer = nullptr;
    QPushButton* Modifier = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Annuler = nullptr;

    void FormCreate();
    void FormShow() override;
    void ListeNomsClick();
    void ListeNomsDropDown();
    void AjoutClick();
    void SupprimerClick();
    void ModifierClick();
    void CalculerClick();
    void AnnulerClick();

    void ActualiseBoutons();

    // The section from the settings read at start; written into the file the
    // application writes once at the end.
    void LitParametres();
    void EcritParametres(IniFile& ini) const;

    void reject() override;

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
};

} // namespace cyc
