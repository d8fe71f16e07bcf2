// The affinity window: two copies of the master list, and the comparison of
// the two persons picked in them. The results and the two choices live in the
// shared EtatAffinites (read at start, written at the end, printed from
// there); the window shows them once its controls are built, on the first
// showing, and changes them through that object.
#pragma once

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace cyc {

class IniFile;

class Contexte;

class FenetreAffinites : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit FenetreAffinites(Contexte& contexte);
    ~FenetreAffinites() override;

    Contexte& ctx;

    QLabel* Label1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* prenom1 = nullptr;
    QLabel* prenom2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Phy = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* emo = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* intel = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* moy = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* phy_emo = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Phy_intel = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Emo_intel = nullptr;
    // The bottom panel: both lists and the three buttons.
    QFrame* Panel1 = nullptr;
    QComboBox* ListeNoms1 = nullptr;
    QComboBox* ListeNoms2 = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Annuler = nullptr;
    // In the window's context menu: the printed page as a picture.
    QAction* EnregistrerImage = nullptr;

    // Refills both lists from the master list; neither keeps a selection (an
    // index would now point at another person).
    void RemplitListes();
    // After a change of the register: the choices forgotten, the lists shown again.
    void suitLeRegistre();

    void FormCreate();
    void FormShow() override;
    // Click or drop-down of either list: the two buttons' states.
    void ListeNoms1Click();
    void CalculerClick();
    void AnnulerClick();
    void ImprimerClick();
    void EnregistrerImageClick();

    void LitParametres();
    void EcritParametres(IniFile& ini) const;

signals:
    // The results on display are to be printed.
    void ImprimerDemande();

protected:
    void construitControles() override;
    // The results in the language's decimal separator.
    void changeEvent(QEvent* evenement) override;

private:
    // The results and choices of the state object on the controls.
    void montreTextes();
    void montreChoix();
    void prendChoix();
};

} // namespace cyc
