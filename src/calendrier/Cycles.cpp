/*
 * Turns a day count into a state for each cycle, then turns the three states into a form index
 * from 1 to 10. IndiceFormeDuJour chains the steps: EtatDuCycle reduces the day by the length from
 * Periode, and IndiceForme looks up the sum of the state codes. TexteEtat stands apart and gives
 * the sentence for one cycle and state. Nothing is stored between calls.
 */
#include "Cycles.h"

namespace cyc {

int32_t Periode(Cycle cycle)
{
    switch (cycle) {
    case Cycle::Physique:
        return PeriodePhysique;
    case Cycle::Emotionnel:
        return PeriodeEmotionnelle;
    case Cycle::Intellectuel:
        return PeriodeIntellectuelle;
    }
    // Reached only with a value outside the enumeration; a non-zero length keeps the remainder in
    // EtatDuCycle defined.
    return PeriodePhysique;
}

EtatCourbe EtatDuCycle(Cycle cycle, int64_t n)
{
    const int64_t p = Periode(cycle);
    // The remainder takes the sign of n, so a negative day is shifted back into 0..p-1: n = -1
    // with p = 23 gives -1, then 22, a low day.
    int64_t r = n % p;
    if (r < 0)
        r += p;
    // Critical: the first day of the period and its middle (one day for the
    // even period, the two days around P/2 for the odd ones).
    if (r == 0)
        return EtatCourbe::Critique;
    if (p % 2 == 0) {
        if (r == p / 2)
            return EtatCourbe::Critique;
        return r < p / 2 ? EtatCourbe::Haute : EtatCourbe::Basse;
    }
    // With P = 23 the critical days are 0, 11 and 12, so 1 to 10 are high and 13 to 22 low.
    if (r == p / 2 || r == p / 2 + 1)
        return EtatCourbe::Critique;
    return r < p / 2 ? EtatCourbe::Haute : EtatCourbe::Basse;
}

int32_t IndiceForme(EtatCourbe physique, EtatCourbe emotionnel, EtatCourbe intellectuel)
{
    // The order of the cycles does not matter: one critical, one low and one high curve give 1 + 6
    // + 8 = 15, index 5, whichever is which. Changing a state code means redoing the cases below.
    const int32_t somme = static_cast<int32_t>(physique) + static_cast<int32_t>(emotionnel) +
                          static_cast<int32_t>(intellectuel);
    switch (somme) {
    case 3:
        return 1;
    case 8:
        return 2;
    case 10:
        return 3;
    case 13:
        return 4;
    case 15:
        return 5;
    case 17:
        return 6;
    case 18:
        return 7;
    case 20:
        return 8;
    case 22:
        return 9;
    case 24:
        return 10;
    default:
        return 1; // unreachable: every choice of three codes is in the table
    }
}

int32_t IndiceFormeDuJour(int64_t n)
{
    return IndiceForme(EtatDuCycle(Cycle::Physique, n), EtatDuCycle(Cycle::Emotionnel, n),
                       EtatDuCycle(Cycle::Intellectuel, n));
}

// The texts are marked for the translation tools: the windows show them in
// the language in use (context "cyc::Cycles"); this library stays free of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(contexte, texte) texte
#endif

std::string_view TexteEtat(Cycle cycle, EtatCourbe etat)
{
    switch (cycle) {
    case Cycle::Physique:
        switch (etat) {
        case EtatCourbe::Critique:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe physique : jour critique.");
        case EtatCourbe::Haute:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe physique : position haute.");
        case EtatCourbe::Basse:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe physique : position basse.");
        }
        break;
    case Cycle::Emotionnel:
        switch (etat) {
        case EtatCourbe::Critique:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe émotionnelle : jour critique.");
        case EtatCourbe::Haute:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe émotionnelle : position haute.");
        case EtatCourbe::Basse:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe émotionnelle : position basse.");
        }
        break;
    case Cycle::Intellectuel:
        switch (etat) {
        case EtatCourbe::Critique:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe intellectuelle : jour critique.");
        case EtatCourbe::Haute:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe intellectuelle : position haute.");
        case EtatCourbe::Basse:
            return QT_TRANSLATE_NOOP("cyc::Cycles", "Courbe intellectuelle : position basse.");
        }
        break;
    }
    // Empty for a value outside the enumerations; the views returned above point to string
    // literals, valid for the whole run.
    return {};
}

} // namespace cyc
