/*
 * Brings the list of persons, a CardDAV address book and a CalDAV calendar into agreement, using a
 * state file that remembers what the last run linked. SynchroniseCarnet leads: it reads the state,
 * lists the cards, reads the ones it needs, has a plan made, then writes the server, the register,
 * the calendar and the state, in that order. Its requests go through one Session, which stays on
 * the account's origin and counts them. Failures travel as exceptions: Echec ends the run with a
 * text, Course has the work planned again, and CarnetDisparu starts the search for another
 * collection. Writes carry ETag conditions, so a change made meanwhile by another client is
 * noticed instead of overwritten.
 */
#include "Synchroniseur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

#include <limits>

#include "core/calculs/PublicationCalendrier.h"
#include "core/fichiers/EcritureSure.h"
#include "core/fichiers/EtatSynchro.h"
#include "core/fichiers/LectureEntiere.h"
#include "core/fichiers/Multistatus.h"
#include "core/personnes/Personnes.h"
#include "platform/Traduction.h"

namespace cyc {

namespace {

using Genre = ActionSynchro::Genre;

constexpr int RedirectionsMax = 5;
// A card changed by another client between the reading and the writing is
// decided again, a few times at most.
constexpr int ToursMax = 3;
// Cards read per request.
constexpr int CartesParLecture = 100;

const QByteArray EnteteXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// For text placed inside the XML bodies built here: names, hrefs and tokens may contain & or <,
// which would break the request.
QByteArray EchappeXml(const QString& texte)
{
    return texte.toHtmlEscaped().toUtf8();
}

// Thrown to abandon the run from any depth. ListeCollections and SynchroniseCarnet catch it and
// turn it into the message of their result, so the helpers in between need no error codes.
struct Echec
{
    QString raison;
    QString empreinte = {}; // of a certificate refused, which the user may trust
};
// A card changed by another client since it was read.
struct Course
{
};
// The address book of the state file is gone.
struct CarnetDisparu
{
};

// One account's exchanges with its server. Addresses received from the server must pass through
// adresse() before use, and envoie() is the one way to the transport, so the origin check and the
// request count hold for the callers. The transport is borrowed and must outlive the session.
class Session
{
public:
    Session(Transport& transport, const CompteSynchro& compte) : transport_(transport)
    {
        // Scheme, host and port remain: an account address ending in /dav/user/ is reduced to the
        // server's root. Later addresses are compared with this and resolved against it.
        origine_ = compte.serveur.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
        transport_.fixeCompte(origine_, compte.utilisateur, compte.motDePasse);
        transport_.accepteCertificat(compte.empreinte);
    }

    int requetes() const { return requetes_; }
    const QUrl& origine() const { return origine_; }

    // An address the server gave, on the account's origin only.
    QUrl adresse(const QString& href) const
    {
        // An href may be a bare path or a full address; resolving handles both. A path without a
        // leading slash is taken from the server's root, not from the collection that was asked.
        const QUrl url = origine_.resolved(QUrl(href));
        if (!MemeOrigine(url, origine_))
            throw Echec{
                QCoreApplication::translate("cyc::Synchroniseur",
                                            "le serveur renvoie vers une autre adresse (%1), refusée")
                    .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery))};
        return url;
    }

    // Sends one request and returns its answer whatever the status, except that a transport
    // failure and a 401 throw Echec here. The other statuses are the caller's to judge, since a
    // 404 or a 412 can be a normal outcome. Redirections are returned like other answers unless
    // suitRedirections is set.
    ReponseHttp envoie(const QByteArray& methode, const QUrl& url, const QByteArray& corps,
                       QList<QPair<QByteArray, QByteArray>> entetes = {}, bool suitRedirections = false)
    {
        QUrl cible = url;
        for (int i = 0;; ++i) {
            // PUT callers bring their own type (vCard or calendar); the other bodies sent here are
            // XML.
            if (!corps.isEmpty() && methode != "PUT")
                entetes.append(
                    qMakePair(QByteArray("Content-Type"), QByteArray("application/xml; charset=utf-8")));
            // Counted per hop, so a redirected request weighs more than one in the total reported.
            ++requetes_;
            ReponseHttp reponse = transport_.envoie({methode, cible, entetes, corps});
            if (!reponse.recue())
                throw Echec{reponse.erreur, reponse.empreinte};
            if (reponse.statut == 401)
                throw Echec{TexteIdentifiantsRefuses()};
            const bool redirection = reponse.statut == 301 || reponse.statut == 302 ||
                                     reponse.statut == 303 || reponse.statut == 307 || reponse.statut == 308;
            if (!redirection || !suitRedirections)
                return reponse;
            // i counts the redirections already followed: with a limit of 5, the sixth request may
            // still answer, but if it redirects again the run ends.
            if (i >= RedirectionsMax)
                throw Echec{
                    QCoreApplication::translate("cyc::Synchroniseur", "le serveur redirige sans fin")};
            // Location may be relative, so it is resolved against the address just asked, not the
            // first one. The lookup uses the lower-case header name.
            const QUrl suivante = cible.resolved(QUrl::fromEncoded(reponse.entetes.value("location")));
            // Checked at each hop, before anything is sent to the new address: the account's
            // credentials must not follow a redirection to another origin.
            if (!MemeOrigine(suivante, origine_))
                throw Echec{
                    QCoreApplication::translate("cyc::Synchroniseur",
                                                "le serveur redirige vers une autre adresse (%1), refusée")
                        .arg(suivante.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                      QUrl::RemoveQuery))};
            // The method and the body stay the same whatever the redirection code, so a PROPFIND
            // remains a PROPFIND.
            cible = suivante;
            // The top of the loop appends the type again; without this removal the header would be
            // sent twice after one redirection.
            entetes.removeIf([](const auto& e) { return e.first == "Content-Type"; });
        }
    }

    // statut, when given, receives the HTTP status of the answer.
    Multistatus propfind(const QUrl& url, int profondeur, const QByteArray& proprietes, bool suit = false,
                         int* statut = nullptr)
    {
        // The three prefixes d, c and cal are declared here, so proprietes may use them without
        // declaring anything.
        const QByteArray corps = EnteteXml +
                                 "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\" "
                                 "xmlns:cal=\"urn:ietf:params:xml:ns:caldav\"><d:prop>" +
                                 proprietes + "</d:prop></d:propfind>";
        const ReponseHttp r =
            envoie("PROPFIND", url, corps, {{"Depth", QByteArray::number(profondeur)}}, suit);
        if (statut)
            *statut = r.statut;
        // Another status is not thrown but returned as a Multistatus with no answers and its
        // erreur set. A caller can then try something else, as Principal does, or insist through
        // Exige.
        if (r.statut != 207)
            return Multistatus{
                {},
                {},
                QCoreApplication::translate("cyc::Synchroniseur", "le serveur a répondu %1").arg(r.statut)};
        return LitMultistatus(r.corps);
    }

