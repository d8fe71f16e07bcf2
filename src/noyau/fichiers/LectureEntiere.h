// A whole file read at once, with the system's error number kept when it
// fails, so that the message can say why in French (ErreurSysteme.h).
#pragma once

#include <QByteArray>
#include <QString>

namespace cyc {

struct LectureEntiere
{
    QByteArray octets;
    int erreur = 0;        // the errno of the failure; 0 when the file could be read
    bool tropGros = false; // more than the limit: nothing is kept
    bool lue() const { return erreur == 0 && !tropGros; }
};

// The file at chemin, or why not. A folder is refused as EISDIR; a pipe or a
// device is read until its end (a list piped from another command).
LectureEntiere LitFichierEntier(const QString& chemin, qint64 tailleMax);

} // namespace cyc
