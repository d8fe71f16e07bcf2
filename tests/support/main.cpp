// Every test executable runs with a QApplication on the offscreen platform, in
// French (whatever the desktop's language), with the fonts the layouts are measured in.
#include <QApplication>
#include <gtest/gtest.h>

#include "application/Application.h"
#include "plateforme/Modules.h"

int main(int argc, char** argv)
{
    // A test may ask for an offscreen screen of its own (offscreen:configfile=...),
    // or for the X display of a virtual screen (CYC_TESTS_X11, under xvfb-run).
    if (qEnvironmentVariableIsSet("CYC_TESTS_X11"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program speaks the desktop's language when the settings choose
    // none: every test, and every program a test starts, runs on a desktop
    // without one (French); a test that wants another says so.
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        qunsetenv(variable);
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    cyc::PrepareApplication();
    // The modules of this build, not of an installation.
    cyc::Modules::Dossiers.remplace([] { return QStringList{QStringLiteral(CYC_DOSSIER_MODULES_TESTS)}; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
