// The size of the screen the windows are placed on, the room a window has on
// the screen it opens on, and the frame the window system puts around a
// window; tests fix them.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "noyau/commun/Substituable.h"

namespace cyc::Ecran {

extern Substituable<QSize()> Taille;

// The available area (without the desktop's panels), in the screen's own
// logical pixels, of the screen that holds the point, or of the main screen
// when none does.
extern Substituable<QRect(QPoint)> Disponible;

// The frame (title bar and borders, in logical pixels) a window will get
// before the window system has framed it: the frame of a window already on
// screen, or none when no window shows one yet (the first showing then
// corrects the place with the real frame).
extern Substituable<QMargins()> CadreHabituel;

} // namespace cyc::Ecran
