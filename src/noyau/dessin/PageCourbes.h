// The printed monthly chart, on one landscape page: the boxed title, the
// framed plotting area with its legend, the day axis with ticks and day
// numbers, the three curves and the footer. Everything is laid out from the
// printer's page, never from the main window's size.
#pragma once

#include "noyau/calculs/CalculCourant.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Impression.h"

namespace cyc {

struct GeometrieCourbes
{
    int x0 = 0;      // day 1 on the axis
    int x1 = 0;      // right end of the axis
    int etendue = 0; // length of the axis
    int pas = 0;     // pixels from one day to the next
    int xc = 0;      // centre of the title
    int yT = 0;
    int yc = 0;   // the axis, zero line of the curves
    int m = 0;    // margin unit
    double A = 0; // amplitude of the curves
    int L = 0;    // the middle legend is centred on 3 L
};

// Taken before the job begins, in the base font the frame has set: the margin
// unit is half the height of "M" in that font.
GeometrieCourbes MesureCourbes(Canvas& canvas, int largeur, int hauteur);

// Draws the whole page, footer included, in the base font and pen the frame
// has set; sizes go through ChangeTaille with its fallback on sauve.
void PageCourbes(Canvas& canvas, const GeometrieCourbes& geometrie, const TCalculCourant& calcul,
                 const EtatImprimante& sauve, const AccepteurPolice& accepte = PoliceAcceptee);

} // namespace cyc
