// The credit text: one short line, the same in the About box and in the footer
// of every printout.
#pragma once

#include <QString>

namespace cyc {

QString TexteCredit();

} // namespace cyc
