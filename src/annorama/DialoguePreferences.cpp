#include "DialoguePreferences.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "noyau/dessin/Canvas.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"

namespace cyc {

namespace {
const QString& Section = PoidsAnnee::Section;
constexpr auto& Plages = PoidsAnnee::Plages;

constexpr int LargeurClient = 465;
constexpr int HauteurClient = 477;
constexpr int AidePreferences = Aide::Contexte::AnnoramaOptions;

// Rows: the labels' tops; the field and the spin of a row stand a little
// higher, so that the text lines up with the label's.
constexpr std::array<int, DialoguePreferences::NombreLignes> HautLibelle{48,  80,  113, 146, 179, 212,
                                                                         244, 277, 310, 343, 380};
constexpr int GaucheLibelle = 14;
constexpr int GaucheLibelleEchelle = 244;
constexpr int DecalageChamp = 4;
constexpr int GaucheChamp = 376;
constexpr int LargeurChamp = 50;
constexpr int GaucheSpin = 426;
constexpr int LargeurSpin = 16;
constexpr int HauteurChamp = 21;

// What each row weighs, in the rows' order: the names of its label
// ("libelle" + name), field ("champ" + name) and spin ("fleches" + name).
const std::array<QString, DialoguePreferences::NombreLignes> NomsLignes{
    QStringLiteral("TroisCritiques"),
    QStringLiteral("UneBasseDeuxCritiques"),
    QStringLiteral("UneHauteDeuxCritiques"),
    QStringLiteral("DeuxBassesUneCritique"),
    QStringLiteral("UneHauteUneBasseUneCritique"),
    QStringLiteral("DeuxHautesUneCritique"),
    QStringLiteral("TroisBasses"),
    QStringLiteral("UneHauteDeuxBasses"),
    QStringLiteral("DeuxHautesUneBasse"),
    QStringLiteral("TroisHautes"),
    QStringLiteral("Echelle"),
};

constexpr int HautBoutons = 432;
constexpr int HauteurBouton = 25;
} // namespace

const std::array<int, DialoguePreferences::NombreLignes>& DialoguePreferences::ValeursParDefaut()
{
    return PoidsAnnee::ParDefaut;
}

const std::array<QString, DialoguePreferences::NombreLignes>& DialoguePreferences::Libelles()
{
    static const std::array<QString, NombreLignes> libelles{
        tr("1) - 3 courbes critiques :"),
        tr("2)  - 1 courbe basse + 2 courbes critiques :"),
        tr("3) - 1 courbe haute + 2 courbes critiques :"),
        tr("4) - 2 courbes basses + 1 courbe critique :"),
        tr("5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :"),
        tr("6)  - 2 courbes hautes + 1 courbe critique :"),
        tr("7) - 3 courbes basses :"),
        tr("8) - 1 courbe haute + 2 courbes basses :"),
        tr("9) - 2 courbes hautes + 1 courbe basse :"),
        tr("10) - 3 courbes hautes :"),
        tr("Echelle : 3 à 10 :"),
    };
    return libelles;
}

DialoguePreferences::DialoguePreferences(Contexte& contexte) : ctx(contexte)
{
    setObjectName(QStringLiteral("dialoguePreferences"));
    BordureOutil(this, true);
    setWindowTitle(QCoreApplication::translate("cyc::DialoguePreferences", "Préférences"));
    setFixedSize(LargeurClient, HauteurClient);
    Aide::fixeContexte(this, AidePreferences);
    litParametres();
}

void DialoguePreferences::construitControles()
{
    QFont policeLibelles = PoliceDeNom(PoliceDesFenetres);
    policeLibelles.setPointSize(8);
    policeLibelles.setBold(true);
    for (size_t i = 0; i < NombreLignes; ++i) {
        const QString& nom = NomsLignes[i];
        const int haut = HautLibelle[i];
        const bool echelle = i == PoidsAnnee::IndiceEchelle;

        auto* libelle = new QLabel(Libelles()[i], this);
        libelle->setObjectName(QStringLiteral("libelle") + nom);
        libelle->setFont(policeLibelles);
        CouleurDuTexte(libelle, QColor(0, 0, 255));
        libelle->move(echelle ? GaucheLibelleEchelle : GaucheLibelle, haut);
        libelle->adjustSize();

        champs_[i] = new QLineEdit(this);
        champs_[i]->setObjectName(QStringLiteral("champ") + nom);
        champs_[i]->setGeometry(GaucheChamp, haut - DecalageChamp, LargeurChamp, HauteurChamp);
        // The label names the field, and the spin after it, for assistive
        // technologies.
        libelle->setBuddy(champs_[i]);
        fleches_[i] = new cyc::UpDown(this);
        fleches_[i]->setObjectName(QStringLiteral("fleches") + nom);
        fleches_[i]->setGeometry(GaucheSpin, haut - DecalageChamp, LargeurSpin, HauteurChamp);
        fleches_[i]->setMin(Plages[i].min);
        fleches_[i]->setMax(Plages[i].max);
        fleches_[i]->setWrap(false);
        fleches_[i]->setAssocie(champs_[i]);
        fleches_[i]->setPosition(ctx.poids.valeur(i));

        // Every new position is the weight the next scoring uses.
        connect(fleches_[i], &cyc::UpDown::positionChangee, this, [this, i](int position) {
            std::array<int, NombreLignes> v = ctx.poids.valeurs();
            v[i] = position;
            ctx.poids.fixe(v);
        });
        connect(champs_[i], &QLineEdit::textEdited, this, [this, i] { champModifie(i); });
        // Leaving the field shows the value in force again.
        connect(champs_[i], &QLineEdit::editingFinished, this,
                [this, i] { fleches_[i]->setPosition(fleches_[i]->Position()); });
    }

    const auto bouton = [this](const QString& texte, const char* nom, int gauche, int largeur,
                               const QString& conseil, void (DialoguePreferences::*commande)()) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(gauche, HautBoutons, largeur, HauteurBouton);
        b->setToolTip(conseil);
        // No default button: Enter in a field does not close the dialog.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, commande);
        return b;
    };
    fermer_ = bouton(tr("&Fermer"), "fermer", 80, 81, tr("Fermer la fenêtre"), &DialoguePreferences::ferme);
    valeursParDefaut_ = bouton(tr("&Valeurs par défaut"), "valeursParDefaut", 178, 110,
                               tr("Valeurs d'origine"), &DialoguePreferences::remetValeursParDefaut);
    appliquer_ = bouton(tr("&Appliquer"), "appliquer", 304, 81, tr("Actualiser Annorama"),
                        &DialoguePreferences::applique);
}

