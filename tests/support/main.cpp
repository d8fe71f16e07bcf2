// Every test executable runs with a QApplication on the offscreen platform, in
// French, with the fonts the layouts are measured in.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "platform/Modules.h"

int main(int argc, char** argv)
{
    // A test may ask for an offscreen screen of its own (offscreen:configfile=...),
    // or for the X display of a virtual screen (CYC_TESTS_X11, under xvfb-run).
    if (qEnvironmentVariableIsSet("CYC_TESTS_X11"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cyc::PrepareApplication();
    // The modules of this build, not of an installation.
    cyc::Modules::Dossiers.remplace([] { return QStringList{QStringLiteral(CYC_DOSSIER_MODULES_TESTS)}; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
