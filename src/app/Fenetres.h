// What the windows share: placing a window by its outer frame, and the common
// handling of the settings file in their LitParametres / EcritParametres.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace cyc {
class IniFile;
}

namespace cyc {

// Outer frame position and size, as the settings file stores them.
QPoint PositionFenetre(const QWidget* fenetre);
QSize TailleFenetre(const QWidget* fenetre);
void PlaceFenetre(QWidget* fenetre, int gauche, int haut);
void DimensionneFenetre(QWidget* fenetre, int largeur, int hauteur);
// The frame of a window is known only once it is on screen: bring its outer
// size back to the one asked for, so a stored size does not grow from run to
// run by the frame.
void RetablitTailleExterieure(QWidget* fenetre, QSize tailleExterieure);
// Centres on the screen; halves truncate toward zero.
void CentreFenetre(QWidget* fenetre);

// Window flags of the small fixed dialogs: title bar without buttons.
void BordureOutil(QWidget* fenetre, bool avecFermeture = false);

// "Gauche" and "Haut" of a section, the window's current place as default.
void LitPosition(const IniFile& ini, const QString& section, QWidget* fenetre);
// "Largeur" and "Hauteur" (the current size as default), then "Gauche" and
// "Haut" whose defaults centre the window with the size just read.
void LitTailleEtPosition(const IniFile& ini, const QString& section, QWidget* fenetre);
void EcritPosition(IniFile& ini, const QString& section, const QWidget* fenetre);

} // namespace cyc
