/*
 * Runs Construit on the dialog, then the replaceable call, which by default is exec().
 */
#include "Modal.h"

#include <QDialog>

#include "plateforme/Differe.h"

namespace cyc::Modal {

int Montreur::operator()(QDialog& dialogue) const
{
    Construit(dialogue);
    return Substituable::operator()(dialogue);
}

Montreur Montre([](QDialog& dialogue) { return dialogue.exec(); });

} // namespace cyc::Modal
