// Tool tips of the whole application, shown or not.
#pragma once

#include <QString>

#include "noyau/commun/Substituable.h"

class QWidget;

namespace cyc::Infobulles {

void active(bool oui);
bool actives();

// A short notice under a control, in a tool tip that goes away by itself:
// it answers what the user just did there, so it shows even while the
// contextual help is off. Tests replace it to read the notices.
extern Substituable<void(QWidget*, const QString&)> Signale;

} // namespace cyc::Infobulles
