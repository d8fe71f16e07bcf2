/*
 * Wraps Qt's save and open dialogs in replaceable functions, and finds the folder they can start
 * from.
 */
#include "ChoixFichier.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace cyc::ChoixFichier {

Substituable<QString(QWidget*, const QString&, const QString&, const QString&)>
    Enregistrement([](QWidget* parent, const QString& titre, const QString& propose, const QString& filtres) {
        // Qt's dialog asks before replacing an existing file.
        return QFileDialog::getSaveFileName(parent, titre, propose, filtres);
    });

Substituable<QString(QWidget*, const QString&, const QString&, const QString&)>
    Ouverture([](QWidget* parent, const QString& titre, const QString& dossier, const QString& filtres) {
        return QFileDialog::getOpenFileName(parent, titre, dossier, filtres);
    });

QString DossierDocuments()
{
    // Qt gives an empty path when it cannot determine the location; an empty folder would make the
    // names built on it relative.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace cyc::ChoixFichier
