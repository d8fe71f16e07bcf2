// The program as the desktop knows it: the base name of its desktop file
// (resources/fr.cyclorelle.Cyclorelle.desktop), which the window, the
// notifications and the session's start entry name, and the icon that file
// names (its Icon= key, the picture installed in the icon theme).
#pragma once

#include <QString>

namespace cyc::Identite {

inline const QString EntreeBureau = QStringLiteral("fr.cyclorelle.Cyclorelle");
inline const QString Icone = QStringLiteral("cyclorelle");

} // namespace cyc::Identite
