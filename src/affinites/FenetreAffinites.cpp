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
    std::function<void()> DropDown;

protected:
    void showPopup() override
    {
        if (DropDown)
            DropDown();
        QComboBox::showPopup();
    }
};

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
    QLabel* libelle;
    QLabel* valeur;
};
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
    move(GaucheDessin, HautDessin);
    FormCreate();
}

void FenetreAffinites::construitControles()
{
    Label1 = etiquette(this, "Label1", tr("Choisissez un prénom dans chaque liste et cliquez sur calculer."),
                       QRect(0, 8, LargeurClient, 16));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CouleurDuTexte(Label1, Bleu);

    GroupBox3 = groupe(this, "GroupBox3", tr("Prénoms : "), QRect(8, 28, 479, 56));
    prenom1 = etiquette(GroupBox3, "prenom1", QString(), QRect(12, 18, 455, 16));
    prenom2 = etiquette(GroupBox3, "prenom2", QString(), QRect(12, 34, 455, 16));

    constexpr int LibelleBase = 96;
    constexpr int ValeurBase = 80;
    GroupBox1 = groupe(this, "GroupBox1", tr("Affinités de base : "), QRect(8, 90, 200, 130));
    Ligne l = ligne(GroupBox1, "Label2", tr("Physique :"), "Phy", 20, LibelleBase, ValeurBase, Rouge);
    Label2 = l.libelle;
    Phy = l.valeur;
    l = ligne(GroupBox1, "Label3", tr("Emotionnelle :"), "emo", 40, LibelleBase, ValeurBase, Bleu);
    Label3 = l.libelle;
    emo = l.valeur;
    l = ligne(GroupBox1, "Label4", tr("Intellectuelle :"), "intel", 60, LibelleBase, ValeurBase, Vert);
    Label4 = l.libelle;
    intel = l.valeur;
    Shape1 = new QFrame(GroupBox1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setGeometry(12, 86, LibelleBase + ValeurBase, 1);
    l = ligne(GroupBox1, "Label5", tr("Moyenne :"), "moy", 96, LibelleBase, ValeurBase, QColor());
    Label5 = l.libelle;
    moy = l.valeur;
    engraisse(Label5);
    engraisse(moy);

    constexpr int LibelleCouple = 170;
    constexpr int ValeurCouple = 77;
    GroupBox2 = groupe(this, "GroupBox2", tr("Affinités couplées : "), QRect(216, 90, 271, 130));
    l = ligne(GroupBox2, "Label6", tr("Physique + Emotionnelle :"), "phy_emo", 20, LibelleCouple,
              ValeurCouple, Pourpre);
    Label6 = l.libelle;
    phy_emo = l.valeur;
    l = ligne(GroupBox2, "Label7", tr("Physique + Intellectuelle :"), "Phy_intel", 40, LibelleCouple,
              ValeurCouple, Pourpre);
    Label7 = l.libelle;
    Phy_intel = l.valeur;
    l = ligne(GroupBox2, "Label8", tr("Emotionnelle + Intellectuelle :"), "Emo_intel", 60, LibelleCouple,
              ValeurCouple, Pourpre);
    Label8 = l.libelle;
    Emo_intel = l.valeur;

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    constexpr int HautPanneau = 228;
    Panel1->setGeometry(0, HautPanneau, LargeurClient, HauteurClient - HautPanneau);
    auto* liste1 = new ListeDeroulante(Panel1);
    liste1->setGeometry(8, 12, 235, 21);
    auto* liste2 = new ListeDeroulante(Panel1);
    liste2->setGeometry(252, 12, 235, 21);
    ListeNoms1 = liste1;
    ListeNoms2 = liste2;
    ListeNoms1->setObjectName(QStringLiteral("ListeNoms1"));
    ListeNoms2->setObjectName(QStringLiteral("ListeNoms2"));
    // No label names the two lists on screen; their place does.
    ListeNoms1->setAccessibleName(tr("Première personne"));
    ListeNoms2->setAccessibleName(tr("Seconde personne"));
    for (ListeDeroulante* liste : {liste1, liste2}) {
        liste->setEditable(false);
        liste->setModel(new QStringListModel(liste));
        // Without it the box would select the first entry by itself.
        liste->setPlaceholderText(QStringLiteral(" "));
        liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        liste->DropDown = [this] { ListeNoms1Click(); };
        connect(liste, &QComboBox::activated, this, &FenetreAffinites::ListeNoms1Click);
    }

    Calculer = bouton(Panel1, "Calculer", tr("&Calculer"), tr("Calculer les affinités"), 122);
    Calculer->setDefault(true);
    Imprimer = bouton(Panel1, "Imprimer", tr("&Imprimer"), tr("Imprimer les résultats affichés"), 210);
    // Escape closes the window as this button does (the dialog's reject).
    Annuler = bouton(Panel1, "Annuler", tr("&Quitter"), tr("Quitter"), 298);
    connect(Calculer, &QPushButton::clicked, this, &FenetreAffinites::CalculerClick);
    connect(Imprimer, &QPushButton::clicked, this, &FenetreAffinites::ImprimerClick);
    EnregistrerImage = new QAction(tr("&Enregistrer l'image..."), this);
    EnregistrerImage->setObjectName(QStringLiteral("EnregistrerImage"));
    Aide::fixeContexte(EnregistrerImage, AideImage);
    addAction(EnregistrerImage);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(EnregistrerImage, &QAction::triggered, this, &FenetreAffinites::EnregistrerImageClick);
    connect(Annuler, &QPushButton::clicked, this, &FenetreAffinites::AnnulerClick);

    RemplitListes();
    montreTextes();
    montreChoix();
    // From now on a choice in either list is the state's choice, and the
    // state's changes show on the controls.
    for (QComboBox* liste : {ListeNoms1, ListeNoms2})
        connect(liste, &QComboBox::currentIndexChanged, this, &FenetreAffinites::prendChoix);
    connect(&ctx.affinites, &EtatAffinites::textesChanges, this, &FenetreAffinites::montreTextes);
    connect(&ctx.affinites, &EtatAffinites::choixChanges, this, &FenetreAffinites::montreChoix);
}

FenetreAffinites::~FenetreAffinites() = default;

void FenetreAffinites::FormCreate()
{
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void FenetreAffinites::changeEvent(QEvent* evenement)
{
    Differee<Dialogue>::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange && estConstruit()) {
        montreTextes();
        // The persons in the new language's words, the choices kept.
        const QStringList affichees = PersonnesAffichees(ctx.personnes.personnes());
        for (QComboBox* liste : {ListeNoms1, ListeNoms2}) {
            const QSignalBlocker sansChoix(liste);
            static_cast<QStringListModel*>(liste->model())->setStringList(affichees);
        }
        montreChoix();
    }
}

void FenetreAffinites::montreTextes()
{
    const TextesAffinites t = AffinitesAffichees(ctx.affinites.textes());
    prenom1->setText(t.prenom1);
    prenom2->setText(t.prenom2);
    Phy->setText(t.Phy);
    emo->setText(t.emo);
    intel->setText(t.intel);
    moy->setText(t.moy);
    phy_emo->setText(t.phy_emo);
    Phy_intel->setText(t.Phy_intel);
    Emo_intel->setText(t.Emo_intel);
    Imprimer->setEnabled(ctx.affinites.aDesResultats());
}

void FenetreAffinites::montreChoix()
{
    ListeNoms1->setCurrentIndex(ctx.affinites.ItIndex1());
    ListeNoms2->setCurrentIndex(ctx.affinites.ItIndex2());
}

void FenetreAffinites::prendChoix()
{
    ctx.affinites.fixeChoix(ListeNoms1->currentIndex(), ListeNoms2->currentIndex());
}

void FenetreAffinites::suitLeRegistre()
{
    // Both choices are cleared: an index would now point at another person.
    ctx.affinites.oublieChoix();
    if (estConstruit())
        RemplitListes();
}

void FenetreAffinites::RemplitListes()
{
    const bool avaitCurseur = testAttribute(Qt::WA_SetCursor);
    const QCursor curseur = cursor();
    setCursor(Qt::WaitCursor);
    // Shown in the language in use, in the register's order: an index of
    // the list is an index of the register.
    const QStringList affichees = PersonnesAffichees(ctx.personnes.personnes());
    for (QComboBox* liste : {ListeNoms1, ListeNoms2}) {
        // One reset of the model: a single batch, whatever the list's length.
        static_cast<QStringListModel*>(liste->model())->setStringList(affichees);
        liste->setCurrentIndex(-1);
    }
    if (avaitCurseur)
        setCursor(curseur);
    else
        unsetCursor();
}

void FenetreAffinites::FormShow()
{
    ListeNoms1->setFocus();
    ListeNoms1Click();
}

void FenetreAffinites::ListeNoms1Click()
{
    Calculer->setEnabled(ListeNoms1->currentIndex() >= 0 && ListeNoms2->currentIndex() >= 0);
    Imprimer->setEnabled(ctx.affinites.aDesResultats());
}

void FenetreAffinites::CalculerClick()
{
    if (ListeNoms1->currentIndex() < 0 || ListeNoms2->currentIndex() < 0)
        return;
    const ResultatAffinites resultat =
        CalculeTextesAffinites(ctx.personnes.personne(ListeNoms1->currentIndex()),
                               ctx.personnes.personne(ListeNoms2->currentIndex()));
    if (resultat.erreur) {
        // A hand-edited entry: said, and every label keeps what it showed.
        Messages::erreur(resultat.erreur->message());
        return;
    }
    // The labels and the "Imprimer" button follow the state object.
    ctx.affinites.fixeTextes(*resultat.textes);
}

void FenetreAffinites::AnnulerClick()
{
    done(QDialog::Rejected);
}

void FenetreAffinites::EnregistrerImageClick()
{
    // The results as the page prints them, their text at the screen's size.
    CommandeEnregistreImage(this, tr("Affinités"), TailleAffinitesParDefaut,
                            DessinAffinites(ctx.affinites.textes()), ctx.dossiers);
}

void FenetreAffinites::ImprimerClick()
{
    emit ImprimerDemande();
}

void FenetreAffinites::LitParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, EtatAffinites::Section, this);
    ctx.affinites.lit(ini, ctx.personnes.count());
}

void FenetreAffinites::EcritParametres(IniFile& ini) const
{
    EcritPosition(ini, EtatAffinites::Section, this);
    ctx.affinites.ecrit(ini);
}

} // namespace cyc
