// Writes a whole file or nothing: the bytes go to a new file that then
// replaces the old one, so a failure never leaves a shortened file behind.
// Every export of the program writes through here.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace cyc {

// False when the file could not be written (an old file is then untouched);
// raison, when given, receives what the system said.
bool EcritFichierEntier(const QString& chemin, QByteArrayView octets, QString* raison = nullptr);

} // namespace cyc
