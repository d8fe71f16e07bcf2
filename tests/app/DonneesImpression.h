// What the printout tests print: Paul's chart of January 2006 and the affinity
// results of Paul and Julie (births 1000 days apart) as the window shows them.
#pragma once

#include "noyau/calculs/CalculCourant.h"
#include "noyau/etat/EtatAffinites.h"

namespace cyc::test {

inline TCalculCourant CalculDePaul()
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Paul");
    calcul.DateIndividu = Date{1980, 2, 1};
    calcul.DateCalcul = Date{2006, 1, 1};
    calcul.LeMois = QStringLiteral("de janvier 2006");
    calcul.dernier_jour = 31;
    return calcul;
}

// The results of the affinity window, set in its state as a calculation does.
inline void AfficheResultats(EtatAffinites& etat)
{
    etat.fixeTextes(TextesAffinites{
        QStringLiteral("4,35 %"), QStringLiteral("42,86 %"), QStringLiteral("39,39 %"),
        QStringLiteral("28,87 %"), QStringLiteral("Paul : 01/02/1980"), QStringLiteral("Julie : 29/10/1982"),
        QStringLiteral("23,60 %"), QStringLiteral("21,87 %"), QStringLiteral("41,13 %")});
}

} // namespace cyc::test
