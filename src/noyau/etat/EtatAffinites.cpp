/*
 * Holds the affinity results and the two list choices, and carries them to and from the settings.
 * One table, R::resultats, drives defaults, reading and writing, so the three can't disagree on a
 * key. Reading ends in the same setters the window uses, so their signals fire then too.
 */
#include "EtatAffinites.h"

#include "noyau/personnes/Personnes.h"

namespace cyc {

using R = EtatAffinites::Reglages;

const QString EtatAffinites::Section = R::section.nom();
const QString EtatAffinites::ValeurVide = R::valeurVide.toString();
const QString EtatAffinites::NomVide = R::nomVide.toString();

TextesAffinites EtatAffinites::textesVides()
{
    TextesAffinites textes;
    for (const auto& r : R::resultats)
        textes.*r.champ = r.reglage.valeurParDefaut();
    return textes;
}

bool EtatAffinites::aDesResultats() const
{
    return !SupprimeBlancs(textes_.prenom1).isEmpty();
}

void EtatAffinites::lit(const IniFile& ini, qsizetype nombre)
{
    TextesAffinites lus = textes_;
    for (const auto& r : R::resultats)
        lus.*r.champ = R::section.lit(ini, r.reglage, textes_.*r.champ);
    fixeTextes(lus);
    // With nombre = 3, indexes 0 to 2 pass while 3 or -5 becomes -1; an empty list clears both
    // choices.
    const auto borne = [nombre](int i) { return i >= 0 && i < nombre ? i : -1; };
    fixeChoix(borne(R::section.lit(ini, R::choix1)), borne(R::section.lit(ini, R::choix2)));
}

void EtatAffinites::ecrit(IniFile& ini) const
{
    for (const auto& r : R::resultats)
        R::section.ecrit(ini, r.reglage, textes_.*r.champ);
    R::section.ecrit(ini, R::choix1, choix1_);
    R::section.ecrit(ini, R::choix2, choix2_);
}

void EtatAffinites::fixeTextes(const TextesAffinites& textes)
{
    // Signals even when the texts are identical, unlike fixeChoix.
    textes_ = textes;
    emit textesChanges();
}

void EtatAffinites::fixeChoix(int premier, int second)
{
    if (premier == choix1_ && second == choix2_)
        return;
    choix1_ = premier;
    choix2_ = second;
    emit choixChanges();
}

} // namespace cyc
