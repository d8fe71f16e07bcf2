// The cycle model: the state of each of the three cycles on the n-th day of a
// life, and the form index that the sum of the three state codes gives.
#pragma once

#include <cstdint>
#include <string_view>

namespace cyc {

// The codes are chosen so that their sum tells the combination apart.
enum class EtatCourbe : int32_t { Critique = 1, Basse = 6, Haute = 8 };

enum class Cycle { Physique, Emotionnel, Intellectuel };

inline constexpr int32_t PeriodePhysique = 23;
inline constexpr int32_t PeriodeEmotionnelle = 28;
inline constexpr int32_t PeriodeIntellectuelle = 33;

int32_t Periode(Cycle cycle);

// State of a cycle on day n (n >= 0 counted from the birth date).
EtatCourbe EtatDuCycle(Cycle cycle, int64_t n);

// Form index 1..10 from the three states (physical, emotional, intellectual).
int32_t IndiceForme(EtatCourbe physique, EtatCourbe emotionnel, EtatCourbe intellectuel);
int32_t IndiceFormeDuJour(int64_t n);

// The UTF-8 text of a state, as the day information window shows it.
std::string_view TexteEtat(Cycle cycle, EtatCourbe etat);

} // namespace cyc
