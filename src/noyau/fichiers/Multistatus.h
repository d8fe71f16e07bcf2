// The answers of a WebDAV server (RFC 4918 multistatus, with the CardDAV,
// CalDAV and sync-collection properties the synchronisation asks for), read
// with QXmlStreamReader: a document type declaration is refused, so no entity
// of the server's is ever expanded or fetched.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace cyc {

struct ReponseDav
{
    QString href;   // as the server wrote it (percent-encoded)
    int statut = 0; // the response's own status (404: gone, in a sync report), else 0
    QString etag;
    bool collection = false;
    bool carnet = false;       // a CardDAV address book
    bool calendrier = false;   // a CalDAV calendar
    QString nom;               // displayname
    QString principal;         // current-user-principal's href
    QString maisonCarnets;     // addressbook-home-set's href
    QString maisonCalendriers; // calendar-home-set's href
    QString jetonSync;         // a collection's sync-token property
    QByteArray donnees;        // address-data or calendar-data, as UTF-8
};

struct Multistatus
{
    std::vector<ReponseDav> reponses;
    QString jetonSync;             // the sync-collection report's new token
    std::optional<QString> erreur; // why the bytes are not a multistatus, for the user
};

Multistatus LitMultistatus(const QByteArray& octets);

// The HTTP status of "HTTP/1.1 404 Not Found"; 0 when unreadable.
int StatutHttp(const QString& ligne);

} // namespace cyc
