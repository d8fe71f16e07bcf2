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
class QLabel;
class QPushButton;

namespace cyc {

class CommandeImpression;
class IniFile;

class Contexte;

class FenetreAffinites : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit FenetreAffinites(Contexte& contexte);
    ~FenetreAffinites() override;

    // After a change of the register: the choices forgotten, the lists shown again.
    void suitLeRegistre();
    // What starts this window's printout ("Imprimer"), disabled during the job.
    QList<CommandeImpression> commandesImpression() const;

    void quandMontre() override;
    void ecritParametres(IniFile& ini) const;

signals:
    // The results on display are to be printed.
    void impressionDemandee();

protected:
    void construitControles() override;
    // The results in the language's decimal separator.
    void changeEvent(QEvent* evenement) override;

private:
    void litParametres();
    // Refills both lists from the master list; neither keeps a selection (an
    // index would now point at another person).
    void remplitListes();
    // Click or drop-down of either list: the two buttons' states.
    void actualiseBoutons();
    void calcule();
    void quitte();
    void enregistreImage();
    // The results and choices of the state object on the controls.
    void montreTextes();
    void montreChoix();
    void prendChoix();

    Contexte& ctx;

    // The two persons compared, as the results name them.
    QLabel* premierPrenom_ = nullptr;
    QLabel* secondPrenom_ = nullptr;
    // The results, each beside its caption.
    QLabel* physique_ = nullptr;
    QLabel* emotionnelle_ = nullptr;
    QLabel* intellectuelle_ = nullptr;
    QLabel* moyenne_ = nullptr;
    QLabel* physiqueEmotionnelle_ = nullptr;
    QLabel* physiqueIntellectuelle_ = nullptr;
    QLabel* emotionnelleIntellectuelle_ = nullptr;
    // Along the bottom: both lists and the three buttons.
    QComboBox* premierePersonne_ = nullptr;
    QComboBox* secondePersonne_ = nullptr;
    QPushButton* calculer_ = nullptr;
    QPushButton* imprimer_ = nullptr;
    QPushButton* quitter_ = nullptr;
    // In the window's context menu: the printed page as a picture.
    QAction* enregistrerImage_ = nullptr;
};

} // namespace cyc
