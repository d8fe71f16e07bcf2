// Affinities of two persons: for each cycle, how close in phase the two
// persons' cycles are, in per cent, from the number of days between their
// births; then the average of the three and the three averages of two. The
// window's state (EtatAffinites) keeps them only as texts.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "calendrier/Quantiem.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

// Per cent, unrounded. Computed in extended precision (long double); the
// averages are taken over the unrounded values.
struct Affinites
{
    long double Physique = 0;
    long double Emotionnelle = 0;
    long double Intellectuelle = 0;
    long double Moyenne = 0;
    long double PhysiqueEmotionnelle = 0;
    long double PhysiqueIntellectuelle = 0;
    long double EmotionnelleIntellectuelle = 0;
};

// ecart: the days between the two births; its sign does not matter.
Affinites CalculeAffinites(int64_t ecart);
Affinites CalculeAffinites(const Date& naissance1, const Date& naissance2);

// Two decimals rounded half away from zero, the French decimal separator and
// " %": "42,86 %" (the settings keep it so, whatever the language in use).
QString TexteAffinite(long double valeur);

// The first name, " : " and the date text as the entry writes it: "Paul : 01/02/1980".
QString TexteNom(const Personne& personne);

// One field per result label of the window, named as the label (and as its
// key in the settings file).
struct TextesAffinites
{
    QString Phy;
    QString emo;
    QString intel;
    QString moy;
    QString prenom1;
    QString prenom2;
    QString phy_emo;
    QString Phy_intel;
    QString Emo_intel;
};

// The results as the window, its printout and its picture show them: with
// the decimal separator of the language in use.
TextesAffinites AffinitesAffichees(TextesAffinites textes);

// An entry whose last ten characters are not a date (a hand-edited person file).
struct DateIncorrecte
{
    int personne = 0; // 1: the entry of the first list, 2: of the second
    QString dateTexte;
    // The conversion's error, as the general error report shows it.
    QString message() const;
};

// Exactly one of the two is set.
struct ResultatAffinites
{
    std::optional<TextesAffinites> textes;
    std::optional<DateIncorrecte> erreur;
};

// The whole calculation from the two selected persons. The first person's date
// is checked first; when a date text fails nothing else is given, so the
// window can leave every label as it was.
ResultatAffinites CalculeTextesAffinites(const Personne& personne1, const Personne& personne2);

} // namespace cyc
