#include "EtatDossiers.h"

#include <QDir>
#include <QFileInfo>

#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatDossiers::Section = QStringLiteral("Dossiers");

namespace {
const QString CleExport = QStringLiteral("Export");
const QString CleImport = QStringLiteral("Import");
const QString CleImage = QStringLiteral("Image");
} // namespace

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
    return image_;
}

void EtatDossiers::fixeDossier(Genre genre, const QString& dossier)
{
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
    fixeDossier(genre, QFileInfo(chemin).absolutePath());
}

void EtatDossiers::lit(const IniFile& ini)
{
    export_ = ini.ReadString(Section, CleExport, export_);
    import_ = ini.ReadString(Section, CleImport, import_);
    image_ = ini.ReadString(Section, CleImage, image_);
}

void EtatDossiers::ecrit(IniFile& ini) const
{
    const std::pair<const QString&, const QString&> cles[] = {
        {CleExport, export_}, {CleImport, import_}, {CleImage, image_}};
    for (const auto& [cle, dossier] : cles)
        if (!dossier.isEmpty())
            ini.WriteString(Section, cle, dossier);
}

} // namespace cyc
