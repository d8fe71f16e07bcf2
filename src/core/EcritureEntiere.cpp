#include "EcritureEntiere.h"

#include <QSaveFile>

namespace cyc {

bool EcritFichierEntier(const QString& chemin, QByteArrayView octets, QString* raison)
{
    QSaveFile fichier(chemin);
    // Unbuffered: a full disk shows at the write itself, not hidden in commit().
    const bool ok = fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    fichier.write(octets.data(), octets.size()) == octets.size() && fichier.commit();
    if (!ok) {
        if (raison)
            *raison = fichier.errorString();
        fichier.cancelWriting();
    }
    return ok;
}

} // namespace cyc
