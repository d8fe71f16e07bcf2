// What the three printouts share once the printer is ready: the printer state
// saved before a job and put back after it, the font changes that fall back on
// that saved state when the printer refuses a value, and the page footer.
// The frame around a job (orientation, cursor, disabled commands, beginning
// and ending the job) lives in the platform layer; everything here works on a
// Canvas alone, so the pages are tested with the recording canvas.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

#include "noyau/dessin/Canvas.h"

namespace cyc {

inline constexpr int TaillePied = 8;        // points, the footer of every page
inline constexpr int TailleGraduation = 10; // points, the chart's day numbers
inline constexpr int TailleBase = 12;       // points, the base font of a job
inline constexpr int LargeurStyloBase = 2;  // device pixels
// The chart and affinity pages hold their title and footer in this many
// characters.
inline constexpr qsizetype CapaciteTexteImprime = 255;

struct StylePolice
{
    bool gras = false;
    bool italique = false;
    bool souligne = false;

    friend bool operator==(const StylePolice&, const StylePolice&) = default;
};

// Pen, font and brush of the printer canvas as they were before a printout.
// The window cursor and the orientation are the platform frame's to keep.
struct EtatImprimante
{
    int largeurStylo = 1;
    QString nomPolice;
    int taillePolice = 8;
    StylePolice style;
    QColor couleurStylo;
    QColor couleurPolice;
    // Only the year overview keeps the brush; the other pages never change it.
    std::optional<QColor> couleurPinceau;
};

EtatImprimante SauveEtat(const Canvas& canvas, bool avecPinceau);
// Puts back every value SauveEtat kept, the brush only when it was kept.
void RestaureEtat(Canvas& canvas, const EtatImprimante& etat);

// Whether the printer takes a font. The platform's printer may know better
// (the fonts it really has); by default a font with a name and a positive
// size is taken, which is all a painter needs.
using AccepteurPolice = std::function<bool(const Police&)>;
bool PoliceAcceptee(const Police& police);

// Each sets one value of the canvas font; a value the printer refuses gives
// way, silently, to the one saved before the printout.
void ChangeTaille(Canvas& canvas, int taille, const EtatImprimante& sauve,
                  const AccepteurPolice& accepte = PoliceAcceptee);
void ChangeNom(Canvas& canvas, const QString& nom, const EtatImprimante& sauve,
               const AccepteurPolice& accepte = PoliceAcceptee);
void ChangeGras(Canvas& canvas, const EtatImprimante& sauve, const AccepteurPolice& accepte = PoliceAcceptee);
// Back to the style saved before the printout.
void RetablitStyle(Canvas& canvas, const EtatImprimante& sauve);

// The font the frame sets before the chart and affinity jobs: "Arial", 12
// points.
void PoliceDeBase(Canvas& canvas, const EtatImprimante& sauve,
                  const AccepteurPolice& accepte = PoliceAcceptee);

// "Cyclorelle - " and the credit text, fetched anew at every call.
QString PiedDePage();

// Where a page puts its footer, given the footer's width and height.
using PlacePied = std::function<QPoint(int largeur, int hauteur)>;

// Writes the footer at 8 points in the given colour where place() puts it,
// then sets 12 points again.
void DessinePiedDePage(Canvas& canvas, const QString& texte, const QColor& couleur, const PlacePied& place,
                       const EtatImprimante& sauve, const AccepteurPolice& accepte = PoliceAcceptee);

} // namespace cyc
