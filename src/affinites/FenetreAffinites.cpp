/*
 * Builds and runs the dialog that computes the affinities of two persons picked in two drop-down
 * lists. The chosen indexes and the result texts live in ctx.affinites, not in the controls: a
 * choice goes to the state through prendChoix, and the state's signals bring changes back through
 * montreChoix and montreTextes. The constructor sets up the bare window and reads the settings,
 * and construitControles makes the controls, so code that can run earlier has to ask
 * estConstruit() before it touches them. A list index is used directly as an index of the
 * register, so whenever the register changes suitLeRegistre has to drop the choices and refill the
 * lists.
 */
#include "FenetreAffinites.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <functional>

#include "noyau/calculs/Affinites.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/PersonneAffichee.h"
#include "noyau/personnes/Personnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Exports.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Impression.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {

// The client area is fixed, and the controls are placed in it by absolute coordinates. A change of
// size here means checking the rectangles in construitControles too.
constexpr int LargeurClient = 495;
constexpr int HauteurClient = 316;
constexpr int GaucheDessin = 443;
constexpr int HautDessin = 218;

const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 128, 0);
const QColor Pourpre(128, 0, 128);

// A choice-only list that also tells when it is opened.
class ListeDeroulante : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Runs when the list drops down.
    std::function<void()> aLOuverture;

protected:
    // The callback runs before the base class opens the list, so whatever it refreshes is up to
    // date by the time the entries show. The test is needed because calling an empty std::function
    // throws.
    void showPopup() override
    {
        if (aLOuverture)
            aLOuverture();
        QComboBox::showPopup();
    }
};

// font() gives a read-only reference, so a copy is changed and set back; family and size stay as
// they were.
void engraisse(QWidget* controle)
{
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, const QRect& place)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A caption and its value on one row of a group box, in one colour (an
// invalid colour keeps the window's own).
struct Ligne
{
    // Both labels are children of the group box given to ligne(), which deletes them. Copying a
    // Ligne copies two pointers and no widget.
    QLabel* libelle;
    QLabel* valeur;
};
// The value starts where the caption's width ends and is aligned right, so the figures of a group
// line up. With widths 96 and 80 a row runs from 12 to 188 in a box 200 wide; with 170 and 77 it
// runs to 259 in a box of 271. Both leave the same margin of 12 on the right.
Ligne ligne(QWidget* groupe, const char* nomLibelle, const QString& libelle, const char* nomValeur, int y,
            int largeurLibelle, int largeurValeur, const QColor& couleur)
{
    constexpr int Gauche = 12;
    constexpr int Hauteur = 16;
    Ligne l{
        etiquette(groupe, nomLibelle, libelle, QRect(Gauche, y, largeurLibelle, Hauteur)),
        etiquette(groupe, nomValeur, QString(), QRect(Gauche + largeurLibelle, y, largeurValeur, Hauteur))};
    l.valeur->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The caption labels its value for assistive technologies.
    l.libelle->setBuddy(l.valeur);
    if (couleur.isValid()) {
        CouleurDuTexte(l.libelle, couleur);
        CouleurDuTexte(l.valeur, couleur);
    }
    return l;
}

QGroupBox* groupe(QWidget* parent, const char* nom, const QString& titre, const QRect& place)
{
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->setGeometry(place);
    return g;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QString& conseil,
                    int gauche)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(conseil);
    // Only the left edge varies. With 122, 210 and 298 the buttons stand 13 apart and the last
    // ends at 373, which leaves 122 on the right of a panel 495 wide: the row is centred.
    b->setGeometry(gauche, 50, 75, 25);
    return b;
}
} // namespace

