// A person of the register as a value. The register keeps each person as one
// entry "<first name> né(e) le dd/mm/yyyy"; the entry is read here once, when
// the person is made, and everything that needs the first name or the birth
// date takes them from the value. The entry itself is kept exactly as the
// file holds it: a damaged line is still shown, found and written back
// unchanged.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

#include "calendrier/Quantiem.h"

namespace cyc {

// The fields are kept as places in the entry and a packed date rather than
// values of their own: a person is one string and 8 bytes, so that a register
// of 100,000 persons holds one string per person and moves little memory when
// one is inserted in the middle.
class Personne
{
public:
    Personne() = default;

    // Reads an entry: the one place that splits it. Counts from the end (the
    // separator is never searched for): the date is the last ten characters
    // (the whole entry when shorter), the first name what comes before the
    // separator, blanks removed at both ends, empty for a short entry.
    static Personne depuisEntree(QString entree);

    // The entry as stored, character for character.
    const QString& entree() const { return entree_; }
    QString prenom() const;
    QString dateTexte() const;
    // The birth date when dateTexte is a real date; each caller says in its
    // own words (or not at all) that it is not.
    std::optional<Date> naissance() const;

    // The same entry: two persons of the register are told apart by it alone.
    friend bool operator==(const Personne& a, const Personne& b) { return a.entree_ == b.entree_; }

private:
    QString entree_;
    // The birth date as (year << 9 | month << 5 | day), 0 when there is none
    // (a date read has a year from 1).
    uint32_t naissance_ = 0;
    // Where the first name lies in the entry. A damaged line too long for
    // these (tens of thousands of characters) has its first name found again
    // when asked for.
    uint16_t debutPrenom_ = 0;
    uint16_t longueurPrenom_ = 0;
    static constexpr uint16_t PrenomAChercher = 0xFFFF;
};

} // namespace cyc

// Its members move as bytes: the register's list inserts and removes in the
// middle of 100,000 persons by moving memory, as it does for strings.
Q_DECLARE_TYPEINFO(cyc::Personne, Q_RELOCATABLE_TYPE);

namespace cyc {

// Each entry read as a person, in the same order.
QList<Personne> PersonnesDepuisEntrees(const QStringList& entrees);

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
    Personne personne;
};
// One pass over the persons in any order: the answer is the one the sorted
// list would give, without sorting it.
PersonneCherchee CherchePersonne(std::span<const Personne> personnes, const QString& nom);

} // namespace cyc
