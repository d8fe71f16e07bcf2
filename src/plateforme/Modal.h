// Modal showing of a dialog. Tests replace it with a script, so nothing ever
// blocks on a real modal loop.
#pragma once

#include "noyau/commun/Substituable.h"

class QDialog;

namespace cyc::Modal {

// Shows the dialog modally and returns its result. Its controls are built
// first when it waits for its first showing, for the stand-in of a test too.
class Montreur : public Substituable<int(QDialog&)>
{
public:
    using Substituable::Substituable;
    int operator()(QDialog& dialogue) const;
};
extern Montreur Montre;

} // namespace cyc::Modal
