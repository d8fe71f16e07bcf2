/*
 * Derives the paths of the program's files from one folder and one base name, and holds its
 * windows for one run. PrepareApplication sets the default font and Qt's French texts, and needs a
 * live QApplication. cree builds the windows, execute shows the main one and runs the event loop,
 * and detruit deletes them. execute uses Form1, so cree must come first.
 */
#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "affinities/Uaffinit.h"
#include "app/Uaprop.h"
#include "app/Uprincipal.h"
#include "chart/Uperiode.h"
#include "chart/Uquota.h"
#include "persons/Uajout.h"
#include "persons/Umodif.h"
#include "persons/Uselect.h"
#include "yearview/Uannoscop.h"
#include "yearview/Uprefer.h"

namespace cyc {

Application::Application(QString dossier, QString nomBase)
    : dossier_(std::move(dossier)), nomBase_(std::move(nomBase))
{
}

Application::~Application()
{
    // Harmless after an explicit detruit: the pointers are null by then, and deleting null does
    // nothing.
    detruit();
}

QString Application::cheminIni() const
{
    return QDir(dossier_).filePath(nomBase_ + QStringLiteral(".ini"));
}
QString Application::cheminDat() const
{
    // Upper case here, lower case for the settings, which matters on a case-sensitive file system:
    // base name X in /d gives /d/X.DAT but /d/X.ini.
    return QDir(dossier_).filePath(nomBase_ + QStringLiteral(".DAT"));
}
QString Application::cheminHlp() const
{
    return QDir(dossier_).filePath(nomBase_ + QStringLiteral(".HLP"));
}
bool Application::iniExiste() const
{
    return QFileInfo::exists(cheminIni());
}

void Application::cree()
{
    QApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    Form1 = new TForm1(*this);
    Fselect = new TFselect(*this);
    FAjout = new TFAjout(*this);
    Fmodif = new TFmodif(*this);
    Fperiode = new TFperiode(*this);
    Faffinite = new TFaffinite(*this);
    Faprop = new TFaprop(*this);
    Fquota = new TFquota(*this);
    Annoscop = new TAnnoscop(*this);
    Prefer = new TPrefer(*this);
}

int Application::execute()
{
    Form1->show();
    return QApplication::exec();
}

void Application::detruit()
{
    // Reverse order of creation: each window writes its section while it goes.
    delete Prefer;
    Prefer = nullptr;
    delete Annoscop;
    Annoscop = nullptr;
    delete Fquota;
    Fquota = nullptr;
    delete Faprop;
    Faprop = nullptr;
    delete Faffinite;
    Faffinite = nullptr;
    delete Fperiode;
    Fperiode = nullptr;
    delete Fmodif;
    Fmodif = nullptr;
    delete FAjout;
    FAjout = nullptr;
    delete Fselect;
    Fselect = nullptr;
    delete Form1;
    Form1 = nullptr;
}

void PrepareApplication()
{
    // The layouts are measured in these faces; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSize(8);
    QApplication::setFont(police);

    // Static because installTranslator keeps only the pointer: the object must outlive this
    // function.
    static QTranslator traduction;
    // Tries qtbase_fr_FR, then shorter names such as qtbase_fr; if none loads, nothing is
    // installed and Qt's own texts stay untranslated.
    if (traduction.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);
}

} // namespace cyc
