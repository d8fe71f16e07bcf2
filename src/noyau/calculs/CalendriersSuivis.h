// The calendars kept current for the followed persons: one iCalendar file per
// person in a folder beside the person file, which the user's calendar
// program subscribes to once and re-reads. Each holds the critical days of
// the current month and the next twelve (the export's events, same UIDs),
// each with an alarm at the reminders' time and days ahead. One call brings
// the folder to a choice: it writes the files whose content changed and
// removes those it made for persons no longer followed, and only those: the
// names it made are kept in a small list in the folder, never guessed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

#include "calendrier/Quantiem.h"
#include "noyau/calculs/Rappels.h"

namespace cyc {

// Months in each file: the current one and the next twelve.
inline constexpr int MoisCalendrierSuivi = 13;

// "calendriers", in the folder of the person file.
QString DossierCalendriersSuivis(const QString& cheminPersonnes);

// The file names of the persons, in their order: "<first name> aaaa-mm-jj.ics",
// the first name made safe as every file name made from a name, cut so the
// date always stays; a name another person took already (the same first name
// and date, or two names made safe alike) gets " (2)", " (3)"...
QStringList NomsCalendriersSuivis(const std::vector<PersonneDatee>& personnes);

struct DemandeCalendriersSuivis
{
    // The followed entries, as the person file holds them; those no longer
    // in the register, or without a birth date, have no file.
    QStringList suivies;
    QList<Personne> registre;
    // False: no file is kept, those made before are removed.
    bool tenus = false;
    int joursAvant = 1;
    QTime heure;
    Date aujourdhui;
    // The DTSTAMP of the events written.
    QDateTime horodatage;
};

struct BilanCalendriers
{
    // File names written and removed by this call.
    QStringList ecrits;
    QStringList supprimes;
    // The first failure, in a sentence for the user; the other files were
    // brought up to date all the same.
    QString erreur;
    bool reussi() const { return erreur.isEmpty(); }
};

// Brings the folder up to date. A file whose events and alarms are already
// those asked for is left alone (only its DTSTAMP would change), so that
// calendar programs that watch the file do not reload it for nothing.
BilanCalendriers MetAJourCalendriersSuivis(const QString& dossier, const DemandeCalendriersSuivis& demande);

} // namespace cyc
