// The affinity window: two copies of the master list, and the comparison of
// the two persons picked in them. Its controls are built on the first showing
// (or at the end, to write them back) from the settings read at start. The results live only as the texts of
// the nine result labels; those texts are kept across runs, so the last results are shown again at the next
// start even if the persons are gone.
#pragma once

#include <optional>

#include "core/IniFile.h"
#include "platform/Dialogue.h"
#include "platform/Differe.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace cyc {

class Contexte;

class TFaffinite : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit TFaffinite(Contexte& contexte);
    ~TFaffinite() override;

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

    void FormCreate();
    void FormShow() override;
    // Click or drop-down of either list: the two buttons' states.
    void ListeNoms1Click();
    void CalculerClick();
    void AnnulerClick();
    void ImprimerClick();
    void EnregistrerImageClick();

    void LitParametres();
    void EcritParametres();

signals:
    // The results on display are to be printed.
    void ImprimerDemande();

protected:
    void construitControles() override;

private:
    void FormDestroy();
    QList<QLabel*> etiquettes() const;
    void appliqueParametres(const IniFile& ini);

    // The settings section as read at start, until the controls take it.
    std::optional<IniFile> reglages_;
    // The master list changed before the controls were built.
    bool listesChangees_ = false;
};

} // namespace cyc
