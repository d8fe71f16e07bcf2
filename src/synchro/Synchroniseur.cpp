#include "Synchroniseur.h"

// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QUuid>

#include "noyau/calculs/PublicationCalendrier.h"
#include "noyau/commun/Horloge.h"
#include "plateforme/Traduction.h"
#include "synchro/RapportSynchro.h"

namespace cyc {

namespace {

using Genre = ActionSynchro::Genre;

Ecriture EcritureDe(const ActionSynchro& action)
{
    Ecriture e;
    e.genre = action.genre == Genre::CreeCarte      ? Ecriture::Genre::Cree
              : action.genre == Genre::ModifieCarte ? Ecriture::Genre::Modifie
                                                    : Ecriture::Genre::Supprime;
    e.href = action.href;
    e.etag = action.etag;
    e.contenu = action.carte;
    e.typeContenu = "text/vcard; charset=utf-8";
    return e;
}

Ecriture EcritureDe(const ActionCalendrier& action)
{
    Ecriture e;
    e.genre = action.genre == ActionCalendrier::Genre::Cree      ? Ecriture::Genre::Cree
              : action.genre == ActionCalendrier::Genre::Modifie ? Ecriture::Genre::Modifie
                                                                 : Ecriture::Genre::Supprime;
    e.href = action.href;
    e.etag = action.etag;
    e.contenu = action.ics;
    e.typeContenu = "text/calendar; charset=utf-8";
    return e;
}

// Where the run stands with the address book: its address, its cards, the
// state as the server now knows it, and the plan decided.
struct Carnet
{
    QUrl url;
    ListeCartesServeur liste;
    EtatSynchro etat;
    PlanSynchro plan;
    // The state holds what the server was told: written even on a failure.
    bool etatAEcrire = false;
    // What was done goes to the report; where the run stands, to the window.
    ResultatSynchro* resultat = nullptr;
    std::function<void(const Avancement&)> suivi;
};

void Signale(const std::function<void(const Avancement&)>& suivi, Avancement::Etape etape, int fait = 0,
             int total = 0)
{
    if (suivi)
        suivi(Avancement{etape, fait, total});
}

// One tour of the address book: the cards listed (after the first), read,
// decided, written on the server. True when a card changed meanwhile.
Tache<Issue<bool>> TourCarnet(SessionWebDav& session, Carnet& c, int tour, const RegistrePersonnes& registre,
                              const std::function<QString()>& nouvelUid)
{
    if (tour > 0) {
        Issue<ListeCartesServeur> liste =
            co_await ListeCartes(session, c.url, c.etat, !c.liste.jeton.isEmpty());
        if (!liste)
            co_return liste.echec();
        c.liste = std::move(*liste);
    }
    // Decided on the register as it was when the cards were chosen; what the
    // user changes meanwhile is checked when the plan is applied.
    const QList<Personne> entrees = registre.liste().personnesTellesQuelles();
    const QStringList aLire = CartesALire(entrees, c.etat, c.liste.cartes);
    if (!aLire.isEmpty())
        Signale(c.suivi, Avancement::Etape::LectureCartes, 0, int(aLire.size()));
    const Issue<QHash<QString, QByteArray>> cartes =
        co_await LitCartes(session, c.url, aLire, c.liste.cartes);
    if (!cartes)
        co_return cartes.echec();
    c.plan =
        PlanifieSynchro(entrees, c.etat, c.liste.cartes, *cartes, c.url.path(QUrl::FullyEncoded), nouvelUid);
    co_return false;
}

// The plan's cards written, a few at once (each on its own card, so in any
// order); the state and the report follow each answer.
Tache<Issue<bool>> EcritCartes(SessionWebDav& session, Carnet& c)
{
    std::vector<const ActionSynchro*> actions;
    std::vector<Ecriture> ecritures;
    for (const ActionSynchro& action : c.plan.actions)
        if (action.surServeur()) {
            actions.push_back(&action);
            ecritures.push_back(EcritureDe(action));
        }
    if (ecritures.empty())
        co_return false;
    const int total = int(ecritures.size());
    int faites = 0;
    Signale(c.suivi, Avancement::Etape::EcritureCartes, faites, total);
    const std::function<void(std::size_t, const Ecrit&)> fait = [&](std::size_t i, const Ecrit& ecrit) {
        const ActionSynchro& action = *actions[i];
        QString entree = action.entree;
        if (entree.isEmpty())
            for (const LienCarte& lien : c.etat.liens)
                if (lien.href == action.href)
                    entree = lien.entree;
        if (c.resultat) {
            ResultatSynchro& r = *c.resultat;
            const bool modifie = action.genre == Genre::ModifieCarte;
            (action.genre == Genre::CreeCarte ? r.cartesCreees
             : modifie && action.retiree      ? r.cartesExclues
             : modifie && action.retablit     ? r.cartesRetablies
             : modifie                        ? r.cartesModifiees
                                              : r.cartesSupprimees)
                .append(entree);
        }
        AppliqueAuLien(c.etat, action, ecrit.etag);
        c.etatAEcrire = true;
        Signale(c.suivi, Avancement::Etape::EcritureCartes, ++faites, total);
    };
    const QString quoi = QCoreApplication::translate("cyc::Synchroniseur", "écriture d'une carte");
    co_return co_await EcritRessources(session, ecritures, quoi, fait, EcrituresSimultanees);
}

// One tour: read and decide, then write; the plan stops here when it would
// remove too many persons without the user's consent.
Tache<Issue<bool>> TourComplet(SessionWebDav& session, Carnet& c, int tour,
                               const RegistreSynchronise& registre, const std::function<QString()>& nouvelUid)
{
    const Issue<bool> lu = co_await TourCarnet(session, c, tour, registre.registre, nouvelUid);
    if (!lu)
        co_return lu;
    if (c.plan.tropDeSuppressions && !registre.suppressionsAcceptees)
        co_return false;
    co_return co_await EcritCartes(session, c);
}

// The register's side of the plan, on the register as it is now: an action
// whose person the user removed or changed meanwhile is left (with its link)
// to the next synchronisation. A dated copy of the person file comes first
// when persons leave it. The failure, when a change could not be saved.
std::optional<QString> AppliqueAuRegistre(RegistrePersonnes& registre, Carnet& c, ResultatSynchro& resultat)
{
    const ListePersonnes& liste = registre.liste();
    const auto applicable = [&](const ActionSynchro& a) {
        switch (a.genre) {
        case Genre::ModifiePersonne:
            return liste.IndexOf(a.ancienne) >= 0;
        case Genre::SupprimePersonne:
            return liste.IndexOf(a.entree) >= 0;
        default:
            return true;
        }
    };
    const bool retire =
        std::any_of(c.plan.actions.cbegin(), c.plan.actions.cend(), [&](const ActionSynchro& a) {
            return a.genre == Genre::SupprimePersonne && applicable(a);
        });
    if (retire) {
        const RegistrePersonnes::Copie copie = registre.copieDatee();
        if (!copie.faite)
            return QCoreApplication::translate("cyc::Synchroniseur", "impossible de garder une copie de %1")
                .arg(QDir::toNativeSeparators(registre.cheminPersonnes()));
        resultat.copieDatee = copie.chemin;
    }
    for (const ActionSynchro& action : c.plan.actions) {
        if (action.surServeur() || !applicable(action))
            continue;
        if (action.genre == Genre::AjoutePersonne) {
            if (liste.IndexOf(action.entree) < 0) {
                registre.ajoute(action.entree, OrigineChangement::Serveur);
                resultat.ajouteesIci.append(action.entree);
            }
        } else if (action.genre == Genre::ModifiePersonne) {
            registre.modifie(liste.IndexOf(action.ancienne), action.entree, OrigineChangement::Serveur);
            resultat.modifieesIci.emplace_back(action.ancienne, action.entree);
        } else if (action.genre == Genre::SupprimePersonne) {
            registre.supprime(liste.IndexOf(action.entree), OrigineChangement::Serveur);
            (action.retiree ? resultat.excluesIci : resultat.retireesIci).append(action.entree);
        }
        if (!registre.dernierEnregistrementReussi())
            return QCoreApplication::translate("cyc::Synchroniseur",
                                               "impossible d'enregistrer la liste des prénoms (%1)")
                .arg(registre.raisonDernierEnregistrement());
        // The register follows the state: whatever comes next, both are kept.
        AppliqueAuLien(c.etat, action);
        c.etatAEcrire = true;
    }
    return std::nullopt;
}

struct Calendrier
{
    QUrl url;
    std::vector<RessourceListee> liste;
    std::vector<EvenementAPublier> voulus;
    Date aujourdhui;
    std::function<void(const Avancement&)> suivi;
};

// The day of an event, as its address begins (its UID's first eight digits):
// "yyyyMMdd", ordered as the days are.
QString JourDeLEvenement(const QString& href)
{
    return href.section(QLatin1Char('/'), -1).left(8);
}

Tache<Issue<bool>> TourCalendrier(SessionWebDav& session, Calendrier& cal, EtatSynchro& etat,
                                  ResultatSynchro& resultat, int tour)
{
    if (tour > 0) {
        Issue<std::vector<RessourceListee>> liste = co_await ListeCalendrier(session, cal.url);
        if (!liste)
            co_return liste.echec();
        cal.liste = std::move(*liste);
    }
    const QString collection = cal.url.path(QUrl::FullyEncoded);
    const auto oublie = [&etat](const QString& href) {
        std::erase_if(etat.evenements, [&](const EvenementPublie& e) { return e.href == href; });
    };
    std::vector<ActionCalendrier> actions;
    for (ActionCalendrier& a :
         PlanifieCalendrier(cal.voulus, etat.evenements, cal.liste, collection, cal.aujourdhui)) {
        if (a.genre == ActionCalendrier::Genre::Oublie)
            oublie(a.href);
        else
            actions.push_back(std::move(a));
    }
    // The nearest days first: the calendar is of use before the last write.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ActionCalendrier& a, const ActionCalendrier& b) {
                         return JourDeLEvenement(a.href) < JourDeLEvenement(b.href);
                     });
    if (actions.empty())
        co_return false;
    std::vector<Ecriture> ecritures;
    ecritures.reserve(actions.size());
    for (const ActionCalendrier& a : actions)
        ecritures.push_back(EcritureDe(a));
    const int total = int(actions.size());
    int faites = 0;
    Signale(cal.suivi, Avancement::Etape::Publication, faites, total);
    const std::function<void(std::size_t, const Ecrit&)> fait = [&](std::size_t i, const Ecrit& ecrit) {
        const ActionCalendrier& a = actions[i];
        oublie(a.href);
        if (a.genre == ActionCalendrier::Genre::Supprime) {
            ++resultat.evenementsRetires;
        } else {
            EvenementPublie apres = a.apres;
            apres.etag = ecrit.etag;
            etat.evenements.push_back(apres);
            ++resultat.evenementsPublies;
        }
        ++resultat.evenementsEcrits;
        Signale(cal.suivi, Avancement::Etape::Publication, ++faites, total);
    };
    const QString quoi = QCoreApplication::translate("cyc::Synchroniseur", "écriture du calendrier");
    co_return co_await EcritRessources(session, ecritures, quoi, fait, EcrituresSimultanees);
}

