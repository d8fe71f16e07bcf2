// The lock that keeps a second run off the same files.
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "noyau/fichiers/Verrou.h"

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
// with the process. The other run is a child that locks the file as the
// program does (no allocation after the fork).
TEST_F(VerrouTest, AKilledHolderLeavesItFree)
{
    const QByteArray nom = QFile::encodeName(fichier());
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const int fd = ::open(nom.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        const char pris = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'o' : 'n';
        (void)!::write(tube[1], &pris, 1);
        ::pause();
        ::_exit(0);
    }
    char pris = 0;
    const bool lu = ::read(tube[0], &pris, 1) == 1;
    std::optional<Verrou::Resultat> pendant;
    if (lu && pris == 'o')
        pendant = Verrou(fichier()).prend();
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    ::close(tube[0]);
    ::close(tube[1]);
    ASSERT_TRUE(lu);
    ASSERT_EQ(pris, 'o');
    EXPECT_EQ(pendant, Verrou::Resultat::DejaPris);
    Verrou apres(fichier());
    EXPECT_EQ(apres.prend(), Verrou::Resultat::Pris);
}

// A file left by a run of another user (here one this user may not write)
// is taken over all the same: locking needs no writing.
TEST_F(VerrouTest, ALeftOverFileThatCannotBeWrittenIsTakenOver)
{
    ecritOctets(fichier(), QByteArray());
    ASSERT_TRUE(QFile::setPermissions(fichier(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadOther));
    Verrou verrou(fichier());
    EXPECT_EQ(verrou.prend(), Verrou::Resultat::Pris);
    Verrou second(fichier());
    EXPECT_EQ(second.prend(), Verrou::Resultat::DejaPris);
}

// test_core_sans_droits runs this as an ordinary user; the super-user
// writes in any folder.
TEST_F(VerrouTest, AReadOnlyFolderTakesNoLock)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user writes in a read-only folder";
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Verrou verrou(fichier());
    EXPECT_EQ(verrou.prend(), Verrou::Resultat::Impossible);
    QFile::setPermissions(dossier.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(VerrouTest, AFolderThatTakesNoFileSaysSo)
{
    Verrou verrou(chemin(QStringLiteral("absent/cyclorelle.ini.lock")));
    EXPECT_EQ(verrou.prend(), Verrou::Resultat::Impossible);
}

} // namespace
} // namespace cyc::test
