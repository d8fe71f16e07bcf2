/*
 * Sends a session's WebDAV requests and turns each answer into a value or a failure. The
 * constructor gives the transport its account before anything is sent. Requests then pass through
 * one loop that waits on the transport's callback as a coroutine; PROPFIND adds its body before it
 * and the reading of the answer after it. The origin fixed at construction is what the server's
 * addresses and redirects are compared with.
 */
#include "SessionWebDav.h"

// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QCoreApplication>

namespace cyc {

namespace {

// Counts the redirects followed, not the requests: turns 0 to 5 may send six requests, and a
// redirect in the sixth answer is the failure.
constexpr int RedirectionsMax = 5;

bool EstRedirection(int statut)
{
    return statut == 301 || statut == 302 || statut == 303 || statut == 307 || statut == 308;
}

QString Hote(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery);
}

} // namespace

const QByteArray EnteteXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Escapes the ampersand, the angle brackets and the double quote but not the single quote: a value
// put in an attribute needs double quotes around it.
QByteArray EchappeXml(const QString& texte)
{
    return texte.toHtmlEscaped().toUtf8();
}

namespace {

// Out of the coroutine: g++ 12 cannot keep the text builder's array
// operands in a coroutine's frame.
QByteArray CorpsPropfind(const QByteArray& proprietes)
{
    // The properties are inserted as they are: they must already be well-formed XML and use the
    // prefixes bound here, d, c and cal.
    return EnteteXml +
           "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\" "
           "xmlns:cal=\"urn:ietf:params:xml:ns:caldav\"><d:prop>" +
           proprietes + "</d:prop></d:propfind>";
}

} // namespace

SessionWebDav::SessionWebDav(Transport& transport, const CompteSynchro& compte) : transport_(transport)
{
    origine_ = compte.serveur.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    transport_.fixeCompte(origine_, compte.utilisateur, compte.motDePasse);
    transport_.accepteCertificat(compte.empreinte);
}

void SessionWebDav::annule()
{
    // Set before the transport is stopped: should that resume a waiting coroutine at once, its
    // next request already finds the flag.
    annulee_ = true;
    transport_.annule();
}

Issue<QUrl> SessionWebDav::adresse(const QString& href) const
{
    // A path such as /dav/x/ takes the origin's scheme, host and port; a full address replaces
    // them, hence the comparison.
    const QUrl url = origine_.resolved(QUrl(href));
    if (!MemeOrigine(url, origine_))
        return Echec{QCoreApplication::translate("cyc::Synchroniseur",
                                                 "le serveur renvoie vers une autre adresse (%1), refusée")
                         .arg(Hote(url))};
    return url;
}

Tache<Issue<ReponseHttp>> SessionWebDav::envoie(QByteArray methode, QUrl url, QByteArray corps,
                                                Entetes entetes, bool suitRedirections)
{
    QUrl cible = std::move(url);
    for (int i = 0;; ++i) {
        if (annulee_)
            co_return Echec{QCoreApplication::translate("cyc::TransportReseau", "synchronisation annulée")};
        if (!corps.isEmpty() && methode != "PUT")
            entetes.append(
                qMakePair(QByteArray("Content-Type"), QByteArray("application/xml; charset=utf-8")));
        ++requetes_;
        const RequeteHttp requete{methode, cible, entetes, corps};
        ReponseHttp reponse =
            co_await AttenteRappel<ReponseHttp>([this, &requete](std::function<void(ReponseHttp)> fin) {
                transport_.envoie(requete, std::move(fin));
            });
        if (!reponse.recue())
            co_return Echec{reponse.erreur, reponse.empreinte};
        if (reponse.statut == 401)
            co_return Echec{TexteIdentifiantsRefuses()};
        if (!EstRedirection(reponse.statut) || !suitRedirections)
            co_return reponse;
        if (i >= RedirectionsMax)
            co_return Echec{
                QCoreApplication::translate("cyc::Synchroniseur", "le serveur redirige sans fin")};
        // A relative Location is resolved against the address just asked. The origin is checked
        // before the next turn, so a refused address receives no request.
        const QUrl suivante = cible.resolved(QUrl::fromEncoded(reponse.entetes.value("location")));
        if (!MemeOrigine(suivante, origine_))
            co_return Echec{
                QCoreApplication::translate("cyc::Synchroniseur",
                                            "le serveur redirige vers une autre adresse (%1), refusée")
                    .arg(Hote(suivante))};
        cible = suivante;
        // The next turn appends the XML type again; without this, a PROPFIND redirected twice
        // would go out with three of them.
        entetes.removeIf([](const auto& e) { return e.first == "Content-Type"; });
    }
}

Tache<Issue<SessionWebDav::Proprietes>> SessionWebDav::propfind(QUrl url, int profondeur,
                                                                QByteArray proprietes, bool suit)
{
    const QByteArray corps = CorpsPropfind(proprietes);
    // Made before the wait: g++ 12 cannot keep a braced list's array in a
    // coroutine's frame.
    Entetes entetes;
    entetes.append(qMakePair(QByteArray("Depth"), QByteArray::number(profondeur)));
    QByteArray methode("PROPFIND");
    const Issue<ReponseHttp> r = co_await envoie(methode, url, corps, entetes, suit);
    if (!r)
        co_return r.echec();
    Proprietes resultat;
    resultat.statut = r->statut;
    // A request that failed has already returned above; another status stays a value, its text in
    // erreur, which Exige can turn into a failure.
    if (r->statut != 207)
        resultat.multistatus.erreur =
            QCoreApplication::translate("cyc::Synchroniseur", "le serveur a répondu %1").arg(r->statut);
    else
        resultat.multistatus = LitMultistatus(r->corps);
    co_return resultat;
}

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

Issue<Multistatus> Exige(Multistatus m, const QString& quoi)
{
    // Both texts are filled in one pass, so a place marker inside the error is left as it is.
    if (m.erreur)
        return Echec{QStringLiteral("%1 (%2)").arg(*m.erreur, quoi)};
    return m;
}

} // namespace cyc
