// A person of the register as a value. The register keeps each person as one
// entry "<first name> né(e) le dd/mm/yyyy"; everything that needs the first
// name or the birth date reads them here, from the entry, in one way. The
// entry itself is kept exactly as the file holds it: a damaged line is still
// shown, found and written back unchanged.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "calendar/Quantiem.h"

namespace cyc {

struct Personne
{
    QString prenom;    // blanks removed at both ends; empty for a short entry
    QString dateTexte; // the last 10 characters (the whole entry when shorter)
    // The birth date when dateTexte is a real date; each caller says in its
    // own words (or not at all) that it is not.
    std::optional<Date> naissance;
    QString entree; // the entry as stored, character for character

    static Personne depuisEntree(const QString& entree);
};

// A person whose birth date is valid: what the computations take (critical
// days, reminders, kept calendars, the command line's answers).
struct PersonneDatee
{
    QString prenom;
    Date naissance;
    QString entree = {};

    // The person, when its birth date is valid.
    static std::optional<PersonneDatee> depuis(const Personne& personne);
};

// True when a period whose first day is premierJour starts before the birth
// date: no cycle has begun, so nothing is computed for it.
bool CommenceAvantNaissance(const Date& premierJour, const Date& naissance);

// A person named by what the user typed: the whole entry (compared as the list
// sorts, letter case aside), or else the first name alone (letter case aside).
struct PersonneCherchee
{
    enum class Etat { Trouvee, Inconnue, Plusieurs };
    Etat etat = Etat::Inconnue;
    // The one found; with several of that first name, the first of them in the
    // list's order, to show as an example of a whole entry.
    QString entree;
};
// One pass over the entries in any order: the answer is the one the sorted
// list would give, without sorting it.
PersonneCherchee CherchePersonne(const QStringList& entrees, const QString& nom);

} // namespace cyc
