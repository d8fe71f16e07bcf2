// One synchronisation of the register with the account's address book and
// calendar: the address book found (EchangesDav.h), the changes since the
// last time listed, the cards read that the decision needs, the decision
// (noyau/personnes/Synchronisation.h), the server's cards written or deleted
// on the ETags last seen (a card changed meanwhile by another client is read
// and decided again), then the register's changes and the state file, then
// the followed persons' critical days published.
//
// It runs as asynchronous steps on the main thread: the windows go on
// answering, and the user may change the register meanwhile. Each change it
// makes to the register is checked against the register as it is then (a
// person the user removed or modified meanwhile is left to the next
// synchronisation) and goes through the register's one path, marked as the
// server's. On a failure the state file keeps what the server was told, so
// that the next synchronisation completes the rest.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

#include "noyau/calculs/Rappels.h"
#include "noyau/personnes/RegistrePersonnes.h"
#include "synchro/EchangesDav.h"
#include "synchro/SessionWebDav.h"

namespace cyc {

struct RegistreSynchronise
{
    RegistrePersonnes& registre;
    // The calendar: the persons followed and the reminders' alarm. Nothing
    // is asked of the server's calendars while none is followed and none
    // was published.
    std::vector<PersonneDatee> suivies;
    int joursAvant = 1;
    QTime heure = QTime(8, 0);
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
    // Their names, when this run looked for them on the server (the dialog
    // shows a collection taken by default by its name).
    QString nomCarnet;
    QString nomCalendrier;
    int evenementsEcrits = 0;
    // The persons it would remove from the register (TropDeSuppressions).
    int suppressions = 0;
    QString copieDatee;
    int requetes = 0;
    // A certificate refused that the user may choose to trust (ReponseHttp::empreinte).
    QString empreinteRefusee;
    // What was done, for the report (RapportSynchro.h): the register's
    // entries added, modified (before, after) and removed here, the cards
    // written on the server (their entries), the events published and removed.
    QStringList ajouteesIci;
    std::vector<std::pair<QString, QString>> modifieesIci;
    QStringList retireesIci;
    // Removed here because another device excluded them; excluded from every
    // device here (the card kept, marked); brought back on every device.
    QStringList excluesIci;
    QStringList cartesExclues;
    QStringList cartesRetablies;
    QStringList cartesCreees;
    QStringList cartesModifiees;
    QStringList cartesSupprimees;
    int evenementsPublies = 0;
    int evenementsRetires = 0;
    bool fait() const { return etat == Etat::Fait; }
};

// Where a synchronisation stands, for the window: its step and, while it
// reads or writes, how many of how many.
struct Avancement
{
    enum class Etape { Carnet, LectureCartes, EcritureCartes, Calendrier, Publication };
    Etape etape = Etape::Carnet;
    int fait = 0;
    int total = 0;
};
// "Publication du calendrier : 120 / 1047", in the language in use.
QString TexteAvancement(const Avancement& avancement);

// "\nLa liste d'avant est gardée dans <file>." when the synchronisation kept
// a dated copy of the person file, empty otherwise: the end of every report
// of a result (window, automatic synchronisation, command line).
QString LigneCopieDatee(const ResultatSynchro& resultat);

// The address book and the calendar the user chose among the server's
// (their addresses); empty: the one used last time, else the one named like
// the program, else (address books) the first, else one created.
struct CollectionsChoisies
{
    QString carnet;
    QString calendrier;
    // Looked up on the server even when the state knows them, so that their
    // names are learned (an account from before names were kept).
    bool chercheNomCarnet = false;
    bool chercheNomCalendrier = false;
};

// The server's address books and calendars, for the user to choose.
struct CollectionsServeur
{
    std::vector<Collection> carnets;
    std::vector<Collection> calendriers;
    QString erreur; // for the user; empty when listed
    QString empreinteRefusee = {};
};

// One synchronisation (or one search of the collections) with an account.
// It must outlive the steps it started; annule() stops them at their next
// request or at once in the one under way.
class Synchroniseur
{
public:
    Synchroniseur(Transport& transport, CompteSynchro compte);

    // nouvelUid: a fresh UID for each new card (a random one when empty).
    // The arguments are named objects, never temporaries (Tache.h).
    Tache<ResultatSynchro> synchronise(RegistreSynchronise registre, CollectionsChoisies choix,
                                       std::function<QString()> nouvelUid);
    Tache<CollectionsServeur> collections();
    void annule() { session_.annule(); }
    // Told each step and each write as the run goes (on the main thread).
    void suitAvancement(std::function<void(const Avancement&)> suivi) { suivi_ = std::move(suivi); }

private:
    CompteSynchro compte_;
    SessionWebDav session_;
    std::function<void(const Avancement&)> suivi_;
};

} // namespace cyc
