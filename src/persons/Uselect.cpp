/*
 * Runs the selection window from loading to saving. The constructor calls FormCreate, which loads
 * the person file into the list held by ctx, then the saved position and selection; the destructor
 * calls FormDestroy, which writes both back, so ctx must outlive the dialog. In between, the click
 * handlers work on the selected index, and ActualiseBoutons enables the buttons that need one.
 * Adding, modifying and calculating are handed out through AjoutDemande, ModifDemandee and
 * PeriodeDemandee, while deletion is done here after a confirmation.
 */
#include "Uselect.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/etat/Contexte.h"
#include "core/fichiers/IniFile.h"
#include "core/personnes/Personnes.h"
#include "persons/ListeNoms.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Fenetres.h"
#include "platform/Messages.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Fselect");

// All buttons share one row: 96 + 25 = 121 stays within the window height of 130. The last one
// ends at 351 + 60 = 411 of 427, so widening a button means moving its neighbours.
QPushButton* bouton(QWidget* parent, const QString& texte, const QString& conseil, int gauche, int largeur)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(conseil);
    b->setGeometry(gauche, 96, largeur, 25);
    return b;
}
} // namespace

TFselect::TFselect(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this);
    setWindowTitle(QStringLiteral("Cyclorelle - Biorythme"));
    setFixedSize(427, 130);
    Aide::fixeContexte(this, Aide::Contexte::Selection);
    // A starting place only: FormCreate then reads the saved position or centres the window. It
    // remains when the person file is unreadable.
    move(301, 276);
    FormCreate();
}

