#include "Verrou.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cyc {

namespace {
// Each try loses only to a run that removed the file between our open and
// our lock, that is to a run ending; so many in a row mean runs keep coming
// and going on the same files, and this one stays out.
constexpr int EssaisMax = 100;
} // namespace

Verrou::Verrou(QString chemin) : chemin_(std::move(chemin)) {}

Verrou::~Verrou()
{
    if (fd_ < 0)
        return;
    // Removed while still held: a run that opened the old file meanwhile
    // finds, once it gets the lock, that the name no longer leads to it.
    ::unlink(QFile::encodeName(chemin_).constData());
    ::close(fd_);
}

Verrou::Resultat Verrou::prend()
{
    if (fd_ >= 0)
        return Resultat::Pris;
    const QByteArray nom = QFile::encodeName(chemin_);
    // A run that was ending may remove the file between our open and our
    // lock; the file then held is no longer the one of that name: again.
    for (int essai = 0; essai < EssaisMax; ++essai) {
        // Read-only is enough to lock, so a file another user left (a run as
        // the super-user) is taken over as well.
        const int fd = ::open(nom.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Resultat::Impossible;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erreur = errno;
            ::close(fd);
            return erreur == EWOULDBLOCK ? Resultat::DejaPris : Resultat::Impossible;
        }
        struct stat tenu;
        struct stat nomme;
        if (::fstat(fd, &tenu) == 0 && ::stat(nom.constData(), &nomme) == 0 && tenu.st_dev == nomme.st_dev &&
            tenu.st_ino == nomme.st_ino) {
            fd_ = fd;
            return Resultat::Pris;
        }
        ::close(fd);
    }
    return Resultat::DejaPris;
}

} // namespace cyc
