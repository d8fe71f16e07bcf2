#include "DialogueSelection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/PersonneAffichee.h"
#include "noyau/personnes/Personnes.h"
#include "personnes/ListeNoms.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Fselect");

QPushButton* bouton(QWidget* parent, const QString& texte, const QString& conseil, int gauche, int largeur)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(conseil);
    b->setGeometry(gauche, 96, largeur, 25);
    return b;
}
} // namespace

DialogueSelection::DialogueSelection(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this);
    setWindowTitle(QCoreApplication::translate("cyc::DialogueSelection", "Cyclorelle - Biorythme"));
    setFixedSize(427, 130);
    Aide::fixeContexte(this, Aide::Contexte::Selection);
    move(301, 276);
    FormCreate();
}

void DialogueSelection::construitControles()
{
    Lselect = new QLabel(tr("Utilisez le bouton ajouter pour entrer les prénoms et les dates de "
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
    ListeNoms->setAccessibleName(tr("Prénoms"));
    ListeNoms->setAccessibleDescription(
        QString(Lselect->text()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    ListeNoms->setGeometry(40, 56, 337, ListeNoms->sizeHint().height());

    Ajout = bouton(this, tr("&Ajouter..."), tr("Ajouter un prénom"), 17, 60);
    Ajout->setObjectName(QStringLiteral("Ajout"));
    Supprimer = bouton(this, tr("&Supprimer"), tr("Supprimer le prénom actif"), 85, 60);
    Supprimer->setObjectName(QStringLiteral("Supprimer"));
    Modifier = bouton(this, tr("&Modifier..."), tr("Modifier le prénom actif"), 152, 60);
    Modifier->setObjectName(QStringLiteral("Modifier"));
    Calculer = bouton(this, tr("&Calculer le biorythme..."), tr("Indiquer une date\r\navant le calcul..."),
                      220, 120);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Calculer->setDefault(true);
    Annuler = bouton(this, tr("&Quitter"), tr("Quitter"), 351, 60);
    Annuler->setObjectName(QStringLiteral("Annuler"));

    connect(ListeNoms, &QComboBox::activated, this, &DialogueSelection::ListeNomsClick);
    connect(ListeNoms, &ListeNoms::DropDown, this, &DialogueSelection::ListeNomsDropDown);
    connect(Ajout, &QPushButton::clicked, this, &DialogueSelection::AjoutClick);
    connect(Supprimer, &QPushButton::clicked, this, &DialogueSelection::SupprimerClick);
    connect(Modifier, &QPushButton::clicked, this, &DialogueSelection::ModifierClick);
    connect(Calculer, &QPushButton::clicked, this, &DialogueSelection::CalculerClick);
    connect(Annuler, &QPushButton::clicked, this, &DialogueSelection::AnnulerClick);
    // The add and modify dialogs select the entry they made.
    connect(&ctx.personnes, &ListePersonnes::selectionChangee, this, &DialogueSelection::ActualiseBoutons);
}

DialogueSelection::~DialogueSelection() = default;

void DialogueSelection::FormCreate()
{
    // The list was loaded before this dialog (the registry owns the file); a
    // file that could not be read leaves the dialog at its designed place.
    if (ctx.registre.illisible())
        return;
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialogueSelection::LitParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, Section, this);
    ctx.personnes.setItemIndex(ini.ReadInteger(Section, QStringLiteral("ItIndex"), -1));
}

void DialogueSelection::EcritParametres(IniFile& ini) const
{
    EcritPosition(ini, Section, this);
    ini.WriteInteger(Section, QStringLiteral("ItIndex"), ctx.personnes.ItemIndex());
}

void DialogueSelection::FormShow()
{
    ListeNoms->setFocus();
    ActualiseBoutons();
}

void DialogueSelection::ActualiseBoutons()
{
    const bool selection = ListeNoms->ItemIndex() >= 0;
    Supprimer->setEnabled(selection);
    Modifier->setEnabled(selection);
    Calculer->setEnabled(selection);
}

void DialogueSelection::ListeNomsClick()
{
    ActualiseBoutons();
}
void DialogueSelection::ListeNomsDropDown()
{
    ActualiseBoutons();
}

void DialogueSelection::AjoutClick()
{
    emit AjoutDemande();
    ListeNoms->setFocus();
}

void DialogueSelection::SupprimerClick()
{
    const int index = ListeNoms->ItemIndex();
    if (index < 0)
        return;
    // A deletion cannot be undone and reaches the person file: one key must
    // not be enough, so the entry is named and "Non" is the default answer.
    if (!Messages::confirme(
            tr("Supprimer « %1 » de la liste ?").arg(PersonneAffichee(ctx.personnes.PersonneSelectionnee()))))
        return;
    ctx.registre.supprime(index);
    ListeNoms->setItemIndex(-1);
    ActualiseBoutons();
}

void DialogueSelection::ModifierClick()
{
    if (ListeNoms->ItemIndex() >= 0) {
        emit ModifDemandee();
        ListeNoms->setFocus();
    }
}

void DialogueSelection::CalculerClick()
{
    // A calculation taken in the period dialog also ends this one.
    if (PeriodeDemandee && PeriodeDemandee())
        done(QDialog::Accepted);
    emit ChoixPeutAvoirChange();
}

void DialogueSelection::AnnulerClick()
{
    done(QDialog::Rejected);
}

void DialogueSelection::reject()
{
    AnnulerClick();
}

} // namespace cyc
