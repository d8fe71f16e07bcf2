/*
 * Hands out the transport and the secret store made by a module loaded at run time. Both openers
 * go through Module(), which fetches the module's function table once and checks its version, and
 * they give a null pointer when it cannot be used. The settings are asked for at each new
 * transport, so a substitute applies from the next one on.
 */
#include "ModuleReseau.h"

#include <QCoreApplication>
#include <QDir>

#include "plateforme/Modules.h"

namespace cyc {

namespace {

const QString NomModule = QStringLiteral("cyclorelle-sync");
const QString FichierModule = NomModule + QStringLiteral(".so");

} // namespace

Substituable<ReglagesTransport()> ReglagesReseau([] {
    return ReglagesTransport{DelaiRequeteMs, TailleMaxReponse, {}};
});

namespace {

// The module's table, opened once (plateforme/Modules.h); a failure is said
// again at each use.
const FonctionsReseau* Module(QString* raison)
{
    // Runs on the first call only. A failure is remembered too, as null, so a module put in place
    // later is not seen until the program restarts.
    static const FonctionsReseau* const module = [] {
        const auto entree = Modules::Ouvre(NomModule, "cyc_module_reseau", nullptr);
        return entree ? static_cast<const FonctionsReseau*>(entree()) : nullptr;
    }();
    // Checked before any function of the table is called.
    if (module && module->version == VersionModuleReseau)
        return module;
    // The file's path, or its name alone when it is nowhere, so that the
    // failure names it.
    const QString chemin = Modules::Chemin(FichierModule);
    const QString nomme = QDir::toNativeSeparators(chemin.isEmpty() ? FichierModule : chemin);
    if (!raison)
        return nullptr;
    *raison =
        module
            ? QCoreApplication::translate(
                  "cyc::ModuleReseau", "le module réseau de Cyclorelle n'est pas celui de ce programme (%1)")
                  .arg(nomme)
            : QCoreApplication::translate("cyc::ModuleReseau",
                                          "le module réseau de Cyclorelle est introuvable ou illisible (%1)")
                  .arg(nomme);
    return nullptr;
}

} // namespace

Substituable<std::unique_ptr<Transport>(QString*)> OuvreTransport([](QString* raison) {
    const FonctionsReseau* module = Module(raison);
    // The caller becomes the owner of what the module creates.
    return module ? std::unique_ptr<Transport>(module->creeTransport(ReglagesReseau())) : nullptr;
});

Substituable<std::unique_ptr<Coffre>(QString*)> OuvreCoffre([](QString* raison) {
    const FonctionsReseau* module = Module(raison);
    return module ? std::unique_ptr<Coffre>(module->creeCoffre()) : nullptr;
});

} // namespace cyc
