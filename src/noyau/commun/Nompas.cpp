/*
 * Returns the credit line, looked up in Qt's translations at each call.
 */
#include "Nompas.h"

namespace cyc {

QString TexteCredit()
{
    return QCoreApplication::translate("cyc::Nompas", "Vos biorythmes, jour après jour");
}

} // namespace cyc
