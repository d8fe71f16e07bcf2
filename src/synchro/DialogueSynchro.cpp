/*
 * Lets the user type an account, choose its address book and calendar, and start a synchronisation
 * or a search, then shows how it went. Both kinds of run take the account from the controls
 * through compteSaisi and go to the shared SynchroAutomatique object with a callback, which may
 * ask a question and start the run again. Progress comes back separately, by signals.
 * fixeAutomatique must have been called first, as runs do nothing without that object, and montre
 * fills the controls before each showing. The fingerprint trusted and the address it belongs to
 * are shared by runs, the search and OK.
 */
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

// Goes through the dialog's own tr, so that the text belongs to its translations although this is
// a free function. Made at each call, it follows the language in use.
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
    serveur_ = new QLineEdit(this);
    serveur_->setObjectName(QStringLiteral("serveur"));
    // An example address in the language's own form.
    serveur_->setPlaceholderText(tr("https://dav.exemple.fr/"));
    formulaire->addRow(tr("&Adresse du serveur :"), serveur_);
    utilisateur_ = new QLineEdit(this);
    utilisateur_->setObjectName(QStringLiteral("utilisateur"));
    formulaire->addRow(tr("&Utilisateur :"), utilisateur_);
    motDePasse_ = new QLineEdit(this);
    motDePasse_->setObjectName(QStringLiteral("motDePasse"));
    motDePasse_->setEchoMode(QLineEdit::Password);
    formulaire->addRow(tr("&Mot de passe :"), motDePasse_);
    auto* collections = new QHBoxLayout;
    carnet_ = new QComboBox(this);
    carnet_->setObjectName(QStringLiteral("carnet"));
    calendrier_ = new QComboBox(this);
    calendrier_->setObjectName(QStringLiteral("calendrier"));
    // As wide as their texts in the language in use (montre).
    for (QComboBox* liste : {carnet_, calendrier_})
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chercher_ = new QPushButton(tr("C&hercher"), this);
    chercher_->setObjectName(QStringLiteral("chercher"));
    chercher_->setToolTip(tr("Cherche les carnets d'adresses et les calendriers du serveur"));
    formulaire->addRow(tr("&Carnet d'adresses :"), carnet_);
    collections->addWidget(calendrier_, 1);
    collections->addWidget(chercher_);
    auto* etiquetteCalendrier = new QLabel(tr("Ca&lendrier :"), this);
    // Its letter goes to the list (a row of two controls has no buddy of its own).
    etiquetteCalendrier->setBuddy(calendrier_);
    formulaire->addRow(etiquetteCalendrier, collections);
    colonne->addLayout(formulaire);
    recherche_ = new QLabel(this);
    recherche_->setObjectName(QStringLiteral("recherche"));
    recherche_->setWordWrap(true);
    recherche_->setTextFormat(Qt::PlainText);
    colonne->addWidget(recherche_);
    trousseau_ = new QLabel(this);
    trousseau_->setObjectName(QStringLiteral("trousseau"));
    trousseau_->setWordWrap(true);
    trousseau_->setTextFormat(Qt::PlainText);
    colonne->addWidget(trousseau_);
    automatique_ = new QCheckBox(tr("Synchroniser au&tomatiquement"), this);
    automatique_->setObjectName(QStringLiteral("automatique"));
    colonne->addWidget(automatique_);

    auto* ligne = new QHBoxLayout;
    synchroniser_ = new QPushButton(tr("&Synchroniser maintenant"), this);
    synchroniser_->setObjectName(QStringLiteral("synchroniser"));
    ligne->addWidget(synchroniser_);
    progression_ = new QProgressBar(this);
    progression_->setObjectName(QStringLiteral("progression"));
    // A range of 0 to 1 at value 0 is an idle, empty bar; a range of 0 to 0 would show Qt's busy
    // animation.
    progression_->setRange(0, 1);
    progression_->setValue(0);
    progression_->setTextVisible(false);
    progression_->setAccessibleName(tr("Progression de la synchronisation"));
    ligne->addWidget(progression_);
    annuler_ = new QPushButton(tr("A&nnuler"), this);
    annuler_->setObjectName(QStringLiteral("annuler"));
    // Told apart from the dialog's own Annuler, which closes it.
    annuler_->setAccessibleName(tr("Annuler la synchronisation en cours"));
    annuler_->setEnabled(false);
    ligne->addWidget(annuler_);
    colonne->addLayout(ligne);
    etape_ = new QLabel(this);
    etape_->setObjectName(QStringLiteral("etape"));
    etape_->setTextFormat(Qt::PlainText);
    colonne->addWidget(etape_);
    resultat_ = new QPlainTextEdit(this);
    resultat_->setObjectName(QStringLiteral("resultat"));
    resultat_->setReadOnly(true);
    // The area and the surface it draws on, both named for assistive technologies.
    resultat_->setAccessibleName(tr("Résultat de la dernière synchronisation"));
    resultat_->viewport()->setAccessibleName(resultat_->accessibleName());
    colonne->addWidget(resultat_);
    exclus_ = new ContactsExclus(ctx.registre, this);
    colonne->addWidget(exclus_);

    boutons_ =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    boutons_->setObjectName(QStringLiteral("boutons"));
    boutons_->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Fermer sans garder le compte"));
    colonne->addWidget(boutons_);
    // OK goes to valide and not straight to accept: the dialog closes only once the account is
    // kept, which may wait for the secret service.
    connect(boutons_, &QDialogButtonBox::accepted, this, &DialogueSynchro::valide);
    connect(boutons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(boutons_, &QDialogButtonBox::helpRequested, this, [] { Aide::contexte(AideSynchronisation); });
    connect(synchroniser_, &QPushButton::clicked, this, &DialogueSynchro::synchronise);
    connect(annuler_, &QPushButton::clicked, this, &DialogueSynchro::annule);
    connect(chercher_, &QPushButton::clicked, this, &DialogueSynchro::cherche);
    // A contact to bring back is brought back by a synchronisation now.
    connect(exclus_, &ContactsExclus::retablissementDemande, this, &DialogueSynchro::synchronise);
}

