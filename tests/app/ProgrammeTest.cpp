// The real executable, started beside its own files: it restores the last
// chart, and a request to stop (as at the end of a session) still ends it
// normally, with its settings and person file written.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "Fixture.h"
#include "core/Windows1252.h"

namespace cyc::test {
namespace {

class Programme : public DossierTemporaire
{
};

TEST_F(Programme, StopRequestEndsNormallyAndSavesEverything)
{
    const QString executable = chemin(QStringLiteral("cyclorelle"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    ecritOctets(chemin(QStringLiteral("cyclorelle.DAT")),
                "Zo\xE9 n\xE9(e) le 03/11/1975\r\nAnne n\xE9(e) le 01/02/1990\r\n");
    ecritOctets(chemin(QStringLiteral("cyclorelle.ini")),
                "[Fperiode]\r\nPrenom=Zo\xE9\r\nDateIndividu=03/11/1975\r\nDateCalcul=01/05/2004\r\n"
                "LeMois=de mai 2004\r\nMois=5\r\nAnnee=2004\r\n[Fselect]\r\nItIndex=1\r\n");

    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programme.setProcessEnvironment(environnement);
    programme.start(executable, {});
    ASSERT_TRUE(programme.waitForStarted(10000));
    // Still running after a moment: nothing blocked the start.
    EXPECT_FALSE(programme.waitForFinished(1500));
    programme.terminate();
    ASSERT_TRUE(programme.waitForFinished(20000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);

    const QByteArray ini = litOctets(chemin(QStringLiteral("cyclorelle.ini")));
    EXPECT_TRUE(ini.contains("Prenom=Zo\xE9\r\n"));
    EXPECT_TRUE(ini.contains("DateCalcul=01/05/2004\r\n"));
    EXPECT_TRUE(ini.contains("ItIndex=1\r\n"));
    EXPECT_TRUE(ini.contains("[Form1]\r\n"));
    // Saved sorted, CR LF, Windows-1252.
    EXPECT_EQ(litOctets(chemin(QStringLiteral("cyclorelle.DAT"))),
              QByteArray("Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 03/11/1975\r\n"));
}

} // namespace
} // namespace cyc::test
