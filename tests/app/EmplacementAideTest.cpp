// Where the program looks for its help file: beside itself (a portable copy),
// else in ../share/cyclorelle (an installed copy), else beside itself again,
// so that a help file copied there later is found.
#include <QDir>
#include <QFileInfo>

#include "Fixture.h"
#include "application/Application.h"

namespace cyc::test {
namespace {

struct CasAide
{
    const char* nom;
    bool aCote;
    bool partage;
    const char* attendu; // relative to the temporary folder
};

class EmplacementAide : public DossierTemporaire, public ::testing::WithParamInterface<CasAide>
{
};

TEST_P(EmplacementAide, HelpFileIsLookedForBesideThenInShare)
{
    const CasAide& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("bin"))));
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("share/cyclorelle"))));
    if (c.aCote)
        ecritOctets(chemin(QStringLiteral("bin/cyclorelle.HLP")), "aide");
    if (c.partage)
        ecritOctets(chemin(QStringLiteral("share/cyclorelle/cyclorelle.HLP")), "aide");
    EXPECT_EQ(DossierDeLAide(chemin(QStringLiteral("bin")), QStringLiteral("cyclorelle")),
              QDir::cleanPath(chemin(QString::fromUtf8(c.attendu))));
}

INSTANTIATE_TEST_SUITE_P(Cas, EmplacementAide,
                         ::testing::Values(CasAide{"portable", true, false, "bin"},
                                           CasAide{"installe", false, true, "share/cyclorelle"},
                                           CasAide{"lesDeux", true, true, "bin"},
                                           CasAide{"aucun", false, false, "bin"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The file's name follows the executable's: a renamed copy looks for its own.
TEST_F(DossierTemporaire, HelpFileInShareMustBearTheExecutableName)
{
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("bin"))));
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("share/cyclorelle"))));
    ecritOctets(chemin(QStringLiteral("share/cyclorelle/cyclorelle.HLP")), "aide");
    EXPECT_EQ(DossierDeLAide(chemin(QStringLiteral("bin")), QStringLiteral("biorythmes")),
              chemin(QStringLiteral("bin")));
}

// The settings and persons of a copy in the system's program folders go to
// the user's data folder even when the user (the super-user) could write
// beside the program; a portable copy in a writable folder keeps them beside
// itself.
TEST_F(DossierTemporaire, InstalledCopyKeepsItsFilesInTheUsersDataFolder)
{
    struct Cas
    {
        const char* dossier;
        bool systeme;
    };
    for (const Cas& c : {Cas{"/usr/bin", true}, Cas{"/usr/local/bin/", true}, Cas{"/bin", true},
                         Cas{"/usr/../usr/bin", true}, Cas{"/usrx/bin", false}, Cas{"/opt/cyc", false}})
        EXPECT_EQ(DossierDuSysteme(QString::fromUtf8(c.dossier)), c.systeme) << c.dossier;

    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", chemin(QStringLiteral("donnees")).toUtf8());
    const QString installe = DossierDesFichiers(QStringLiteral("/usr/bin"), QStringLiteral("cyclorelle"));
    const QString portable = DossierDesFichiers(dossier.path(), QStringLiteral("cyclorelle"));
    if (avant.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", avant);
    EXPECT_TRUE(installe.startsWith(chemin(QStringLiteral("donnees")))) << installe.toStdString();
    EXPECT_EQ(portable, dossier.path());
}

// Run by the package check of scripts/test.sh with CYC_INSTALLE=/usr/bin once
// the package is installed: the installed executable finds the installed file.
TEST(EmplacementAideInstalle, InstalledProgramFindsItsHelpFile)
{
    const QString bin = qEnvironmentVariable("CYC_INSTALLE");
    if (bin.isEmpty())
        GTEST_SKIP() << "CYC_INSTALLE not set: no installed copy to look at";
    const QString dossier = DossierDeLAide(bin, QStringLiteral("cyclorelle"));
    EXPECT_EQ(dossier, QDir::cleanPath(bin + QStringLiteral("/../share/cyclorelle")));
    EXPECT_TRUE(QFileInfo(QDir(dossier).filePath(QStringLiteral("cyclorelle.HLP"))).isReadable());
}

} // namespace
} // namespace cyc::test
