// The size of the screen the windows are placed on, and the room a window
// has on the screen it opens on; tests fix them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/commun/Substituable.h"

namespace cyc::Ecran {

extern Substituable<QSize()> Taille;

// The available area (without the desktop's panels), in the screen's own
// logical pixels, of the screen that holds the point, or of the main screen
// when none does.
extern Substituable<QRect(QPoint)> Disponible;

} // namespace cyc::Ecran
