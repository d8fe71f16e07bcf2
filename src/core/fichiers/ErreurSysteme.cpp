/*
 * Turns a system error number into a French sentence for the user. Numbers that call for the same
 * answer share one sentence, and a few depend on whether the file was being read or written. A
 * number without a sentence of its own is shown by its symbolic name, or as a plain number when
 * the system has no name for it.
 */
#include "ErreurSysteme.h"

#include <cerrno>
#include <cstring>

namespace cyc {

QString RaisonSysteme(int numero, AccesFichier acces)
{
    switch (numero) {
    case ENOSPC:
        return QStringLiteral("Le disque est plein.");
    // Kept apart from ENOSPC: a user's quota can run out while the disk still has room.
    case EDQUOT:
        return QStringLiteral("Le quota de disque est atteint.");
    case EACCES:
    case EPERM:
        return QStringLiteral("L'accès est refusé.");
    case EROFS:
        return QStringLiteral("Le disque est en lecture seule.");
    case EIO:
        return QStringLiteral("Erreur d'entrée-sortie sur le disque.");
    case ENOENT:
        // A file to be written need not exist beforehand, so in that case what is missing is its
        // folder.
        return acces == AccesFichier::Lecture ? QStringLiteral("Le fichier n'existe pas.")
                                              : QStringLiteral("Le dossier n'existe pas.");
    case EISDIR:
        // For a read the path given is itself a folder; for a write a folder already holds the
        // name wanted.
        return acces == AccesFichier::Lecture ? QStringLiteral("C'est un dossier, pas un fichier.")
                                              : QStringLiteral("Un dossier porte ce nom.");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin n'est pas un dossier.");
    case ENAMETOOLONG:
        return QStringLiteral("Le nom du fichier est trop long.");
    case ELOOP:
        return QStringLiteral("Le chemin tourne en rond entre des liens symboliques.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Trop de fichiers sont ouverts.");
    case ENOMEM:
        return QStringLiteral("La mémoire manque.");
    case EFBIG:
        return QStringLiteral("Le fichier est trop gros.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Le fichier est occupé.");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Le périphérique n'est pas disponible.");
    case EINVAL:
        return QStringLiteral("Ce n'est pas un fichier ordinaire.");
    case EXDEV:
        return QStringLiteral("Le fichier ne peut pas changer de disque.");
    // A stale handle, a lost connection, a timeout and an unreachable host all come down to the
    // same thing for the user.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return QStringLiteral("Le disque réseau ne répond pas.");
    // Zero is no error number, so there is no name or number worth showing.
    case 0:
        return QStringLiteral("Erreur inconnue.");
    default:
        break;
    }
    // The system's name of the error ("EPROTO"), not its English sentence:
    // enough for someone who helps, and no English in a French message.
    const char* nom = ::strerrorname_np(numero);
    // strerrorname_np() returns null for a number it does not know; the number itself is then
    // shown.
    return nom ? QStringLiteral("Erreur du système (%1).").arg(QString::fromLatin1(nom))
               : QStringLiteral("Erreur du système (%1).").arg(numero);
}

} // namespace cyc
