// Pictures of the views: the chart, the year diagram and the affinity results
// saved as PNG, SVG (the text stays text) or PDF, chosen by the file's suffix.
// The picture is drawn by the same Canvas drawing as the screen or the page,
// on a surface of the drawing's own size and resolution, scaled to the size
// asked for and centred; a picture with a title carries it in a band above
// the drawing, as a printout carries its title. The size asked for is the
// whole picture's, band included: the drawing has the rest. Written whole or
// not at all.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "noyau/calculs/Annee.h"
#include "noyau/calculs/CalculCourant.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/PageAffinites.h"

namespace cyc {

enum class FormatImage { Png, Svg, Pdf };

// By the suffix, letter case aside; nothing for another suffix.
std::optional<FormatImage> FormatParSuffixe(const QString& chemin);

struct DessinImage
{
    QSize surface;       // the part of the drawing shown, in its own pixels
    QPoint origine;      // the drawing's point at that part's top-left corner
    int resolution = 96; // dots per inch its fonts are measured at
    QColor fond = Qt::white;
    std::function<void(Canvas&)> dessine;
    // Who and when: written in a band above the drawing; none when empty.
    QString titre;
};

// The screen resolution the windows' drawings are measured at.
inline constexpr int ResolutionEcran = 96;

// Where the drawing lies in a picture of taille: under the title band (scaled
// as the drawing is), the rest of the picture; the whole picture without a
// title, or when the title would leave the drawing no room.
QRect ZoneDessin(QSize taille, const DessinImage& dessin);

// The surface a drawing made at any size is given in a picture of taille
// with that title at that resolution: the picture less the title band, so
// the drawing is neither scaled nor moved.
QSize SurfaceSousTitre(QSize taille, const QString& titre, int resolution);

// The picture's bytes, taille pixels in all; an empty array when it could
// not be drawn. An SVG's width and height are the picture's size at screen
// resolution; a PDF page has that size and a margin of MargePdfMillimetres
// around it.
inline constexpr double MargePdfMillimetres = 10.0;
QByteArray OctetsImage(FormatImage format, QSize taille, const DessinImage& dessin);

// False with a sentence for the user in raison (bad suffix, nothing drawn,
// file not writable); an old file is then untouched.
bool EnregistreImage(const QString& chemin, QSize taille, const DessinImage& dessin, QString* raison);

// What the save dialogs offer.
QString FiltresImage();

// The three views as pictures, drawn by the screen's or the page's code.
// The chart for a picture of taille, drawn on the client area left under its
// title (tool bar width largeurBarre, left blank as on the screen), today's
// day in bold as on the screen; its title is the printout's (the person, the
// birth date and the month). resolution: the screen's the fonts are measured at.
DessinImage DessinCourbes(const TCalculCourant& calcul, QSize taille, int largeurBarre,
                          const Date& aujourdhui, int resolution = ResolutionEcran);
// The year diagram of a scoring for a picture of taille, on the client area
// left under its title; its title is the printout's (the person and the year).
DessinImage DessinAnnee(const ResultatAnnee& resultat, QSize taille, const QColor& fond,
                        int resolution = ResolutionEcran);
// The results block of the printed affinity page (its title, the boxes and
// the footer; the captions are the page's own), without the blank of the
// rest of the page, at a printer's resolution.
DessinImage DessinAffinites(const TextesAffinites& resultats);

// The default names of the pictures, without suffix: the view, the person
// and the period ("Biorythme Paul 2026-12", "Annorama Paul 2027").
QString NomImageCourbes(const TCalculCourant& calcul);
QString NomImageAnnee(const QString& prenom, int annee);

// The windows' default sizes, for a picture made without a window.
inline const QSize TailleCourbesParDefaut{632, 339};
inline const QSize TailleAnneeParDefaut{300, 300};
// The results block with its text at the screen's size.
extern const QSize TailleAffinitesParDefaut;

} // namespace cyc