// Publishes the followed persons' critical days; the state follows each write.
Tache<Issue<Rien>> PublieCalendrier(SessionWebDav& session, QUrl adresseDonnee,
                                    const RegistreSynchronise& registre, EtatSynchro& etat,
                                    ResultatSynchro& resultat, CollectionsChoisies choix,
                                    const std::function<void(const Avancement&)>& suivi)
{
    if (registre.suivies.empty() && etat.evenements.empty())
        co_return Rien{};
    Signale(suivi, Avancement::Etape::Calendrier);
    Calendrier cal;
    cal.suivi = suivi;
    cal.aujourdhui = Horloge::Aujourdhui();
    QString raison;
    cal.voulus = EvenementsAPublier(registre.suivies, cal.aujourdhui, registre.joursAvant, registre.heure,
                                    Horloge::Maintenant().toUTC(), &raison);
    if (cal.voulus.empty() && !registre.suivies.empty() && !raison.isEmpty())
        co_return Echec{raison};
    bool trouve = false;
    if (!choix.chercheNomCalendrier && !etat.calendrier.isEmpty() &&
        MemeOrigine(QUrl(etat.calendrier), session.origine()) &&
        (choix.calendrier.isEmpty() || choix.calendrier == etat.calendrier)) {
        const QUrl url(etat.calendrier);
        Issue<std::vector<RessourceListee>> liste = co_await ListeCalendrier(session, url);
        if (liste) {
            cal.liste = std::move(*liste);
            trouve = true;
        } else if (liste.echec().genre != Echec::Genre::Disparue) {
            co_return liste.echec();
        }
    }
    if (!trouve) {
        // None chosen: the one known is kept while the server has it.
        const QString voulu = choix.calendrier.isEmpty() ? etat.calendrier : choix.calendrier;
        const Issue<Collection> calendrier = co_await TrouveCalendrier(session, adresseDonnee, voulu);
        if (!calendrier)
            co_return calendrier.echec();
        resultat.nomCalendrier = calendrier->nom;
        if (calendrier->url != etat.calendrier) {
            etat.calendrier = calendrier->url;
            etat.evenements.clear();
        }
        const QUrl url(etat.calendrier);
        Issue<std::vector<RessourceListee>> liste = co_await ListeCalendrier(session, url);
        if (!liste)
            co_return liste.echec();
        cal.liste = std::move(*liste);
    }
    cal.url = QUrl(etat.calendrier);
    resultat.calendrier = etat.calendrier;
    const std::function<Tache<Issue<bool>>(int)> tour = [&](int n) {
        return TourCalendrier(session, cal, etat, resultat, n);
    };
    const QString siToujours = QCoreApplication::translate(
        "cyc::Synchroniseur",
        "le calendrier change sur le serveur pendant la synchronisation ; réessayez plus tard");
    co_return co_await JusquAuBout(tour, siToujours);
}

