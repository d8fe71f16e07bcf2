#include "ModuleReseau.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace cyc {

namespace {

const QString NomModule = QStringLiteral("cyclorelle-sync.so");

} // namespace

Substituable<ReglagesTransport()> ReglagesReseau([] {
    return ReglagesTransport{DelaiRequeteMs, TailleMaxReponse, {}};
});

Substituable<QString()> FichierModuleReseau([] {
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString voisin = dossier.filePath(NomModule);
    if (QFileInfo::exists(voisin))
        return voisin;
    return QDir::cleanPath(dossier.filePath(QStringLiteral("../" CYC_DOSSIER_MODULE "/") + NomModule));
});

std::unique_ptr<Transport> OuvreTransport(QString* raison)
{
    // Opened once; it stays for the rest of the run.
    static QLibrary* module = nullptr;
    if (!module) {
        auto* l = new QLibrary(FichierModuleReseau());
        if (!l->load()) {
            *raison = QStringLiteral("le module réseau de Cyclorelle est introuvable ou illisible (%1)")
                          .arg(QDir::toNativeSeparators(l->fileName()));
            delete l;
            return nullptr;
        }
        module = l;
    }
    const auto version = reinterpret_cast<CycVersionTransport>(module->resolve("cyc_version_transport"));
    const auto cree = reinterpret_cast<CycCreeTransport>(module->resolve("cyc_cree_transport"));
    if (!version || !cree || version() != VersionTransport) {
        *raison = QStringLiteral("le module réseau de Cyclorelle n'est pas celui de ce programme (%1)")
                      .arg(QDir::toNativeSeparators(module->fileName()));
        return nullptr;
    }
    const ReglagesTransport reglages = ReglagesReseau();
    return std::unique_ptr<Transport>(cree(&reglages));
}

} // namespace cyc
