// Every message box of the program goes through here, so tests can read the
// messages instead of facing a modal box.
#pragma once

#include <QString>

#include <functional>

namespace cyc::Messages {

enum class Genre { Information, Erreur };

// Information box: OK button, caption "Cyclorelle".
void information(const QString& texte);
// The application's general error report.
void erreur(const QString& texte);

using Intercepteur = std::function<void(Genre, const QString&)>;
// Replaces the boxes (tests); an empty function restores them.
void intercepte(Intercepteur intercepteur);

} // namespace cyc::Messages
