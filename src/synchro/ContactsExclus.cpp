/*
 * Lists the contacts removed from the register while their card stays on the server, and lets one
 * be asked back. The list is rebuilt by actualise from the register's saved state, and each item
 * carries its card's address and its flag, which the button and retablit read back. A request goes
 * to the register first, then the list is read again and the signal tells the dialog to
 * synchronise.
 */
#include "ContactsExclus.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "noyau/personnes/RegistrePersonnes.h"
#include "noyau/personnes/Synchronisation.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {

// The card's address on each item, and whether it is to be brought back.
constexpr int RoleHref = Qt::UserRole;
constexpr int RoleARetablir = Qt::UserRole + 1;

} // namespace

ContactsExclus::ContactsExclus(RegistrePersonnes& registre, QWidget* parent)
    : QWidget(parent), registre_(registre)
{
    setObjectName(QStringLiteral("contactsExclus"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    titre_ = new QLabel(this);
    titre_->setObjectName(QStringLiteral("titreExclus"));
    titre_->setWordWrap(true);
    colonne->addWidget(titre_);
    auto* ligne = new QHBoxLayout;
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("exclus"));
    // A few lines: the report below keeps the room.
    liste_->setMaximumHeight(liste_->fontMetrics().height() * 5);
    titre_->setBuddy(liste_);
    ligne->addWidget(liste_, 1);
    retablir_ = new QPushButton(this);
    retablir_->setObjectName(QStringLiteral("retablir"));
    ligne->addWidget(retablir_, 0, Qt::AlignTop);
    colonne->addLayout(ligne);
    connect(liste_, &QListWidget::currentRowChanged, this, [this] { metAJourBouton(); });
    connect(retablir_, &QPushButton::clicked, this, &ContactsExclus::retablit);
    // The texts, then the list.
    QEvent langue(QEvent::LanguageChange);
    // Handed straight to the handler, so the texts are set in one place; the controls it writes to
    // must exist by now.
    changeEvent(&langue);
}

void ContactsExclus::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() != QEvent::LanguageChange)
        return;
    // Alt+X and Alt+B: letters no other control of the dialog uses.
    titre_->setText(tr("Contacts e&xclus :"));
    liste_->setAccessibleName(tr("Contacts exclus"));
    liste_->setToolTip(
        tr("Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur"));
    retablir_->setText(tr("Réta&blir"));
    retablir_->setAccessibleName(tr("Rétablir le contact exclu"));
    retablir_->setToolTip(tr("Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa "
                             "prochaine synchronisation"));
    // Items already marked hold a translated suffix, so the list is made again too.
    actualise();
}

void ContactsExclus::actualise()
{
    // Copied before clear(), which deletes the items.
    const QString choisie =
        liste_->currentItem() ? liste_->currentItem()->data(RoleHref).toString() : QString();
    liste_->clear();
    const LectureEtatSynchro lecture = registre_.consulteEtatSynchro();
    for (const CarteRetiree& r : lecture.contenu.retirees) {
        // A server's text is shown as plain text.
        QString texte = TexteAffichable(r.entree.isEmpty() ? r.uid : r.entree);
        if (r.aRetablir)
            texte = tr("%1 (rétabli à la prochaine synchronisation)").arg(texte);
        auto* item = new QListWidgetItem(texte, liste_);
        // Both roles are set before the item can become current: currentRowChanged then runs
        // metAJourBouton, which reads the flag.
        item->setData(RoleHref, r.href);
        item->setData(RoleARetablir, r.aRetablir);
        if (r.href == choisie)
            liste_->setCurrentItem(item);
    }
    // On a first filling, or when the card chosen before is gone, the first row is taken.
    if (!liste_->currentItem() && liste_->count() > 0)
        liste_->setCurrentRow(0);
    const bool vide = liste_->count() == 0;
    titre_->setVisible(!vide);
    liste_->setVisible(!vide);
    retablir_->setVisible(!vide);
    // Called here as well, since a list that stays empty emits no change of row.
    metAJourBouton();
}

void ContactsExclus::fixeDisponible(bool disponible)
{
    // A run may have changed the state, so its end reads it again; its start only greys the
    // button.
    disponible_ = disponible;
    if (disponible)
        actualise();
    else
        metAJourBouton();
}

void ContactsExclus::metAJourBouton()
{
    const QListWidgetItem* item = liste_->currentItem();
    retablir_->setEnabled(disponible_ && item && !item->data(RoleARetablir).toBool());
}

void ContactsExclus::retablit()
{
    const QListWidgetItem* item = liste_->currentItem();
    if (!disponible_ || !item || item->data(RoleARetablir).toBool())
        return;
    if (const auto raison = registre_.demandeRetablissement(item->data(RoleHref).toString())) {
        Messages::erreur(tr("Le contact n'a pas pu être rétabli : %1.").arg(*raison));
        return;
    }
    // This deletes the item used above. The signal comes last, as its receiver may start a run at
    // once.
    actualise();
    emit retablissementDemande();
}

} // namespace cyc
