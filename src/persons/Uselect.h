// The selection dialog: holds the master list of persons, and is where the
// user picks the current person, adds, deletes or modifies persons and starts
// a monthly calculation.
#pragma once

#include "platform/Dialogue.h"

class QLabel;
class QPushButton;

namespace cyc {

class Contexte;
class ListeNoms;

class TFselect : public Dialogue
{
    Q_OBJECT
public:
    explicit TFselect(Contexte& contexte);
    ~TFselect() override;

    Contexte& ctx;

    QLabel* Lselect;
    cyc::ListeNoms* ListeNoms;
    QPushButton* Ajout;
    QPushButton* Supprimer;
    QPushButton* Modifier;
    QPushButton* Calculer;
    QPushButton* Annuler;

    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void ListeNomsClick();
    void ListeNomsDropDown();
    void AjoutClick();
    void SupprimerClick();
    void ModifierClick();
    void CalculerClick();
    void AnnulerClick();

    void ActualiseBoutons();

    void LitParametres();
    void EcritParametres();

    // True when the person file existed at start but could not be read: it is
    // then never overwritten.
    bool fichierIllisible() const;

    void reject() override;

signals:
    // The add, modify and period dialogs, shown modally by whoever connects.
    void AjoutDemande();
    void ModifDemandee();
    void PeriodeDemandee();
    // The person or the year may have changed: an open year overview follows.
    void ChoixPeutAvoirChange();

private:
    void FormDestroy();
    void enregistrePersonnes();
};

} // namespace cyc
