/*
 * Runs the dialog's own exec() by default and returns its result.
 */
#include "Modal.h"

#include <QDialog>

namespace cyc::Modal {

Substituable<int(QDialog&)> Montre([](QDialog& dialogue) { return dialogue.exec(); });

} // namespace cyc::Modal
