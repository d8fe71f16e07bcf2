// The checks a new person passes before entering the master list, the same
// for the add dialog and for an import: a first name, a storable name, a valid
// birth date not before 1800, and no entry equal to it already.
#pragma once

#include <QString>

namespace cyc {

class ListePersonnes;

// The add dialog's first-name field takes at most this many characters.
inline constexpr qsizetype LongueurMaxPrenom = 30;

struct VerdictPersonne
{
    enum class Motif {
        Acceptee,
        PrenomVide,         // nothing left once the blanks are removed
        PrenomTropLong,     // longer than the field takes
        PrenomNonStockable, // a character the person file cannot hold
        DateErronee,        // not a date, or before 1800
        ExisteDeja          // an equal entry (letter case aside) is in the list
    };
    Motif motif = Motif::Acceptee;
    QString entree;     // the entry to store (set once the name and date pass)
    int existante = -1; // ExisteDeja: the index of the equal entry

    bool acceptee() const { return motif == Motif::Acceptee; }
};

// The checks in the dialogs' order; the first that fails decides.
// longueurMax: what the first-name field takes (a name read from a
// hand-edited file may be longer, and the modify dialog lets it be).
VerdictPersonne VerifiePersonne(const ListePersonnes& liste, const QString& prenom, const QString& dateTexte,
                                qsizetype longueurMax = LongueurMaxPrenom);

// The reason, in a sentence for the user (the dialogs' own messages where
// they have one); empty for an accepted person.
QString TexteMotif(VerdictPersonne::Motif motif);

} // namespace cyc