private:
    Transport& transport_;
    QUrl origine_;
    int requetes_ = 0;
};

// Makes the user's text for a refused request; quoi names the step that failed. 403 and the 5xx
// errors have their own wording, the rest share the last one.
QString ErreurServeur(const ReponseHttp& r, const QString& quoi)
{
    if (r.statut == 403)
        return QCoreApplication::translate("cyc::Synchroniseur", "le serveur refuse l'accès (%1)").arg(quoi);
    if (r.statut >= 500)
        return QCoreApplication::translate("cyc::Synchroniseur",
                                           "le serveur a répondu par une erreur %1 (%2)")
            .arg(r.statut)
            .arg(quoi);
    return QCoreApplication::translate("cyc::Synchroniseur", "réponse inattendue du serveur : %1 (%2)")
        .arg(r.statut)
        .arg(quoi);
}

// Turns an error carried in the value into an Echec, with the step added in brackets; a good
// answer passes through unchanged. Used where a step has no fallback left.
Multistatus Exige(Multistatus m, const QString& quoi)
{
    if (m.erreur)
        throw Echec{QStringLiteral("%1 (%2)").arg(*m.erreur, quoi)};
    return m;
}

// The address book: the one of the state file when it is still there, else
// the one named like the program's, else the first, else a new one.
// RFC 6764: the well-known address of the service leads to the user's
// principal; a server without it answers on the address given.
QString Principal(Session& session, const QUrl& adresseDonnee, const QString& service)
{
    QString principal;
    const QByteArray demandePrincipal = "<d:current-user-principal/>";
    // An error status here is not fatal: the answer then holds no principal and the account's own
    // address is asked next. Redirections are followed because a well-known address usually
    // answers with one.
    Multistatus m = session.propfind(session.adresse(QStringLiteral("/.well-known/") + service), 0,
                                     demandePrincipal, true);
    for (const ReponseDav& r : m.reponses)
        if (!r.principal.isEmpty())
            principal = r.principal;
    // m is replaced by the second answer, so the error reported below is that of the address the
    // user gave, not that of the well-known one.
    if (principal.isEmpty()) {
        m = session.propfind(adresseDonnee, 0, demandePrincipal, true);
        for (const ReponseDav& r : m.reponses)
            if (!r.principal.isEmpty())
                principal = r.principal;
    }
    // Reached with or without an HTTP error: a 207 that lacks the property leaves erreur empty and
    // gets the second text.
    if (principal.isEmpty())
        throw Echec{
            m.erreur ? *m.erreur + QCoreApplication::translate("cyc::Synchroniseur", " (recherche du compte)")
                     : QCoreApplication::translate("cyc::Synchroniseur",
                                                   "le serveur ne donne pas le dossier de l'utilisateur "
                                                   "(current-user-principal)")};
    return principal;
}

// A home set and the collections found in it. The url is kept because a new collection is created
// beneath it when none suits.
struct Maison
{
    QUrl url;
    std::vector<Collection> collections;
};

