#include "EcritureSure.h"

#include "noyau/fichiers/ErreurSysteme.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cyc {

std::FILE* Disque::cree(QByteArray& modele)
{
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int numero = errno;
        ::close(fd);
        ::unlink(modele.constData());
        errno = numero;
    }
    return f;
}

std::FILE* Disque::ouvre(const QByteArray& chemin)
{
    return std::fopen(chemin.constData(), "r+be");
}

std::size_t Disque::ecrit(std::FILE* f, const char* octets, std::size_t taille)
{
    return std::fwrite(octets, 1, taille, f);
}

int Disque::tronque(std::FILE* f, off_t taille)
{
    return ::ftruncate(::fileno(f), taille);
}

int Disque::vide(std::FILE* f)
{
    return std::fflush(f);
}

int Disque::synchronise(std::FILE* f)
{
    return ::fdatasync(::fileno(f));
}

int Disque::ferme(std::FILE* f)
{
    return std::fclose(f);
}

int Disque::renomme(const QByteArray& de, const QByteArray& vers)
{
    return std::rename(de.constData(), vers.constData());
}

void Disque::synchroniseDossier(const QByteArray& dossier)
{
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Substituable<Disque&()> DisqueCourant([]() -> Disque& {
    static Disque disque;
    return disque;
});

namespace {

EchecEcriture echec(EtapeEcriture etape, int numero)
{
    return EchecEcriture{etape, RaisonSysteme(numero, AccesFichier::Ecriture)};
}

// What a new file gets when there is no old one to take the mode from.
mode_t modeNouveauFichier()
{
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// Every byte, then the stdio buffer, then the device: a full disk shows at the
// write or, since the stream buffers, only at the flush.
std::optional<EchecEcriture> remplit(Disque& disque, std::FILE* f, QByteArrayView octets)
{
    const auto taille = static_cast<std::size_t>(octets.size());
    if (taille > 0 && disque.ecrit(f, octets.data(), taille) != taille)
        return echec(EtapeEcriture::Ecriture, errno);
    if (disque.vide(f) != 0)
        return echec(EtapeEcriture::Vidage, errno);
    return std::nullopt;
}

// The old bytes back in place after a failed write in place, with the plain
// system calls: whatever failed before, this is the last chance of the file.
void remetEnPlace(const QByteArray& nom, const QByteArray& avant)
{
    std::FILE* f = std::fopen(nom.constData(), "r+be");
    if (!f)
        return;
    if (!avant.isEmpty())
        std::fwrite(avant.constData(), 1, static_cast<std::size_t>(avant.size()), f);
    std::fflush(f);
    if (::ftruncate(::fileno(f), static_cast<off_t>(avant.size())) == 0)
        ::fdatasync(::fileno(f));
    std::fclose(f);
}

std::optional<EchecEcriture> ecritEnPlace(Disque& disque, const QByteArray& nom, QByteArrayView octets)
{
    QFile ancien(QFile::decodeName(nom));
    if (!ancien.open(QIODevice::ReadOnly))
        return echec(EtapeEcriture::Ouverture, EACCES);
    const QByteArray avant = ancien.readAll();
    if (ancien.error() != QFileDevice::NoError)
        return echec(EtapeEcriture::Ouverture, EIO);
    ancien.close();

    std::FILE* f = disque.ouvre(nom);
    if (!f)
        return echec(EtapeEcriture::Ouverture, errno);
    std::optional<EchecEcriture> panne = remplit(disque, f, octets);
    if (!panne && disque.tronque(f, static_cast<off_t>(octets.size())) != 0)
        panne = echec(EtapeEcriture::Ecriture, errno);
    if (!panne && disque.synchronise(f) != 0)
        panne = echec(EtapeEcriture::Synchronisation, errno);
    if (panne) {
        disque.ferme(f);
        remetEnPlace(nom, avant);
        return panne;
    }
    if (disque.ferme(f) != 0) {
        const EchecEcriture e = echec(EtapeEcriture::Fermeture, errno);
        remetEnPlace(nom, avant);
        return e;
    }
    return std::nullopt;
}

} // namespace

std::optional<EchecEcriture> EcritFichierEntier(const QString& chemin, QByteArrayView octets)
{
    QFileInfo info(chemin);
    // The link stays a link; the file it points to takes the new content.
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QByteArray nom = QFile::encodeName(info.absoluteFilePath());

    struct stat etat = {};
    const bool existe = ::stat(nom.constData(), &etat) == 0;
    if (existe) {
        // A folder or a device at that path is not ours to replace.
        if (!S_ISREG(etat.st_mode))
            return echec(EtapeEcriture::Ouverture, S_ISDIR(etat.st_mode) ? EISDIR : EINVAL);
        // The owner's write bit is what the user set; checked here because a
        // process with every right would otherwise replace a file marked
        // read-only.
        if (!(etat.st_mode & S_IWUSR))
            return EchecEcriture{EtapeEcriture::Ouverture, QString()};
    }

    Disque& disque = DisqueCourant();
    QByteArray temporaire = nom + ".XXXXXX";
    std::FILE* f = disque.cree(temporaire);
    if (!f) {
        const int numero = errno;
        if (existe && (numero == EACCES || numero == EPERM) && ::access(nom.constData(), W_OK) == 0)
            return ecritEnPlace(disque, nom, octets);
        return echec(EtapeEcriture::Ouverture, numero);
    }
    // The new file keeps the old one's permissions.
    ::fchmod(::fileno(f), existe ? (etat.st_mode & 07777) : modeNouveauFichier());

    std::optional<EchecEcriture> panne = remplit(disque, f, octets);
    if (!panne && disque.synchronise(f) != 0)
        panne = echec(EtapeEcriture::Synchronisation, errno);
    if (panne) {
        disque.ferme(f);
        ::unlink(temporaire.constData());
        return panne;
    }
    if (disque.ferme(f) != 0) {
        const int numero = errno;
        ::unlink(temporaire.constData());
        return echec(EtapeEcriture::Fermeture, numero);
    }
    if (disque.renomme(temporaire, nom) != 0) {
        const int numero = errno;
        ::unlink(temporaire.constData());
        return echec(EtapeEcriture::Remplacement, numero);
    }
    disque.synchroniseDossier(QFile::encodeName(info.absolutePath()));
    return std::nullopt;
}

} // namespace cyc
