// A whole application in a fresh folder: the ten windows created as at start,
// message boxes captured, modal dialogs run by scripts instead of a loop, a
// fixed clock and screen, and a recording printer, so that no test prints or
// writes a PDF into the user's documents.
#pragma once

#include <QDialog>

#include <deque>
#include <functional>
#include <memory>

#include "Fixture.h"
#include "ImprimanteEnregistreuse.h"
#include "MessagesCaptures.h"
#include "application/Application.h"
#include "calendrier/Quantiem.h"
#include "noyau/commun/Horloge.h"
#include "plateforme/Aide.h"
#include "plateforme/Ecran.h"
#include "plateforme/Imprimante.h"
#include "plateforme/Modal.h"

namespace cyc::test {

class ApplicationTest : public DossierTemporaire
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows, as the program does at start, and builds the
    // controls of those that wait for their first showing, so that tests
    // reach every control as designed (unless construitLesFenetres is off).
    void demarre();
    bool construitLesFenetres = true;
    // Destroys them, as at exit: settings and person file are written.
    void arrete();
    // Chooses a language from the main window's Options menu, as a user
    // does; the windows have taken it on return.
    void choisitLangue(const QString& code);
    void redemarre()
    {
        arrete();
        demarre();
    }

    QString cheminIni() const { return chemin(QStringLiteral("cyclorelle.ini")); }
    QString cheminDat() const { return chemin(QStringLiteral("cyclorelle.DAT")); }
    // Writes the settings file (UTF-8 source text stored as Windows-1252, CR LF).
    void ecritIni(const QString& contenu);
    QString litIni() const;
    void ecritPersonnes(const QStringList& entrees);

    // The next modal dialog shown runs this script (after it has been shown);
    // a dialog still open after its script is closed as by its title bar.
    using Script = std::function<void(QDialog&)>;
    void puis(Script script) { scripts.push_back(std::move(script)); }
    int dialoguesSansScript = 0;
    QList<int> demandesAide;

    MessagesCaptures messages;
    ImprimanteEnregistreuse imprimante;
    std::unique_ptr<Application> app;
    std::deque<Script> scripts;
};

} // namespace cyc::test
