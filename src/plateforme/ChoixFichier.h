// The file choices of the exports, the import and the pictures, and the one
// rule for the folder a file is offered in. Tests replace the choices with the
// name they want chosen (or an empty text for a cancel).
#pragma once

#include <QString>

#include "noyau/commun/Substituable.h"

class QWidget;

namespace cyc::ChoixFichier {

// A file to write; propose: the folder and name offered; aide: the help topic
// F1 opens in the dialog. Empty when cancelled. The dialog does not ask about
// an existing file: the command asks, once it knows the whole name (suffix
// added).
extern Substituable<QString(QWidget* parent, const QString& titre, const QString& propose,
                            const QString& filtres, int aide)>
    Enregistrement;
// A file to read; propose: a folder, or a file selected in it. Empty when
// cancelled.
extern Substituable<QString(QWidget* parent, const QString& titre, const QString& propose,
                            const QString& filtres, int aide)>
    Ouverture;

// The folder a file is offered in when none was used before: the user's
// documents folder when it exists, else the home folder.
QString DossierDocuments();

// The folder remembered (retenu) while it still exists, else DossierDocuments().
QString DossierOuDocuments(const QString& retenu);

} // namespace cyc::ChoixFichier
