// The CardDAV and CalDAV exchanges of a synchronisation, over a WebDAV
// session: the user's collections found (RFC 6764's well-known address, the
// principal's home set), the address book and the calendar chosen or made,
// the cards listed (sync-collection where the server keeps a token, else every
// card's ETag) and read (multiget), a card or an event written or deleted on
// the ETag last seen. A write the server refuses because the resource
// changed meanwhile (412) is told as such: the run reads and decides again.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

#include "noyau/calculs/PublicationCalendrier.h"
#include "noyau/personnes/Synchronisation.h"
#include "synchro/SessionWebDav.h"

namespace cyc {

// The name of the collections the program creates.
QString NomCollection();

struct Collection
{
    QString url;
    QString nom;
};

// The user's home set of a service and its collections of that kind.
struct Maison
{
    QUrl url;
    std::vector<Collection> collections;
};
enum class Service { Carnets, Calendriers };
Tache<Issue<Maison>> CollectionsDe(SessionWebDav& session, QUrl adresseDonnee, Service service);

// The address book: the one asked for (choisi) when it is there, else the
// one named like the program, else the first, else a new one.
Tache<Issue<Collection>> TrouveCarnet(SessionWebDav& session, QUrl adresseDonnee, QString choisi);
// The calendar: the one asked for, else the one named like the program,
// else a new one.
Tache<Issue<Collection>> TrouveCalendrier(SessionWebDav& session, QUrl adresseDonnee, QString choisi);

// The server's cards and its sync-token.
struct ListeCartesServeur
{
    std::vector<CarteListee> cartes;
    QString jeton;
};
// What changed since the state's token (added to what the state knows), or
// every card. rapport: the server may have the sync-collection report. A
// missing address book fails with Echec::Genre::Disparue.
Tache<Issue<ListeCartesServeur>> ListeCartes(SessionWebDav& session, QUrl carnet, const EtatSynchro& etat,
                                             bool rapport);
// The cards' contents by address; the list takes the ETags of what was read.
Tache<Issue<QHash<QString, QByteArray>>> LitCartes(SessionWebDav& session, QUrl carnet, QStringList hrefs,
                                                   std::vector<CarteListee>& liste);
// The calendar's events (a missing calendar fails with Disparue).
Tache<Issue<std::vector<RessourceListee>>> ListeCalendrier(SessionWebDav& session, QUrl calendrier);

// One write of a card or an event: PUT (If-None-Match: * to create, If-Match
// otherwise) or DELETE (If-Match). A resource already gone counts as deleted.
struct Ecriture
{
    enum class Genre { Cree, Modifie, Supprime };
    Genre genre = Genre::Cree;
    QString href;
    QString etag; // the ETag it must still have
    QByteArray contenu;
    QByteArray typeContenu;
};
struct Ecrit
{
    // The server refused: the resource changed since it was read (412).
    bool course = false;
    // The ETag the server gave the resource written, when it gave one.
    QString etag;
};
Tache<Issue<Ecrit>> EcritRessource(SessionWebDav& session, Ecriture ecriture, QString quoi);

// Writes sent together: a server answers a few at once (each PUT of an event
// costs it tens of milliseconds of its own time), not many more.
inline constexpr int EcrituresSimultanees = 4;

// The writes, up to `simultanees` under way at once, each one's answer given
// to fait(its index, what the server gave) as it comes: on the main thread,
// between two waits, against the state as it is then. No write starts after a
// failure or after one the server refused because its resource changed
// meanwhile; those under way end first. The first failure, or true when a
// resource had changed (the caller reads and decides again).
Tache<Issue<bool>> EcritRessources(SessionWebDav& session, std::vector<Ecriture> ecritures, QString quoi,
                                   std::function<void(std::size_t, const Ecrit&)> fait, int simultanees);

// Reads and decides again while a write finds the resource changed
// meanwhile: tour(n) lists, plans and writes, and gives true when a write
// was refused for that reason. A few tours at most, then the failure given.
Tache<Issue<Rien>> JusquAuBout(std::function<Tache<Issue<bool>>(int tour)> tour, QString siToujours);

} // namespace cyc
