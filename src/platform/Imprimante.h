// The one printer of the application, chosen with the set-up dialog and used by
// every printout.
#pragma once

#include "core/Substituable.h"

class QPrinter;
class QWidget;

namespace cyc::Imprimante {

QPrinter& printer();
// The printer set-up dialog; tests replace it.
extern Substituable<void(QWidget*)> Configuration;

} // namespace cyc::Imprimante