FenetreAffinites::FenetreAffinites(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this, true);
    setWindowTitle(QCoreApplication::translate("cyc::FenetreAffinites", "Cyclorelle - Affinités"));
    setFixedSize(LargeurClient, HauteurClient);
    Aide::fixeContexte(this, Aide::Contexte::Affinites);
    // The default place comes first, so that a position read by litParametres afterwards replaces
    // it. With no settings file there is nothing to restore, and the window is centred instead.
    move(GaucheDessin, HautDessin);
    litParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void FenetreAffinites::construitControles()
{
    QLabel* consigne =
        etiquette(this, "consigne", tr("Choisissez un prénom dans chaque liste et cliquez sur calculer."),
                  QRect(0, 8, LargeurClient, 16));
    consigne->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CouleurDuTexte(consigne, Bleu);

    QGroupBox* prenoms = groupe(this, "prenoms", tr("Prénoms : "), QRect(8, 28, 479, 56));
    premierPrenom_ = etiquette(prenoms, "premierPrenom", QString(), QRect(12, 18, 455, 16));
    secondPrenom_ = etiquette(prenoms, "secondPrenom", QString(), QRect(12, 34, 455, 16));

    constexpr int LibelleBase = 96;
    constexpr int ValeurBase = 80;
    QGroupBox* deBase = groupe(this, "affinitesDeBase", tr("Affinités de base : "), QRect(8, 90, 200, 130));
    physique_ =
        ligne(deBase, "libellePhysique", tr("Physique :"), "physique", 20, LibelleBase, ValeurBase, Rouge)
            .valeur;
    emotionnelle_ = ligne(deBase, "libelleEmotionnelle", tr("Emotionnelle :"), "emotionnelle", 40,
                          LibelleBase, ValeurBase, Bleu)
                        .valeur;
    intellectuelle_ = ligne(deBase, "libelleIntellectuelle", tr("Intellectuelle :"), "intellectuelle", 60,
                            LibelleBase, ValeurBase, Vert)
                          .valeur;
    // The rule above the mean, as under a sum.
    auto* trait = new QFrame(deBase);
    trait->setObjectName(QStringLiteral("traitMoyenne"));
    trait->setFrameStyle(QFrame::HLine | QFrame::Plain);
    trait->setLineWidth(1);
    // Spans the full width of a row, 12 to 188, and lies 10 below the third row (60 + 16 = 76) and
    // 10 above the mean at 96.
    trait->setGeometry(12, 86, LibelleBase + ValeurBase, 1);
    // The whole row is kept here, where the other rows keep only the value, because the caption is
    // made bold as well.
    const Ligne moyenne =
        ligne(deBase, "libelleMoyenne", tr("Moyenne :"), "moyenne", 96, LibelleBase, ValeurBase, QColor());
    moyenne_ = moyenne.valeur;
    engraisse(moyenne.libelle);
    engraisse(moyenne_);

    constexpr int LibelleCouple = 170;
    constexpr int ValeurCouple = 77;
    QGroupBox* couplees =
        groupe(this, "affinitesCouplees", tr("Affinités couplées : "), QRect(216, 90, 271, 130));
    physiqueEmotionnelle_ = ligne(couplees, "libellePhysiqueEmotionnelle", tr("Physique + Emotionnelle :"),
                                  "physiqueEmotionnelle", 20, LibelleCouple, ValeurCouple, Pourpre)
                                .valeur;
    physiqueIntellectuelle_ =
        ligne(couplees, "libellePhysiqueIntellectuelle", tr("Physique + Intellectuelle :"),
              "physiqueIntellectuelle", 40, LibelleCouple, ValeurCouple, Pourpre)
            .valeur;
    emotionnelleIntellectuelle_ =
        ligne(couplees, "libelleEmotionnelleIntellectuelle", tr("Emotionnelle + Intellectuelle :"),
              "emotionnelleIntellectuelle", 60, LibelleCouple, ValeurCouple, Pourpre)
            .valeur;

    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("panneauChoix"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    constexpr int HautPanneau = 228;
    // The panel takes what is left under the group boxes, 316 - 228 = 88 high; the buttons inside
    // it end at 75.
    panneau->setGeometry(0, HautPanneau, LargeurClient, HauteurClient - HautPanneau);
    auto* premiere = new ListeDeroulante(panneau);
    premiere->setGeometry(8, 12, 235, 21);
    auto* seconde = new ListeDeroulante(panneau);
    seconde->setGeometry(252, 12, 235, 21);
    premierePersonne_ = premiere;
    secondePersonne_ = seconde;
    premierePersonne_->setObjectName(QStringLiteral("premierePersonne"));
    secondePersonne_->setObjectName(QStringLiteral("secondePersonne"));
    // No label names the two lists on screen; their place does.
    premierePersonne_->setAccessibleName(tr("Première personne"));
    secondePersonne_->setAccessibleName(tr("Seconde personne"));
    for (ListeDeroulante* liste : {premiere, seconde}) {
        liste->setEditable(false);
        // The list owns its model. remplitListes and changeEvent cast model() back to
        // QStringListModel without a check, so another class of model here would break both.
        liste->setModel(new QStringListModel(liste));
        // Without it the box would select the first entry by itself.
        liste->setPlaceholderText(QStringLiteral(" "));
        // The size hint then no longer depends on measuring every entry, which would be costly
        // with a long register.
        liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        liste->aLOuverture = [this] { actualiseBoutons(); };
        // activated is sent for a user's choice only, not for an index set by code. The refresh at
        // each opening of a list, and the one in quandMontre, make up for that.
        connect(liste, &QComboBox::activated, this, &FenetreAffinites::actualiseBoutons);
    }

    calculer_ = bouton(panneau, "calculer", tr("&Calculer"), tr("Calculer les affinités"), 122);
    calculer_->setDefault(true);
    imprimer_ = bouton(panneau, "imprimer", tr("&Imprimer"), tr("Imprimer les résultats affichés"), 210);
    // Escape closes the window as this button does (the dialog's reject).
    quitter_ = bouton(panneau, "quitter", tr("&Quitter"), tr("Quitter"), 298);
    connect(calculer_, &QPushButton::clicked, this, &FenetreAffinites::calcule);
    connect(imprimer_, &QPushButton::clicked, this, &FenetreAffinites::impressionDemandee);
    enregistrerImage_ = new QAction(tr("&Enregistrer l'image..."), this);
    enregistrerImage_->setObjectName(QStringLiteral("enregistrerImage"));
    Aide::fixeContexte(enregistrerImage_, AideImage);
    // The policy set below builds the context menu from the window's own actions, so the menu is
    // empty without this call.
    addAction(enregistrerImage_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(enregistrerImage_, &QAction::triggered, this, &FenetreAffinites::enregistreImage);
    connect(quitter_, &QPushButton::clicked, this, &FenetreAffinites::quitte);

    // These three calls come before the lists are connected. remplitListes leaves both at -1, and
    // with prendChoix already listening that would overwrite the choice the state holds before
    // montreChoix could show it.
    remplitListes();
    montreTextes();
    montreChoix();
    // From now on a choice in either list is the state's choice, and the
    // state's changes show on the controls.
    for (QComboBox* liste : {premierePersonne_, secondePersonne_})
        connect(liste, &QComboBox::currentIndexChanged, this, &FenetreAffinites::prendChoix);
    connect(&ctx.affinites, &EtatAffinites::textesChanges, this, &FenetreAffinites::montreTextes);
    connect(&ctx.affinites, &EtatAffinites::choixChanges, this, &FenetreAffinites::montreChoix);
}

FenetreAffinites::~FenetreAffinites() = default;

void FenetreAffinites::changeEvent(QEvent* evenement)
{
    Differee<Dialogue>::changeEvent(evenement);
    // A language change may arrive before the controls exist; there is then nothing to refresh,
    // since construitControles fills them from the state later.
    if (evenement->type() == QEvent::LanguageChange && estConstruit()) {
        montreTextes();
        // The persons in the new language's words, the choices kept.
        const QStringList affichees = PersonnesAffichees(ctx.personnes.personnes());
        for (QComboBox* liste : {premierePersonne_, secondePersonne_}) {
            // Replacing the strings resets the model, which drops the list's index to -1. The
            // blocker keeps that passing value from reaching prendChoix and the state.
            const QSignalBlocker sansChoix(liste);
            static_cast<QStringListModel*>(liste->model())->setStringList(affichees);
        }
        montreChoix();
    }
}

// Copies the state to the labels and never computes anything, so it can be called again at will.
// The state's texts pass through AffinitesAffichees each time, which is why a language change only
// needs another call.
void FenetreAffinites::montreTextes()
{
    const TextesAffinites t = AffinitesAffichees(ctx.affinites.textes());
    premierPrenom_->setText(t.prenom1);
    secondPrenom_->setText(t.prenom2);
    physique_->setText(t.Phy);
    emotionnelle_->setText(t.emo);
    intellectuelle_->setText(t.intel);
    moyenne_->setText(t.moy);
    physiqueEmotionnelle_->setText(t.phy_emo);
    physiqueIntellectuelle_->setText(t.Phy_intel);
    emotionnelleIntellectuelle_->setText(t.Emo_intel);
    imprimer_->setEnabled(ctx.affinites.aDesResultats());
}

void FenetreAffinites::montreChoix()
{
    premierePersonne_->setCurrentIndex(ctx.affinites.choixPremier());
    secondePersonne_->setCurrentIndex(ctx.affinites.choixSecond());
}

// Whichever list moved, both indexes are handed over together, -1 standing for a list without a
// choice. If the state answers with choixChanges, montreChoix sets indexes the lists already have,
// and QComboBox sends no signal for an unchanged index, so the exchange ends there.
void FenetreAffinites::prendChoix()
{
    ctx.affinites.fixeChoix(premierePersonne_->currentIndex(), secondePersonne_->currentIndex());
}

// The state is cleared even when the controls are not built yet, because construitControles would
// later show a stale index. It is cleared before the refill, so no list is filled while the state
// still holds an old choice.
void FenetreAffinites::suitLeRegistre()
{
    // Both choices are cleared: an index would now point at another person.
    ctx.affinites.oublieChoix();
    if (estConstruit())
        remplitListes();
}

void FenetreAffinites::remplitListes()
{
    // cursor() returns an inherited or default shape when the window has none of its own. Setting
    // that back would pin it to the window, so the attribute tells whether to restore the shape or
    // remove it.
    const bool avaitCurseur = testAttribute(Qt::WA_SetCursor);
    const QCursor curseur = cursor();
    setCursor(Qt::WaitCursor);
    // Shown in the language in use, in the register's order: an index of
    // the list is an index of the register.
    const QStringList affichees = PersonnesAffichees(ctx.personnes.personnes());
    for (QComboBox* liste : {premierePersonne_, secondePersonne_}) {
        // One reset of the model: a single batch, whatever the list's length.
        static_cast<QStringListModel*>(liste->model())->setStringList(affichees);
        liste->setCurrentIndex(-1);
    }
    if (avaitCurseur)
        setCursor(curseur);
    else
        unsetCursor();
}

void FenetreAffinites::quandMontre()
{
    premierePersonne_->setFocus();
    actualiseBoutons();
}

void FenetreAffinites::actualiseBoutons()
{
    // Both lists need a choice: with indexes 3 and -1 the button stays disabled. Index 0 is a real
    // person, hence the comparison with zero included.
    calculer_->setEnabled(premierePersonne_->currentIndex() >= 0 && secondePersonne_->currentIndex() >= 0);
    imprimer_->setEnabled(ctx.affinites.aDesResultats());
}

void FenetreAffinites::calcule()
{
    // The button's state is refreshed only at certain moments and may lag behind the lists, so the
    // indexes are tested again before they are used to fetch persons from the register.
    if (premierePersonne_->currentIndex() < 0 || secondePersonne_->currentIndex() < 0)
        return;
    const ResultatAffinites resultat =
        CalculeTextesAffinites(ctx.personnes.personne(premierePersonne_->currentIndex()),
                               ctx.personnes.personne(secondePersonne_->currentIndex()));
    // The texts are dereferenced below only once an error has been ruled out; keep this return
    // ahead of that line.
    if (resultat.erreur) {
        // A hand-edited entry: said, and every label keeps what it showed.
        Messages::erreur(resultat.erreur->message());
        return;
    }
    // The labels and the "Imprimer" button follow the state object.
    ctx.affinites.fixeTextes(*resultat.textes);
}

void FenetreAffinites::quitte()
{
    done(QDialog::Rejected);
}

void FenetreAffinites::enregistreImage()
{
    // The results as the page prints them, their text at the screen's size.
    CommandeEnregistreImage(this, tr("Affinités"), TailleAffinitesParDefaut,
                            DessinAffinites(ctx.affinites.textes()), ctx.dossiers);
}

QList<CommandeImpression> FenetreAffinites::commandesImpression() const
{
    return {imprimer_};
}

// Called from the constructor, before any control exists, so it may touch only the window and the
// state. The number of persons passed on is the register's at that moment.
void FenetreAffinites::litParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, EtatAffinites::Section, this);
    ctx.affinites.lit(ini, ctx.personnes.count());
}

// Position and state go under the same section that litParametres reads; the two methods have to
// change together.
void FenetreAffinites::ecritParametres(IniFile& ini) const
{
    EcritPosition(ini, EtatAffinites::Section, this);
    ctx.affinites.ecrit(ini);
}

} // namespace cyc
