/*
 * Finds or makes the user's address book and calendar over a WebDAV session, then lists, reads and
 * writes what they hold. Discovery runs from the principal to the home set to its collections.
 * Each step is a coroutine that gives an Issue, and a failed step passes its Echec up to the
 * caller. Hrefs are kept as fully encoded paths, so that the lists and the contents read share the
 * same keys. A write refused with 412 is no failure: it climbs as a plain true through
 * EcritRessources, so that a tour run by JusquAuBout can start again from a fresh list.
 */
#include "EchangesDav.h"

// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <optional>

namespace cyc {

namespace {

// A resource changed by another client between the reading and the writing
// is decided again, a few times at most.
constexpr int ToursMax = 3;
// Cards read per request.
constexpr int CartesParLecture = 100;

// Compares decoded paths less one final slash, because a server may name a collection with or
// without it: "/dav/a%20b/" and "/dav/a b" are the same. The listings use it to leave out the
// collection itself; the host is not compared.
bool MemeChemin(const QUrl& a, const QUrl& b)
{
    return a.path(QUrl::FullyDecoded).chopped(a.path().endsWith(QLatin1Char('/')) ? 1 : 0) ==
           b.path(QUrl::FullyDecoded).chopped(b.path().endsWith(QLatin1Char('/')) ? 1 : 0);
}

// The bodies are made out of the coroutines: g++ 12 cannot keep the text
// builder's array operands in a coroutine's frame.
QByteArray CorpsMultiget(const QStringList& hrefs)
{
    // Each href is escaped below, since an "&" in a path would otherwise break the XML.
    QByteArray corps = EnteteXml + "<c:addressbook-multiget xmlns:d=\"DAV:\" "
                                   "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/>"
                                   "<c:address-data/></d:prop>";
    for (const QString& href : hrefs)
        corps += "<d:href>" + EchappeXml(href) + "</d:href>";
    corps += "</c:addressbook-multiget>";
    return corps;
}

// An empty token gives an empty sync-token element, which asks for every member; ListeCartes
// relies on this for a first run and after a refused token. Level 1 keeps to the direct members.
QByteArray CorpsSyncCollection(const QString& jeton)
{
    return EnteteXml + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" + EchappeXml(jeton) +
           "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
           "</d:sync-collection>";
}

// The display name written here is the one TrouveCarnet looks for later, when the chosen address
// is not found.
QByteArray CorpsMkcol()
{
    return EnteteXml +
           "<d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
           "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>"
           "<d:displayname>" +
           EchappeXml(NomCollection()) + "</d:displayname></d:prop></d:set></d:mkcol>";
}

// The component set announces events alone, so the calendar is made for VEVENT and not for tasks.
QByteArray CorpsMkcalendar()
{
    return EnteteXml +
           "<cal:mkcalendar xmlns:d=\"DAV:\" xmlns:cal=\"urn:ietf:params:xml:ns:caldav\">"
           "<d:set><d:prop><d:displayname>" +
           EchappeXml(NomCollection()) +
           "</d:displayname><cal:supported-calendar-component-set><cal:comp name=\"VEVENT\"/>"
           "</cal:supported-calendar-component-set></d:prop></d:set></cal:mkcalendar>";
}

// The genre, not the text, is what lets a caller tell a vanished collection from any other
// failure.
Echec Disparue()
{
    return Echec{QCoreApplication::translate("cyc::Synchroniseur",
                                             "le carnet d'adresses n'existe plus sur le serveur"),
                 {},
                 Echec::Genre::Disparue};
}

// The user's principal (RFC 6764): the well-known address of the service
// leads to it; a server without it answers on the address given.
Tache<Issue<QString>> Principal(SessionWebDav& session, QUrl adresseDonnee, QString service)
{
    // The address and the service name are taken by value, so the coroutine's frame keeps them
    // across the waits; the session is a reference and must outlive the task.
    const QByteArray demandePrincipal = "<d:current-user-principal/>";
    const Issue<QUrl> connue = session.adresse(QStringLiteral("/.well-known/") + service);
    if (!connue)
        co_return connue.echec();
    Issue<SessionWebDav::Proprietes> m = co_await session.propfind(*connue, 0, demandePrincipal, true);
    if (!m)
        co_return m.echec();
    // An answer without a principal is not a failure yet: control falls through to the second
    // request, on the address given.
    for (const ReponseDav& r : m->multistatus.reponses)
        if (!r.principal.isEmpty())
            co_return r.principal;
    m = co_await session.propfind(adresseDonnee, 0, demandePrincipal, true);
    if (!m)
        co_return m.echec();
    for (const ReponseDav& r : m->multistatus.reponses)
        if (!r.principal.isEmpty())
            co_return r.principal;
    // m now holds the second answer, so the error quoted is that of the address given, not of the
    // well-known one. A readable answer that merely lacks the principal gets the general message.
    co_return Echec{m->multistatus.erreur
                        ? *m->multistatus.erreur +
                              QCoreApplication::translate("cyc::Synchroniseur", " (recherche du compte)")
                        : QCoreApplication::translate("cyc::Synchroniseur",
                                                      "le serveur ne donne pas le dossier de l'utilisateur "
                                                      "(current-user-principal)")};
}

// A collection made on the home set (MKCOL with RFC 5689's body, or MKCALENDAR).
Tache<Issue<QString>> CreeCollection(SessionWebDav& session, QUrl nouveau, QByteArray methode,
                                     QByteArray corps, QString quoi)
{
    const Entetes aucun;
    const Issue<ReponseHttp> r = co_await session.envoie(methode, nouveau, corps, aucun);
    if (!r)
        co_return r.echec();
    // 201 is the usual answer to a creation; 200 is accepted too, and any other status becomes a
    // failure that names the operation in quoi.
    if (r->statut != 201 && r->statut != 200)
        co_return Echec{ErreurServeur(*r, quoi)};
    // The address asked for is given back in the same toString() form CollectionsDe uses, so it
    // can serve as choisi in a later run.
    co_return nouveau.toString();
}

} // namespace

QString NomCollection()
{
    return QStringLiteral("Cyclorelle");
}

// Makes its requests in order, each needing the answer before it: the principal, the principal's
// home set, then the members of that home set. An empty collection list is a success; a missing
// home set is a failure.
Tache<Issue<Maison>> CollectionsDe(SessionWebDav& session, QUrl adresseDonnee, Service service)
{
    const bool carnets = service == Service::Carnets;
    const QString nomService = carnets ? QStringLiteral("carddav") : QStringLiteral("caldav");
    const Issue<QString> principal = co_await Principal(session, adresseDonnee, nomService);
    if (!principal)
        co_return principal.echec();
    const Issue<QUrl> urlPrincipal = session.adresse(*principal);
    if (!urlPrincipal)
        co_return urlPrincipal.echec();
    const QByteArray maisonDemandee =
        carnets ? QByteArray("<c:addressbook-home-set/>") : QByteArray("<cal:calendar-home-set/>");
    Issue<SessionWebDav::Proprietes> p = co_await session.propfind(*urlPrincipal, 0, maisonDemandee);
    if (!p)
        co_return p.echec();
    Issue<Multistatus> m =
        Exige(p->multistatus,
              carnets ? QCoreApplication::translate("cyc::Synchroniseur", "recherche des carnets d'adresses")
                      : QCoreApplication::translate("cyc::Synchroniseur", "recherche des calendriers"));
    if (!m)
        co_return m.echec();
    // There is no early exit: if several responses carry a home set, the last one that is not
    // empty is kept.
    QString maison;
    for (const ReponseDav& r : m->reponses) {
        if (carnets && !r.maisonCarnets.isEmpty())
            maison = r.maisonCarnets;
        if (!carnets && !r.maisonCalendriers.isEmpty())
            maison = r.maisonCalendriers;
    }
    if (maison.isEmpty())
        co_return Echec{
            carnets ? QCoreApplication::translate(
                          "cyc::Synchroniseur",
                          "le serveur n'a pas de carnet d'adresses pour ce compte (CardDAV)")
                    : QCoreApplication::translate(
                          "cyc::Synchroniseur", "le serveur n'a pas de calendrier pour ce compte (CalDAV)")};
    const Issue<QUrl> urlMaison = session.adresse(maison);
    if (!urlMaison)
        co_return urlMaison.echec();
    Maison resultat{*urlMaison, {}};
    const QByteArray typeEtNom("<d:resourcetype/><d:displayname/>");
    // Depth 1 answers for the home set and its direct children. The resource type then sorts them,
    // so the home set itself, plain folders and collections of the other kind are passed over.
    p = co_await session.propfind(resultat.url, 1, typeEtNom);
    if (!p)
        co_return p.echec();
    m = Exige(p->multistatus,
              carnets ? QCoreApplication::translate("cyc::Synchroniseur", "liste des carnets d'adresses")
                      : QCoreApplication::translate("cyc::Synchroniseur", "liste des calendriers"));
    if (!m)
        co_return m.echec();
    for (const ReponseDav& r : m->reponses) {
        if (!(carnets ? r.carnet : r.calendrier))
            continue;
        const Issue<QUrl> url = session.adresse(r.href);
        if (!url)
            co_return url.echec();
        resultat.collections.push_back({url->toString(), r.nom});
    }
    // Sorting by address makes the choice of "the first" steady from one run to the next, whatever
    // order the server answers in.
    std::sort(resultat.collections.begin(), resultat.collections.end(),
              [](const Collection& a, const Collection& b) { return a.url < b.url; });
    co_return resultat;
}

Tache<Issue<Collection>> TrouveCarnet(SessionWebDav& session, QUrl adresseDonnee, QString choisi)
{
    const Issue<Maison> maison = co_await CollectionsDe(session, adresseDonnee, Service::Carnets);
    if (!maison)
        co_return maison.echec();
    // Points into maison->collections, which stays unchanged in this coroutine's frame until the
    // return copies the element.
    const Collection* nommee = nullptr;
    for (const Collection& c : maison->collections) {
        // The chosen address wins at once, even if a collection with the program's name came
        // earlier in the list; that one is only remembered until the loop ends.
        if (c.url == choisi)
            co_return c;
        // With two collections of the same name, the one whose address sorts first is kept.
        if (!nommee && c.nom == NomCollection())
            nommee = &c;
    }
    if (nommee)
        co_return *nommee;
    if (!maison->collections.empty())
        co_return maison->collections.front();
    // None yet: one named like the program (RFC 5689's extended MKCOL).
    const QByteArray corps = CorpsMkcol();
    // A relative path, resolved against the home set: /dav/u1/ gives /dav/u1/cyclorelle/.
    const QUrl nouveau = maison->url.resolved(QUrl(QStringLiteral("cyclorelle/")));
    const QByteArray methode("MKCOL");
    const QString quoi = QCoreApplication::translate("cyc::Synchroniseur", "création du carnet d'adresses");
    const Issue<QString> cree = co_await CreeCollection(session, nouveau, methode, corps, quoi);
    if (!cree)
        co_return cree.echec();
    Collection nouvelle{*cree, NomCollection()};
    co_return nouvelle;
}

// Unlike TrouveCarnet, this never falls back on the first collection: a calendar neither chosen
// nor bearing the program's name is left alone and a new one is made.
Tache<Issue<Collection>> TrouveCalendrier(SessionWebDav& session, QUrl adresseDonnee, QString choisi)
{
    const Issue<Maison> maison = co_await CollectionsDe(session, adresseDonnee, Service::Calendriers);
    if (!maison)
        co_return maison.echec();
    // Two passes keep the priority: the address is sought in the whole list before any name is
    // looked at.
    for (const Collection& c : maison->collections)
        if (c.url == choisi)
            co_return c;
    for (const Collection& c : maison->collections)
        if (c.nom == NomCollection())
            co_return c;
    const QByteArray corps = CorpsMkcalendar();
    // The last segment differs from the address book's, so the two do not collide on a server that
    // gives one home set for both.
    const QUrl nouveau = maison->url.resolved(QUrl(QStringLiteral("cyclorelle-jours-critiques/")));
    const QByteArray methode("MKCALENDAR");
    const QString quoi = QCoreApplication::translate("cyc::Synchroniseur", "création du calendrier");
    const Issue<QString> cree = co_await CreeCollection(session, nouveau, methode, corps, quoi);
    if (!cree)
        co_return cree.echec();
    Collection nouvelle{*cree, NomCollection()};
    co_return nouvelle;
}

// With a token, the report gives changes to lay over the state; with an empty token it gives every
// card; otherwise a PROPFIND lists them all. The state is held by reference across the waits, so
// the caller must keep it alive and unchanged meanwhile.
Tache<Issue<ListeCartesServeur>> ListeCartes(SessionWebDav& session, QUrl carnet, const EtatSynchro& etat,
                                             bool rapport)
{
    const QByteArray report("REPORT");
    Entetes profondeur;
    profondeur.append(qMakePair(QByteArray("Depth"), QByteArray("1")));
    ListeCartesServeur liste;
    // True as long as the answer holds only changes, which decides below whether the state's cards
    // are merged in.
    bool delta = rapport && !etat.jeton.isEmpty();
    ReponseHttp r;
    if (rapport) {
        const QByteArray corps = CorpsSyncCollection(etat.jeton);
        Issue<ReponseHttp> lue = co_await session.envoie(report, carnet, corps, profondeur);
        if (!lue)
            co_return lue.echec();
        r = *lue;
    }
    if (delta && r.statut != 207) {
        // A token the server no longer knows: everything once more.
        delta = false;
        const QByteArray corps = CorpsSyncCollection(QString());
        Issue<ReponseHttp> lue = co_await session.envoie(report, carnet, corps, profondeur);
        if (!lue)
            co_return lue.echec();
        r = *lue;
    }
    Multistatus m;
    if (r.statut == 207) {
        Issue<Multistatus> lu = Exige(LitMultistatus(r.corps),
                                      QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"));
        if (!lu)
            co_return lu.echec();
        m = *lu;
        // The token to keep for the next run. The PROPFIND branch leaves it empty, so a list made
        // that way gives no token to start a delta from.
        liste.jeton = m.jetonSync;
    } else if (r.statut == 404) {
        co_return Disparue();
    } else if (r.statut >= 500 && r.statut != 501) {
        // A 500 or 503 is a real failure and stops here. A 501, like a 403 or 405, only means that
        // the report is not to be had, and goes on to the PROPFIND.
        co_return Echec{
            ErreurServeur(r, QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"))};
    } else {
        const QByteArray etagEtType("<d:getetag/><d:resourcetype/>");
        const Issue<SessionWebDav::Proprietes> p = co_await session.propfind(carnet, 1, etagEtType);
        if (!p)
            co_return p.echec();
        if (p->statut == 404)
            co_return Disparue();
        Issue<Multistatus> lu =
            Exige(p->multistatus, QCoreApplication::translate("cyc::Synchroniseur", "liste des cartes"));
        if (!lu)
            co_return lu.echec();
        m = *lu;
    }
    // The hash holds the current ETags and decides which cards exist; ordre only keeps the order
    // in which they were met, which a hash would lose. A removed href stays in ordre and is
    // filtered out at the end.
    QHash<QString, QString> etags;
    QStringList ordre;
    if (delta) {
        // For example, the state knows a.vcf with ETag 1 and b.vcf with ETag 2, and the changes
        // tell b.vcf as 404 and c.vcf with ETag 3: the list is a.vcf with 1, then c.vcf with 3.
        for (const LienCarte& lien : etat.liens) {
            etags.insert(lien.href, lien.etag);
            ordre.append(lien.href);
        }
        // The cards remembered as removed are known too: one deleted since
        // is told by the changes, one never seen with its mark is read.
        for (const CarteRetiree& retiree : etat.retirees) {
            etags.insert(retiree.href, retiree.etag);
            ordre.append(retiree.href);
        }
        // The cards left alone are read again, to be named again.
        for (const CarteLaissee& laissee : etat.laissees)
            if (!etags.contains(laissee.href)) {
                // Added only when the href is not known yet, so that an ETag from the links or the
                // removed cards is not overwritten.
                etags.insert(laissee.href, laissee.etag);
                ordre.append(laissee.href);
            }
    }
    for (const ReponseDav& reponse : m.reponses) {
        const Issue<QUrl> url = session.adresse(reponse.href);
        if (!url)
            co_return url.echec();
        // A depth 1 listing includes the address book itself, and may include folders; neither is
        // a card.
        if (MemeChemin(*url, carnet) || reponse.collection)
            continue;
        const QString href = url->path(QUrl::FullyEncoded);
        // This is how the report tells a deleted member; it takes out what the state had put in.
        if (reponse.statut == 404) {
            etags.remove(href);
            continue;
        }
        if (!etags.contains(href))
            ordre.append(href);
        // Replaces the old ETag of a changed card, which keeps its place in ordre.
        etags.insert(href, reponse.etag);
    }
    for (const QString& href : ordre)
        if (etags.contains(href))
            liste.cartes.push_back({href, etags.value(href)});
    co_return liste;
}

// The contents come back keyed by encoded path. The caller's list is touched only after every
// batch has succeeded, so a failure midway leaves its ETags as they were; it is a reference and
// must outlive the task.
Tache<Issue<QHash<QString, QByteArray>>> LitCartes(SessionWebDav& session, QUrl carnet, QStringList hrefs,
                                                   std::vector<CarteListee>& liste)
{
    QHash<QString, QByteArray> cartes;
    QHash<QString, QString> etags;
    // 250 hrefs make three requests, of 100, 100 and 50; an empty list makes none and gives an
    // empty hash.
    for (qsizetype debut = 0; debut < hrefs.size(); debut += CartesParLecture) {
        const QByteArray corps = CorpsMultiget(hrefs.mid(debut, CartesParLecture));
        Entetes entetes;
        entetes.append(qMakePair(QByteArray("Depth"), QByteArray("1")));
        const QByteArray report("REPORT");
        const Issue<ReponseHttp> r = co_await session.envoie(report, carnet, corps, entetes);
        if (!r)
            co_return r.echec();
        if (r->statut != 207)
            co_return Echec{
                ErreurServeur(*r, QCoreApplication::translate("cyc::Synchroniseur", "lecture des cartes"))};
        const Issue<Multistatus> m =
            Exige(LitMultistatus(r->corps),
                  QCoreApplication::translate("cyc::Synchroniseur", "lecture des cartes"));
        if (!m)
            co_return m.echec();
        for (const ReponseDav& reponse : m->reponses) {
            const Issue<QUrl> url = session.adresse(reponse.href);
            if (!url)
                co_return url.echec();
            // Such a card has no entry in the result, and its line in the list keeps its former
            // ETag: callers must expect hrefs without contents.
            if (reponse.statut == 404 || reponse.donnees.isEmpty())
                continue;
            // Encoded as in ListeCartes, or the lookup of c.href below would miss.
            const QString href = url->path(QUrl::FullyEncoded);
            cartes.insert(href, reponse.donnees);
            etags.insert(href, reponse.etag);
        }
    }
    // A card read has the ETag of what was read; one gone since the list is gone.
    for (CarteListee& c : liste)
        if (etags.contains(c.href) && !etags.value(c.href).isEmpty())
            c.etag = etags.value(c.href);
    co_return cartes;
}

// No token is used for calendars: each call lists the whole collection with its ETags.
Tache<Issue<std::vector<RessourceListee>>> ListeCalendrier(SessionWebDav& session, QUrl calendrier)
{
    const QByteArray etagEtType("<d:getetag/><d:resourcetype/>");
    const Issue<SessionWebDav::Proprietes> p = co_await session.propfind(calendrier, 1, etagEtType);
    if (!p)
        co_return p.echec();
    if (p->statut == 404)
        co_return Disparue();
    const Issue<Multistatus> m =
        Exige(p->multistatus, QCoreApplication::translate("cyc::Synchroniseur", "liste du calendrier"));
    if (!m)
        co_return m.echec();
    std::vector<RessourceListee> liste;
    for (const ReponseDav& r : m->reponses) {
        const Issue<QUrl> url = session.adresse(r.href);
        if (!url)
            co_return url.echec();
        // The calendar's own entry and any folder are not events.
        if (MemeChemin(*url, calendrier) || r.collection)
            continue;
        liste.push_back({url->path(QUrl::FullyEncoded), r.etag});
    }
    co_return liste;
}

Tache<Issue<Ecrit>> EcritRessource(SessionWebDav& session, Ecriture ecriture, QString quoi)
{
    const Issue<QUrl> url = session.adresse(ecriture.href);
    if (!url)
        co_return url.echec();
    // A placeholder, as an Issue holds either a value or an Echec; both branches below replace it.
    Issue<ReponseHttp> r = Echec{};
    if (ecriture.genre == Ecriture::Genre::Supprime) {
        Entetes entetes;
        // The deletion holds only for the version last seen; if the resource changed since, the
        // server answers 412 and nothing is lost.
        entetes.append(qMakePair(QByteArray("If-Match"), ecriture.etag.toUtf8()));
        const QByteArray methode("DELETE");
        const QByteArray rien;
        r = co_await session.envoie(methode, *url, rien, entetes);
    } else {
        Entetes entetes;
        entetes.append(qMakePair(QByteArray("Content-Type"), ecriture.typeContenu));
        // The star matches any existing resource, so a creation cannot overwrite one that another
        // client put at the same href.
        if (ecriture.genre == Ecriture::Genre::Cree)
            entetes.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
        else
            entetes.append(qMakePair(QByteArray("If-Match"), ecriture.etag.toUtf8()));
        const QByteArray methode("PUT");
        r = co_await session.envoie(methode, *url, ecriture.contenu, entetes);
    }
    if (!r)
        co_return r.echec();
    Ecrit ecrit;
    // Tested before the general status check, which would turn it into a failure and stop the run
    // instead of having it decide again.
    if (r->statut == 412) {
        ecrit.course = true;
        co_return ecrit;
    }
    // Deleting what is already gone is done.
    const bool dejaParti = ecriture.genre == Ecriture::Genre::Supprime && r->statut == 404;
    // A 404 is forgiven for a deletion only; on a PUT it is a failure like any other status
    // outside 200 to 299.
    if (!dejaParti && (r->statut < 200 || r->statut > 299))
        co_return Echec{ErreurServeur(*r, quoi)};
    // Stays empty when the server sends no ETag with its answer.
    ecrit.etag = QString::fromUtf8(r->entetes.value("etag"));
    co_return ecrit;
}

namespace {

// The writes under way together. avance() starts as many as allowed; it is
// never re-entered (a write that ends at once, as every one does after a
// cancel, only asks it to go round again). Each write's step is kept, ended,
// until the lot ends: none is put away from inside its own end. The lot's end
// is given from the event loop, once every write's step has returned; the
// step waiting for it may then put the lot away.
class LotEcritures
{
public:
    // Only references to the writes, the label and the callback are kept, so they must outlive the
    // lot. At least one write is allowed at a time: with 0, none would start and the end would
    // never be given. The task slots are all made here, so no running task is moved by a growing
    // vector.
    LotEcritures(SessionWebDav& session, const std::vector<Ecriture>& ecritures, const QString& quoi,
                 const std::function<void(std::size_t, const Ecrit&)>& fait, int simultanees)
        : session_(session), ecritures_(ecritures), quoi_(quoi), fait_(fait),
          simultanees_(std::max(1, simultanees)), taches_(ecritures.size())
    {
    }

    // To be called once. The end is stored before anything starts, because avance() queues it at
    // once when there are no writes.
    void lance(std::function<void(Issue<bool>)> fin)
    {
        fin_ = std::move(fin);
        avance();
    }

private:
    bool arrete() const { return echec_.has_value() || course_; }

    void avance()
    {
        // Reached when a write ends inside demarre() below: termine() then calls back here, and
        // the outer loop takes note instead of nesting one level deeper per write.
        if (occupe_) {
            encore_ = true;
            return;
        }
        occupe_ = true;
        do {
            encore_ = false;
            while (enCours_ < simultanees_ && suivante_ < ecritures_.size() && !arrete()) {
                const std::size_t i = suivante_++;
                // Counted before the start, since termine() may take it off again before demarre()
                // returns.
                ++enCours_;
                taches_[i].emplace(EcritRessource(session_, ecritures_[i], quoi_));
                taches_[i]->demarre([this, i](Issue<Ecrit> ecrit) { termine(i, std::move(ecrit)); });
            }
        } while (encore_);
        occupe_ = false;
        // The lot ends when nothing is under way and nothing more will start. With ten writes,
        // four at once, if the second fails first, the other three are awaited, then the end is
        // given with six never sent.
        if (enCours_ == 0 && fin_ && (suivante_ == ecritures_.size() || arrete())) {
            // A failure takes precedence over a changed resource; without either, the value is
            // false.
            Issue<bool> issue = echec_ ? Issue<bool>(*echec_) : Issue<bool>(course_);
            QMetaObject::invokeMethod(
                &garde_, [fin = std::move(fin_), issue = std::move(issue)]() { fin(issue); },
                Qt::QueuedConnection);
            // A moved-from function has no guaranteed state; emptied here, it makes the test above
            // refuse a second end.
            fin_ = nullptr;
        }
    }

    // Called as each write ends, in whatever order the answers come. The result is recorded before
    // avance(), which needs it to decide whether to start another write.
    void termine(std::size_t i, Issue<Ecrit> ecrit)
    {
        --enCours_;
        if (!ecrit) {
            // Later failures of writes already under way are dropped, so the caller gets the first
            // one.
            if (!echec_)
                echec_ = ecrit.echec();
        } else if (ecrit->course) {
            course_ = true;
        } else {
            // Done on the server, whatever else failed: the state follows.
            fait_(i, *ecrit);
        }
        avance();
    }

    SessionWebDav& session_;
    const std::vector<Ecriture>& ecritures_;
    const QString& quoi_;
    const std::function<void(std::size_t, const Ecrit&)>& fait_;
    const int simultanees_;
    // One slot per write, at the same index, empty until that write starts.
    std::vector<std::optional<Tache<Issue<Ecrit>>>> taches_;
    std::function<void(Issue<bool>)> fin_;
    // Index of the next write to start; all those below it have been started.
    std::size_t suivante_ = 0;
    int enCours_ = 0;
    std::optional<Echec> echec_;
    bool course_ = false;
    bool occupe_ = false;
    bool encore_ = false;
    // Takes the lot's end, not yet given, with it.
    QObject garde_;
};

} // namespace

Tache<Issue<bool>> EcritRessources(SessionWebDav& session, std::vector<Ecriture> ecritures, QString quoi,
                                   std::function<void(std::size_t, const Ecrit&)> fait, int simultanees)
{
    // The lot refers to the parameters, which are held by value in this coroutine's frame, as the
    // lot is; all stay in place while the task is suspended.
    LotEcritures lot(session, ecritures, quoi, fait, simultanees);
    co_return co_await AttenteRappel<Issue<bool>>(
        [&lot](std::function<void(Issue<bool>)> fin) { lot.lance(std::move(fin)); });
}

// The function is taken by value so that whatever it captured lives in this frame for as long as a
// tour started from it may be suspended.
Tache<Issue<Rien>> JusquAuBout(std::function<Tache<Issue<bool>>(int tour)> tour, QString siToujours)
{
    for (int n = 0;; ++n) {
        const Issue<bool> course = co_await tour(n);
        if (!course)
            co_return course.echec();
        // False means that no write met a changed resource: the work is done.
        if (!*course)
            co_return Rien{};
        // The tours are numbered 0, 1 and 2; if the last still finds a change, 2 + 1 reaches the
        // limit and the message given becomes the failure.
        if (n + 1 >= ToursMax)
            co_return Echec{siToujours};
    }
}

} // namespace cyc