DialoguePreferences::~DialoguePreferences() = default;

void DialoguePreferences::litParametres()
{
    const IniFile& ini = ctx.parametres();
    LitTailleEtPosition(ini, Section, this);
    // A hand-edited value outside its row's range becomes the nearest bound,
    // in the weights and so in the spins, whose ranges are the same.
    ctx.poids.lit(ini);
}

std::array<int, DialoguePreferences::NombreLignes> DialoguePreferences::valeurs() const
{
    return ctx.poids.valeurs();
}

void DialoguePreferences::champModifie(size_t ligne)
{
    // Only a whole number within the row's range moves the spin; anything
    // else leaves the last valid value in force.
    const QString texte = champs_[ligne]->text();
    bool nombre = false;
    const int v = texte.toInt(&nombre);
    if (!nombre || v < fleches_[ligne]->Min() || v > fleches_[ligne]->Max())
        return;
    const int curseur = champs_[ligne]->cursorPosition();
    fleches_[ligne]->setPosition(v);
    champs_[ligne]->setCursorPosition(std::min(curseur, static_cast<int>(champs_[ligne]->text().size())));
}

void DialoguePreferences::ecritParametres(IniFile& ini) const
{
    EcritTailleEtPosition(ini, Section, this);
    ctx.poids.ecrit(ini);
}

void DialoguePreferences::remetValeursParDefaut()
{
    for (size_t i = 0; i < NombreLignes; ++i)
        champs_[i]->setText(QString::number(ValeursParDefaut()[i]));
    for (size_t i = 0; i < NombreLignes; ++i)
        fleches_[i]->setPosition(ValeursParDefaut()[i]);
    // The spins gave them to the next scoring; nothing is scored now.
}

void DialoguePreferences::applique()
{
    // The year overview scores and draws again, or closes with this dialog.
    ctx.poids.applique(valeurs());
}

void DialoguePreferences::ferme()
{
    ctx.poids.applique(valeurs());
    done(QDialog::Accepted);
}

void DialoguePreferences::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
        fermer_->click();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

} // namespace cyc
