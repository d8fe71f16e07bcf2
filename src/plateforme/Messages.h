// Every message box of the program goes through here, so tests can read the
// messages instead of facing a modal box.
#pragma once

#include <QString>

#include "noyau/commun/Substituable.h"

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

// A yes-or-no question (caption "Cyclorelle", buttons "Oui" and "Non"), asked
// before an action that cannot be undone. "Non" is the default button and
// Escape answers it, so a slip of the finger never confirms. Tests replace it
// with scripted answers.
enum class Reponse { Oui, Non };
extern Substituable<Reponse(const QString&)> Question;

inline bool confirme(const QString& texte)
{
    return Question(texte) == Reponse::Oui;
}

} // namespace cyc::Messages
