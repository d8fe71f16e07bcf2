// The year diagram, drawn from the scoring of a year (noyau/calculs/Annee.h).
//
// The diagram is a clock face: month m stands where the hour hand stands at m
// o'clock, its letter on the ring between two circles and a wedge from the
// centre whose length is the month's level. The window and the printed page
// draw the same figure with different measures (GeometrieAnnee).
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>

#include "noyau/calculs/Annee.h"
#include "noyau/dessin/Canvas.h"

namespace cyc {

using LettresAnnee = std::array<QString, NombreMois>;
// "J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D".
const LettresAnnee& LettresMois();

// R(x): the nearest integer, halves to the even neighbour.
int ArrondiPair(double x);

// The point of the diagram at step j (a sixtieth of a turn each, clockwise
// from straight up) and radius rayon around (cx, cy).
QPoint PointCadran(int cx, int cy, int j, int rayon);

// Where a diagram goes on its surface.
struct GeometrieAnnee
{
    // Corners of the outer circle; (x2, y2) lies just outside it. The inner
    // circle is the same square shrunk by the ring's width on every side.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int anneau = 0;
    // Centre of the letters and wedges.
    int cx = 0;
    int cy = 0;
    int rayonLettres = 0;   // the letters are centred on this radius
    int rayonInterieur = 0; // the top level reaches this radius
};

// In a window's client area of largeur x hauteur: the diameter is the height,
// centred across, the ring 30 pixels wide.
GeometrieAnnee GeometrieFenetre(int largeur, int hauteur);
// On a portrait page of largeur x hauteur printer pixels: the circles fill the
// width less a ninth on each side and stand in the square centred on the page.
GeometrieAnnee GeometriePage(int largeur, int hauteur);

// The two circles, outlined with the current pen, filled with the current brush.
void DessineCercles(Canvas& canvas, const GeometrieAnnee& geometrie);

// The twelve letters (font colour magenta, the current font, on fondLettres)
// and the twelve wedges (brush dark gold, outlined with the current pen).
// Nothing is drawn for a scale below 1, which no scoring gives.
void DessineMois(Canvas& canvas, const GeometrieAnnee& geometrie, const ResultatAnnee& resultat,
                 const LettresAnnee& lettres, const QColor& fondLettres);

// The whole diagram of the window on a client area of largeur x hauteur: the
// background in fond (the system's button-face colour), the circles, letters
// and wedges. The letters use the canvas's font face and size, in bold.
void DessineAnnee(Canvas& canvas, int largeur, int hauteur, const ResultatAnnee& resultat, const QColor& fond,
                  const LettresAnnee& lettres = LettresMois());

// The smallest client height at which the window's twelve letters stand
// apart on the ring, with the canvas's font in bold as the window draws them.
// The diagram is as wide as this height: a narrower window cuts the letters
// of three and nine o'clock.
int CoteMinimalAnnee(Canvas& canvas, const LettresAnnee& lettres = LettresMois());
// The same, with the letters measured by mesure (in bold): the window
// measures before it has drawn anything.
int CoteMinimalAnnee(const MesureTexte& mesure, const LettresAnnee& lettres = LettresMois());

// Colours of the diagram, the same on screen and on paper.
inline const QColor OrFonce{184, 134, 11};
inline const QColor OrPale{238, 232, 170};
inline const QColor CouleurLettres{199, 21, 133};

} // namespace cyc
