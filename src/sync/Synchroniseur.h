// One synchronisation of the register with the account's address book, over
// a transport (Transport.h): the address book found on the server (RFC 6764
// and the principal's home set, created when there is none), the changes
// since the last time listed (sync-collection where the server keeps a
// token, else every card's ETag), the cards read that the decision needs,
// the decision (core/personnes/Synchronisation.h), the server's cards written
// or deleted on the ETags last seen (a card changed meanwhile by another
// client is read again and decided again), then the register's changes and
// the state file.
//
// On a failure the person file is left as it was; the state file keeps what
// the server was told, so that the next synchronisation completes the rest.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QUrl>

#include <functional>
#include <vector>

#include "core/calculs/Rappels.h"
#include "core/personnes/Synchronisation.h"
#include "sync/Transport.h"

namespace cyc {

class ListePersonnes;

struct CompteSynchro
{
    QUrl serveur;
    QString utilisateur;
    QString motDePasse;
    // The certificate the user trusts for this server (Transport::accepteCertificat).
    QString empreinte = {};
};

struct RegistreSynchronise
{
    ListePersonnes& liste;
    // The person file, copied beside itself before any person is removed.
    QString cheminPersonnes;
    // Writes the list to the person file; false with the reason otherwise.
    std::function<bool(QString* raison)> enregistre;
    QString cheminEtat;
    // The calendar: the persons followed and the reminders' alarm. Nothing
    // is asked of the server's calendars while none is followed and none
    // was published.
    std::vector<PersonneDatee> suivies;
    int joursAvant = 1;
    QTime heure = QTime(8, 0);
    QDate aujourdhui = QDate::currentDate();
    // The user agreed to remove more persons than a synchronisation removes
    // without asking.
    bool suppressionsAcceptees = false;
};

struct ResultatSynchro
{
    enum class Etat { Fait, Echec, TropDeSuppressions };
    Etat etat = Etat::Echec;
    QString message;    // the failure's reason, or what changed, in the language in use
    QString carnet;     // the address book's address
    QString calendrier; // the calendar's, when events were published
    int evenementsEcrits = 0;
    // The persons it would remove from the register (TropDeSuppressions).
    int suppressions = 0;
    QString copieDatee;
    int requetes = 0;
    // A certificate refused that the user may choose to trust (ReponseHttp::empreinte).
    QString empreinteRefusee;
    bool fait() const { return etat == Etat::Fait; }
};

// "\nLa liste d'avant est gardée dans <file>." when the synchronisation kept
// a dated copy of the person file, empty otherwise: the end of every report
// of a result (window, automatic synchronisation, command line).
QString LigneCopieDatee(const ResultatSynchro& resultat);

// The name of the collections the program creates.
QString NomCollection();

// The address book and the calendar the user chose among the server's
// (their addresses); empty: the one used last time, else the one named like
// the program, else (address books) the first, else one created.
struct CollectionsChoisies
{
    QString carnet;
    QString calendrier;
};

ResultatSynchro SynchroniseCarnet(Transport& transport, const CompteSynchro& compte,
                                  RegistreSynchronise& registre,
                                  const std::function<QString()>& nouvelUid = {},
                                  const CollectionsChoisies& choix = {});

// The server's address books and calendars, for the user to choose.
struct Collection
{
    QString url;
    QString nom;
};
struct CollectionsServeur
{
    std::vector<Collection> carnets;
    std::vector<Collection> calendriers;
    QString erreur; // for the user; empty when listed
    QString empreinteRefusee = {};
};
CollectionsServeur ListeCollections(Transport& transport, const CompteSynchro& compte);

} // namespace cyc
