// A session that ends (logout, shutdown, Ctrl+C in a terminal) asks the program
// to stop with a signal: turn it into a normal end of the event loop, so the
// windows still save the settings and the person file. Once the system has
// asked for the end, nobody is there to answer a box: messages go to standard
// error instead, and a box open at that moment is closed.
#pragma once

namespace cyc {

void QuitteSurSignal();

// True once a signal or the session manager asked the program to end.
bool FinDemandeeParLeSysteme();
void marqueFinDemandeeParLeSysteme();

} // namespace cyc
