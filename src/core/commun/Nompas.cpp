/*
 * Gives one fixed line of French text about biorhythms.
 */
#include "Nompas.h"

namespace cyc {

QString TexteCredit()
{
    return QStringLiteral("Vos biorythmes, jour après jour");
}

} // namespace cyc