// The user's home set of the service and the collections of that kind in it.
Maison CollectionsDe(Session& session, const QUrl& adresseDonnee, bool carnets)
{
    // Discovery takes three steps, each using the address found by the one before: principal, home
    // set, then the home set's contents. The flag carnets chooses CardDAV or CalDAV throughout.
    const QString principal =
        Principal(session, adresseDonnee, carnets ? QStringLiteral("carddav") : QStringLiteral("caldav"));
    Multistatus m =
        Exige(session.propfind(session.adresse(principal), 0,
                               carnets ? QByteArray("<c:addressbook-home-set/>")
                                       : QByteArray("<cal:calendar-home-set/>")),
              carnets ? QCoreApplication::translate("cyc::Synchroniseur", "recherche des carnets d'adresses")
                      : QCoreApplication::translate("cyc::Synchroniseur", "recherche des calendriers"));
    QString maison;
    // Should several answers name a home set, the last one is kept.
    for (const ReponseDav& r : m.reponses) {
        if (carnets && !r.maisonCarnets.isEmpty())
            maison = r.maisonCarnets;
        if (!carnets && !r.maisonCalendriers.isEmpty())
            maison = r.maisonCalendriers;
    }
    if (maison.isEmpty())
        throw Echec{
            carnets ? QCoreApplication::translate(
                          "cyc::Synchroniseur",
                          "le serveur n'a pas de carnet d'adresses pour ce compte (CardDAV)")
                    : QCoreApplication::translate(
                          "cyc::Synchroniseur", "le serveur n'a pas de calendrier pour ce compte (CalDAV)")};
    Maison resultat{session.adresse(maison), {}};
    // Depth 1 returns the home itself and its direct children; the type test below leaves out
    // whatever is not a collection of the wanted kind.
    m = Exige(session.propfind(resultat.url, 1, "<d:resourcetype/><d:displayname/>"),
              carnets ? QCoreApplication::translate("cyc::Synchroniseur", "liste des carnets d'adresses")
                      : QCoreApplication::translate("cyc::Synchroniseur", "liste des calendriers"));
    // Addresses are stored in full, as text, because the state file and the user's choice are
    // compared with them as strings.
    for (const ReponseDav& r : m.reponses)
        if (carnets ? r.carnet : r.calendrier)
            resultat.collections.push_back({session.adresse(r.href).toString(), r.nom});
    // Servers may list in any order. Sorting by address makes "the first collection" the same one
    // from run to run while the set is unchanged.
    std::sort(resultat.collections.begin(), resultat.collections.end(),
              [](const Collection& a, const Collection& b) { return a.url < b.url; });
    return resultat;
}

// Chooses in one pass: the known address wins at once, even if a collection with the program's
// name came before it, while nomme holds the first name match in case the known one is absent.
// With neither, the first by address is taken, and creation is the last resort.
QString TrouveCarnet(Session& session, const QUrl& adresseDonnee, const QString& connu)
{
    const Maison maison = CollectionsDe(session, adresseDonnee, true);
    const QUrl urlMaison = maison.url;
    QString nomme;
    for (const Collection& c : maison.collections) {
        if (c.url == connu)
            return c.url;
        if (nomme.isEmpty() && c.nom == NomCollection())
            nomme = c.url;
    }
    if (!nomme.isEmpty())
        return nomme;
    if (!maison.collections.empty())
        return maison.collections.front().url;
    // None yet: one named like the program (RFC 5689's extended MKCOL).
    const QUrl nouveau = urlMaison.resolved(QUrl(QStringLiteral("cyclorelle/")));
    // Type and name are set by the creating request itself, so no second request is needed to make
    // the new collection an address book.
    const QByteArray corps =
        EnteteXml +
        "<d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
        "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>"
        "<d:displayname>" +
        EchappeXml(NomCollection()) + "</d:displayname></d:prop></d:set></d:mkcol>";
    const ReponseHttp r = session.envoie("MKCOL", nouveau, corps);
    if (r.statut != 201 && r.statut != 200)
        throw Echec{ErreurServeur(
            r, QCoreApplication::translate("cyc::Synchroniseur", "création du carnet d'adresses"))};
    return nouveau.toString();
}

// The cards as the server has them now, with their ETags. jeton is empty when the server gave no
// token or when the list came from a PROPFIND; the next run then skips the report.
struct Liste
{
    std::vector<CarteListee> cartes;
    QString jeton;
};

// Compares decoded paths without one trailing slash, so /dav/book/ and /dav/book are the same. A
// collection appears in its own Depth 1 listing, sometimes written differently, and must not be
// taken for a card.
bool MemeChemin(const QUrl& a, const QUrl& b)
{
    return a.path(QUrl::FullyDecoded).chopped(a.path().endsWith(QLatin1Char('/')) ? 1 : 0) ==
           b.path(QUrl::FullyDecoded).chopped(b.path().endsWith(QLatin1Char('/')) ? 1 : 0);
}

