/*
 * Converts between abscissas and days on the chart, and frames one day. Each function recomputes
 * the same whole-pixel step from the client width, as TraceCourbes does, so a change to that
 * formula must be made everywhere at once.
 */
#include "BandesJours.h"

#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

namespace cyc {

JourClique JourSousClic(int X, int margeGauche, int largeurClient, int32_t dernier_jour)
{
    JourClique jour;
    // Tested before dividing: integer division rounds towards zero, so a click just left of the
    // margin would otherwise give day 0.
    if (X < margeGauche)
        return jour;
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    jour.PasJour = PasJour;
    // A drawing narrower than 31 pixels has no day strips.
    if (PasJour <= 0)
        return jour;
    // With 31 strips, a margin of 40 and a width of 660, the step is 20: X = 85 gives 45 / 20 = 2,
    // the third day.
    const int k = (X - margeGauche) / PasJour;
    if (k + 1 > dernier_jour)
        return jour;
    jour.k = k;
    return jour;
}

std::optional<int> MilieuDuJour(int32_t k, int margeGauche, int largeurClient)
{
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    if (PasJour <= 0 || k < 0 || k >= JoursLargeur)
        return std::nullopt;
    return margeGauche + static_cast<int>(k) * PasJour + PasJour / 2;
}

void TraceMarqueJour(Canvas& canvas, int32_t k, int margeGauche, int largeurClient, int hauteurClient)
{
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    if (PasJour <= 0 || k < 0 || k >= JoursLargeur)
        return;
    const Stylo avant = canvas.Pen;
    canvas.Pen = Stylo{QColor(128, 128, 128), 1};
    const int gauche = margeGauche + static_cast<int>(k) * PasJour;
    // One pixel short of the next day's tick, which belongs to the next strip.
    const int droite = gauche + PasJour - 1;
    const int bas = hauteurClient - 1;
    canvas.MoveTo(gauche, 0);
    canvas.LineTo(droite, 0);
    canvas.LineTo(droite, bas);
    canvas.LineTo(gauche, bas);
    canvas.LineTo(gauche, 0);
    canvas.Pen = avant;
}

} // namespace cyc
