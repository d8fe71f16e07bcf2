#include "DialogueSynchro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "noyau/commun/Horloge.h"
#include "noyau/commun/Langues.h"
#include "noyau/etat/Contexte.h"
#include "noyau/personnes/Synchronisation.h"
#include "plateforme/Aide.h"
#include "plateforme/Messages.h"
#include "synchro/ContactsExclus.h"
#include "synchro/ModuleReseau.h"
#include "synchro/SynchroAutomatique.h"
#include "synchro/Synchroniseur.h"

namespace cyc {

namespace {

// The server's name of a collection, kept beside its address in the lists.
constexpr int RoleNom = Qt::UserRole + 1;

QString TexteSansTrousseau()
{
    return DialogueSynchro::tr(
        "Le bureau n'a pas de trousseau (service de secrets) : le mot de passe ne sera gardé que jusqu'à la "
        "fermeture de Cyclorelle, jamais écrit.");
}

} // namespace

DialogueSynchro::DialogueSynchro(Contexte& contexte, QWidget* parent) : QDialog(parent), ctx(contexte)
{
    setWindowTitle(tr("Cyclorelle - Synchronisation"));
    Aide::fixeContexte(this, AideSynchronisation);
    auto* colonne = new QVBoxLayout(this);
    auto* formulaire = new QFormLayout;
    Serveur = new QLineEdit(this);
    Serveur->setObjectName(QStringLiteral("Serveur"));
    // An example address in the language's own form.
    Serveur->setPlaceholderText(tr("https://dav.exemple.fr/"));
    formulaire->addRow(tr("&Adresse du serveur :"), Serveur);
    Utilisateur = new QLineEdit(this);
    Utilisateur->setObjectName(QStringLiteral("Utilisateur"));
    formulaire->addRow(tr("&Utilisateur :"), Utilisateur);
    MotDePasse = new QLineEdit(this);
    MotDePasse->setObjectName(QStringLiteral("MotDePasse"));
    MotDePasse->setEchoMode(QLineEdit::Password);
    formulaire->addRow(tr("&Mot de passe :"), MotDePasse);
    auto* collections = new QHBoxLayout;
    Carnet = new QComboBox(this);
    Carnet->setObjectName(QStringLiteral("Carnet"));
    Calendrier = new QComboBox(this);
    Calendrier->setObjectName(QStringLiteral("Calendrier"));
    // As wide as their texts in the language in use (montre).
    for (QComboBox* liste : {Carnet, Calendrier})
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Chercher = new QPushButton(tr("C&hercher"), this);
    Chercher->setObjectName(QStringLiteral("Chercher"));
    Chercher->setToolTip(tr("Cherche les carnets d'adresses et les calendriers du serveur"));
    formulaire->addRow(tr("&Carnet d'adresses :"), Carnet);
    collections->addWidget(Calendrier, 1);
    collections->addWidget(Chercher);
    auto* etiquetteCalendrier = new QLabel(tr("Ca&lendrier :"), this);
    // Its letter goes to the list (a row of two controls has no buddy of its own).
    etiquetteCalendrier->setBuddy(Calendrier);
    formulaire->addRow(etiquetteCalendrier, collections);
    colonne->addLayout(formulaire);
    Recherche = new QLabel(this);
    Recherche->setObjectName(QStringLiteral("Recherche"));
    Recherche->setWordWrap(true);
    Recherche->setTextFormat(Qt::PlainText);
    colonne->addWidget(Recherche);
    Trousseau = new QLabel(this);
    Trousseau->setObjectName(QStringLiteral("Trousseau"));
    Trousseau->setWordWrap(true);
    Trousseau->setTextFormat(Qt::PlainText);
    colonne->addWidget(Trousseau);
    Automatique = new QCheckBox(tr("Synchroniser au&tomatiquement"), this);
    Automatique->setObjectName(QStringLiteral("Automatique"));
    colonne->addWidget(Automatique);

    auto* ligne = new QHBoxLayout;
    Maintenant = new QPushButton(tr("&Synchroniser maintenant"), this);
    Maintenant->setObjectName(QStringLiteral("Maintenant"));
    ligne->addWidget(Maintenant);
    Progression = new QProgressBar(this);
    Progression->setObjectName(QStringLiteral("Progression"));
    Progression->setRange(0, 1);
    Progression->setValue(0);
    Progression->setTextVisible(false);
    Progression->setAccessibleName(tr("Progression de la synchronisation"));
    ligne->addWidget(Progression);
    Annuler = new QPushButton(tr("A&nnuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    // Told apart from the dialog's own Annuler, which closes it.
    Annuler->setAccessibleName(tr("Annuler la synchronisation en cours"));
    Annuler->setEnabled(false);
    ligne->addWidget(Annuler);
    colonne->addLayout(ligne);
    Etape = new QLabel(this);
    Etape->setObjectName(QStringLiteral("Etape"));
    Etape->setTextFormat(Qt::PlainText);
    colonne->addWidget(Etape);
    Resultat = new QPlainTextEdit(this);
    Resultat->setObjectName(QStringLiteral("Resultat"));
    Resultat->setReadOnly(true);
    // The area and the surface it draws on, both named for assistive technologies.
    Resultat->setAccessibleName(tr("Résultat de la dernière synchronisation"));
    Resultat->viewport()->setAccessibleName(Resultat->accessibleName());
    colonne->addWidget(Resultat);
    Exclus = new ContactsExclus(ctx.registre, this);
    colonne->addWidget(Exclus);

    Boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    Boutons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Fermer sans garder le compte"));
    colonne->addWidget(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, this, &DialogueSynchro::OKClick);
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Boutons, &QDialogButtonBox::helpRequested, this, [] { Aide::contexte(AideSynchronisation); });
    connect(Maintenant, &QPushButton::clicked, this, &DialogueSynchro::MaintenantClick);
    connect(Annuler, &QPushButton::clicked, this, &DialogueSynchro::AnnulerClick);
    connect(Chercher, &QPushButton::clicked, this, &DialogueSynchro::ChercherClick);
    // A contact to bring back is brought back by a synchronisation now.
    connect(Exclus, &ContactsExclus::retablissementDemande, this, &DialogueSynchro::MaintenantClick);
}

DialogueSynchro::~DialogueSynchro() = default;

Coffre* DialogueSynchro::coffre()
{
    if (!coffreOuvert_) {
        coffreOuvert_ = true;
        QString raison;
        coffre_ = OuvreCoffre(&raison);
    }
    return coffre_.get();
}

void DialogueSynchro::fixeAutomatique(SynchroAutomatique* synchronisations)
{
    automatique = synchronisations;
    connect(automatique, &SynchroAutomatique::enCoursChange, this, &DialogueSynchro::montreEnCours);
    connect(automatique, &SynchroAutomatique::avancement, this, &DialogueSynchro::montreAvancement);
    montreEnCours(automatique->enCours());
}

void DialogueSynchro::montreNomParDefaut(QComboBox* liste, const QString& nom)
{
    // What the synchronisation took when none is chosen, by its name once
    // a synchronisation has found it; kept by OK with the choice.
    if (nom.isEmpty())
        return;
    liste->setItemText(0, tr("« %1 »").arg(TexteAffichable(nom)));
    liste->setItemData(0, nom, RoleNom);
}

void DialogueSynchro::montreNomsParDefaut()
{
    const EtatCompteSynchro::Compte& compte = ctx.compteSynchro.compte();
    for (auto [liste, nom] :
         {std::pair{Carnet, compte.nomCarnet}, std::pair{Calendrier, compte.nomCalendrier}})
        if (liste->itemData(0, RoleNom).toString().isEmpty())
            montreNomParDefaut(liste, nom);
}

void DialogueSynchro::montre()
{
    const EtatCompteSynchro::Compte& compte = ctx.compteSynchro.compte();
    Serveur->setText(compte.serveur);
    Utilisateur->setText(compte.utilisateur);
    Automatique->setChecked(compte.automatique);
    for (auto [liste, choisie, nom] : {std::tuple{Carnet, compte.carnet, compte.nomCarnet},
                                       std::tuple{Calendrier, compte.calendrier, compte.nomCalendrier}}) {
        liste->clear();
        liste->addItem(tr("« Cyclorelle » (créé au besoin)"), QString());
        if (choisie.isEmpty())
            montreNomParDefaut(liste, nom);
        if (!choisie.isEmpty()) {
            // By the name the server gave it when it was chosen.
            liste->addItem(nom.isEmpty() ? choisie : TexteAffichable(nom), choisie);
            liste->setItemData(1, nom, RoleNom);
            liste->setCurrentIndex(1);
        }
    }
    Recherche->clear();
    Etape->clear();
    serveurEmpreinte_ = compte.serveur;
    empreinte_ = compte.empreinte;
    MotDePasse->clear();
    Trousseau->setText(sansTrousseau_ ? TexteSansTrousseau() : QString());
    afficheResultat();
    Exclus->actualise();
    // Wide enough for the texts of the language in use, which may have
    // changed since the last showing.
    layout()->invalidate();
    layout()->activate();
    resize(size().expandedTo(sizeHint()));
}

void DialogueSynchro::changeEvent(QEvent* evenement)
{
    QDialog::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange)
        afficheResultat();
}

void DialogueSynchro::afficheResultat()
{
    const EtatCompteSynchro::Resultat& r = ctx.compteSynchro.dernierResultat();
    if (!r.quand.isValid()) {
        Resultat->setPlainText(tr("Aucune synchronisation depuis l'ouverture de Cyclorelle."));
        return;
    }
    // The report's lines stay lines; within each, nothing from the server
    // controls the display.
    QStringList lignes = r.texte.split(QLatin1Char('\n'));
    for (QString& ligne : lignes)
        ligne = TexteAffichable(ligne).replace(QChar::ReplacementCharacter, QLatin1Char(' '));
    Resultat->setPlainText(
        tr("%1 le %2 :\n%3")
            .arg(r.reussi ? tr("Synchronisée") : tr("Échec"),
                 Langues::LocaleAffichage().toString(
                     r.quand, tr("dd/MM/yyyy à HH:mm", "date and time of the last synchronisation")),
                 lignes.join(QLatin1Char('\n'))));
}

std::optional<QUrl> DialogueSynchro::adresse()
{
    const QUrl url(Serveur->text().trimmed(), QUrl::StrictMode);
    if (const auto refus = RefusAdresse(url)) {
        Messages::erreur(tr("Adresse du serveur refusée : %1.").arg(*refus));
        Serveur->setFocus();
        return std::nullopt;
    }
    if (Utilisateur->text().isEmpty()) {
        Messages::erreur(tr("Donnez le nom d'utilisateur du compte."));
        Utilisateur->setFocus();
        return std::nullopt;
    }
    return url;
}

void DialogueSynchro::OKClick()
{
    const auto url = adresse();
    if (!url)
        return;
    const auto garde = [this, url = *url] {
        ctx.compteSynchro.fixe({url.toString(), Utilisateur->text(), Automatique->isChecked(),
                                Carnet->currentData().toString(), Calendrier->currentData().toString(),
                                empreinte(), Carnet->currentData(RoleNom).toString(),
                                Calendrier->currentData(RoleNom).toString()});
        // A new address forgets the certificate trusted for the old one, unless
        // the user trusted it again here for the new one (the same certificate).
        ctx.compteSynchro.fixeEmpreinte(empreinte());
        accept();
    };
    if (MotDePasse->text().isEmpty())
        return garde();
    const auto gardeSansTrousseau = [this, garde] {
        // Kept for this run only, and said so.
        sansTrousseau_ = true;
        if (automatique)
            automatique->motDePasseDeLaSession = MotDePasse->text();
        Trousseau->setText(TexteSansTrousseau());
        garde();
    };
    Coffre* c = coffre();
    if (!c)
        return gardeSansTrousseau();
    // The secret service answers later (it may ask the user to unlock it):
    // OK waits for it, the dialog stays usable.
    Boutons->setEnabled(false);
    c->ecrit(CleCoffre(*url, Utilisateur->text()), MotDePasse->text(),
             [this, garde, gardeSansTrousseau](const ResultatCoffre& r) {
                 Boutons->setEnabled(!automatique || !automatique->enCours());
                 if (r.etat == ResultatCoffre::Etat::SansService)
                     gardeSansTrousseau();
                 else if (r.etat != ResultatCoffre::Etat::Ecrit)
                     Messages::erreur(tr("Le mot de passe n'a pas été gardé : %1.").arg(r.erreur));
                 else
                     garde();
             });
}

void DialogueSynchro::MaintenantClick()
{
    const std::optional<CompteSynchro> compte = compteSaisi();
    if (!compte)
        return;
    const CollectionsChoisies choix{Carnet->currentData().toString(), Calendrier->currentData().toString(),
                                    Carnet->currentData(RoleNom).toString().isEmpty(),
                                    Calendrier->currentData(RoleNom).toString().isEmpty()};
    lanceSynchro(*compte, choix, false);
}

void DialogueSynchro::lanceSynchro(const CompteSynchro& compte, const CollectionsChoisies& choix,
                                   bool suppressionsAcceptees)
{
    if (!automatique)
        return;
    automatique->lance({compte, choix, suppressionsAcceptees, false}, [this, compte = CompteSynchro(compte),
                                                                       choix](FinSynchroFenetre fin) mutable {
        if (fin.motDePasseInconnu)
            return demandeMotDePasse(fin.sansTrousseau);
        if (fin.sansReseau)
            return Messages::erreur(
                tr("%1 : %2.").arg(tr("Synchronisation impossible"), fin.resultat.message));
        const ResultatSynchro& resultat = fin.resultat;
        if (!resultat.fait() && faitConfiance(resultat.empreinteRefusee, resultat.message)) {
            compte.empreinte = empreinte();
            return lanceSynchro(compte, choix, false);
        }
        if (resultat.etat == ResultatSynchro::Etat::TropDeSuppressions &&
            Messages::confirme(tr("La synchronisation retirerait %1 personnes de la liste des prénoms. Les "
                                  "retirer quand même ? (La liste d'avant sera gardée dans une copie datée.)")
                                   .arg(resultat.suppressions)))
            return lanceSynchro(compte, choix, true);
        Progression->setRange(0, 1);
        Progression->setValue(resultat.fait() ? 1 : 0);
        Etape->clear();
        const QString texte = resultat.message + LigneCopieDatee(resultat);
        if (resultat.fait()) {
            ctx.compteSynchro.apprendNoms(resultat.nomCarnet, resultat.nomCalendrier);
            montreNomsParDefaut();
        }
        ctx.compteSynchro.fixeResultat({Horloge::Maintenant(), resultat.fait(), texte});
        afficheResultat();
    });
}

void DialogueSynchro::montreEnCours(bool enCours)
{
    // While a run goes on, only Annuler answers.
    Maintenant->setEnabled(!enCours);
    Chercher->setEnabled(!enCours);
    Boutons->setEnabled(!enCours);
    Annuler->setEnabled(enCours);
    Exclus->fixeDisponible(!enCours);
    // A step is shown while its run goes on, whoever started it.
    Etape->clear();
    if (enCours)
        Progression->setRange(0, 0);
    else if (Progression->maximum() == 0)
        Progression->setRange(0, 1);
}

void DialogueSynchro::montreAvancement(const QString& etape, int fait, int total)
{
    Etape->setText(etape);
    // Without counts, the bar only says that it works.
    Progression->setRange(0, std::max(total, 0));
    Progression->setValue(total > 0 ? fait : 0);
}

void DialogueSynchro::demandeMotDePasse(bool sansTrousseau)
{
    if (sansTrousseau) {
        sansTrousseau_ = true;
        Trousseau->setText(TexteSansTrousseau());
    }
    Messages::erreur(tr("Donnez le mot de passe du compte."));
    MotDePasse->setFocus();
}

std::optional<CompteSynchro> DialogueSynchro::compteSaisi()
{
    const auto url = adresse();
    if (!url)
        return std::nullopt;
    QString motDePasse = MotDePasse->text();
    // Typed earlier while the desktop has no secret service; otherwise the
    // run reads the secret service.
    if (motDePasse.isEmpty() && automatique)
        motDePasse = automatique->motDePasseDeLaSession;
    return CompteSynchro{*url, Utilisateur->text(), motDePasse, empreinte()};
}

QString DialogueSynchro::empreinte() const
{
    return Serveur->text().trimmed() == serveurEmpreinte_ ? empreinte_ : QString();
}

bool DialogueSynchro::faitConfiance(const QString& empreinte, const QString& raison)
{
    if (empreinte.isEmpty())
        return false;
    const QString serveur = Serveur->text().trimmed();
    const QString question =
        tr("Connexion refusée : %1.\n\nEmpreinte SHA-256 du certificat du serveur :\n%2\n\n"
           "Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce "
           "certificat pour ce serveur seulement. Lui faire confiance ?")
            .arg(TexteAffichable(raison), empreinte);
    if (!Messages::confirme(question))
        return false;
    serveurEmpreinte_ = serveur;
    empreinte_ = empreinte;
    // The account's own server: remembered at once, for the command line and
    // the automatic synchronisations.
    if (ctx.compteSynchro.choisi() && ctx.compteSynchro.compte().serveur == serveur)
        ctx.compteSynchro.fixeEmpreinte(empreinte);
    return true;
}

void DialogueSynchro::ChercherClick()
{
    const std::optional<CompteSynchro> compte = compteSaisi();
    if (!compte)
        return;
    chercheCollections(*compte);
}

void DialogueSynchro::chercheCollections(const CompteSynchro& compte)
{
    if (!automatique)
        return;
    const bool lancee = automatique->lance({compte, {}, false, true}, [this, compte = CompteSynchro(compte)](
                                                                          FinSynchroFenetre fin) mutable {
        Recherche->clear();
        if (fin.motDePasseInconnu)
            return demandeMotDePasse(fin.sansTrousseau);
        if (fin.sansReseau)
            return Messages::erreur(tr("%1 : %2.").arg(tr("Recherche impossible"), fin.collections.erreur));
        const CollectionsServeur& trouvees = fin.collections;
        if (!trouvees.erreur.isEmpty() && faitConfiance(trouvees.empreinteRefusee, trouvees.erreur)) {
            compte.empreinte = empreinte();
            return chercheCollections(compte);
        }
        if (!trouvees.erreur.isEmpty()) {
            Recherche->setText(tr("Recherche impossible."));
            Messages::erreur(tr("Recherche impossible : %1.").arg(trouvees.erreur));
            return;
        }
        remplitCollections(trouvees);
    });
    if (lancee)
        Recherche->setText(tr("Recherche des carnets d'adresses et des calendriers du serveur…"));
}

void DialogueSynchro::remplitCollections(const CollectionsServeur& trouvees)
{
    const auto nombre = [](std::size_t n, const QString& aucun, const QString& un, const QString& plusieurs) {
        return n == 0 ? aucun : n == 1 ? un : plusieurs.arg(n);
    };
    Recherche->setText(
        tr("Trouvés : %1, %2.")
            .arg(nombre(trouvees.carnets.size(), tr("aucun carnet"), tr("1 carnet"), tr("%1 carnets")),
                 nombre(trouvees.calendriers.size(), tr("aucun calendrier"), tr("1 calendrier"),
                        tr("%1 calendriers"))));
    const bool carnets = true;
    for (auto [liste, collections, deCarnets] : {std::tuple{Carnet, &trouvees.carnets, carnets},
                                                 std::tuple{Calendrier, &trouvees.calendriers, !carnets}}) {
        const QString choisie = liste->currentData().toString();
        // What the synchronisation takes when none is chosen: the one named
        // like the program, else (address books) the first, else a new one.
        const Collection* parDefaut = nullptr;
        for (const Collection& c : *collections)
            if (!parDefaut && c.nom == NomCollection())
                parDefaut = &c;
        if (!parDefaut && deCarnets && !collections->empty())
            parDefaut = &collections->front();
        liste->clear();
        // A server's names are plain text.
        const auto nomDe = [](const Collection& c) {
            return TexteAffichable(c.nom.isEmpty() ? QUrl(c.url).path() : c.nom);
        };
        liste->addItem(parDefaut ? tr("« %1 »").arg(nomDe(*parDefaut))
                                 : tr("« Cyclorelle » (créé au besoin)"),
                       QString());
        if (parDefaut)
            liste->setItemData(0, parDefaut->nom, RoleNom);
        for (const Collection& c : *collections) {
            liste->addItem(nomDe(c), c.url);
            liste->setItemData(liste->count() - 1, c.nom, RoleNom);
            if (c.url == choisie)
                liste->setCurrentIndex(liste->count() - 1);
        }
    }
}

void DialogueSynchro::AnnulerClick()
{
    if (automatique)
        automatique->annule();
}

} // namespace cyc