// The server's cards: what changed since the token (added to what the state
// knows), or all of them. The sync-collection report is asked only where the
// server may have it (rapport): a server that gave no token last time is
// asked for every card's ETag at once, one request when nothing changed.
Liste ListeCartes(Session& session, const QUrl& carnet, const EtatSynchro& etat, bool rapport)
{
    // Sync level 1 limits the report to direct members. An empty token asks for the complete list,
    // together with a first token.
    auto demande = [&](const QString& jeton) {
        const QByteArray corps = EnteteXml + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                                 EchappeXml(jeton) +
                                 "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
                                 "</d:sync-collection>";
        return session.envoie("REPORT", carnet, corps, {{"Depth", "1"}});
    };
    Liste liste;
    // True while the answer is to be read as changes on top of the state's links. It must turn
    // false when the complete list is asked instead, or cards deleted on the server would survive
    // through the old links.
    bool delta = rapport && !etat.jeton.isEmpty();
    ReponseHttp r;
    if (rapport)
        r = demande(etat.jeton);
    if (delta && r.statut != 207) {
        // A token the server no longer knows: everything once more.
        delta = false;
        r = demande(QString());
    }
    Multistatus m;
    // From here r is the last report's answer: 207 is used, 404 means the collection is gone, a
    // server error ends the run, and the rest (405 or 501 for instance) falls back to PROPFIND.
    // 501 is kept out of the server errors because it says the method is not implemented.
    if (r.statut == 207) {
        m = Exige(LitMultistatus(r.corps),
                  QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"));
        liste.jeton = m.jetonSync;
    } else if (r.statut == 404) {
        throw CarnetDisparu{};
    } else if (r.statut >= 500 && r.statut != 501) {
        throw Echec{ErreurServeur(r, QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"))};
    } else {
        int statut = 0;
        // The status is asked for separately so that a 404 can be told from other errors before
        // Exige turns them into a failure.
        m = session.propfind(carnet, 1, "<d:getetag/><d:resourcetype/>", false, &statut);
        if (statut == 404)
            throw CarnetDisparu{};
        m = Exige(m, QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"));
    }
    // etags says which cards exist, ordre in what order they were met. Two containers are needed
    // because the hash has no order of its own.
    QHash<QString, QString> etags;
    QStringList ordre;
    // Cards absent from a change report are unchanged, so the state's links are the starting
    // point. With a and b known, a report of "b is 404, c is new" removes b and appends c, and the
    // result is a, c.
    if (delta) {
        for (const LienCarte& lien : etat.liens) {
            etags.insert(lien.href, lien.etag);
            ordre.append(lien.href);
        }
    }
    for (const ReponseDav& reponse : m.reponses) {
        const QUrl url = session.adresse(reponse.href);
        if (MemeChemin(url, carnet) || reponse.collection)
            continue;
        // The encoded path is the key shared by the state's links, the list and the cards read.
        // Whether the server wrote a full address or a path, the same card must give the same key.
        const QString href = url.path(QUrl::FullyEncoded);
        // In a change report, a 404 on a member means that it was deleted since the token.
        if (reponse.statut == 404) {
            etags.remove(href);
            continue;
        }
        if (!etags.contains(href))
            ordre.append(href);
        etags.insert(href, reponse.etag);
    }
    // Removed cards are still in ordre; the lookup in etags filters them out.
    for (const QString& href : ordre)
        if (etags.contains(href))
            liste.cartes.push_back({href, etags.value(href)});
    return liste;
}

// Returns the content of the wanted cards by href and corrects the ETags in liste. Cards that
// disappeared since the listing are absent from the result. With no hrefs, no request is made.
QHash<QString, QByteArray> LitCartes(Session& session, const QUrl& carnet, const QStringList& hrefs,
                                     std::vector<CarteListee>& liste)
{
    QHash<QString, QByteArray> cartes;
    QHash<QString, QString> etags;
    // 250 hrefs make three requests of 100, 100 and 50: mid() stops at the end of the list by
    // itself.
    for (qsizetype debut = 0; debut < hrefs.size(); debut += CartesParLecture) {
        QByteArray corps = EnteteXml + "<c:addressbook-multiget xmlns:d=\"DAV:\" "
                                       "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/>"
                                       "<c:address-data/></d:prop>";
        for (const QString& href : hrefs.mid(debut, CartesParLecture))
            corps += "<d:href>" + EchappeXml(href) + "</d:href>";
        corps += "</c:addressbook-multiget>";
        const ReponseHttp r = session.envoie("REPORT", carnet, corps, {{"Depth", "1"}});
        if (r.statut != 207)
            throw Echec{
                ErreurServeur(r, QCoreApplication::translate("cyc::Synchroniseur", "lecture des cartes"))};
        const Multistatus m = Exige(LitMultistatus(r.corps),
                                    QCoreApplication::translate("cyc::Synchroniseur", "lecture des cartes"));
        for (const ReponseDav& reponse : m.reponses) {
            // Brought to the same encoded path as in ListeCartes, or the content would not be
            // matched with its listed card.
            const QString href = session.adresse(reponse.href).path(QUrl::FullyEncoded);
            if (reponse.statut == 404 || reponse.donnees.isEmpty())
                continue;
            cartes.insert(href, reponse.donnees);
            etags.insert(href, reponse.etag);
        }
    }
    // A card read has the ETag of what was read; one gone since the list is gone.
    for (CarteListee& c : liste)
        if (etags.contains(c.href) && !etags.value(c.href).isEmpty())
            c.etag = etags.value(c.href);
    return cartes;
}

// Carries out one server action of the plan and returns the card's new ETag, which is empty after
// a deletion or when the server sends none. The write is conditional: 412 means that the card is
// no longer as planned, and Course asks the caller for a new plan.
QString EcritAuServeur(Session& session, const ActionSynchro& action)
{
    const QUrl url = session.adresse(action.href);
    ReponseHttp r;
    if (action.genre == Genre::SupprimeCarte) {
        r = session.envoie("DELETE", url, {}, {{"If-Match", action.etag.toUtf8()}});
        // Already gone, which is what the deletion wanted: it counts as done.
        if (r.statut == 404)
            return {};
    } else {
        QList<QPair<QByteArray, QByteArray>> entetes{{"Content-Type", "text/vcard; charset=utf-8"}};
        // "*" makes the PUT succeed only if nothing exists at that address, so a creation cannot
        // replace a card. A modification names the ETag it was planned from.
        if (action.genre == Genre::CreeCarte)
            entetes.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
        else
            entetes.append(qMakePair(QByteArray("If-Match"), action.etag.toUtf8()));
        r = session.envoie("PUT", url, action.carte, entetes);
    }
    if (r.statut == 412)
        throw Course{};
    if (r.statut < 200 || r.statut > 299)
        throw Echec{
            ErreurServeur(r, QCoreApplication::translate("cyc::Synchroniseur", "écriture d'une carte"))};
    return QString::fromUtf8(r.entetes.value("etag"));
}

// The calendar named like the program; created when there is none.
QString TrouveCalendrier(Session& session, const QUrl& adresseDonnee, const QString& choisi)
{
    const Maison maison = CollectionsDe(session, adresseDonnee, false);
    const QUrl urlMaison = maison.url;
    // Two passes, so that the chosen calendar wins over one with the program's name wherever they
    // stand in the list.
    for (const Collection& c : maison.collections)
        if (c.url == choisi)
            return c.url;
    for (const Collection& c : maison.collections)
        if (c.nom == NomCollection())
            return c.url;
    // Unlike the address book, an unrelated existing calendar is not taken as a substitute:
    // published events do not land among the user's own appointments unless that calendar was
    // chosen.
    const QUrl nouveau = urlMaison.resolved(QUrl(QStringLiteral("cyclorelle-jours-critiques/")));
    const QByteArray corps =
        EnteteXml +
        "<cal:mkcalendar xmlns:d=\"DAV:\" xmlns:cal=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:set><d:prop><d:displayname>" +
        EchappeXml(NomCollection()) +
        "</d:displayname><cal:supported-calendar-component-set><cal:comp name=\"VEVENT\"/>"
        "</cal:supported-calendar-component-set></d:prop></d:set></cal:mkcalendar>";
    const ReponseHttp r = session.envoie("MKCALENDAR", nouveau, corps);
    if (r.statut != 201 && r.statut != 200)
        throw Echec{
            ErreurServeur(r, QCoreApplication::translate("cyc::Synchroniseur", "création du calendrier"))};
    return nouveau.toString();
}

// Lists the calendar's resources with their ETags. CarnetDisparu serves for a missing calendar
// too; PublieCalendrier catches it for the remembered one and then searches again.
std::vector<RessourceListee> ListeCalendrier(Session& session, const QUrl& calendrier)
{
    int statut = 0;
    const Multistatus m = session.propfind(calendrier, 1, "<d:getetag/><d:resourcetype/>", false, &statut);
    if (statut == 404)
        throw CarnetDisparu{};
    std::vector<RessourceListee> liste;
    // The loop runs over a member of the temporary that Exige returns; binding that member keeps
    // the whole temporary alive until the loop ends.
    for (const ReponseDav& r :
         Exige(m, QCoreApplication::translate("cyc::Synchroniseur", "liste du calendrier")).reponses) {
        const QUrl url = session.adresse(r.href);
        if (MemeChemin(url, calendrier) || r.collection)
            continue;
        liste.push_back({url.path(QUrl::FullyEncoded), r.etag});
    }
    return liste;
}

// Publishes the followed persons' critical days; the state follows each write.
void PublieCalendrier(Session& session, const QUrl& adresseDonnee, RegistreSynchronise& registre,
                      EtatSynchro& etat, ResultatSynchro& resultat, const CollectionsChoisies& choix)
{
    // With nobody followed and nothing published, no request is made. With nobody followed but
    // events still recorded, the work goes on so that they can be dealt with.
    if (registre.suivies.empty() && etat.evenements.empty())
        return;
    QString raison;
    const Date aujourdhui{registre.aujourdhui.year(), registre.aujourdhui.month(), registre.aujourdhui.day()};
    const std::vector<EvenementAPublier> voulus =
        EvenementsAPublier(registre.suivies, aujourdhui, registre.joursAvant, registre.heure,
                           QDateTime::currentDateTimeUtc(), &raison);
    // An empty result that comes with a reason is a failed calculation. It must stop here, or the
    // planner would see it as a wish to publish nothing.
    if (voulus.empty() && !registre.suivies.empty() && !raison.isEmpty())
        throw Echec{raison};
    std::vector<RessourceListee> liste;
    bool trouve = false;
    // The remembered calendar is used directly when it is on the account's origin and the user has
    // not chosen another. This saves the discovery requests.
    if (!etat.calendrier.isEmpty() && MemeOrigine(QUrl(etat.calendrier), session.origine()) &&
        (choix.calendrier.isEmpty() || choix.calendrier == etat.calendrier)) {
        try {
            liste = ListeCalendrier(session, QUrl(etat.calendrier));
            trouve = true;
        } catch (const CarnetDisparu&) {
        }
    }
    if (!trouve) {
        const QString calendrier = TrouveCalendrier(session, adresseDonnee, choix.calendrier);
        // The recorded events belong to the calendar they were written in; for another one they
        // are dropped, and that calendar starts from an empty record.
        if (calendrier != etat.calendrier) {
            etat.calendrier = calendrier;
            etat.evenements.clear();
        }
        liste = ListeCalendrier(session, QUrl(etat.calendrier));
    }
    resultat.calendrier = etat.calendrier;
    const QString collection = QUrl(etat.calendrier).path(QUrl::FullyEncoded);
    // The first round uses the list just read; a round after a conflict reads it again. Since etat
    // follows each write, the new plan starts from what was already done.
    for (int tour = 0;; ++tour) {
        if (tour > 0)
            liste = ListeCalendrier(session, QUrl(etat.calendrier));
        bool course = false;
        for (const ActionCalendrier& a :
             PlanifieCalendrier(voulus, etat.evenements, liste, collection, aujourdhui)) {
            // Removes the record of this action's href. Captured by reference, it serves both the
            // action that only forgets and the ones that wrote to the server.
            const auto oublie = [&] {
                std::erase_if(etat.evenements, [&](const EvenementPublie& e) { return e.href == a.href; });
            };
            // Concerns the state alone: no request is sent, and the event is not counted as
            // written.
            if (a.genre == ActionCalendrier::Genre::Oublie) {
                oublie();
                continue;
            }
            const QUrl url = session.adresse(a.href);
            ReponseHttp r;
            if (a.genre == ActionCalendrier::Genre::Supprime) {
                r = session.envoie("DELETE", url, {}, {qMakePair(QByteArray("If-Match"), a.etag.toUtf8())});
            } else {
                QList<QPair<QByteArray, QByteArray>> entetes{
                    qMakePair(QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8"))};
                if (a.genre == ActionCalendrier::Genre::Cree)
                    entetes.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
                else
                    entetes.append(qMakePair(QByteArray("If-Match"), a.etag.toUtf8()));
                r = session.envoie("PUT", url, a.ics, entetes);
            }
            // The rest of this plan rests on a list that is out of date, so it is dropped and
            // planned again.
            if (r.statut == 412) {
                course = true;
                break;
            }
            if (r.statut != 404 && (r.statut < 200 || r.statut > 299))
                throw Echec{ErreurServeur(
                    r, QCoreApplication::translate("cyc::Synchroniseur", "écriture du calendrier"))};
            // The old record goes before the new one is added, so a modified event has one entry
            // per href, not two.
            oublie();
            if (a.genre != ActionCalendrier::Genre::Supprime) {
                EvenementPublie apres = a.apres;
                apres.etag = QString::fromUtf8(r.entetes.value("etag"));
                etat.evenements.push_back(apres);
            }
            ++resultat.evenementsEcrits;
        }
        if (!course)
            break;
        // tour starts at 0, so with ToursMax at 3 the failure comes after the third conflict.
        if (tour + 1 >= ToursMax)
            throw Echec{QCoreApplication::translate(
                "cyc::Synchroniseur", "le calendrier change sur le serveur pendant la synchronisation ; "
                                      "réessayez plus tard")};
    }
}

} // namespace

// The text begins with a line break because it is appended to the result's message; without a copy
// it is empty and adds nothing.
QString LigneCopieDatee(const ResultatSynchro& resultat)
{
    if (resultat.copieDatee.isEmpty())
        return {};
    // The command line's reports too, before or after its application object exists.
    return Traduction::TexteLigne("cyc::Synchroniseur", "\nLa liste d'avant est gardée dans %1.")
        .arg(QDir::toNativeSeparators(resultat.copieDatee));
}

namespace {

// Returns nothing on success and the user's text on failure. The caller decides what a failure
// means: the normal end throws it, the error path ignores it so as to keep the first error's
// message.
std::optional<QString> EcritEtat(const QString& chemin, const EtatSynchro& etat)
{
    if (const auto echec = EcritFichierEntier(chemin, OctetsEtatSynchro(etat)))
        return QCoreApplication::translate("cyc::Synchroniseur", "impossible d'écrire %1 (%2)")
            .arg(QDir::toNativeSeparators(chemin), echec->raison);
    return std::nullopt;
}

} // namespace

// Used both to recognise a collection by its display name and to name a new one. If it changes,
// collections created under the former name are no longer found by name.
QString NomCollection()
{
    return QStringLiteral("Cyclorelle");
}

// Offers the account's collections for choosing, without touching the register or the state file.
CollectionsServeur ListeCollections(Transport& transport, const CompteSynchro& compte)
{
    CollectionsServeur resultat;
    if (const auto refus = RefusAdresse(compte.serveur)) {
        resultat.erreur = *refus;
        return resultat;
    }
    Session session(transport, compte);
    try {
        // Stored before the calendars are asked: if that second search fails, the address books
        // remain in the result beside the error.
        resultat.carnets = CollectionsDe(session, compte.serveur, true).collections;
        resultat.calendriers = CollectionsDe(session, compte.serveur, false).collections;
    } catch (const Echec& echec) {
        resultat.erreur = echec.raison;
        resultat.empreinteRefusee = echec.empreinte;
    } catch (const CarnetDisparu&) {
        resultat.erreur = QCoreApplication::translate(
            "cyc::Synchroniseur", "le serveur ne répond pas comme un serveur de contacts");
    }
    return resultat;
}

// The order is the safeguard: server writes first, then the dated copy, the register, its links,
// the calendar and the state file. A failure on the way leaves the state describing what was
// really done, so the next run can continue from it. Failures come back in the result's etat and
// message.
ResultatSynchro SynchroniseCarnet(Transport& transport, const CompteSynchro& compte,
                                  RegistreSynchronise& registre,
                                  const std::function<QString()>& nouvelUidDonne,
                                  const CollectionsChoisies& choix)
{
    ResultatSynchro resultat;
    // Refused before a Session exists, so no credentials are handed to the transport for such an
    // address.
    if (const auto refus = RefusAdresse(compte.serveur)) {
        resultat.message = *refus;
        return resultat;
    }
    const auto nouvelUid =
        nouvelUidDonne ? nouvelUidDonne : [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    // The state of the last synchronisation; an unreadable one is not guessed at.
    EtatSynchro etat;
    // No file means a first synchronisation, which starts from an empty state. A file that exists
    // but cannot be read stops the run instead, since an empty state would lose the known links.
    if (QFileInfo::exists(registre.cheminEtat)) {
        const LectureEntiere lecture = LitFichierEntier(registre.cheminEtat, TailleMaxEtatSynchro);
        const auto lu = lecture.lue() ? LitEtatSynchro(lecture.octets) : std::nullopt;
        if (!lu) {
            resultat.message =
                QCoreApplication::translate(
                    "cyc::Synchroniseur", "le fichier %1 est illisible ; mettez-le de côté pour repartir de "
                                          "zéro (les personnes et les cartes égales seront reliées)")
                    .arg(QDir::toNativeSeparators(registre.cheminEtat));
            return resultat;
        }
        etat = *lu;
    }
    // Kept for comparison at the end, so that a run that changed nothing does not rewrite the
    // file.
    const EtatSynchro etatLu = etat;
    Session session(transport, compte);
    // Tells the error path whether etat holds something worth saving. It becomes true at the first
    // successful server write, and in any case once the register is saved.
    bool etatAEcrire = false;
    try {
        // The address book known from the last time is asked first: with
        // nothing changed, one request is the whole synchronisation.
        QString carnet;
        const QUrl connu(etat.carnet);
        Liste liste;
        bool liee = false;
        // A remembered address is used only on the account's present origin and when the user's
        // choice does not name another book; otherwise the search below decides.
        if (!etat.carnet.isEmpty() && MemeOrigine(connu, session.origine()) &&
            (choix.carnet.isEmpty() || choix.carnet == etat.carnet)) {
            try {
                // The report is asked only if the last run obtained a token; see ListeCartes for
                // what happens without one.
                liste = ListeCartes(session, connu, etat, !etat.jeton.isEmpty());
                carnet = etat.carnet;
                liee = true;
            } catch (const CarnetDisparu&) {
            }
        }
        if (!liee) {
            // The user's choice comes before the remembered address. TrouveCarnet treats either as
            // a preference, and may return another book if that one is not found.
            carnet =
                TrouveCarnet(session, compte.serveur, choix.carnet.isEmpty() ? etat.carnet : choix.carnet);
            if (carnet != etat.carnet) {
                // Another address book: the links of the old one mean nothing there.
                etat = EtatSynchro{};
                etat.carnet = carnet;
            }
            // The report is tried even without a token here, because this is how a first token is
            // obtained.
            liste = ListeCartes(session, QUrl(carnet), etat, true);
        }
        resultat.carnet = carnet;
        const QUrl urlCarnet(carnet);
        const QString cheminCarnet = urlCarnet.path(QUrl::FullyEncoded);
        PlanSynchro plan;
        for (int tour = 0;; ++tour) {
            // After a conflict the list is read again from etat, whose token is still that of the
            // previous run but whose links include the writes already made in this one.
            if (tour > 0)
                liste = ListeCartes(session, urlCarnet, etat, !liste.jeton.isEmpty());
            const QList<Personne> entrees = registre.liste.personnesTellesQuelles();
            // Reading corrects the ETags in liste.cartes, so it must come before the plan is made
            // from that same list.
            const QHash<QString, QByteArray> cartes =
                LitCartes(session, urlCarnet, CartesALire(entrees, etat, liste.cartes), liste.cartes);
            plan = PlanifieSynchro(entrees, etat, liste.cartes, cartes, cheminCarnet, nouvelUid);
            if (plan.tropDeSuppressions && !registre.suppressionsAcceptees) {
                resultat.etat = ResultatSynchro::Etat::TropDeSuppressions;
                resultat.suppressions = plan.suppressionsRegistre;
                resultat.message =
                    QCoreApplication::translate("cyc::Synchroniseur",
                                                "la synchronisation retirerait %1 personnes de la liste des "
                                                "prénoms ; rien n'a été fait")
                        .arg(plan.suppressionsRegistre);
                resultat.requetes = session.requetes();
                return resultat;
            }
            bool course = false;
            // Only the server's side is carried out in this loop. The register's actions wait
            // until a round ends without conflict, because the plan of an interrupted round is
            // thrown away.
            for (const ActionSynchro& action : plan.actions) {
                if (!action.surServeur())
                    continue;
                try {
                    // The link takes the ETag just returned, write by write. If a later write
                    // fails, the cards already written are still known to the state.
                    AppliqueAuLien(etat, action, EcritAuServeur(session, action));
                    etatAEcrire = true;
                } catch (const Course&) {
                    course = true;
                    break;
                }
            }
            if (!course)
                break;
            if (tour + 1 >= ToursMax)
                throw Echec{QCoreApplication::translate(
                    "cyc::Synchroniseur", "les cartes changent sur le serveur pendant la synchronisation ; "
                                          "réessayez plus tard")};
        }
        // The register's side: a dated copy first when persons leave it.
        if (plan.suppressionsRegistre > 0 && QFileInfo::exists(registre.cheminPersonnes)) {
            // The size limit is lifted on purpose: the copy must hold the whole file, however
            // long.
            const LectureEntiere copie =
                LitFichierEntier(registre.cheminPersonnes, std::numeric_limits<qint64>::max());
            resultat.copieDatee = CheminDate(registre.cheminPersonnes, QDateTime::currentDateTime());
            // EcritFichierEntier returns a value when it fails. Without a complete copy the run
            // stops here, before any person is removed.
            if (!copie.lue() || EcritFichierEntier(resultat.copieDatee, copie.octets))
                throw Echec{
                    QCoreApplication::translate("cyc::Synchroniseur", "impossible de garder une copie de %1")
                        .arg(QDir::toNativeSeparators(registre.cheminPersonnes))};
        }
        bool changeRegistre = false;
        for (const ActionSynchro& action : plan.actions) {
            if (action.genre == Genre::AjoutePersonne) {
                // An entry already in the list is not added twice, yet the action still counts:
                // its link is recorded below.
                if (registre.liste.IndexOf(action.entree) < 0)
                    registre.liste.Add(action.entree);
                changeRegistre = true;
            } else if (action.genre == Genre::ModifiePersonne) {
                // Looked up by content at this moment, not by a position from the plan, because
                // earlier additions and deletions shift the positions. An entry that is no longer
                // there is passed over.
                const int index = registre.liste.IndexOf(action.ancienne);
                if (index >= 0)
                    registre.liste.Modifie(index, action.entree);
                changeRegistre = true;
            } else if (action.genre == Genre::SupprimePersonne) {
                const int index = registre.liste.IndexOf(action.entree);
                if (index >= 0)
                    registre.liste.Delete(index);
                changeRegistre = true;
            }
        }
        QString raison;
        // Saved before the links are updated. If saving fails, the state does not claim that the
        // register received these changes, and the next run can plan them again.
        if (changeRegistre && !registre.enregistre(&raison))
            throw Echec{QCoreApplication::translate("cyc::Synchroniseur",
                                                    "impossible d'enregistrer la liste des prénoms (%1)")
                            .arg(raison)};
        // The server's actions were linked as they were written; these are the remaining ones,
        // which have no ETag to pass.
        for (const ActionSynchro& action : plan.actions)
            if (!action.surServeur())
                AppliqueAuLien(etat, action);
        // The register now follows the state: whatever comes next, both are kept.
        etatAEcrire = true;
        etat.carnet = carnet;
        // This token dates from the listing, before this run's own writes; a later report may
        // therefore mention them again, with the ETags already held in the links.
        etat.jeton = liste.jeton;
        // The modifications noted between two runs have served for this plan and must not
        // influence the next.
        etat.modifiees.clear();
        // Comes after the state is complete for the address book: an Echec from the calendar still
        // lets the handler below save the links and the token.
        PublieCalendrier(session, compte.serveur, registre, etat, resultat, choix);
        // Nothing changed, nothing written. When writing fails, the run is reported as failed,
        // because the next one would start from old links.
        if (!(etat == etatLu))
            if (const auto erreur = EcritEtat(registre.cheminEtat, etat))
                throw Echec{*erreur};
        resultat.etat = ResultatSynchro::Etat::Fait;
        resultat.message = TexteResultat(plan);
    } catch (const Echec& echec) {
        resultat.etat = ResultatSynchro::Etat::Echec;
        resultat.message = echec.raison;
        resultat.empreinteRefusee = echec.empreinte;
        // What the server was told stays known.
        if (etatAEcrire)
            (void)EcritEtat(registre.cheminEtat, etat);
    } catch (const CarnetDisparu&) {
        resultat.etat = ResultatSynchro::Etat::Echec;
        resultat.message = QCoreApplication::translate("cyc::Synchroniseur",
                                                       "le carnet d'adresses n'existe plus sur le serveur");
    }
    // Reached after success and after the failures caught above, so the count covers unsuccessful
    // runs too.
    resultat.requetes = session.requetes();
    return resultat;
}

} // namespace cyc
