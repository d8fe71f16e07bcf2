// A system error number in French words, for every message that names a file
// the program could not read or write: the user reads why in the language of
// the rest of the program, whatever the system's own language.
#pragma once

#include <QString>

namespace cyc {

// What the program was doing with the file: a missing file means a missing
// folder to a writer (the file is created), and a missing file to a reader.
enum class AccesFichier { Lecture, Ecriture };

// French for the causes a user can act on ("Le disque est plein.",
// "L'accès est refusé.", ...); for the others, the error's system name.
QString RaisonSysteme(int numero, AccesFichier acces);

} // namespace cyc
