#include "OuvreDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace cyc {

Substituable<bool(const QString&, const QString&, const QString&, int)> OuvreDocument(
    [](const QString& document, const QString& parametres, const QString& repertoire, int modeAffichage) {
        // The desktop's opener takes the address alone: parameters and show
        // mode have nowhere to go.
        Q_UNUSED(parametres);
        Q_UNUSED(modeAffichage);
        const QUrl adresse = QUrl::fromUserInput(
            document, repertoire.isEmpty() ? QDir::currentPath() : repertoire, QUrl::AssumeLocalFile);
        return adresse.isValid() && QDesktopServices::openUrl(adresse);
    });

} // namespace cyc
