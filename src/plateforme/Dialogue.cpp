/*
 * Passes Qt's show and hide events on to the dialog's hooks, after the base class has handled
 * them.
 */
#include "Dialogue.h"

#include <QHideEvent>
#include <QShowEvent>

namespace cyc {

void Dialogue::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (!evenement->spontaneous())
        quandMontre();
}

void Dialogue::hideEvent(QHideEvent* evenement)
{
    QDialog::hideEvent(evenement);
    if (!evenement->spontaneous()) {
        quandFerme();
        emit Ferme();
    }
}

} // namespace cyc
