// The monthly chart: legends, axis, day ticks and numbers, the three cycle
// curves. Drawn from scratch on every call onto any canvas.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "noyau/calculs/CalculCourant.h"
#include "noyau/dessin/Canvas.h"

namespace cyc {

struct EntreeCourbes
{
    const TCalculCourant& calcul;
    int largeur;      // W: client width, tool bar included
    int hauteur;      // H: client height
    int largeurBarre; // width of the tool bar along the left edge
    Date aujourdhui;
};

struct SortieCourbes
{
    int PasJour = 0;
    int SixiemeLargeur = 0;
    int MargeGauche = 0;
    std::optional<QString> titre; // set when a person is chosen
};

// The chart's width from the left margin holds this many days.
inline constexpr int JoursLargeur = 31;

// Left margin: tool bar width plus half the bold width of "1".
int MargeGauche(Canvas& canvas, int largeurBarre);
int MargeGauche(int largeurUnGras, int largeurBarre);

QString TitreCourbes(const TCalculCourant& calcul);
// The same in the language in use, as the chart, its printout and its picture
// show it (the settings keep the French one).
QString TitreCourbesAffiche(const TCalculCourant& calcul);

// The smallest client area (tool bar included) at which the chart drawn on
// this canvas still reads: the 31 day numbers apart, bold ones included; the
// three legends apart, clear of the tool bar and inside the width; the day
// numbers inside the height and the legends above the curves; and the whole
// tool bar (hauteurBarre) shown.
QSize TailleMinimaleCourbes(Canvas& canvas, int largeurBarre, int hauteurBarre);
// The same, with the texts measured by mesure: a window measures with its
// own font metrics, without a canvas to paint on.
QSize TailleMinimaleCourbes(const MesureTexte& mesure, int largeurBarre, int hauteurBarre);

// Fills sortie as it goes: whatever was reached stays when it stops early.
void TraceCourbes(Canvas& canvas, const EntreeCourbes& entree, SortieCourbes& sortie);

} // namespace cyc
