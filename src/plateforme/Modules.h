// The program's modules: parts opened at their first use rather than at every
// start, because the libraries they need (printing, SVG) take time to load.
// A module lies beside the program, or in the installation's own folder for
// them; it is never looked for anywhere else (no search path, no variable).
#pragma once

#include <QString>
#include <QStringList>

#include "noyau/commun/Substituable.h"

namespace cyc::Modules {

// The folders searched, in order. Tests give the build's.
extern Substituable<QStringList()> Dossiers;

// The module file of that name (e.g. "cyclorelle-sync.so") in the first of
// those folders that has it; empty when none has.
QString Chemin(const QString& fichier);

// Opens the module named nom (every symbol resolved at once, so a missing one
// is a clear failure here and not a crash later) and returns its entry
// function; null with the reason in French when it cannot.
using Entree = const void* (*)();
Entree Ouvre(const QString& nom, const char* entree, QString* raison);

} // namespace cyc::Modules
