// The real executable, started beside its own files: it restores the last
// chart, and a request to stop (as at the end of a session) ends it within two
// seconds in every situation, with its person file safe, never waiting for
// anyone to answer a box.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "Fixture.h"
#include "core/Windows1252.h"

namespace cyc::test {
namespace {

const QByteArray Personnes = "Zo\xE9 n\xE9(e) le 03/11/1975\r\nAnne n\xE9(e) le 01/02/1990\r\n";
const QByteArray PersonnesTriees = "Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 03/11/1975\r\n";
const QByteArray Reglages =
    "[Fperiode]\r\nPrenom=Zo\xE9\r\nDateIndividu=03/11/1975\r\nDateCalcul=01/05/2004\r\n"
    "LeMois=de mai 2004\r\nMois=5\r\nAnnee=2004\r\n[Fselect]\r\nItIndex=1\r\n";

class Programme : public DossierTemporaire
{
protected:
    void SetUp() override
    {
        executable = chemin(QStringLiteral("cyclorelle"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    }

    QString dat() const { return chemin(QStringLiteral("cyclorelle.DAT")); }
    QString ini() const { return chemin(QStringLiteral("cyclorelle.ini")); }

    // Starts the program (as an ordinary user when asked and when run as the
    // super-user, so that permissions mean something).
    void lance(QProcess& programme, bool utilisateurOrdinaire = false, const QString& donnees = QString())
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!donnees.isEmpty())
            environnement.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
        programme.setProcessEnvironment(environnement);
        if (utilisateurOrdinaire && ::geteuid() == 0)
            programme.start(QStringLiteral("setpriv"),
                            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), executable});
        else
            programme.start(executable, {});
        ASSERT_TRUE(programme.waitForStarted(10000));
    }

    // Sends SIGTERM once the program has settled and returns how long it took
    // to end, in milliseconds.
    qint64 arreteParSignal(QProcess& programme)
    {
        // Still running after a moment: nothing ended it before.
        EXPECT_FALSE(programme.waitForFinished(1500));
        QElapsedTimer chrono;
        chrono.start();
        programme.terminate();
        EXPECT_TRUE(programme.waitForFinished(10000));
        return chrono.elapsed();
    }

    QString executable;
};

TEST_F(Programme, StopRequestEndsNormallyAndSavesEverything)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);

    const QByteArray reglages = litOctets(ini());
    EXPECT_TRUE(reglages.contains("Prenom=Zo\xE9\r\n"));
    EXPECT_TRUE(reglages.contains("DateCalcul=01/05/2004\r\n"));
    EXPECT_TRUE(reglages.contains("ItIndex=1\r\n"));
    EXPECT_TRUE(reglages.contains("[Form1]\r\n"));
    // Saved sorted, CR LF, Windows-1252.
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

TEST_F(Programme, StopRequestWithAReadOnlySettingsFileTellsStandardErrorInsteadOfABox)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    ASSERT_EQ(::chmod(QFile::encodeName(ini()).constData(), 0444), 0);
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitCode(), 0);
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    // The two windows that report a failed write said so where it can be read.
    EXPECT_EQ(erreurs.count(QStringLiteral("Impossible d'écrire dans")), 2) << erreurs.toStdString();
    EXPECT_EQ(litOctets(ini()), Reglages);
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

TEST_F(Programme, StopRequestWhileAnErrorBoxIsOpenEndsAtOnce)
{
    // A folder where the person file should be: the start shows an error box.
    ASSERT_TRUE(QDir().mkpath(dat()));
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    EXPECT_TRUE(erreurs.contains(QStringLiteral("laissé tel quel"))) << erreurs.toStdString();
    EXPECT_TRUE(QFileInfo(dat()).isDir());
}

TEST_F(Programme, WritableFilesInAReadOnlyFolderAreWrittenInPlace)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    for (const QString& f : {dat(), ini()})
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    QProcess programme;
    lance(programme, true);
    EXPECT_LT(arreteParSignal(programme), 2000);
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    EXPECT_TRUE(litOctets(ini()).contains("[Form1]\r\n"));
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

