// What the printout tests print: Paul's chart of January 2006 and the affinity
// results of Paul and Julie (births 1000 days apart) as the window shows them.
#pragma once

#include <QLabel>
#include <QWidget>

#include <utility>

#include "core/CalculCourant.h"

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

// Sets the result labels of the affinity window, found by their names as the
// printout finds them.
inline void AfficheResultats(QWidget* fenetre)
{
    const std::pair<const char*, const char16_t*> resultats[] = {
        {"Phy", u"4,35 %"},
        {"emo", u"42,86 %"},
        {"intel", u"39,39 %"},
        {"moy", u"28,87 %"},
        {"prenom1", u"Paul : 01/02/1980"},
        {"prenom2", u"Julie : 29/10/1982"},
        {"phy_emo", u"23,60 %"},
        {"Phy_intel", u"21,87 %"},
        {"Emo_intel", u"41,13 %"},
    };
    for (const auto& [nom, texte] : resultats)
        if (auto* label = fenetre->findChild<QLabel*>(QString::fromLatin1(nom)))
            label->setText(QString::fromUtf16(texte));
}

} // namespace cyc::test
