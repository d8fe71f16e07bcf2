// The command line: --help and --version, and the exports and the import for
// scripts, run without any window and without a display. They use the same
// person and settings files as the windows and never write the settings file.
// An error gives one line in French on the error output, a non-zero exit
// status, and nothing written.
#pragma once

#include <QString>

namespace cyc {

inline constexpr int SortieErreurUsage = 2; // bad option, name, month...
inline constexpr int SortieErreur = 1;      // unreadable input, unwritable output...
// --synchronise would remove more persons than it removes unasked, and
// --accepte-retraits was not given: nothing was removed.
inline constexpr int SortieRetraitsAAccepter = 3;

// True when an argument is a long option ("--...") or -h or -v (--help and
// --version): the command line then runs instead of the windows.
bool DemandeLigneDeCommande(int argc, char** argv);

// Runs the command given by the program's arguments (at least one) and
// returns the exit status. The files are found beside the executable or in
// the user's data folder, as the windows find them.
int ExecuteLigneDeCommande(int argc, char** argv);

// A window asked for without a graphical session: says so on the error
// output, in the language of the settings, and returns the exit status.
int TermineSansSession();

// The text of --help.
QString TexteAide();
QString TexteVersion();

} // namespace cyc
