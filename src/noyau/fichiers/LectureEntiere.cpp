#include "LectureEntiere.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cyc {

namespace {

// Closes the descriptor on every way out, errno left as the failure set it.
struct Descripteur
{
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0) {
            const int numero = errno;
            ::close(fd);
            errno = numero;
        }
    }
};

} // namespace

LectureEntiere LitFichierEntier(const QString& chemin, qint64 tailleMax)
{
    LectureEntiere lecture;
    Descripteur d{::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
    struct stat etat = {};
    if (d.fd < 0 || ::fstat(d.fd, &etat) != 0) {
        lecture.erreur = errno;
        return lecture;
    }
    // Linux opens a folder for reading: the refusal is the reader's.
    if (S_ISDIR(etat.st_mode)) {
        lecture.erreur = EISDIR;
        return lecture;
    }
    if (S_ISREG(etat.st_mode) && etat.st_size > tailleMax) {
        lecture.tropGros = true;
        return lecture;
    }
    QByteArray octets;
    octets.reserve(S_ISREG(etat.st_mode) ? static_cast<qsizetype>(etat.st_size) : 0);
    char tampon[64 * 1024];
    for (;;) {
        const ssize_t lus = ::read(d.fd, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            lecture.erreur = errno;
            return lecture;
        }
        if (lus == 0)
            break;
        // A file that grew since the check, or a pipe that does not stop.
        if (octets.size() + lus > tailleMax) {
            lecture.tropGros = true;
            return lecture;
        }
        octets.append(tampon, static_cast<qsizetype>(lus));
    }
    lecture.octets = std::move(octets);
    return lecture;
}

} // namespace cyc
