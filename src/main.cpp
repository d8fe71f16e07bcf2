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
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    int resultat = 0;
    {
        cyc::Application application(executable.absolutePath(), executable.fileName());
        application.cree();
        resultat = application.execute();
    }
    return resultat;
}