// The address book of the state when it is still there and still the one
// asked for; else the one found (a new one forgets the old one's links).
Tache<Issue<Rien>> OuvreCarnet(SessionWebDav& session, QUrl adresseDonnee, Carnet& c,
                               const CollectionsChoisies& choix)
{
    const QUrl connu(c.etat.carnet);
    if (!choix.chercheNomCarnet && !c.etat.carnet.isEmpty() && MemeOrigine(connu, session.origine()) &&
        (choix.carnet.isEmpty() || choix.carnet == c.etat.carnet)) {
        // Asked first: with nothing changed, one request is the whole synchronisation.
        Issue<ListeCartesServeur> liste =
            co_await ListeCartes(session, connu, c.etat, !c.etat.jeton.isEmpty());
        if (liste) {
            c.url = connu;
            c.liste = std::move(*liste);
            co_return Rien{};
        }
        if (liste.echec().genre != Echec::Genre::Disparue)
            co_return liste.echec();
    }
    const QString voulu = choix.carnet.isEmpty() ? c.etat.carnet : choix.carnet;
    const Issue<Collection> carnet = co_await TrouveCarnet(session, adresseDonnee, voulu);
    if (!carnet)
        co_return carnet.echec();
    if (c.resultat)
        c.resultat->nomCarnet = carnet->nom;
    if (carnet->url != c.etat.carnet) {
        // Another address book: the links of the old one mean nothing there.
        c.etat = EtatSynchro{};
        c.etat.carnet = carnet->url;
    }
    c.url = QUrl(carnet->url);
    Issue<ListeCartesServeur> liste = co_await ListeCartes(session, c.url, c.etat, true);
    if (!liste)
        co_return liste.echec();
    c.liste = std::move(*liste);
    co_return Rien{};
}

