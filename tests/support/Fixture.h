// Shared test helpers: a fresh folder per test, bytes of a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cyc::test {

QByteArray litOctets(const QString& chemin);
void ecritOctets(const QString& chemin, const QByteArray& octets);

// A temporary folder that lives as long as the fixture.
class DossierTemporaire : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
};

// A small real file system (tmpfs) mounted over a folder, that a test fills
// to its last block and frees again: the full disk of a real user, with the
// real system calls. Mounting needs the super-user; where it is refused,
// monte() says why and the test skips.
class DisqueMinuscule
{
public:
    DisqueMinuscule() = default;
    DisqueMinuscule(const DisqueMinuscule&) = delete;
    DisqueMinuscule& operator=(const DisqueMinuscule&) = delete;
    ~DisqueMinuscule();

    // Empty when mounted, otherwise the reason.
    QString monte(const QString& dossier, int megaOctets);
    // Takes every free block (a file that grows until the disk refuses).
    void remplit();
    // Gives the blocks back.
    void libere();

private:
    QString dossier_;
    QString bourrage_;
};

} // namespace cyc::test
