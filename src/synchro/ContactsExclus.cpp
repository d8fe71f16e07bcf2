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
    setObjectName(QStringLiteral("ContactsExclus"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    Titre = new QLabel(this);
    Titre->setWordWrap(true);
    colonne->addWidget(Titre);
    auto* ligne = new QHBoxLayout;
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Exclus"));
    // A few lines: the report below keeps the room.
    Liste->setMaximumHeight(Liste->fontMetrics().height() * 5);
    Titre->setBuddy(Liste);
    ligne->addWidget(Liste, 1);
    Retablir = new QPushButton(this);
    Retablir->setObjectName(QStringLiteral("Retablir"));
    ligne->addWidget(Retablir, 0, Qt::AlignTop);
    colonne->addLayout(ligne);
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { metAJourBouton(); });
    connect(Retablir, &QPushButton::clicked, this, &ContactsExclus::RetablirClick);
    // The texts, then the list.
    QEvent langue(QEvent::LanguageChange);
    changeEvent(&langue);
}

void ContactsExclus::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() != QEvent::LanguageChange)
        return;
    // Alt+X and Alt+B: letters no other control of the dialog uses.
    Titre->setText(tr("Contacts e&xclus :"));
    Liste->setAccessibleName(tr("Contacts exclus"));
    Liste->setToolTip(
        tr("Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur"));
    Retablir->setText(tr("Réta&blir"));
    Retablir->setAccessibleName(tr("Rétablir le contact exclu"));
    Retablir->setToolTip(tr("Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa "
                            "prochaine synchronisation"));
    actualise();
}

void ContactsExclus::actualise()
{
    const QString choisie =
        Liste->currentItem() ? Liste->currentItem()->data(RoleHref).toString() : QString();
    Liste->clear();
    const LectureEtatSynchro lecture = registre_.consulteEtatSynchro();
    for (const CarteRetiree& r : lecture.contenu.retirees) {
        // A server's text is shown as plain text.
        QString texte = TexteAffichable(r.entree.isEmpty() ? r.uid : r.entree);
        if (r.aRetablir)
            texte = tr("%1 (rétabli à la prochaine synchronisation)").arg(texte);
        auto* item = new QListWidgetItem(texte, Liste);
        item->setData(RoleHref, r.href);
        item->setData(RoleARetablir, r.aRetablir);
        if (r.href == choisie)
            Liste->setCurrentItem(item);
    }
    if (!Liste->currentItem() && Liste->count() > 0)
        Liste->setCurrentRow(0);
    const bool vide = Liste->count() == 0;
    Titre->setVisible(!vide);
    Liste->setVisible(!vide);
    Retablir->setVisible(!vide);
    metAJourBouton();
}

void ContactsExclus::fixeDisponible(bool disponible)
{
    disponible_ = disponible;
    if (disponible)
        actualise();
    else
        metAJourBouton();
}

void ContactsExclus::metAJourBouton()
{
    const QListWidgetItem* item = Liste->currentItem();
    Retablir->setEnabled(disponible_ && item && !item->data(RoleARetablir).toBool());
}

void ContactsExclus::RetablirClick()
{
    const QListWidgetItem* item = Liste->currentItem();
    if (!disponible_ || !item || item->data(RoleARetablir).toBool())
        return;
    if (const auto raison = registre_.demandeRetablissement(item->data(RoleHref).toString())) {
        Messages::erreur(tr("Le contact n'a pas pu être rétabli : %1.").arg(*raison));
        return;
    }
    actualise();
    emit retablissementDemande();
}

} // namespace cyc
