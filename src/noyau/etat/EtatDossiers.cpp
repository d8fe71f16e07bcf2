/*
 * Remembers one folder per kind of file, an empty string meaning none yet. Paths arrive through
 * retiensFichier or fixeDossier and are cleaned there, while lit takes the stored text as it is.
 */
#include "EtatDossiers.h"

#include <QDir>
#include <QFileInfo>

namespace cyc {

using R = EtatDossiers::Reglages;

const QString EtatDossiers::Section = R::section.nom();

const QString& EtatDossiers::dossier(Genre genre) const
{
    switch (genre) {
    case Genre::Export:
        return export_;
    case Genre::Import:
        return import_;
    case Genre::Image:
        break;
    }
    // Image leaves the switch to end here, which gives the function a return on every path.
    return image_;
}

void EtatDossiers::fixeDossier(Genre genre, const QString& dossier)
{
    // Empty stays empty, and "/a/b/../c/" becomes "/a/c".
    const QString propre = dossier.isEmpty() ? QString() : QDir::cleanPath(dossier);
    switch (genre) {
    case Genre::Export:
        export_ = propre;
        return;
    case Genre::Import:
        import_ = propre;
        return;
    case Genre::Image:
        image_ = propre;
        return;
    }
}

void EtatDossiers::retiensFichier(Genre genre, const QString& chemin)
{
    // Drops the file name: "/a/b/x.png" is remembered as "/a/b".
    fixeDossier(genre, QFileInfo(chemin).absolutePath());
}

void EtatDossiers::lit(const IniFile& ini)
{
    export_ = R::section.lit(ini, R::exporte, export_);
    import_ = R::section.lit(ini, R::importe, import_);
    image_ = R::section.lit(ini, R::image, image_);
}

void EtatDossiers::ecrit(IniFile& ini) const
{
    const std::pair<const ReglageTexte&, const QString&> cles[] = {
        {R::exporte, export_}, {R::importe, import_}, {R::image, image_}};
    // Skipping empty folders avoids creating the section when none was used.
    for (const auto& [reglage, dossier] : cles)
        if (!dossier.isEmpty())
            R::section.ecrit(ini, reglage, dossier);
}

} // namespace cyc
