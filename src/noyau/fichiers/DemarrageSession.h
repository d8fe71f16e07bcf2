// The entry that starts the reminder when the user's session opens: a desktop
// entry in the autostart folder ($XDG_CONFIG_HOME/autostart, by default
// ~/.config/autostart) that runs "<this program> --rappels". The program
// removes only the entry it named.
#pragma once

#include <QByteArray>
#include <QString>

namespace cyc {

// The entry's path for the current environment.
QString CheminEntreeDemarrage();

// The entry's bytes for an executable at that path (quoted as desktop
// entries ask, so that a path with blanks or quotes runs that program and
// nothing else).
QByteArray EntreeDemarrage(const QString& executable);

// Writes the entry whole (creating the folder), or removes it. False with the
// reason in French.
bool EcritEntreeDemarrage(const QString& executable, QString* raison);
bool RetireEntreeDemarrage(QString* raison);

} // namespace cyc
