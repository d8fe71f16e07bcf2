// The network module's two parts, each made in its own file and handed to the
// program by the module's one entry (Entree.cpp).
#pragma once

#include "synchro/Transport.h"

namespace cyc {

Transport* CreeTransportReseau(const ReglagesTransport& reglages);
Coffre* CreeCoffreKeychain();

} // namespace cyc
