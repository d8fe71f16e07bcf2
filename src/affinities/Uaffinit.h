// The affinity window: two copies of the master list, and the comparison of
// the two persons picked in them. The results live only as the texts of the
// nine result labels; those texts are kept across runs, so the last results
// are shown again at the next start even if the persons are gone.
#pragma once

#include "platform/Dialogue.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace cyc {

class Contexte;

class TFaffinite : public Dialogue
{
    Q_OBJECT
public:
    explicit TFaffinite(Contexte& contexte);
    ~TFaffinite() override;

    Contexte& ctx;

    QLabel* Label1;
    QGroupBox* GroupBox3;
    QLabel* prenom1;
    QLabel* prenom2;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Phy;
    QLabel* Label3;
    QLabel* emo;
    QLabel* Label4;
    QLabel* intel;
    QFrame* Shape1;
    QLabel* Label5;
    QLabel* moy;
    QGroupBox* GroupBox2;
    QLabel* Label6;
    QLabel* phy_emo;
    QLabel* Label7;
    QLabel* Phy_intel;
    QLabel* Label8;
    QLabel* Emo_intel;
    // The bottom panel: both lists and the three buttons.
    QFrame* Panel1;
    QComboBox* ListeNoms1;
    QComboBox* ListeNoms2;
    QPushButton* Calculer;
    QPushButton* Imprimer;
    QPushButton* Annuler;

    // Refills both lists from the master list; neither keeps a selection (an
    // index would now point at another person).
    void RemplitListes();

    void FormCreate();
    void FormShow() override;
    // Click or drop-down of either list: the two buttons' states.
    void ListeNoms1Click();
    void CalculerClick();
    void AnnulerClick();
    void ImprimerClick();

    void LitParametres();
    void EcritParametres();

signals:
    // The results on display are to be printed.
    void ImprimerDemande();

private:
    void FormDestroy();
    QList<QLabel*> etiquettes() const;
};

} // namespace cyc
