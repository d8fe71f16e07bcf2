// What the windows share: placing a window by its outer frame, and the common
// keys of the settings file that each window reads and writes (ecritParametres).
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace cyc {
class IniFile;
}

namespace cyc {

// Outer frame position and size, as the settings file stores them. Before
// the window system has framed the window, the size counts the frame windows
// get on this desktop (Ecran::CadreHabituel).
QPoint PositionFenetre(const QWidget* fenetre);
QSize TailleFenetre(const QWidget* fenetre);
// Places and sizes below are kept on the screen the window opens on (see
// GardeSurEcran): a place stored on another screen, or at another scale,
// never leaves a window out of reach.
void PlaceFenetre(QWidget* fenetre, int gauche, int haut);
// The largest outer width or height a window is given (the window system's
// coordinates are 16-bit).
inline constexpr int TailleMaxFenetre = 32767;
// Before the first show, the outer size is brought back to this one once the
// frame is known; sizes are kept within 1..TailleMaxFenetre.
void DimensionneFenetre(QWidget* fenetre, int largeur, int hauteur);
// Fits the outer frame into the available area of the screen that holds its
// top-left corner, in that screen's logical pixels: a larger size is cut to
// the area (a minimum size still wins), then the window is moved in as far as
// needed, its top-left corner first when it cannot fit whole.
void GardeSurEcran(QWidget* fenetre);
// Centres on the screen; halves truncate toward zero. Before the first show
// the frame is unknown: the window is centred again with it when it appears.
void CentreFenetre(QWidget* fenetre);

// Shows a non-modal window, or brings it to the front and activates it when it
// is open already, as the desktop's own "show" does.
void MontreDevant(QWidget* fenetre);

// Window flags of the small fixed dialogs: title bar without buttons.
void BordureOutil(QWidget* fenetre, bool avecFermeture = false);

// The keys of a window's place and size in its section of the settings file.
inline const QString CleGauche = QStringLiteral("Gauche");
inline const QString CleHaut = QStringLiteral("Haut");
inline const QString CleLargeur = QStringLiteral("Largeur");
inline const QString CleHauteur = QStringLiteral("Hauteur");

// "Gauche" and "Haut" of a section, the window's current place as default.
void LitPosition(const IniFile& ini, const QString& section, QWidget* fenetre);
// "Largeur" and "Hauteur" (the current size as default), then "Gauche" and
// "Haut" whose defaults centre the window with the size just read.
// tailleInterieure: without a stored size the window keeps its inner size as
// it stands (the frame comes around it).
void LitTailleEtPosition(const IniFile& ini, const QString& section, QWidget* fenetre,
                         bool tailleInterieure = false);
void EcritPosition(IniFile& ini, const QString& section, const QWidget* fenetre);
// "Gauche", "Haut", then "Largeur" and "Hauteur".
void EcritTailleEtPosition(IniFile& ini, const QString& section, const QWidget* fenetre);

} // namespace cyc
