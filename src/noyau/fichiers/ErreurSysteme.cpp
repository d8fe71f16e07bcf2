/*
 * Turns an errno value into a French sentence that can be shown to the user. The usual causes have
 * their own sentence, and causes that call for the same answer share one; other numbers are shown
 * by their symbolic name. The kind of access matters only where the same number means something
 * different for reading and for writing.
 */
#include "ErreurSysteme.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace cyc {

QString RaisonSysteme(int numero, AccesFichier acces)
{
    switch (numero) {
    case ENOSPC:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le disque est plein.");
    case EDQUOT:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le quota de disque est atteint.");
    // EcritureSure.cpp also passes EACCES itself, when the old content cannot be opened before a
    // write in place.
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("cyc::ErreurSysteme", "L'accès est refusé.");
    case EROFS:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le disque est en lecture seule.");
    case EIO:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Erreur d'entrée-sortie sur le disque.");
    case ENOENT:
        // A missing file is simply created on writing, so there the error points to the folder
        // that should hold it.
        return acces == AccesFichier::Lecture
                   ? QCoreApplication::translate("cyc::ErreurSysteme", "Le fichier n'existe pas.")
                   : QCoreApplication::translate("cyc::ErreurSysteme", "Le dossier n'existe pas.");
    case EISDIR:
        // EcritFichierEntier passes EISDIR itself when a folder stands at the path to be written.
        return acces == AccesFichier::Lecture
                   ? QCoreApplication::translate("cyc::ErreurSysteme", "C'est un dossier, pas un fichier.")
                   : QCoreApplication::translate("cyc::ErreurSysteme", "Un dossier porte ce nom.");
    case ENOTDIR:
        return QCoreApplication::translate("cyc::ErreurSysteme",
                                           "Un élément du chemin n'est pas un dossier.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le nom du fichier est trop long.");
    case ELOOP:
        return QCoreApplication::translate("cyc::ErreurSysteme",
                                           "Le chemin tourne en rond entre des liens symboliques.");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Trop de fichiers sont ouverts.");
    case ENOMEM:
        return QCoreApplication::translate("cyc::ErreurSysteme", "La mémoire manque.");
    case EFBIG:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le fichier est trop gros.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le fichier est occupé.");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le périphérique n'est pas disponible.");
    // The sentence fits the use made of EINVAL by EcritFichierEntier, which passes it for a path
    // that is neither a regular file nor a folder. An EINVAL from another call would get the same
    // words.
    case EINVAL:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Ce n'est pas un fichier ordinaire.");
    case EXDEV:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le fichier ne peut pas changer de disque.");
    // These typically come from a file system reached over the network, whose server is gone or no
    // longer knows the file.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Le disque réseau ne répond pas.");
    // Zero means that no error was recorded. It is handled apart because the name lookup below
    // would answer "0" for it.
    case 0:
        return QCoreApplication::translate("cyc::ErreurSysteme", "Erreur inconnue.");
    default:
        break;
    }
    // The system's name of the error ("EPROTO"), not its English sentence:
    // enough for someone who helps, and no English in a French message.
    const char* nom = ::strerrorname_np(numero);
    // The lookup gives null for a number the C library does not know, and the bare number is then
    // shown in the same sentence.
    return nom ? QCoreApplication::translate("cyc::ErreurSysteme", "Erreur du système (%1).")
                     .arg(QString::fromLatin1(nom))
               : QCoreApplication::translate("cyc::ErreurSysteme", "Erreur du système (%1).").arg(numero);
}

} // namespace cyc
