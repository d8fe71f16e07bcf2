// The chart's day strips: each day of the month owns the strip from its tick
// up to, not including, the next one. A left click picks the day whose strip
// holds it, the keyboard points at the middle of a strip, and a frame marks
// the strip the keyboard is on.
#pragma once

#include <cstdint>
#include <optional>

namespace cyc {

class Canvas;

struct JourClique
{
    // The chart's day step recomputed from the client width; set whenever the
    // click is not left of the margin, and then it replaces the shared value.
    std::optional<int> PasJour;
    // Day index counted from 0 (day k + 1 of the month); set only when the
    // click falls in the strip of a day of the month.
    std::optional<int32_t> k;
};

// X: abscissa of the click in client coordinates; margeGauche: the chart's
// left margin M, as MargeGauche gives it; largeurClient: W, tool bar included.
JourClique JourSousClic(int X, int margeGauche, int largeurClient, int32_t dernier_jour);

// The keyboard's way to a day: the abscissa in the middle of day k's strip,
// which JourSousClic maps back to k; nothing when the chart has no strips.
std::optional<int> MilieuDuJour(int32_t k, int margeGauche, int largeurClient);

// The keyboard's day marker: a grey frame around day k's strip, over the
// chart's whole height; the pen is left as it was.
void TraceMarqueJour(Canvas& canvas, int32_t k, int margeGauche, int largeurClient, int hauteurClient);

} // namespace cyc
