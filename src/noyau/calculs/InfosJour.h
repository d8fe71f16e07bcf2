// The day information window's content. A left click on the chart picks the
// day whose strip holds the click (the strip runs from the day's tick up to,
// not including, the next one); the window then shows the person, the date,
// the days since birth, the state of each cycle and the form index of that
// day. The window only copies these texts into its labels.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "noyau/calculs/CalculCourant.h"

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

// One field per control of the window, and the two figures behind them.
struct TextesJour
{
    QString LblNom;
    QString LblDate;
    QString LblJour;
    QString LblPhy;
    QString LblEmo;
    QString LblIntel;
    QString PnlQuota; // the panel's caption
    int64_t n = 0;    // days from the birth date to the day
    int32_t indice = 0;
};

// The texts for day k + 1 of the calculated month. Nothing when that day does
// not exist in the month (k negative, or a month length taken from a
// hand-edited settings file that is longer than the real month).
std::optional<TextesJour> TextesDuJour(const TCalculCourant& calcul, int32_t k);

} // namespace cyc
