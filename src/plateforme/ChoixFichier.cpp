/*
 * Asks the user for a file name through one shared modal dialog and works out the folder such a
 * dialog can start in. Saving and opening differ only in the accept mode handed to the shared
 * function. The folder functions fall back in steps: the remembered folder, then the documents
 * folder, then the home folder.
 */
#include "ChoixFichier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "plateforme/Aide.h"
#include "plateforme/Modal.h"

namespace cyc::ChoixFichier {

namespace {

// Qt's own dialog, shown as every modal dialog of the program is, so that F1
// in it finds the command's topic.
QString Choisit(QWidget* parent, const QString& titre, const QString& propose, const QString& filtres,
                int aide, QFileDialog::AcceptMode mode)
{
    QFileDialog dialogue(parent, titre, propose, filtres);
    dialogue.setAcceptMode(mode);
    // A name to save may not exist yet, while a file to open must.
    dialogue.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    if (aide != 0)
        Aide::fixeContexte(&dialogue, aide);
    if (Modal::Montre(dialogue) != QDialog::Accepted)
        return {};
    // value(0) gives an empty text if the list is empty, which callers read as a cancel.
    return dialogue.selectedFiles().value(0);
}

} // namespace

Substituable<QString(QWidget*, const QString&, const QString&, const QString&, int)> Enregistrement(
    [](QWidget* parent, const QString& titre, const QString& propose, const QString& filtres, int aide) {
        return Choisit(parent, titre, propose, filtres, aide, QFileDialog::AcceptSave);
    });

Substituable<QString(QWidget*, const QString&, const QString&, const QString&, int)> Ouverture(
    [](QWidget* parent, const QString& titre, const QString& propose, const QString& filtres, int aide) {
        return Choisit(parent, titre, propose, filtres, aide, QFileDialog::AcceptOpen);
    });

QString DossierDocuments()
{
    // The location is given whether the folder exists or not.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString DossierOuDocuments(const QString& retenu)
{
    // A remembered folder may have been deleted since, and isDir() also turns down a plain file of
    // that name.
    if (!retenu.isEmpty() && QFileInfo(retenu).isDir())
        return retenu;
    return DossierDocuments();
}

} // namespace cyc::ChoixFichier
