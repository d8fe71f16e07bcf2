// The printer the tests put in place of the machine's: a fixed page and a
// recording canvas; it logs every job and can refuse one or fail while drawing.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "noyau/dessin/Canvas.h"
#include "plateforme/Imprimante.h"

namespace cyc {

// The recording canvas of the test printer, which can fail on one text.
class CanvasEnregistreurPanne : public CanvasEnregistreur
{
public:
    void TextOut(int x, int y, const QString& texte) override;

    std::optional<QString> textePanne;
    QString messagePanne;
};

// A printer for tests: a fixed page (swapped in landscape) and a recording
// canvas; it logs every job and can refuse one or fail while drawing.
class ImprimanteEnregistreuse : public Imprimante
{
public:
    // A4 at 300 dots per inch by default.
    explicit ImprimanteEnregistreuse(QSize portrait = QSize(2480, 3508));

    struct Travail
    {
        QString titre;
        QString nomDocument;
        Orientation orientation;
        QSize page;
        bool termine = false;
        bool abandonne = false;
        QList<OperationDessin> operations;
    };
    QList<Travail> travaux;

    // While a job is open, the canvas raises an error when it is asked to
    // write this text.
    std::optional<QString> textePanne;
    QString messagePanne = QStringLiteral("Panne de l'imprimante");
    // BeginDoc refuses the job with this reason.
    std::optional<QString> refusDebut;
    // Which fonts the printer takes.
    AccepteurPolice accepteur = PoliceAcceptee;
    // Runs once the job has begun, before the page is drawn.
    std::function<void()> pendantTravail;
    int configurations = 0;

    CanvasEnregistreur& enregistreur() { return canvas_; }

    Orientation orientation() const override { return orientation_; }
    void fixeOrientation(Orientation orientation) override { orientation_ = orientation; }
    QString titre() const override { return titre_; }
    void fixeTitre(const QString& titre) override { titre_ = titre; }
    QSize taillePage() const override;
    Canvas& canvas() override { return canvas_; }
    bool accepte(const Police& police) const override { return accepteur(police); }
    std::optional<QString> BeginDoc(const QString& nomDocument) override;
    std::optional<QString> EndDoc() override;
    void Abort() override;
    bool Printing() const override { return enCours_; }
    QString fichierEcrit() const override { return {}; }
    void Configure(QWidget*) override { ++configurations; }

private:
    CanvasEnregistreurPanne canvas_;
    QSize portrait_;
    Orientation orientation_ = Orientation::Portrait;
    QString titre_;
    bool enCours_ = false;
};

} // namespace cyc
