// What a reminder says: the critical days of the followed persons from today
// through a few days ahead, one line each, for a desktop notification. The
// days are the export's and the chart's (the same cycle model).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calendar/Quantiem.h"

namespace cyc {

// The notification's summary.
QString TitreRappel();

struct PersonneSuivie
{
    QString prenom;
    Date naissance;
};

struct LigneRappel
{
    Date date;
    QString prenom;
    QString cycles; // "physique et intellectuel"
};

// The critical days from aujourdhui to aujourdhui + jours included, by date,
// and for one date in the order of the persons.
std::vector<LigneRappel> LignesRappel(const std::vector<PersonneSuivie>& personnes, const Date& aujourdhui,
                                      int jours);

// "samedi 19/12 : Paul — physique et intellectuel".
QString TexteLigneRappel(const LigneRappel& ligne);

// The lines one under the other, with "&", "<" and ">" escaped: notification
// servers read the body as simple markup, and a first name is the user's text.
QString CorpsRappel(const std::vector<LigneRappel>& lignes);

// The day aujourdhui + jours (jours may be negative).
Date DecaleJours(const Date& jour, int jours);

} // namespace cyc
