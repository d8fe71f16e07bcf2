// The file choices of the exports and the import. Tests replace them with the
// name they want chosen (or an empty text for a cancel).
#pragma once

#include <QString>

#include "core/commun/Substituable.h"

class QWidget;

namespace cyc::ChoixFichier {

// A file to write; propose: the folder and name offered. Empty when cancelled.
extern Substituable<QString(QWidget* parent, const QString& titre, const QString& propose,
                            const QString& filtres)>
    Enregistrement;
// A file to read. Empty when cancelled.
extern Substituable<QString(QWidget* parent, const QString& titre, const QString& dossier,
                            const QString& filtres)>
    Ouverture;

// The user's documents folder (the home folder when there is none).
QString DossierDocuments();

} // namespace cyc::ChoixFichier