DialogueSynchro::~DialogueSynchro() = default;

Coffre* DialogueSynchro::coffre()
{
    if (!coffreOuvert_) {
        // Set before the attempt, so a failure is remembered too: a null result is returned from
        // then on without trying again.
        coffreOuvert_ = true;
        QString raison;
        coffre_ = OuvreCoffre(&raison);
    }
    return coffre_.get();
}

// The pointer is used at once and must not be null. The object is not owned here. One call is
// expected, as a second one with the same object would connect its signals twice.
void DialogueSynchro::fixeAutomatique(SynchroAutomatique* synchronisations)
{
    synchronisations_ = synchronisations;
    connect(synchronisations_, &SynchroAutomatique::enCoursChange, this, &DialogueSynchro::montreEnCours);
    connect(synchronisations_, &SynchroAutomatique::avancement, this, &DialogueSynchro::montreAvancement);
    // A run may already be going on, its signal long emitted, so the present state is read once by
    // hand.
    montreEnCours(synchronisations_->enCours());
}

void DialogueSynchro::montreNomParDefaut(QComboBox* liste, const QString& nom)
{
    // What the synchronisation took when none is chosen, by its name once
    // a synchronisation has found it; kept by OK with the choice.
    if (nom.isEmpty())
        return;
    liste->setItemText(0, tr("« %1 »").arg(TexteAffichable(nom)));
    // Only the name is stored: the item's address stays empty, which still means that none is
    // chosen. A name here also tells synchronise that it is already known.
    liste->setItemData(0, nom, RoleNom);
}

// Called after a successful run, once the account has learnt the names. An item that already has a
// name, from the account or from Chercher, keeps it.
void DialogueSynchro::montreNomsParDefaut()
{
    const EtatCompteSynchro::Compte& compte = ctx.compteSynchro.compte();
    for (auto [liste, nom] :
         {std::pair{carnet_, compte.nomCarnet}, std::pair{calendrier_, compte.nomCalendrier}})
        if (liste->itemData(0, RoleNom).toString().isEmpty())
            montreNomParDefaut(liste, nom);
}

