// The single-byte code page of the person and settings files. Converted at the
// file boundary only; inside the program every text is a QString.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cyc::Windows1252 {

QString decode(QByteArrayView octets);
// Characters the code page cannot hold become '?'; callers that must not lose
// anything check peutCoder first.
QByteArray encode(const QString& texte);
bool peutCoder(QChar c);
bool peutCoder(const QString& texte);

} // namespace cyc::Windows1252
