// Builds the application object beside the executable's own files and runs it;
// with arguments, runs the command line instead, without any window.
#include <QApplication>
#include <QFileInfo>

#include "application/Application.h"
#include "application/LigneDeCommande.h"
#include "plateforme/Affichage.h"
#include "plateforme/Signaux.h"

int main(int argc, char** argv)
{
    // Before any application object: --help, --version and the exports must
    // not need a display. The toolkit's own one-dash options (-platform,
    // -style...) still go to the window.
    if (cyc::DemandeLigneDeCommande(argc, argv))
        return cyc::ExecuteLigneDeCommande(argc, argv);
    // Without a display the toolkit would abort with a message of its own.
    if (!cyc::AffichageIndique(argc, argv))
        return cyc::TermineSansSession();
    QApplication qapp(argc, argv);
    cyc::PrepareApplication();
    cyc::QuitteSurSignal();
    // Also the name of the user's data folder of an installed copy.
    QCoreApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    int resultat = 0;
    {
        cyc::Application application(
            cyc::DossierDesFichiers(executable.absolutePath(), executable.fileName()), executable.fileName(),
            cyc::DossierDeLAide(executable.absolutePath(), executable.fileName()));
        // A second run with the same files would overwrite the first one's
        // persons when it ends: it stops before reading anything, once the
        // first has shown its window (a success: the user has it in front).
        switch (application.verrouille()) {
        case cyc::Application::Demarrage::Libre:
            break;
        case cyc::Application::Demarrage::Montree:
            return 0;
        case cyc::Application::Demarrage::Refusee:
            return 1;
        }
        application.cree();
        resultat = application.execute();
    }
    return resultat;
}