void DialogueSynchro::montre()
{
    const EtatCompteSynchro::Compte& compte = ctx.compteSynchro.compte();
    serveur_->setText(compte.serveur);
    utilisateur_->setText(compte.utilisateur);
    automatique_->setChecked(compte.automatique);
    // Item 0 has an empty address and stands for no choice; item 1 exists only when the account
    // has a choice saved. The saved name goes with whichever of the two is in force.
    for (auto [liste, choisie, nom] : {std::tuple{carnet_, compte.carnet, compte.nomCarnet},
                                       std::tuple{calendrier_, compte.calendrier, compte.nomCalendrier}}) {
        liste->clear();
        liste->addItem(tr("« Cyclorelle » (créé au besoin)"), QString());
        if (choisie.isEmpty())
            montreNomParDefaut(liste, nom);
        if (!choisie.isEmpty()) {
            // By the name the server gave it when it was chosen.
            liste->addItem(nom.isEmpty() ? choisie : TexteAffichable(nom), choisie);
            liste->setItemData(1, nom, RoleNom);
            // The list was just cleared, so the saved choice is surely item 1.
            liste->setCurrentIndex(1);
        }
    }
    recherche_->clear();
    etape_->clear();
    // Address and fingerprint are taken together from the account, so a trust given at an earlier
    // showing and not kept in the account is dropped.
    serveurEmpreinte_ = compte.serveur;
    empreinte_ = compte.empreinte;
    // The field starts empty even when a password is kept; left empty, it makes valide keep the
    // account without touching the stored password.
    motDePasse_->clear();
    trousseau_->setText(sansTrousseau_ ? TexteSansTrousseau() : QString());
    afficheResultat();
    exclus_->actualise();
    // Wide enough for the texts of the language in use, which may have
    // changed since the last showing.
    layout()->invalidate();
    layout()->activate();
    // Only ever grows the dialog: at 500 x 400 with a hint of 560 x 380, it becomes 560 x 400, so
    // a size the user enlarged is not lost.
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
    // An invalid date marks a result that was never set.
    if (!r.quand.isValid()) {
        resultat_->setPlainText(tr("Aucune synchronisation depuis l'ouverture de Cyclorelle."));
        return;
    }
    // The report's lines stay lines; within each, nothing from the server
    // controls the display.
    QStringList lignes = r.texte.split(QLatin1Char('\n'));
    for (QString& ligne : lignes)
        ligne = TexteAffichable(ligne).replace(QChar::ReplacementCharacter, QLatin1Char(' '));
    // The three values go in by a single call to arg, which replaces the markers in one pass: a
    // "%1" inside the report is left as it is. Chained calls would take it for a marker.
    resultat_->setPlainText(
        tr("%1 le %2 :\n%3")
            .arg(r.reussi ? tr("Synchronisée") : tr("Échec"),
                 Langues::LocaleAffichage().toString(
                     r.quand, tr("dd/MM/yyyy à HH:mm", "date and time of the last synchronisation")),
                 lignes.join(QLatin1Char('\n'))));
}

// Gives the address only when both it and the user name can be used. Otherwise the user has been
// told why and the focus is on the field concerned, so callers just return.
std::optional<QUrl> DialogueSynchro::adresse()
{
    // Spaces around the address are dropped, as pasted text often has some. Strict parsing makes a
    // malformed address invalid instead of repairing it.
    const QUrl url(serveur_->text().trimmed(), QUrl::StrictMode);
    if (const auto refus = RefusAdresse(url)) {
        Messages::erreur(tr("Adresse du serveur refusée : %1.").arg(*refus));
        serveur_->setFocus();
        return std::nullopt;
    }
    if (utilisateur_->text().isEmpty()) {
        Messages::erreur(tr("Donnez le nom d'utilisateur du compte."));
        utilisateur_->setFocus();
        return std::nullopt;
    }
    return url;
}

