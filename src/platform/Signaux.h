// A session that ends (logout, shutdown, Ctrl+C in a terminal) asks the program
// to stop with a signal: turn it into a normal end of the event loop, so the
// windows still save the settings and the person file.
#pragma once

namespace cyc {

void QuitteSurSignal();

} // namespace cyc
