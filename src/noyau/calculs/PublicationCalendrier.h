// The followed persons' critical days published to a calendar of the user's
// server (CalDAV): from the first day of the current month, the month and the
// next 12; one all-day event per person and critical day, each a resource of
// its own with the calendar export's stable UID (a day published again
// replaces itself) and an alarm at the reminders' time, the reminders' number
// of days before. Only the events this program published are ever rewritten
// or deleted; those of past months are left as they are.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <vector>

#include "calendrier/Quantiem.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/fichiers/EtatSynchro.h"

namespace cyc {

// The months published, the current one included.
inline constexpr int MoisPublies = 13;

struct EvenementAPublier
{
    QString uid;
    Date jour;
    QByteArray ics;    // a VCALENDAR holding the one VEVENT
    QString empreinte; // of ics without its time stamp
};

// Empty, with the reason, when libical cannot be opened.
std::vector<EvenementAPublier> EvenementsAPublier(const std::vector<PersonneDatee>& suivies,
                                                  const Date& aujourdhui, int joursAvant, const QTime& heure,
                                                  const QDateTime& horodatage, QString* raison);

// An alarm's offset from the start of an all-day event: the time of the day,
// so many days before ("-PT16H" for 08:00 the day before).
QByteArray DeclencheurAlarme(int joursAvant, const QTime& heure);

struct ActionCalendrier
{
    enum class Genre { Cree, Modifie, Supprime, Oublie };
    Genre genre = Genre::Cree;
    QString href;
    QString etag; // If-Match
    QByteArray ics;
    EvenementPublie apres; // Cree, Modifie: the state afterwards
};

// listes: the calendar's resources (address and ETag).
struct RessourceListee
{
    QString href;
    QString etag;
};

std::vector<ActionCalendrier> PlanifieCalendrier(const std::vector<EvenementAPublier>& voulus,
                                                 const std::vector<EvenementPublie>& publies,
                                                 const std::vector<RessourceListee>& liste,
                                                 const QString& collection, const Date& aujourdhui);

// The event's address in the calendar: its UID reduced to letters, digits and "-".
QString HrefEvenement(const QString& collection, const QString& uid);

} // namespace cyc