// Three paths end in garde, which saves the account and closes: no password typed, no secret
// service, or the password written. When writing fails for another reason, nothing of the account
// is saved and the dialog stays open with the error told.
void DialogueSynchro::valide()
{
    const auto url = adresse();
    if (!url)
        return;
    // Holds its own copy of the address, because it may run from the secret service's answer,
    // after this method has returned.
    const auto garde = [this, url = *url] {
        ctx.compteSynchro.fixe({url.toString(), utilisateur_->text(), automatique_->isChecked(),
                                carnet_->currentData().toString(), calendrier_->currentData().toString(),
                                empreinte(), carnet_->currentData(RoleNom).toString(),
                                calendrier_->currentData(RoleNom).toString()});
        // A new address forgets the certificate trusted for the old one, unless
        // the user trusted it again here for the new one (the same certificate).
        ctx.compteSynchro.fixeEmpreinte(empreinte());
        accept();
    };
    if (motDePasse_->text().isEmpty())
        return garde();
    const auto gardeSansTrousseau = [this, garde] {
        // Kept for this run only, and said so.
        sansTrousseau_ = true;
        // Put in the shared object and not in this dialog, so that compteSaisi finds it again
        // after the field has been cleared.
        if (synchronisations_)
            synchronisations_->motDePasseDeLaSession = motDePasse_->text();
        trousseau_->setText(TexteSansTrousseau());
        garde();
    };
    Coffre* c = coffre();
    if (!c)
        return gardeSansTrousseau();
    // The secret service answers later (it may ask the user to unlock it):
    // OK waits for it, the dialog stays usable.
    boutons_->setEnabled(false);
    // The entry's key is made from both the address and the user, so two accounts on one server
    // have separate passwords.
    c->ecrit(CleCoffre(*url, utilisateur_->text()), motDePasse_->text(),
             [this, garde, gardeSansTrousseau](const ResultatCoffre& r) {
                 // A run may have started while the service was answering. The buttons then stay
                 // off, and montreEnCours turns them on at its end.
                 boutons_->setEnabled(!synchronisations_ || !synchronisations_->enCours());
                 if (r.etat == ResultatCoffre::Etat::SansService)
                     gardeSansTrousseau();
                 else if (r.etat != ResultatCoffre::Etat::Ecrit)
                     Messages::erreur(tr("Le mot de passe n'a pas été gardé : %1.").arg(r.erreur));
                 else
                     garde();
             });
}

void DialogueSynchro::synchronise()
{
    const std::optional<CompteSynchro> compte = compteSaisi();
    if (!compte)
        return;
    // The two last values are true when the selected item carries no name yet, as when an account
    // has a collection's address saved without its name.
    const CollectionsChoisies choix{carnet_->currentData().toString(), calendrier_->currentData().toString(),
                                    carnet_->currentData(RoleNom).toString().isEmpty(),
                                    calendrier_->currentData(RoleNom).toString().isEmpty()};
    // A first attempt is made with the removals not accepted; only a yes to the question in
    // lanceSynchro passes true.
    lanceSynchro(*compte, choix, false);
}

// Starts a run and handles its end. The callback calls this method again after a certificate is
// trusted or removals are accepted; otherwise it records and shows the result.
void DialogueSynchro::lanceSynchro(const CompteSynchro& compte, const CollectionsChoisies& choix,
                                   bool suppressionsAcceptees)
{
    if (!synchronisations_)
        return;
    // The last value tells a synchronisation (false) from a search for collections (true). The
    // callback holds its own copies of the account and the choices, so that a new attempt can use
    // them after the caller's are gone.
    synchronisations_->lance(
        {compte, choix, suppressionsAcceptees, false},
        [this, compte = CompteSynchro(compte), choix](FinSynchroFenetre fin) mutable {
            // This end and the next return before the result is recorded, so the report of the
            // previous synchronisation stays displayed.
            if (fin.motDePasseInconnu)
                return demandeMotDePasse(fin.sansTrousseau);
            if (fin.sansReseau)
                return Messages::erreur(
                    tr("%1 : %2.").arg(tr("Synchronisation impossible"), fin.resultat.message));
            const ResultatSynchro& resultat = fin.resultat;
            // Asked only when the failure brought a fingerprint. After a yes, the copy of the
            // account takes it and the run starts over, with removals again not accepted, so that
            // question may still come. After a no, the failure is recorded below.
            if (!resultat.fait() && faitConfiance(resultat.empreinteRefusee, resultat.message)) {
                compte.empreinte = empreinte();
                return lanceSynchro(compte, choix, false);
            }
            // With 12 removals the question says 12, and a yes starts the same run with them
            // accepted. A no goes on below, where the refusal is recorded as a result that did not
            // succeed.
            if (resultat.etat == ResultatSynchro::Etat::TropDeSuppressions &&
                Messages::confirme(
                    tr("La synchronisation retirerait %1 personnes de la liste des prénoms. Les "
                       "retirer quand même ? (La liste d'avant sera gardée dans une copie datée.)")
                        .arg(resultat.suppressions)))
                return lanceSynchro(compte, choix, true);
            // Leaves the busy or counted range for a plain one: full after a success, empty after
            // a failure.
            progression_->setRange(0, 1);
            progression_->setValue(resultat.fait() ? 1 : 0);
            etape_->clear();
            const QString texte = resultat.message + LigneCopieDatee(resultat);
            if (resultat.fait()) {
                // The account must learn the names first, as montreNomsParDefaut reads them from
                // there.
                ctx.compteSynchro.apprendNoms(resultat.nomCarnet, resultat.nomCalendrier);
                montreNomsParDefaut();
            }
            // Stored before being shown: afficheResultat takes the result from the state, which
            // also lets it be made again when the language changes.
            ctx.compteSynchro.fixeResultat({Horloge::Maintenant(), resultat.fait(), texte});
            afficheResultat();
        });
}

