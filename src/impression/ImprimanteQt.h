// The machine's printer over QPrinter, and the SVG pictures. This code lives
// in a module the program opens at the first printout, set-up or SVG picture:
// the printing and SVG libraries then load only when needed, not at every
// start.
#pragma once

#include <QPrinter>

#include <memory>

#include "plateforme/Imprimante.h"

class QPainter;
class QPrintDialog;

namespace cyc {

// The canvas of a QPrinter: the drawing state lives here between jobs and is
// handed to a painter's canvas for each operation while a job is open.
class CanvasImprimante : public Canvas
{
public:
    explicit CanvasImprimante(QPrinter& printer);
    ~CanvasImprimante() override;

    bool commence();
    bool termine();
    void abandonne();
    bool actif() const { return static_cast<bool>(page_); }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const QString& texte) override;
    int TextWidth(const QString& texte) override;
    int TextHeight(const QString& texte) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin) override;
    void Polygon(const QList<QPoint>& points) override;
    void FillRect(const QRect& rect) override;
    void Draw(int x, int y, const QImage& image) override;

private:
    // The page's canvas with this canvas's state, or null outside a job.
    Canvas* page();

    QPrinter& printer_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<CanvasPeintre> page_;
};

// The printer of the machine, over QPrinter.
class ImprimanteQt : public Imprimante
{
public:
    // versPdf: the machine has no printer, every job goes to a PDF file.
    explicit ImprimanteQt(bool versPdf);
    ~ImprimanteQt() override;

    Orientation orientation() const override;
    void fixeOrientation(Orientation orientation) override;
    QString titre() const override;
    void fixeTitre(const QString& titre) override;
    QSize taillePage() const override;
    Canvas& canvas() override { return canvas_; }
    bool accepte(const Police& police) const override;
    std::optional<QString> BeginDoc(const QString& nomDocument) override;
    std::optional<QString> EndDoc() override;
    void Abort() override;
    bool Printing() const override { return canvas_.actif(); }
    QString fichierEcrit() const override { return fichierEcrit_; }
    void Configure(QWidget* parent) override;

    void fixeFichierPdf(const QString& chemin) override { fichierChoisi_ = chemin; }
    bool versPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }

private:
    QPrinter printer_;
    CanvasImprimante canvas_;
    QString fichierChoisi_;
    QString fichierEnCours_;
    QString fichierEcrit_;
};

// The set-up dialog of a QPrinter: it prints nothing, so its accept button
// does not say "Imprimer".
std::unique_ptr<QPrintDialog> DialogueConfiguration(QPrinter& printer, QWidget* parent);

} // namespace cyc
