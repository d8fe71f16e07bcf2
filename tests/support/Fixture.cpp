/*
 * Reads and writes whole files as bytes, and mounts a small tmpfs that a test can fill and free.
 * monte() must succeed before remplit() and libere(), which share the filler file whose path it
 * records.
 */
#include "Fixture.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace cyc::test {

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray litOctets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ecritOctets(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}

DisqueMinuscule::~DisqueMinuscule()
{
    // dossier_ is set only after a successful mount. MNT_DETACH lets the unmount proceed even with
    // files still open.
    if (!dossier_.isEmpty())
        ::umount2(QFile::encodeName(dossier_).constData(), MNT_DETACH);
}

QString DisqueMinuscule::monte(const QString& dossier, int megaOctets)
{
    const QByteArray options = "size=" + QByteArray::number(megaOctets) + "m,mode=0777";
    if (::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", 0, options.constData()) != 0)
        return QStringLiteral("no tmpfs can be mounted here (%1): run as the super-user to test a full disk")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    dossier_ = dossier;
    bourrage_ = QDir(dossier).filePath(QStringLiteral("bourrage"));
    return {};
}

void DisqueMinuscule::remplit()
{
    const int fd =
        ::open(QFile::encodeName(bourrage_).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // Big blocks first, then single bytes for the last partial page.
    static const char bloc[65536] = {};
    // Each size is repeated until a write fails or falls short, then the next smaller one fills
    // what remains.
    for (size_t taille : {sizeof bloc, size_t{4096}, size_t{1}})
        while (::write(fd, bloc, taille) == static_cast<ssize_t>(taille)) {
        }
    ::close(fd);
}

void DisqueMinuscule::libere()
{
    QFile::remove(bourrage_);
}

} // namespace cyc::test
