// The drawing surface of the chart, the year diagram and the printouts. Those
// routines are written once against Canvas; a QPainter-backed canvas draws on a
// window, an image or a printer page, and the recording canvas keeps a log of
// every operation so tests can check exact coordinates, colours and texts.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;

namespace cyc {

struct Stylo
{
    QColor couleur = Qt::black;
    int largeur = 1;
};

struct Pinceau
{
    QColor couleur = Qt::white;
};

// The face of the windows and of the drawings unless they choose another.
inline const QString PoliceDesFenetres = QStringLiteral("MS Sans Serif");

struct Police
{
    QString nom = PoliceDesFenetres;
    int taille = 8; // points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    QColor couleur = Qt::black;

    friend bool operator==(const Police&, const Police&) = default;
};

// The drawings are measured in "MS Sans Serif" and "Arial": Liberation Sans
// has Arial's metrics. Called once before anything is drawn.
void SubstituePolices();

// The font of a drawing's face name, asked for by the face that stands for it
// (SubstituePolices). Asked for by a name it does not have, Qt first sorts the
// fallbacks of that name and then those of the substitute: a costly search at
// every start that ends on the same face with the same metrics.
QFont PoliceDeNom(const QString& nom);

// The name a Qt font is asked for by: the face that stands for the drawing's
// name (PoliceDeNom), or, for a file that names its fonts, that name itself.
enum class NomDePolice { Substitut, Dessin };

// The Qt font a painter draws a Police with; the printer measures text with it
// before a job has a painter.
QFont PoliceQt(const Police& police, NomDePolice nom = NomDePolice::Substitut);

// The advance and the line height of a text in a font, regular or bold: what
// TextWidth and TextHeight give on a canvas.
using MesureTexte = std::function<QSize(const QString& texte, bool gras)>;
// Measures as a painter on device would with the font police (its own bold
// flag replaced by gras), without opening a painter: a window sizes itself
// before anything is drawn, and no paint engine is started for it.
MesureTexte MesureSur(const QPaintDevice* device, const Police& police = {});

class Canvas
{
public:
    virtual ~Canvas() = default;

    // Current drawing state, read by every operation.
    Stylo Pen;
    Pinceau Brush;
    Police Font;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Writes the text with its top-left corner at (x, y), in Font.
    virtual void TextOut(int x, int y, const QString& texte) = 0;
    virtual int TextWidth(const QString& texte) = 0;
    virtual int TextHeight(const QString& texte) = 0;
    // Outline with Pen, inside with Brush; (x2, y2) is just outside the shape.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void RoundRect(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin) = 0;
    virtual void Polygon(const QList<QPoint>& points) = 0;
    // Fills with Brush, no outline.
    virtual void FillRect(const QRect& rect) = 0;
    virtual void Draw(int x, int y, const QImage& image) = 0;
};

// Draws through a QPainter that the caller owns (window, image, printer).
class CanvasPeintre : public Canvas
{
public:
    explicit CanvasPeintre(QPainter& peintre);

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
    // Sets the pen; returns the offset of its stroke on a scaled-up device.
    QPointF appliqueStylo();
    void appliquePinceau();
    void appliquePolice();

    QPainter& peintre_;
    QPoint position_;
};

// One logged operation.
struct OperationDessin
{
    enum class Genre { Ligne, Texte, Rectangle, Ellipse, RoundRect, Polygone, Remplissage, Image };
    Genre genre;
    QList<int> valeurs; // Ligne: x1 y1 x2 y2; Texte: x y; Rectangle/Ellipse: x1 y1 x2 y2; RoundRect: + w h
    QList<QPoint> points;
    QString texte;
    Stylo stylo;
    Pinceau pinceau;
    Police police;
};

// Records operations, with fixed metrics so that layouts are exact in tests:
// every character is (taille * 3 + 2) / 4 pixels wide, one more in bold (6 and
// 7 pixels at 8 points); a line of text is taille * 2 - 3 pixels high (13 at 8
// points).
class CanvasEnregistreur : public Canvas
{
public:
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

    static int largeurCaractere(const Police& police);

    QList<OperationDessin> operations;
    QList<OperationDessin> operationsDe(OperationDessin::Genre genre) const;

private:
    OperationDessin nouvelle(OperationDessin::Genre genre) const;
    QPoint position_;
};

} // namespace cyc
