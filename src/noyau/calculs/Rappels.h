// What a reminder says: the critical days of the followed persons from today
// through a few days ahead, one line each, for a desktop notification. The
// days are the export's and the chart's (the same cycle model).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

#include "calendrier/Quantiem.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

// The notification's summary.
QString TitreRappel();

struct LigneRappel
{
    Date date;
    QString prenom;
    QString cycles; // "physique et intellectuel"
};

// The critical days from aujourdhui to aujourdhui + jours included, by date,
// and for one date in the order of the persons.
std::vector<LigneRappel> LignesRappel(const std::vector<PersonneDatee>& personnes, const Date& aujourdhui,
                                      int jours);

// "samedi 19/12 : Paul — physique et intellectuel", in the language in use.
QString TexteLigneRappel(const LigneRappel& ligne);

// The lines one under the other, with "&", "<" and ">" escaped: notification
// servers read the body as simple markup, and a first name is the user's text.
QString CorpsRappel(const std::vector<LigneRappel>& lignes);

// The persons of the register whose entries are in suivies (entries not in
// the register are left out) and that have a valid birth date, in the order
// of suivies.
std::vector<PersonneDatee> PersonnesSuivies(const QStringList& suivies, std::span<const Personne> registre);

// When the daily reminder is due: today at heure, unless today's was given
// already (dernier), then tomorrow at heure. A time already past today whose
// reminder was not given is due now (the machine slept over it, or the
// program started later).
QDateTime EcheanceRappel(const QDateTime& maintenant, const QTime& heure,
                         const std::optional<QDate>& dernier);

// The small file beside the settings that keeps the last day a reminder was
// given ("AAAA-MM-JJ"), so that a day has one reminder at most, whoever gave
// it (the window or the session's start).
std::optional<QDate> LitDernierRappel(const QString& chemin);
bool EcritDernierRappel(const QString& chemin, const QDate& jour);

// The day aujourdhui + jours (jours may be negative).
Date DecaleJours(const Date& jour, int jours);

} // namespace cyc