void TFselect::construitControles()
{
    Lselect =
        new QLabel(QStringLiteral("Utilisez le bouton ajouter pour entrer les prénoms et les dates de "
                                  "naissances.\r\nPour supprimer, modifier ou calculer, sélectionnez un "
                                  "prénom auparavant."),
                   this);
    Lselect->setObjectName(QStringLiteral("Lselect"));
    // Centred on the same axis as designed (29 + 369 / 2), across the whole
    // width so that a wider face does not clip the text.
    Lselect->setGeometry(0, 16, 427, 33);
    Lselect->setAlignment(Qt::AlignCenter);
    CouleurDuTexte(Lselect, QColor(0, 0, 255));

    ListeNoms = new cyc::ListeNoms(ctx.personnes, this);
    ListeNoms->setObjectName(QStringLiteral("ListeNoms"));
    // The list has no label of its own: the instructions above it describe it.
    ListeNoms->setAccessibleName(QStringLiteral("Prénoms"));
    // The label breaks its text with CR LF; the description needs one running line, so the break
    // becomes a space.
    ListeNoms->setAccessibleDescription(
        QString(Lselect->text()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    // The height follows the font and style; from 56 it has 40 pixels before it would reach the
    // buttons at 96.
    ListeNoms->setGeometry(40, 56, 337, ListeNoms->sizeHint().height());

    Ajout = bouton(this, QStringLiteral("&Ajouter..."), QStringLiteral("Ajouter un prénom"), 17, 60);
    Ajout->setObjectName(QStringLiteral("Ajout"));
    Supprimer =
        bouton(this, QStringLiteral("&Supprimer"), QStringLiteral("Supprimer le prénom actif"), 85, 60);
    Supprimer->setObjectName(QStringLiteral("Supprimer"));
    Modifier =
        bouton(this, QStringLiteral("&Modifier..."), QStringLiteral("Modifier le prénom actif"), 152, 60);
    Modifier->setObjectName(QStringLiteral("Modifier"));
    Calculer = bouton(this, QStringLiteral("&Calculer le biorythme..."),
                      QStringLiteral("Indiquer une date\r\navant le calcul..."), 220, 120);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Calculer->setDefault(true);
    Annuler = bouton(this, QStringLiteral("&Quitter"), QStringLiteral("Quitter"), 351, 60);
    Annuler->setObjectName(QStringLiteral("Annuler"));

    // Qt sends activated only for a choice made by the user; selections set by the program reach
    // the buttons through selectionChangee below.
    connect(ListeNoms, &QComboBox::activated, this, &TFselect::ListeNomsClick);
    connect(ListeNoms, &ListeNoms::DropDown, this, &TFselect::ListeNomsDropDown);
    connect(Ajout, &QPushButton::clicked, this, &TFselect::AjoutClick);
    connect(Supprimer, &QPushButton::clicked, this, &TFselect::SupprimerClick);
    connect(Modifier, &QPushButton::clicked, this, &TFselect::ModifierClick);
    connect(Calculer, &QPushButton::clicked, this, &TFselect::CalculerClick);
    connect(Annuler, &QPushButton::clicked, this, &TFselect::AnnulerClick);
    // The add and modify dialogs select the entry they made.
    connect(&ctx.personnes, &ListePersonnes::selectionChangee, this, &TFselect::ActualiseBoutons);
}

TFselect::~TFselect()
{
    FormDestroy();
}

void TFselect::FormCreate()
{
    const ChargementPersonnes chargement = ctx.fichierPersonnes.charge();
    // An unreadable file ends the start here: the list is not filled and the settings, with their
    // saved index, are not read.
    if (chargement.etat == ChargementPersonnes::Etat::Illisible) {
        Messages::erreur(QStringLiteral("Impossible d'ouvrir le fichier %1.")
                             .arg(QDir::toNativeSeparators(ctx.cheminDat())));
        return;
    }
    // The list comes before the settings, because the saved ItIndex is a position in it.
    ctx.personnes.remplaceParContenu(chargement.octets);
    LitParametres();
    // Centred only when there is no settings file; otherwise this would undo the position just
    // read.
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void TFselect::LitParametres()
{
    const IniFile ini(ctx.cheminIni());
    LitPosition(ini, Section, this);
    // Without a stored index, -1 is the default: no person selected.
    ctx.personnes.setItemIndex(ini.ReadInteger(Section, QStringLiteral("ItIndex"), -1));
}

void TFselect::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    EcritPosition(ini, Section, this);
    ini.WriteInteger(Section, QStringLiteral("ItIndex"), ctx.personnes.ItemIndex());
    ini.Enregistre();
}

void TFselect::FormDestroy()
{
    // Ignored: the person file below matters more and is saved all the same.
    EcritALaFin([this] { EcritParametres(); });
    enregistrePersonnes();
}

// Turns the result of saving into what the user is told: silence on success, information when the
// unreadable file was left alone, an error when the list could not be written.
void TFselect::enregistrePersonnes()
{
    using Etat = FichierPersonnes::Resultat::Etat;
    const FichierPersonnes::Resultat resultat = ctx.fichierPersonnes.enregistre(ctx.personnes.entrees());
    const QString nom = QDir::toNativeSeparators(ctx.cheminDat());
    const QString autre = QDir::toNativeSeparators(resultat.cheminEcrit);
    // The line break belongs to the reason, so a message without one does not end in an empty
    // line.
    const QString raison = resultat.raison.isEmpty() ? QString() : QStringLiteral("\r\n") + resultat.raison;
    const QString laisse =
        QStringLiteral(
            "Le fichier des personnes %1 n'a pas pu être lu au démarrage ; il a été laissé tel quel.")
            .arg(nom);
    switch (resultat.etat) {
    case Etat::Enregistre:
        return;
    case Etat::LaisseIllisible:
        Messages::information(laisse);
        return;
    case Etat::EnregistreAilleurs:
        // arg applies to the second text alone, before the joining, so a percent sign in the path
        // inside laisse is not taken for a placeholder.
        Messages::information(
            laisse + QStringLiteral("\r\nLa liste de cette session a été enregistrée dans %1.").arg(autre));
        return;
    case Etat::EchecAilleurs:
        Messages::erreur(
            laisse +
            QStringLiteral("\r\nLa liste de cette session n'a pas pu être enregistrée dans %1.").arg(autre) +
            raison);
        return;
    case Etat::Echec:
        Messages::erreur(QStringLiteral("Impossible d'enregistrer la liste des personnes dans %1.\r\n"
                                        "Le fichier précédent a été conservé.")
                             .arg(nom) +
                         raison);
        return;
    }
}

void TFselect::FormShow()
{
    ListeNoms->setFocus();
    ActualiseBoutons();
}

// Index 0 is a valid entry, hence >= 0. Adding and quitting need no selection and are left out.
void TFselect::ActualiseBoutons()
{
    const bool selection = ListeNoms->ItemIndex() >= 0;
    Supprimer->setEnabled(selection);
    Modifier->setEnabled(selection);
    Calculer->setEnabled(selection);
}

void TFselect::ListeNomsClick()
{
    ActualiseBoutons();
}
void TFselect::ListeNomsDropDown()
{
    ActualiseBoutons();
}

void TFselect::AjoutClick()
{
    // Slots connected directly run inside the emit, so a modal dialog opened there has closed
    // before the focus returns to the list.
    emit AjoutDemande();
    ListeNoms->setFocus();
}

void TFselect::SupprimerClick()
{
    // The index is taken before the question, and the same one is deleted after it.
    const int index = ListeNoms->ItemIndex();
    if (index < 0)
        return;
    // A deletion cannot be undone and reaches the person file: one key must
    // not be enough, so the entry is named and "Non" is the default answer.
    if (!Messages::confirme(
            QStringLiteral("Supprimer « %1 » de la liste ?").arg(ListeNoms->TexteSelectionne())))
        return;
    ListeNoms->Delete(index);
    ListeNoms->setItemIndex(-1);
    ActualiseBoutons();
}

void TFselect::ModifierClick()
{
    // The modify dialog fills its fields from the selected person, so it is not requested without
    // one.
    if (ListeNoms->ItemIndex() >= 0) {
        emit ModifDemandee();
        ListeNoms->setFocus();
    }
}

void TFselect::CalculerClick()
{
    // A calculation taken in the period dialog also ends this one.
    if (PeriodeDemandee && PeriodeDemandee())
        done(QDialog::Accepted);
    // Sent whether or not a calculation was taken, even after done, since the person may have
    // changed either way.
    emit ChoixPeutAvoirChange();
}

void TFselect::AnnulerClick()
{
    done(QDialog::Rejected);
}

// Escape reaches a QDialog through reject; it takes the same path as the button. AnnulerClick
// calls done, not reject, so the two do not call each other endlessly.
void TFselect::reject()
{
    AnnulerClick();
}

} // namespace cyc
