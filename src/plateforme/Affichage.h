// Whether a window can be opened at all: without a display the toolkit stops
// the program with a message of its own, so the start checks first and says
// in French what works without one.
#pragma once

namespace cyc {

// True when the environment or the arguments say where a window goes: a
// display (DISPLAY, WAYLAND_DISPLAY), a platform chosen by name
// (QT_QPA_PLATFORM, the toolkit's -platform option).
bool AffichageIndique(int argc, char** argv);

} // namespace cyc
