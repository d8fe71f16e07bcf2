// The lock that keeps a second run off the same files.
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "core/Verrou.h"

namespace cyc::test {
namespace {

class VerrouTest : public DossierTemporaire
{
protected:
    QString fichier() const { return chemin(QStringLiteral("cyclorelle.ini.lock")); }
};

TEST_F(VerrouTest, OneHolderAtATimeAndNothingLeftBehind)
{
    {
        Verrou premier(fichier());
        ASSERT_EQ(premier.prend(), Verrou::Resultat::Pris);
        EXPECT_EQ(premier.prend(), Verrou::Resultat::Pris);
        Verrou second(fichier());
        EXPECT_EQ(second.prend(), Verrou::Resultat::DejaPris);
        EXPECT_EQ(second.prend(), Verrou::Resultat::DejaPris);
    }
    EXPECT_FALSE(QFile::exists(fichier()));
    Verrou apres(fichier());
    EXPECT_EQ(apres.prend(), Verrou::Resultat::Pris);
}

// A file left by an earlier run (a crash, an older version) holds nothing.
TEST_F(VerrouTest, ALeftOverFileIsTakenOver)
{
    ecritOctets(fichier(), "12345\ncyclorelle\nhote\n");
    Verrou verrou(fichier());
    EXPECT_EQ(verrou.prend(), Verrou::Resultat::Pris);
}

// A run killed while holding it leaves it free: the system drops the lock
// with the process.
TEST_F(VerrouTest, AKilledHolderLeavesItFree)
{
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Verrou verrou(fichier());
        const char pris = verrou.prend() == Verrou::Resultat::Pris ? 'o' : 'n';
        (void)!::write(tube[1], &pris, 1);
        ::pause();
        ::_exit(0);
    }
    char pris = 0;
    ASSERT_EQ(::read(tube[0], &pris, 1), 1);
    EXPECT_EQ(pris, 'o');
    {
        Verrou pendant(fichier());
        EXPECT_EQ(pendant.prend(), Verrou::Resultat::DejaPris);
    }
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    ::close(tube[0]);
    ::close(tube[1]);
    Verrou apres(fichier());
    EXPECT_EQ(apres.prend(), Verrou::Resultat::Pris);
}

TEST_F(VerrouTest, AFolderThatTakesNoFileSaysSo)
{
    Verrou verrou(chemin(QStringLiteral("absent/cyclorelle.ini.lock")));
    EXPECT_EQ(verrou.prend(), Verrou::Resultat::Impossible);
}

} // namespace
} // namespace cyc::test
