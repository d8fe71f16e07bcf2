// The network side of the synchronisation, behind a small interface: the
// program opens it (src/sync/reseau, a module of its own that links Qt
// Network) at the first synchronisation, so that no start pays for loading
// Qt Network. A request returns at once; its answer comes later to a
// callback, from the event loop that is running (the window's or a modal
// dialog's): nothing here waits in a loop of its own, so the windows go on
// answering and the register is never changed inside a request.
//
// The account's password goes only to the account's own scheme, host and
// port: the transport refuses any other address and never follows a
// redirect itself (the caller checks where it leads).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace cyc {

struct RequeteHttp
{
    QByteArray methode;
    QUrl url; // on the account's origin
    QList<QPair<QByteArray, QByteArray>> entetes;
    QByteArray corps;
};

struct ReponseHttp
{
    int statut = 0; // 0 when no HTTP answer came: erreur says why
    QByteArray corps;
    QHash<QByteArray, QByteArray> entetes; // names in lower case
    QString erreur;                        // for the user, in the language in use
    // A certificate the user may choose to trust refused the connection: its
    // SHA-256 fingerprint (hex pairs separated by ':'); empty otherwise.
    QString empreinte = {};
    bool recue() const { return statut != 0; }
};

struct ReglagesTransport
{
    int delaiMs = 0;                // a request's whole time
    qint64 tailleMax = 0;           // an answer's body
    QList<QByteArray> autoritesPem; // trusted beside the system's store (tests only)
};

class Transport
{
public:
    virtual ~Transport() = default;
    // The account: origin is scheme://host:port, the only place the user's
    // name and password go.
    virtual void fixeCompte(const QUrl& origine, const QString& utilisateur, const QString& motDePasse) = 0;
    // The one certificate the user chose to trust for the account's origin,
    // by its fingerprint (as ReponseHttp::empreinte gives it): accepted there
    // although the system's store does not verify it. Empty: none.
    virtual void accepteCertificat(const QString& empreinte) = 0;
    // Sends the request; fin receives the answer once, always after envoie
    // has returned and never after the transport is destroyed.
    virtual void envoie(const RequeteHttp& requete, std::function<void(ReponseHttp)> fin) = 0;
    // Ends the requests under way (from a button of the window): their
    // answers come with the reason "synchronisation annulée". Several may be
    // under way at once; each answer comes to its own callback.
    virtual void annule() = 0;
};

// The desktop's secret service (through QtKeychain, in the same module): the
// account's password kept there under a key of the account, never in a file
// (the library's fallback to a plain file stays off).
struct ResultatCoffre
{
    enum class Etat { Lu, Ecrit, Absent, SansService, Erreur };
    Etat etat = Etat::Erreur;
    QString motDePasse;
    QString erreur; // in the language in use
};

// The secret service answers later, as the network does: fin receives the
// result once, after lit or ecrit has returned, never after the Coffre is
// destroyed.
class Coffre
{
public:
    virtual ~Coffre() = default;
    virtual void lit(const QString& cle, std::function<void(ResultatCoffre)> fin) = 0;
    virtual void ecrit(const QString& cle, const QString& motDePasse,
                       std::function<void(ResultatCoffre)> fin) = 0;
};

// The key of an account's password: the user at the server's origin.
inline QString CleCoffre(const QUrl& serveur, const QString& utilisateur)
{
    return utilisateur + QLatin1Char('@') +
           serveur
               .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
               .toString();
}

// The same scheme, host and port (the scheme's default port when none is written).
inline bool MemeOrigine(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == QStringLiteral("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           port(a) == port(b);
}

// The machine itself, the only place plain http may go.
inline bool EstLocale(const QUrl& url)
{
    const QString hote = url.host().toLower();
    return hote == QStringLiteral("localhost") || hote == QStringLiteral("127.0.0.1") ||
           hote == QStringLiteral("::1");
}

// The server refused the account's user name or password (a 401, whichever
// layer sees it first).
inline QString TexteIdentifiantsRefuses()
{
    return QCoreApplication::translate("cyc::Transport",
                                       "le serveur refuse le nom d'utilisateur ou le mot de passe");
}

// Why the server's address cannot be an account's, for the user; nothing when it can.
inline std::optional<QString> RefusAdresse(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("cyc::Transport", "l'adresse du serveur est incorrecte");
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate("cyc::Transport",
                                           "l'adresse du serveur ne doit contenir ni nom ni mot de passe "
                                           "(donnez-les à part)");
    if (url.scheme() == QStringLiteral("http") && !EstLocale(url))
        return QCoreApplication::translate(
            "cyc::Transport", "une adresse http n'est acceptée que vers cette machine : employez https");
    if (url.scheme() != QStringLiteral("https") && url.scheme() != QStringLiteral("http"))
        return QCoreApplication::translate("cyc::Transport",
                                           "l'adresse du serveur doit commencer par https://");
    return std::nullopt;
}

// What the network module gives the program, through its one entry function
// "cyc_module_reseau" (plateforme/Modules.h).
struct FonctionsReseau
{
    // Changed whenever this table or the interfaces above change: a module of
    // another build is refused.
    int version;
    Transport* (*creeTransport)(const ReglagesTransport& reglages);
    // The desktop's secret service.
    Coffre* (*creeCoffre)();
};
inline constexpr int VersionModuleReseau = 6;

} // namespace cyc
