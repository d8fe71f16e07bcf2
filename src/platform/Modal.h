// Modal showing of a dialog. Tests replace it with a script, so nothing ever
// blocks on a real modal loop.
#pragma once

#include "core/Substituable.h"

class QDialog;

namespace cyc::Modal {

// Shows the dialog modally and returns its result.
extern Substituable<int(QDialog&)> Montre;

} // namespace cyc::Modal