// Installed where the user cannot write (and no files of its own there): the
// files go to the user's data folder, under the same names.
TEST_F(Programme, InstalledInAFolderTheUserCannotWriteKeepsItsFilesInTheUsersDataFolder)
{
    QTemporaryDir donnees;
    ASSERT_EQ(::chmod(QFile::encodeName(donnees.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    QProcess programme;
    lance(programme, true, donnees.path());
    EXPECT_LT(arreteParSignal(programme), 2000);
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(ini()));
    const QDir propre(QDir(donnees.path()).filePath(QStringLiteral("Cyclorelle")));
    EXPECT_TRUE(litOctets(propre.filePath(QStringLiteral("cyclorelle.ini"))).contains("[Form1]\r\n"));
    EXPECT_TRUE(QFileInfo::exists(propre.filePath(QStringLiteral("cyclorelle.DAT"))));
}

// The program on a display of its own (Xvfb) instead of the headless platform.
class ProgrammeAffiche : public Programme
{
protected:
    void SetUp() override
    {
        Programme::SetUp();
        xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it): "
                            "no real display to take away from the program";
    }

    // Starts a virtual display; false when it did not come up.
    bool ouvreEcran(QProcess& serveur, QString& ecran)
    {
        // -displayfd: the server picks a free number and says which once ready.
        serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24")});
        if (!serveur.waitForStarted(10000))
            return false;
        QByteArray numero;
        QElapsedTimer chrono;
        chrono.start();
        while (!numero.contains('\n') && chrono.elapsed() < 10000 && serveur.waitForReadyRead(10000))
            numero += serveur.readAllStandardOutput();
        ecran = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
        return numero.contains('\n');
    }

    // Runs the program from the same files on a fresh display until it is
    // settled, ends it with fin, and returns the settings file it left.
    QByteArray reglagesApres(const std::function<void(QProcess& programme, QProcess& serveur)>& fin)
    {
        ecritOctets(dat(), Personnes);
        ecritOctets(ini(), Reglages);
        QProcess serveur;
        QString ecran;
        if (!ouvreEcran(serveur, ecran)) {
            ADD_FAILURE() << "Xvfb did not start";
            return {};
        }
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environnement.insert(QStringLiteral("DISPLAY"), ecran);
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(executable, {});
        EXPECT_TRUE(programme.waitForStarted(10000));
        // Still running after a moment: the start is over and nothing ended it.
        EXPECT_FALSE(programme.waitForFinished(2000)) << programme.readAllStandardError().toStdString();
        fin(programme, serveur);
        EXPECT_TRUE(programme.state() == QProcess::NotRunning || programme.waitForFinished(10000));
        erreurs = QString::fromUtf8(programme.readAllStandardError());
        serveur.kill();
        serveur.waitForFinished(10000);
        return litOctets(ini());
    }

    QString xvfb;
    // What the last run said on its standard error.
    QString erreurs;
};

TEST_F(ProgrammeAffiche, AbruptEndsLeaveTheSettingsANormalEndWrites)
{
    // A stop request ends the loop as "&Quitter" does: the windows go in
    // reverse order, each writing its section.
    const QByteArray normale =
        reglagesApres([this](QProcess& programme, QProcess&) { arreteParSignal(programme); });
    ASSERT_TRUE(normale.contains("[Form1]\r\n")) << normale.toStdString();
    ASSERT_TRUE(normale.contains("[Faffinite]\r\n")) << normale.toStdString();

    const struct
    {
        const char* nom;
        std::function<void(QProcess& programme, QProcess& serveur)> fin;
    } cas[] = {
        {"display killed",
         [](QProcess&, QProcess& serveur) {
             serveur.kill();
             serveur.waitForFinished(10000);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(reglagesApres(c.fin).toStdString(), normale.toStdString()) << erreurs.toStdString();
        // The persons are safe too.
        EXPECT_EQ(litOctets(dat()), PersonnesTriees);
    }
}

TEST_F(Programme, ASecondRunWithTheSameFilesSaysSoAndTouchesNothing)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    QProcess premier;
    lance(premier);
    ASSERT_FALSE(premier.waitForFinished(1500));
    const QByteArray reglagesDuPremier = litOctets(ini());

    QProcess second;
    lance(second);
    // It waits on its message; the user (here a stop request) dismisses it.
    EXPECT_LT(arreteParSignal(second), 2000);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(litOctets(ini()), reglagesDuPremier);
    EXPECT_EQ(litOctets(dat()), Personnes);

    EXPECT_LT(arreteParSignal(premier), 2000);
    EXPECT_EQ(premier.exitCode(), 0);
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

} // namespace
} // namespace cyc::test
