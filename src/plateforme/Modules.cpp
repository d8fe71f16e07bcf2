/*
 * Finds a module file in a short list of folders, loads it and hands back its entry function.
 * ModuleImpression() goes through Ouvre(), which goes through Chemin(), then calls the entry to
 * get a table of functions and checks its version before giving it out. A failure in Ouvre() comes
 * back as null with a reason; the printing module's outcome, good or bad, is kept for the rest of
 * the run.
 */
#include "Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>
#include <vector>

#include "plateforme/ModuleImpression.h"

namespace cyc::Modules {

Substituable<QStringList()> Dossiers([] {
    const QDir programme(QCoreApplication::applicationDirPath());
    // filePath() resolves a relative CYC_MODULES_INSTALLES against the program's folder and
    // returns an absolute one unchanged.
    return QStringList{programme.path(), programme.filePath(QStringLiteral(CYC_MODULES_INSTALLES))};
});

QString Chemin(const QString& fichier)
{
    for (const QString& dossier : Dossiers()) {
        const QString candidat = QDir(dossier).filePath(fichier);
        if (QFileInfo(candidat).isFile())
            return QDir::cleanPath(candidat);
    }
    return {};
}

Entree Ouvre(const QString& nom, const char* entree, QString* raison)
{
    const QString fichier = nom + QStringLiteral(".so");
    const QString chemin = Chemin(fichier);
    if (chemin.isEmpty()) {
        if (raison)
            *raison = QCoreApplication::translate("cyc::Modules",
                                                  "Le module %1 est introuvable à côté du programme.")
                          .arg(fichier);
        return nullptr;
    }
    auto bibliotheque = std::make_unique<QLibrary>(chemin);
    bibliotheque->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // resolve() loads the library if needed, so null covers both a failed load and a missing entry
    // symbol; errorString() tells which.
    const auto fonction = reinterpret_cast<Entree>(bibliotheque->resolve(entree));
    if (!fonction) {
        if (raison)
            *raison = QCoreApplication::translate("cyc::Modules", "Le module %1 n'a pas pu être chargé : %2")
                          .arg(QDir::toNativeSeparators(chemin), bibliotheque->errorString());
        return nullptr;
    }
    // Never unloaded: its code and objects live until the program ends,
    // and the handles stay reachable from here until then.
    static auto* const ouverts = new std::vector<std::unique_ptr<QLibrary>>;
    ouverts->push_back(std::move(bibliotheque));
    return fonction;
}

} // namespace cyc::Modules

namespace cyc {

const FonctionsImpression* ModuleImpression(QString* raison)
{
    // Opened once; a failure is kept and told again at each use.
    static QString echec;
    static const FonctionsImpression* const module = [] {
        const auto entree =
            Modules::Ouvre(QStringLiteral("cyclorelle-impression"), "cyc_module_impression", &echec);
        const auto* fonctions = entree ? static_cast<const FonctionsImpression*>(entree()) : nullptr;
        // The version is the first field, so it can be read before any function pointer whose
        // place may differ in another build.
        if (fonctions && fonctions->version != VersionModuleImpression) {
            echec = QCoreApplication::translate(
                "cyc::Modules", "Le module d'impression ne correspond pas à cette version du programme.");
            return static_cast<const FonctionsImpression*>(nullptr);
        }
        return fonctions;
    }();
    if (!module && raison)
        *raison = echec;
    return module;
}

} // namespace cyc
