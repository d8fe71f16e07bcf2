// A person as the reader sees it. The register stores each person as a French
// entry ("Julie né(e) le 15/07/1985") whatever the language; on screen, in
// printouts and pictures the person is shown in the words and date form of
// the language in use ("Julie, geboren am 15.07.1985"). French shows the entry
// itself, byte for byte. Nothing that finds, sorts or stores a person reads
// these texts: they are for the eye only.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

#include "calendrier/Quantiem.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

// A birth date in the language's numeric form, always with four digits for
// the year ("15.07.1985" in German, "15/07/1985" in French).
QString DateNaissanceAffichee(const Date& naissance);

// The first name and the birth date, in the language's words.
QString PersonneAffichee(const QString& prenom, const Date& naissance);

// An entry that is not "<first name> né(e) le <date>" with a real date (a
// damaged line) is shown as it is.
QString PersonneAffichee(const Personne& personne);

// Each person shown, in the same order.
QStringList PersonnesAffichees(std::span<const Personne> personnes);

} // namespace cyc
