// Hands a document or an address to the desktop, which opens it with its
// default program: a web page in the browser, a mail link as a new message.
// Nothing waits for that program; only whether the desktop took the request
// comes back. Tests replace it.
#pragma once

#include <QString>

#include "noyau/commun/Substituable.h"

namespace cyc {

// The window of the program that opens comes up as usual.
inline constexpr int AffichageNormal = 1;

// document: an address with its scheme ("https:", "mailto:") or a file path;
// parametres: for a program that takes some (the desktop's opener takes none);
// repertoire: the folder a relative path is taken from (empty: the current
// one); modeAffichage: how the opened window shows. True when the desktop
// accepted the request.
extern Substituable<bool(const QString& document, const QString& parametres, const QString& repertoire,
                         int modeAffichage)>
    OuvreDocument;

} // namespace cyc
