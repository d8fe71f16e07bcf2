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
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {
// The settings section and key keep the names of the first version's form and
// of its list's property.
const QString Section = QStringLiteral("Fselect");
const QString CleSelection = QStringLiteral("ItIndex");

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QString& conseil,
                    int gauche, int largeur)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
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
    // The list was loaded before this dialog (the registry owns the file); a
    // file that could not be read leaves the dialog at its designed place.
    if (ctx.registre.illisible())
        return;
    litParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialogueSelection::construitControles()
{
    auto* consigne = new QLabel(tr("Utilisez le bouton ajouter pour entrer les prénoms et les dates de "
                                   "naissances.\r\nPour supprimer, modifier ou calculer, sélectionnez un "
                                   "prénom auparavant."),
                                this);
    consigne->setObjectName(QStringLiteral("consigne"));
    // Centred on the same axis as designed (29 + 369 / 2), across the whole
    // width so that a wider face does not clip the text.
    consigne->setGeometry(0, 16, 427, 33);
    consigne->setAlignment(Qt::AlignCenter);
    CouleurDuTexte(consigne, QColor(0, 0, 255));

    liste_ = new ListeDeroulantePersonnes(ctx.personnes, this);
    liste_->setObjectName(QStringLiteral("liste"));
    // The list has no label of its own: the instructions above it describe it.
    liste_->setAccessibleName(tr("Prénoms"));
    liste_->setAccessibleDescription(
        QString(consigne->text()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    liste_->setGeometry(40, 56, 337, liste_->sizeHint().height());

    ajouter_ = bouton(this, "ajouter", tr("&Ajouter..."), tr("Ajouter un prénom"), 17, 60);
    supprimer_ = bouton(this, "supprimer", tr("&Supprimer"), tr("Supprimer le prénom actif"), 85, 60);
    modifier_ = bouton(this, "modifier", tr("&Modifier..."), tr("Modifier le prénom actif"), 152, 60);
    calculer_ = bouton(this, "calculer", tr("&Calculer le biorythme..."),
                       tr("Indiquer une date\r\navant le calcul..."), 220, 120);
    calculer_->setDefault(true);
    quitter_ = bouton(this, "quitter", tr("&Quitter"), tr("Quitter"), 351, 60);

    connect(liste_, &QComboBox::activated, this, &DialogueSelection::actualiseBoutons);
    connect(liste_, &ListeDeroulantePersonnes::seDeroule, this, &DialogueSelection::actualiseBoutons);
    connect(ajouter_, &QPushButton::clicked, this, &DialogueSelection::ajoute);
    connect(supprimer_, &QPushButton::clicked, this, &DialogueSelection::supprime);
    connect(modifier_, &QPushButton::clicked, this, &DialogueSelection::modifie);
    connect(calculer_, &QPushButton::clicked, this, &DialogueSelection::calcule);
    connect(quitter_, &QPushButton::clicked, this, &DialogueSelection::quitte);
    // The add and modify dialogs select the entry they made.
    connect(&ctx.personnes, &ListePersonnes::selectionChangee, this, &DialogueSelection::actualiseBoutons);
}

DialogueSelection::~DialogueSelection() = default;

void DialogueSelection::litParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, Section, this);
    ctx.personnes.setItemIndex(ini.ReadInteger(Section, CleSelection, -1));
}

void DialogueSelection::ecritParametres(IniFile& ini) const
{
    EcritPosition(ini, Section, this);
    ini.WriteInteger(Section, CleSelection, ctx.personnes.ItemIndex());
}

void DialogueSelection::quandMontre()
{
    liste_->setFocus();
    actualiseBoutons();
}

void DialogueSelection::actualiseBoutons()
{
    const bool selection = liste_->ItemIndex() >= 0;
    supprimer_->setEnabled(selection);
    modifier_->setEnabled(selection);
    calculer_->setEnabled(selection);
}

void DialogueSelection::ajoute()
{
    emit AjoutDemande();
    liste_->setFocus();
}

void DialogueSelection::supprime()
{
    const int index = liste_->ItemIndex();
    if (index < 0)
        return;
    // A deletion cannot be undone and reaches the person file: one key must
    // not be enough, so the entry is named and "Non" is the default answer.
    if (!Messages::confirme(
            tr("Supprimer « %1 » de la liste ?").arg(PersonneAffichee(ctx.personnes.PersonneSelectionnee()))))
        return;
    ctx.registre.supprime(index);
    liste_->setItemIndex(-1);
    actualiseBoutons();
}

void DialogueSelection::modifie()
{
    if (liste_->ItemIndex() >= 0) {
        emit ModifDemandee();
        liste_->setFocus();
    }
}

void DialogueSelection::calcule()
{
    // A calculation taken in the period dialog also ends this one.
    if (PeriodeDemandee && PeriodeDemandee())
        done(QDialog::Accepted);
    emit ChoixPeutAvoirChange();
}

void DialogueSelection::quitte()
{
    done(QDialog::Rejected);
}

void DialogueSelection::reject()
{
    quitte();
}

} // namespace cyc
