// Every message box of the program goes through here, so tests can read the
// messages instead of facing a modal box.
#pragma once

#include <QString>

#include "core/Substituable.h"

namespace cyc::Messages {

enum class Genre { Information, Erreur };

// Shows a box: OK button, caption "Cyclorelle". Tests replace it.
extern Substituable<void(Genre, const QString&)> Boite;

// Information box.
inline void information(const QString& texte)
{
    Boite(Genre::Information, texte);
}
// The application's general error report.
inline void erreur(const QString& texte)
{
    Boite(Genre::Erreur, texte);
}

} // namespace cyc::Messages
