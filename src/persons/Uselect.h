// The selection dialog: holds the master list of persons, and is where the
// user picks the current person, adds, deletes or modifies persons and starts
// a monthly calculation.
#pragma once

#include "app/Dialogue.h"

class QLabel;
class QPushButton;

namespace cyc {

class Application;
class ListeNoms;

class TFselect : public Dialogue
{
    Q_OBJECT
public:
    explicit TFselect(Application& application);
    ~TFselect() override;

    Application& app;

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
    void AjouteEntree();

    void LitParametres();
    void EcritParametres();

    // True when the person file existed at start but could not be read: it is
    // then never overwritten.
    bool fichierIllisible() const { return fichierIllisible_; }

    void reject() override;

private:
    void FormDestroy();
    void enregistrePersonnes();

    bool fichierIllisible_ = false;
};

} // namespace cyc
