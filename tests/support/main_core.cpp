// The core's tests need no widgets: a QGuiApplication gives them fonts and
// images, on the offscreen platform.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program speaks the desktop's language when the settings choose
    // none: every test, and every program a test starts, runs on a desktop
    // without one (French); a test that wants another says so.
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        qunsetenv(variable);
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
