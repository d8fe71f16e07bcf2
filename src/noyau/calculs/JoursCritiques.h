// The critical days of a person over a run of months, and the iCalendar file
// that puts them into the user's own calendar: one all-day event per day on
// which at least one cycle is critical. The days come from the cycle model, so
// they are the days the chart and the day information window call critical.
// Each event's UID depends only on the person and the day: exporting again
// updates a calendar instead of doubling it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendrier/Cycles.h"
#include "calendrier/Quantiem.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

inline constexpr int32_t MoisExportMin = 1;
inline constexpr int32_t MoisExportMax = 120;
inline constexpr int32_t MoisExportParDefaut = 12;

struct JourCritique
{
    Date date;
    int64_t n = 0; // days since the birth date
    // Physical, emotional, intellectual.
    std::array<EtatCourbe, 3> etats{};
    int32_t indice = 0;

    bool critique(Cycle cycle) const { return etats[static_cast<size_t>(cycle)] == EtatCourbe::Critique; }
};

// The days of nombreMois months from the first day of (annee, mois), in
// order, on which at least one cycle is critical. Days before the birth date
// are not counted.
std::vector<JourCritique> JoursCritiques(const Date& naissance, int32_t annee, int32_t mois,
                                         int32_t nombreMois);

// The critical cycles of the day in words, in the language in use:
// "physique et intellectuel".
QString CyclesCritiques(const JourCritique& jour);
// "Jour critique physique et intellectuel : Paul" (the event's title, in the
// language in use; its UID never changes with the language).
QString ResumeJourCritique(const JourCritique& jour, const QString& prenom);
// The form index and the three states, one per line, as the day information
// window words them.
QString DescriptionJourCritique(const JourCritique& jour);
// Depends only on the person (first name and birth date) and the day.
QString UidJourCritique(const QString& prenom, const Date& naissance, const Date& jour);

// A reminder the user's calendar program gives before each critical day: at
// heure, joursAvant days before it (0: on the day).
struct AlarmeJoursCritiques
{
    int joursAvant = 0;
    QTime heure;
};

struct DemandeJoursCritiques
{
    QString prenom;
    Date naissance;
    int32_t annee = 0;
    int32_t mois = 1;
    int32_t nombreMois = MoisExportParDefaut;
    // None in an export: an alarm the user did not ask for would ring in
    // every calendar the file is imported into.
    std::optional<AlarmeJoursCritiques> alarme = std::nullopt;
};

// The alarm's offset from the start of the day (its local midnight), in
// seconds: negative when it rings on a day before.
int DecalageAlarme(const AlarmeJoursCritiques& alarme);

// Why a request cannot be exported, in a sentence for the user; nothing when
// it can.
std::optional<QString> RefusJoursCritiques(const DemandeJoursCritiques& demande);

// The VCALENDAR text (RFC 5545, written by libical) of the request's critical
// days; horodatage is the DTSTAMP of every event. Empty, with the reason,
// when libical cannot be opened.
QByteArray CalendrierJoursCritiques(const DemandeJoursCritiques& demande, const QDateTime& horodatage,
                                    QString* raison = nullptr);

// Checks, builds and writes the file whole or not at all. False with the
// reason in a sentence for the user.
bool ExporteJoursCritiques(const DemandeJoursCritiques& demande, const QString& chemin,
                           const QDateTime& horodatage, QString* raison);

// "Jours critiques Paul.ics", in the language in use.
QString NomFichierJoursCritiques(const QString& prenom);

} // namespace cyc
