// A second start with the same files: the real program started a second time
// asks the run of this test (a whole application) to show its window, which
// comes to the front, and ends with status 0. The socket it talks through is
// its owner's only, and a program of another user is turned away.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "AppFixture.h"
#include "application/FenetrePrincipale.h"
#include "plateforme/Instance.h"

namespace cyc::test {
namespace {

using namespace std::chrono_literals;

// Runs the loop until the process ends (bounded), as the run that answers
// must keep serving its socket meanwhile.
bool AttendsEnServant(QProcess& programme, int millisecondes)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < millisecondes) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (programme.waitForFinished(10))
            return true;
    }
    return false;
}

void Sert(int millisecondes)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < millisecondes)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class SecondLancement : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        executable = chemin(QStringLiteral("cyclorelle"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
        ecritPersonnes({QStringLiteral("Anne né(e) le 01/02/1990")});
    }

    QString executable;
};

TEST_F(SecondLancement, BringsTheOpenWindowOrItsModalDialogToTheFrontAndEndsWithZero)
{
    app = std::make_unique<Application>(dossier.path());
    ASSERT_EQ(app->verrouille(), Application::Demarrage::Libre);
    app->cree();
    app->fenetrePrincipale->show();
    const QByteArray personnes = litOctets(cheminDat());

    const struct
    {
        const char* nom;
        bool dialogueOuvert;
    } cas[] = {{"main window", false}, {"modal dialog open", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QDialog dialogue(app->fenetrePrincipale);
        if (c.dialogueOuvert) {
            dialogue.setWindowModality(Qt::WindowModal);
            dialogue.show();
        }
        QWidget* attendue = c.dialogueOuvert ? static_cast<QWidget*>(&dialogue) : app->fenetrePrincipale;
        // Another program's window has the focus.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        Sert(50);
        ASSERT_TRUE(autre.isActiveWindow());

        QProcess second;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environnement);
        second.start(executable, {});
        ASSERT_TRUE(second.waitForStarted(10000));
        ASSERT_TRUE(AttendsEnServant(second, 10000)) << "the second start did not end";
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        Sert(50);
        EXPECT_TRUE(attendue->isActiveWindow());
        EXPECT_FALSE(autre.isActiveWindow());
        EXPECT_TRUE(app->fenetrePrincipale->isVisible());
        // The second read and wrote nothing.
        EXPECT_FALSE(QFile::exists(cheminIni()));
        EXPECT_EQ(litOctets(cheminDat()), personnes);
    }
}

TEST_F(SecondLancement, TheSocketIsNamedAfterTheFilesAndOpenToItsOwnerOnly)
{
    const QString socket = CheminInstance(cheminDat());
    ASSERT_FALSE(socket.isEmpty());
    // The same files by another path, and other files.
    ASSERT_TRUE(QDir().mkpath(chemin(QStringLiteral("x"))));
    EXPECT_EQ(CheminInstance(chemin(QStringLiteral("x/../cyclorelle.DAT"))), socket);
    EXPECT_NE(CheminInstance(chemin(QStringLiteral("autre.DAT"))), socket);

    const Instance instance(socket, [] {});
    ASSERT_TRUE(instance.ecoute());
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &etat), 0);
    EXPECT_TRUE(S_ISSOCK(etat.st_mode));
    EXPECT_EQ(etat.st_mode & 07777, 0600u);
    const QByteArray dossierSocket = QFile::encodeName(QFileInfo(socket).absolutePath());
    ASSERT_EQ(::stat(dossierSocket.constData(), &etat), 0);
    EXPECT_EQ(etat.st_uid, ::geteuid());
    EXPECT_EQ(etat.st_mode & 077, 0u);
}

TEST_F(SecondLancement, AnEndingRunStopsAnsweringAndRemovesItsSocket)
{
    const QString socket = CheminInstance(cheminDat());
    ASSERT_FALSE(socket.isEmpty());
    int montrees = 0;
    Instance instance(socket, [&montrees] { ++montrees; });
    instance.termine();
    EXPECT_FALSE(QFile::exists(socket));
    EXPECT_FALSE(DemandeDeMontrer(socket, 200ms));
    EXPECT_EQ(montrees, 0);
}

// Another user's program reaches the socket only where a test opens the way
// (the runtime folder keeps it out): it is turned away before it is read. The
// peer here speaks the request itself, as the program's own client would
// already refuse to talk to a run of another user.
TEST(Instance, APeerOfAnotherUserIsTurnedAway)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "taking another user's identity needs the super-user";
    QTemporaryDir dossier;
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0755), 0);
    const QString socket = dossier.filePath(QStringLiteral("instance.socket"));
    int montrees = 0;
    Instance instance(socket, [&montrees] { ++montrees; });
    ASSERT_TRUE(instance.ecoute());
    ASSERT_EQ(::chmod(QFile::encodeName(socket).constData(), 0666), 0);
    sockaddr_un adresse = {};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(socket);
    ASSERT_LT(static_cast<std::size_t>(nom.size()), sizeof(adresse.sun_path));
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));

    const struct
    {
        const char* nom;
        uid_t utilisateur;
        bool montree;
    } cas[] = {{"same user", ::geteuid(), true}, {"another user", 65534, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        montrees = 0;
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            // Only system calls in the child of a threaded process.
            if (c.utilisateur != ::geteuid() &&
                (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                 ::setresuid(c.utilisateur, c.utilisateur, c.utilisateur) != 0))
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) != 0)
                ::_exit(2);
            [[maybe_unused]] const ssize_t envoye = ::send(fd, "montre", 6, MSG_NOSIGNAL);
            pollfd attente = {fd, POLLIN, 0};
            char reponse[2] = {};
            const bool ok = ::poll(&attente, 1, 2000) == 1 && ::recv(fd, reponse, 2, MSG_WAITALL) == 2 &&
                            reponse[0] == 'o' && reponse[1] == 'k';
            ::_exit(ok ? 0 : 1);
        }
        int statut = 0;
        QElapsedTimer chrono;
        chrono.start();
        pid_t fini = 0;
        while ((fini = ::waitpid(enfant, &statut, WNOHANG)) == 0 && chrono.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (fini == 0) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, &statut, 0);
            FAIL() << "the peer did not end";
        }
        ASSERT_TRUE(WIFEXITED(statut));
        EXPECT_EQ(WEXITSTATUS(statut), c.montree ? 0 : 1);
        EXPECT_EQ(montrees, c.montree ? 1 : 0);
    }
}

} // namespace
} // namespace cyc::test