void DialogueSynchro::montreEnCours(bool enCours)
{
    // While a run goes on, only Annuler answers.
    synchroniser_->setEnabled(!enCours);
    chercher_->setEnabled(!enCours);
    boutons_->setEnabled(!enCours);
    annuler_->setEnabled(enCours);
    // At the end of a run this also reads the excluded contacts again, since the run may have
    // brought some back.
    exclus_->fixeDisponible(!enCours);
    // A step is shown while its run goes on, whoever started it.
    etape_->clear();
    // The start shows the busy bar. At the end only a bar still busy (maximum 0) is reset, so one
    // already showing a finished run keeps its value.
    if (enCours)
        progression_->setRange(0, 0);
    else if (progression_->maximum() == 0)
        progression_->setRange(0, 1);
}

// With 120 done of 1047 the bar runs from 0 to 1047 and stands at 120. A total of 0 or less gives
// the range 0 to 0, the busy animation.
void DialogueSynchro::montreAvancement(const QString& etape, int fait, int total)
{
    etape_->setText(etape);
    // Without counts, the bar only says that it works.
    progression_->setRange(0, std::max(total, 0));
    progression_->setValue(total > 0 ? fait : 0);
}

void DialogueSynchro::demandeMotDePasse(bool sansTrousseau)
{
    if (sansTrousseau) {
        // Stays true for the dialog's life, so later showings display the notice at once.
        sansTrousseau_ = true;
        trousseau_->setText(TexteSansTrousseau());
    }
    Messages::erreur(tr("Donnez le mot de passe du compte."));
    motDePasse_->setFocus();
}

std::optional<CompteSynchro> DialogueSynchro::compteSaisi()
{
    const auto url = adresse();
    if (!url)
        return std::nullopt;
    QString motDePasse = motDePasse_->text();
    // Typed earlier while the desktop has no secret service; otherwise the
    // run reads the secret service.
    if (motDePasse.isEmpty() && synchronisations_)
        motDePasse = synchronisations_->motDePasseDeLaSession;
    return CompteSynchro{*url, utilisateur_->text(), motDePasse, empreinte()};
}

QString DialogueSynchro::empreinte() const
{
    // The texts must be equal, apart from spaces around the one typed: even a slash added at the
    // end makes it another address, for which no certificate is trusted.
    return serveur_->text().trimmed() == serveurEmpreinte_ ? empreinte_ : QString();
}

// Can be called after any failure: without a fingerprint to trust it answers false and asks
// nothing, and the caller reports the error as usual.
bool DialogueSynchro::faitConfiance(const QString& empreinte, const QString& raison)
{
    if (empreinte.isEmpty())
        return false;
    // Read before the question opens, so the trust is recorded for the address as it stood then.
    const QString serveur = serveur_->text().trimmed();
    const QString question =
        tr("Connexion refusée : %1.\n\nEmpreinte SHA-256 du certificat du serveur :\n%2\n\n"
           "Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce "
           "certificat pour ce serveur seulement. Lui faire confiance ?")
            .arg(TexteAffichable(raison), empreinte);
    if (!Messages::confirme(question))
        return false;
    // Set as a pair, since empreinte() gives the second only while the first matches the address
    // typed. For a server that is not yet the account's, they stay in the dialog until OK.
    serveurEmpreinte_ = serveur;
    empreinte_ = empreinte;
    // The account's own server: remembered at once, for the command line and
    // the automatic synchronisations.
    if (ctx.compteSynchro.choisi() && ctx.compteSynchro.compte().serveur == serveur)
        ctx.compteSynchro.fixeEmpreinte(empreinte);
    return true;
}

void DialogueSynchro::cherche()
{
    const std::optional<CompteSynchro> compte = compteSaisi();
    if (!compte)
        return;
    chercheCollections(*compte);
}

