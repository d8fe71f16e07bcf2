// Pictures of the views: the chart, the year diagram and the affinity page
// saved as PNG, SVG (the text stays text) or PDF, chosen by the file's suffix.
// The picture is drawn by the same Canvas drawing as the screen or the page,
// on a surface of the drawing's own size and resolution, scaled to the size
// asked for and centred. Written whole or not at all.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "core/calculs/Annee.h"
#include "core/calculs/CalculCourant.h"
#include "core/dessin/Canvas.h"
#include "core/dessin/PageAffinites.h"

namespace cyc {

enum class FormatImage { Png, Svg, Pdf };

// By the suffix, letter case aside; nothing for another suffix.
std::optional<FormatImage> FormatParSuffixe(const QString& chemin);

struct DessinImage
{
    QSize surface;       // what the drawing draws on, in its own pixels
    int resolution = 96; // dots per inch its fonts are measured at
    QColor fond = Qt::white;
    std::function<void(Canvas&)> dessine;
};

// The screen resolution the windows' drawings are measured at.
inline constexpr int ResolutionEcran = 96;

// The picture's bytes; an empty array when it could not be drawn.
QByteArray OctetsImage(FormatImage format, QSize taille, const DessinImage& dessin);

// False with a sentence for the user in raison (bad suffix, nothing drawn,
// file not writable); an old file is then untouched.
bool EnregistreImage(const QString& chemin, QSize taille, const DessinImage& dessin, QString* raison);

// What the save dialogs offer.
QString FiltresImage();

// The three views as pictures, drawn by the screen's or the page's code.
// The chart on a client area of surface (tool bar width largeurBarre, left
// blank as on the screen), today's day in bold as on the screen.
DessinImage DessinCourbes(const TCalculCourant& calcul, QSize surface, int largeurBarre,
                          const Date& aujourdhui);
// The year diagram of a scoring on a client area of surface.
DessinImage DessinAnnee(const ResultatAnnee& resultat, QSize surface, const QColor& fond);
// The printed affinity page of the results (the captions are the page's
// own): a portrait A4 page at a printer's resolution.
DessinImage DessinAffinites(const TextesAffinites& resultats);

// The windows' default sizes, for a picture made without a window.
inline const QSize TailleCourbesParDefaut{632, 339};
inline const QSize TailleAnneeParDefaut{300, 300};
// The affinity window's width, the page's proportions.
inline const QSize TailleAffinitesParDefaut{495, 700};

} // namespace cyc
