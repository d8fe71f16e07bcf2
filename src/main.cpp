// Builds the application object beside the executable's own files and runs it.
#include <QApplication>
#include <QFileInfo>

#include "app/Application.h"
#include "platform/Signaux.h"

int main(int argc, char** argv)
{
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
        // persons when it ends: it stops before reading anything.
        if (!application.verrouille())
            return 1;
        application.cree();
        resultat = application.execute();
    }
    return resultat;
}