// The server's cards neither linked to a person nor removed here: left
// alone, remembered to be read and named again at the next synchronisation.
std::vector<CarteLaissee> CartesLaissees(const EtatSynchro& etat, const std::vector<CarteListee>& cartes)
{
    QSet<QString> connues;
    for (const LienCarte& lien : etat.liens)
        connues.insert(lien.href);
    for (const CarteRetiree& retiree : etat.retirees)
        connues.insert(retiree.href);
    std::vector<CarteLaissee> laissees;
    for (const CarteListee& carte : cartes)
        if (!connues.contains(carte.href))
            laissees.push_back({carte.href, carte.etag});
    return laissees;
}

void Echoue(ResultatSynchro& resultat, const Echec& echec)
{
    resultat.etat = ResultatSynchro::Etat::Echec;
    resultat.message = echec.raison;
    resultat.empreinteRefusee = echec.empreinte;
}

std::optional<QString> EcritEtat(RegistrePersonnes& registre, const EtatSynchro& etat)
{
    if (const auto raison = registre.ecritEtatSynchro(etat))
        return QCoreApplication::translate("cyc::Synchroniseur", "impossible d'écrire %1 (%2)")
            .arg(QDir::toNativeSeparators(registre.cheminSynchro()), *raison);
    return std::nullopt;
}

} // namespace

QString LigneCopieDatee(const ResultatSynchro& resultat)
{
    if (resultat.copieDatee.isEmpty())
        return {};
    // The command line's reports too, before or after its application object exists.
    return Traduction::TexteLigne("cyc::Synchroniseur", "\nLa liste d'avant est gardée dans %1.")
        .arg(QDir::toNativeSeparators(resultat.copieDatee));
}

Synchroniseur::Synchroniseur(Transport& transport, CompteSynchro compte)
    : compte_(std::move(compte)), session_(transport, compte_)
{
}

