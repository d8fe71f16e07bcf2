// The size of the screen the windows are placed on; tests fix it.
#pragma once

#include <QSize>

#include "core/Substituable.h"

namespace cyc::Ecran {

extern Substituable<QSize()> Taille;

} // namespace cyc::Ecran
