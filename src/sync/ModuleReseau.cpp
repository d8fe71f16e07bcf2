/*
 * Loads a shared library at the first need and gets from it, by symbol name, the functions that
 * create the Transport and Coffre objects. Both openers pass through Module(), which compares
 * versions before a creating function is looked up. When loading or that comparison fails, they
 * return null and the reason is in raison, which must point to a string.
 */
#include "ModuleReseau.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "platform/Modules.h"

namespace cyc {

namespace {

const QString NomModule = QStringLiteral("cyclorelle-sync.so");

} // namespace

Substituable<ReglagesTransport()> ReglagesReseau([] {
    return ReglagesTransport{DelaiRequeteMs, TailleMaxReponse, {}};
});

namespace {

// Where the program's other modules are (platform/Modules.h); the name alone
// when it is nowhere, so that the failure names it.
QString FichierModuleReseau()
{
    const QString chemin = Modules::Chemin(NomModule);
    return chemin.isEmpty() ? NomModule : chemin;
}

// The module, opened once; it stays for the rest of the run.
QLibrary* Module(QString* raison)
{
    // Set only after a successful load: a failed load is tried again at the next call, while a
    // loaded module of another version stays loaded and is refused each time.
    static QLibrary* module = nullptr;
    if (!module) {
        auto* l = new QLibrary(FichierModuleReseau());
        if (!l->load()) {
            *raison =
                QCoreApplication::translate(
                    "cyc::ModuleReseau", "le module réseau de Cyclorelle est introuvable ou illisible (%1)")
                    .arg(QDir::toNativeSeparators(l->fileName()));
            delete l;
            return nullptr;
        }
        module = l;
    }
    // Resolved symbols carry no type, so the casts rest on this number alone: with another
    // version, a call could use the wrong signature.
    const auto version = reinterpret_cast<CycVersionTransport>(module->resolve("cyc_version_transport"));
    if (!version || version() != VersionTransport) {
        *raison =
            QCoreApplication::translate("cyc::ModuleReseau",
                                        "le module réseau de Cyclorelle n'est pas celui de ce programme (%1)")
                .arg(QDir::toNativeSeparators(module->fileName()));
        return nullptr;
    }
    return module;
}

} // namespace

std::unique_ptr<Transport> OuvreTransport(QString* raison)
{
    QLibrary* module = Module(raison);
    const auto cree =
        module ? reinterpret_cast<CycCreeTransport>(module->resolve("cyc_cree_transport")) : nullptr;
    if (!cree)
        return nullptr;
    const ReglagesTransport reglages = ReglagesReseau();
    // The settings are a local: their address holds only during this call. The caller owns the
    // object returned.
    return std::unique_ptr<Transport>(cree(&reglages));
}

std::unique_ptr<Coffre> OuvreCoffre(QString* raison)
{
    QLibrary* module = Module(raison);
    const auto cree = module ? reinterpret_cast<CycCreeCoffre>(module->resolve("cyc_cree_coffre")) : nullptr;
    if (!cree)
        return nullptr;
    return std::unique_ptr<Coffre>(cree());
}

} // namespace cyc