Tache<CollectionsServeur> Synchroniseur::collections()
{
    CollectionsServeur resultat;
    if (const auto refus = RefusAdresse(compte_.serveur)) {
        resultat.erreur = *refus;
        co_return resultat;
    }
    for (const Service service : {Service::Carnets, Service::Calendriers}) {
        const Issue<Maison> maison = co_await CollectionsDe(session_, compte_.serveur, service);
        if (!maison) {
            resultat.erreur =
                maison.echec().genre == Echec::Genre::Disparue
                    ? QCoreApplication::translate("cyc::Synchroniseur",
                                                  "le serveur ne répond pas comme un serveur de contacts")
                    : maison.echec().raison;
            resultat.empreinteRefusee = maison.echec().empreinte;
            resultat.carnets.clear();
            co_return resultat;
        }
        (service == Service::Carnets ? resultat.carnets : resultat.calendriers) = maison->collections;
    }
    co_return resultat;
}

Tache<ResultatSynchro> Synchroniseur::synchronise(RegistreSynchronise registre, CollectionsChoisies choix,
                                                  std::function<QString()> nouvelUid)
{
    ResultatSynchro resultat;
    if (const auto refus = RefusAdresse(compte_.serveur)) {
        resultat.message = *refus;
        co_return resultat;
    }
    if (!nouvelUid)
        nouvelUid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    // The state of the last synchronisation, read once; an unreadable one is
    // not guessed at.
    const LectureEtatSynchro lecture = registre.registre.litEtatSynchro();
    if (lecture.etat == LectureEtatSynchro::Etat::Illisible) {
        resultat.message =
            QCoreApplication::translate("cyc::Synchroniseur",
                                        "le fichier %1 est illisible ; mettez-le de côté pour repartir de "
                                        "zéro (les personnes et les cartes égales seront reliées)")
                .arg(QDir::toNativeSeparators(registre.registre.cheminSynchro()));
        co_return resultat;
    }
    Carnet c;
    c.etat = lecture.contenu;
    c.resultat = &resultat;
    c.suivi = suivi_;
    const EtatSynchro etatLu = c.etat;
    const auto fin = [&](std::optional<Echec> echec) {
        if (echec) {
            Echoue(resultat, *echec);
            // What the server was told stays known.
            if (c.etatAEcrire)
                (void)EcritEtat(registre.registre, c.etat);
        }
        resultat.requetes = session_.requetes();
        return resultat;
    };

    Signale(c.suivi, Avancement::Etape::Carnet);
    if (Issue<Rien> ouvert = co_await OuvreCarnet(session_, compte_.serveur, c, choix); !ouvert)
        co_return fin(ouvert.echec());
    resultat.carnet = c.url.toString();
    const std::function<Tache<Issue<bool>>(int)> tour = [&](int n) {
        return TourComplet(session_, c, n, registre, nouvelUid);
    };
    const QString siToujours = QCoreApplication::translate(
        "cyc::Synchroniseur",
        "les cartes changent sur le serveur pendant la synchronisation ; réessayez plus tard");
    const Issue<Rien> ecrit = co_await JusquAuBout(tour, siToujours);
    if (!ecrit)
        co_return fin(ecrit.echec());
    if (c.plan.tropDeSuppressions && !registre.suppressionsAcceptees) {
        resultat.etat = ResultatSynchro::Etat::TropDeSuppressions;
        resultat.suppressions = c.plan.suppressionsRegistre;
        resultat.message = QCoreApplication::translate(
                               "cyc::Synchroniseur", "la synchronisation retirerait %1 personnes de la liste "
                                                     "des prénoms ; rien n'a été fait")
                               .arg(c.plan.suppressionsRegistre);
        co_return fin(std::nullopt);
    }
    if (const auto echec = AppliqueAuRegistre(registre.registre, c, resultat))
        co_return fin(Echec{*echec});
    c.etatAEcrire = true;
    c.etat.carnet = c.url.toString();
    c.etat.jeton = c.liste.jeton;
    c.etat.laissees = CartesLaissees(c.etat, c.liste.cartes);
    c.etat.modifiees.clear();
    if (Issue<Rien> publie =
            co_await PublieCalendrier(session_, compte_.serveur, registre, c.etat, resultat, choix, c.suivi);
        !publie)
        co_return fin(publie.echec());
    if (!(c.etat == etatLu) || registre.registre.modifieDepuisLecture())
        if (const auto erreur = EcritEtat(registre.registre, c.etat))
            co_return fin(Echec{*erreur});
    resultat.etat = ResultatSynchro::Etat::Fait;
    resultat.message = TexteRapport(c.plan, resultat);
    co_return fin(std::nullopt);
}

} // namespace cyc
