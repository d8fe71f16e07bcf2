#include "Imprimante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plateforme/Messages.h"
#include "plateforme/ModuleImpression.h"

namespace cyc {

namespace {

// Beyond this many files of the same name, the folder is not worth searching.
constexpr int NumerotationMax = 9999;

// Stands for the printer when the printing module cannot be opened: every job
// and the set-up say why, nothing is printed, nothing else fails.
class ImprimanteIndisponible : public Imprimante
{
public:
    explicit ImprimanteIndisponible(QString raison) : raison_(std::move(raison)) {}

    Orientation orientation() const override { return orientation_; }
    void fixeOrientation(Orientation orientation) override { orientation_ = orientation; }
    QString titre() const override { return titre_; }
    void fixeTitre(const QString& titre) override { titre_ = titre; }
    QSize taillePage() const override { return {}; }
    Canvas& canvas() override { return canvas_; }
    std::optional<QString> BeginDoc(const QString&) override { return raison_; }
    std::optional<QString> EndDoc() override { return raison_; }
    void Abort() override {}
    bool Printing() const override { return false; }
    QString fichierEcrit() const override { return {}; }
    void Configure(QWidget*) override { Messages::erreur(raison_); }

private:
    QString raison_;
    Orientation orientation_ = Orientation::Portrait;
    QString titre_;
    CanvasEnregistreur canvas_;
};

} // namespace

Substituable<Imprimante&()> ImprimanteCourante([]() -> Imprimante& {
    // Made at the first printout or set-up and never destroyed: it would
    // otherwise outlive the application object it needs.
    static Imprimante* imprimante = [] {
        QString raison;
        const FonctionsImpression* module = ModuleImpression(&raison);
        return module ? module->creeImprimante(false)
                      : static_cast<Imprimante*>(new ImprimanteIndisponible(raison));
    }();
    return *imprimante;
});

Substituable<void(QWidget*)> Imprimante::Configuration([](QWidget* parent) {
    ImprimanteCourante().Configure(parent);
});

QString ReserveFichierLibre(const QString& chemin)
{
    const QFileInfo info(chemin);
    const QDir dossier = info.absoluteDir();
    const QString base = info.completeBaseName();
    const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; n <= NumerotationMax; ++n) {
        const QString nom =
            n == 1 ? base + suffixe : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffixe);
        const QString candidat = dossier.filePath(nom);
        QFile fichier(candidat);
        // Created here or taken already: never written over.
        if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidat;
        if (!fichier.exists())
            return {};
    }
    return {};
}
} // namespace cyc