// Same course as lanceSynchro, with no choice to pass on: a search, its end handled by the
// callback, and a new attempt when the user trusts the certificate.
void DialogueSynchro::chercheCollections(const CompteSynchro& compte)
{
    if (!synchronisations_)
        return;
    const bool lancee = synchronisations_->lance(
        {compte, {}, false, true}, [this, compte = CompteSynchro(compte)](FinSynchroFenetre fin) mutable {
            // Whatever the end, the text saying that the search goes on must disappear first.
            recherche_->clear();
            if (fin.motDePasseInconnu)
                return demandeMotDePasse(fin.sansTrousseau);
            if (fin.sansReseau)
                return Messages::erreur(
                    tr("%1 : %2.").arg(tr("Recherche impossible"), fin.collections.erreur));
            const CollectionsServeur& trouvees = fin.collections;
            // The copy takes the fingerprint just trusted before the search starts again. A no
            // falls through to the error below.
            if (!trouvees.erreur.isEmpty() && faitConfiance(trouvees.empreinteRefusee, trouvees.erreur)) {
                compte.empreinte = empreinte();
                return chercheCollections(compte);
            }
            if (!trouvees.erreur.isEmpty()) {
                recherche_->setText(tr("Recherche impossible."));
                Messages::erreur(tr("Recherche impossible : %1.").arg(trouvees.erreur));
                return;
            }
            remplitCollections(trouvees);
        });
    // Shown only when the run was really started; nothing would clear it otherwise.
    if (lancee)
        recherche_->setText(tr("Recherche des carnets d'adresses et des calendriers du serveur…"));
}

// Makes both lists again from what the server has, while keeping the user's choice, which is
// recognised by its address and not by its name.
void DialogueSynchro::remplitCollections(const CollectionsServeur& trouvees)
{
    // Picks one of three whole phrases, so each can be translated with its own agreement: 0 gives
    // "aucun carnet", 1 gives "1 carnet", 2 gives "2 carnets".
    const auto nombre = [](std::size_t n, const QString& aucun, const QString& un, const QString& plusieurs) {
        return n == 0 ? aucun : n == 1 ? un : plusieurs.arg(n);
    };
    recherche_->setText(
        tr("Trouvés : %1, %2.")
            .arg(nombre(trouvees.carnets.size(), tr("aucun carnet"), tr("1 carnet"), tr("%1 carnets")),
                 nombre(trouvees.calendriers.size(), tr("aucun calendrier"), tr("1 calendrier"),
                        tr("%1 calendriers"))));
    const bool carnets = true;
    for (auto [liste, collections, deCarnets] : {std::tuple{carnet_, &trouvees.carnets, carnets},
                                                 std::tuple{calendrier_, &trouvees.calendriers, !carnets}}) {
        // Read before the list is cleared, then looked for among the new items.
        const QString choisie = liste->currentData().toString();
        // What the synchronisation takes when none is chosen: the one named
        // like the program, else (address books) the first, else a new one.
        const Collection* parDefaut = nullptr;
        // The first one with the name wins when several share it.
        for (const Collection& c : *collections)
            if (!parDefaut && c.nom == NomCollection())
                parDefaut = &c;
        // Address books only. With the books "Amis" and "Famille" and no match, item 0 names
        // "Amis"; calendars without a match leave the pointer null, and item 0 says that one will
        // be created.
        if (!parDefaut && deCarnets && !collections->empty())
            parDefaut = &collections->front();
        liste->clear();
        // A server's names are plain text.
        const auto nomDe = [](const Collection& c) {
            // A collection without a name is shown by the path of its address, while RoleNom keeps
            // the empty name.
            return TexteAffichable(c.nom.isEmpty() ? QUrl(c.url).path() : c.nom);
        };
        // The address stays empty even when a name is shown: the synchronisation still decides.
        // The same collection comes again below with its address, for a user who wants to fix the
        // choice.
        liste->addItem(parDefaut ? tr("« %1 »").arg(nomDe(*parDefaut))
                                 : tr("« Cyclorelle » (créé au besoin)"),
                       QString());
        if (parDefaut)
            liste->setItemData(0, parDefaut->nom, RoleNom);
        for (const Collection& c : *collections) {
            liste->addItem(nomDe(c), c.url);
            liste->setItemData(liste->count() - 1, c.nom, RoleNom);
            // When the address chosen before is no longer on the server, nothing matches and item
            // 0 stays current, as the first item added to an empty list.
            if (c.url == choisie)
                liste->setCurrentIndex(liste->count() - 1);
        }
    }
}

// Only passes the request on; the controls change when the shared object signals that the run has
// ended.
void DialogueSynchro::annule()
{
    if (synchronisations_)
        synchronisations_->annule();
}

} // namespace cyc
