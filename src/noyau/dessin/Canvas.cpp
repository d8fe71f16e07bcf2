#include "Canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QPolygon>

#include <memory>
#include <optional>

namespace cyc {

void SubstituePolices()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

CanvasPeintre::CanvasPeintre(QPainter& peintre) : peintre_(peintre) {}

namespace {
// Moves what is drawn by the offset of the pen's stroke while it is drawn.
class Decalage
{
public:
    Decalage(QPainter& peintre, QPointF decalage) : peintre_(peintre), decalage_(decalage)
    {
        if (!decalage_.isNull())
            peintre_.translate(decalage_);
    }
    ~Decalage()
    {
        if (!decalage_.isNull())
            peintre_.translate(-decalage_);
    }
    Decalage(const Decalage&) = delete;
    Decalage& operator=(const Decalage&) = delete;

private:
    QPainter& peintre_;
    QPointF decalage_;
};
} // namespace

QPointF CanvasPeintre::appliqueStylo()
{
    QPen stylo(Pen.couleur);
    // Width 1 is the thinnest line of the device, as on a pixel grid; on a
    // screen scaled up, one logical pixel thick, as thick to the eye as at
    // scale 1 (a wider pen scales with the painter already).
    const qreal echelle = peintre_.device() ? peintre_.device()->devicePixelRatio() : 1.0;
    if (Pen.largeur > 1)
        stylo.setWidth(Pen.largeur);
    else if (echelle > 1.0) {
        stylo.setWidthF(echelle);
        stylo.setCosmetic(true);
    } else
        stylo.setWidth(0);
    stylo.setCapStyle(Qt::FlatCap);
    stylo.setJoinStyle(Qt::MiterJoin);
    peintre_.setPen(stylo);
    // At scale 1 a pen of odd width puts its extra pixel to the right and
    // below the line; scaled up, the stroke is centred on it. Half a pixel
    // right and down, it covers the same pixels as at scale 1 (the outline
    // at the drawing's top edge is then not cut in half).
    const bool impaire = Pen.largeur <= 1 || Pen.largeur % 2 == 1;
    return echelle > 1.0 && impaire ? QPointF(0.5, 0.5) : QPointF();
}

void CanvasPeintre::appliquePinceau()
{
    peintre_.setBrush(QBrush(Brush.couleur));
}

QFont PoliceDeNom(const QString& nom)
{
    return QFont(QFont::substitute(nom));
}

QFont PoliceQt(const Police& police, NomDePolice nom)
{
    QFont qt = nom == NomDePolice::Substitut ? PoliceDeNom(police.nom) : QFont(police.nom);
    qt.setPointSize(police.taille > 0 ? police.taille : 8);
    qt.setBold(police.gras);
    qt.setItalic(police.italique);
    qt.setUnderline(police.souligne);
    return qt;
}

MesureTexte MesureSur(const QPaintDevice* device, const Police& police)
{
    // The metrics of each weight are looked up once, and each text measured
    // once: a window measures every day number several times over before it
    // is first shown.
    struct Memoire
    {
        std::optional<QFontMetrics> normale, grasse;
        QHash<QString, QSize> mesures[2];
    };
    return [device, police, memoire = std::make_shared<Memoire>()](const QString& texte, bool gras) {
        QHash<QString, QSize>& mesures = memoire->mesures[gras ? 1 : 0];
        if (const auto connue = mesures.constFind(texte); connue != mesures.cend())
            return *connue;
        std::optional<QFontMetrics>& m = gras ? memoire->grasse : memoire->normale;
        if (!m) {
            Police p = police;
            p.gras = gras;
            m.emplace(PoliceQt(p), device);
        }
        const QSize taille(m->horizontalAdvance(texte), m->height());
        mesures.insert(texte, taille);
        return taille;
    };
}

void CanvasPeintre::appliquePolice()
{
    // A picture in SVG names its font for whoever reads it: the drawing's own
    // name, as the picture has always said.
    const QPaintEngine* moteur = peintre_.paintEngine();
    const bool svg = moteur && moteur->type() == QPaintEngine::SVG;
    peintre_.setFont(PoliceQt(Font, svg ? NomDePolice::Dessin : NomDePolice::Substitut));
}

void CanvasPeintre::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void CanvasPeintre::LineTo(int x, int y)
{
    const Decalage decalage(peintre_, appliqueStylo());
    peintre_.drawLine(position_, QPoint(x, y));
    position_ = QPoint(x, y);
}

void CanvasPeintre::TextOut(int x, int y, const QString& texte)
{
    appliquePolice();
    peintre_.setPen(Font.couleur);
    const QFontMetrics mesures(peintre_.font(), peintre_.device());
    peintre_.drawText(QPoint(x, y + mesures.ascent()), texte);
}

int CanvasPeintre::TextWidth(const QString& texte)
{
    appliquePolice();
    return QFontMetrics(peintre_.font(), peintre_.device()).horizontalAdvance(texte);
}

int CanvasPeintre::TextHeight(const QString& texte)
{
    Q_UNUSED(texte);
    appliquePolice();
    return QFontMetrics(peintre_.font(), peintre_.device()).height();
}

void CanvasPeintre::Rectangle(int x1, int y1, int x2, int y2)
{
    const Decalage decalage(peintre_, appliqueStylo());
    appliquePinceau();
    peintre_.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void CanvasPeintre::Ellipse(int x1, int y1, int x2, int y2)
{
    const Decalage decalage(peintre_, appliqueStylo());
    appliquePinceau();
    peintre_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void CanvasPeintre::RoundRect(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin)
{
    const Decalage decalage(peintre_, appliqueStylo());
    appliquePinceau();
    peintre_.drawRoundedRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), largeurCoin / 2.0,
                             hauteurCoin / 2.0);
}

void CanvasPeintre::Polygon(const QList<QPoint>& points)
{
    const Decalage decalage(peintre_, appliqueStylo());
    appliquePinceau();
    peintre_.drawPolygon(QPolygon(points));
}

void CanvasPeintre::FillRect(const QRect& rect)
{
    peintre_.fillRect(rect, Brush.couleur);
}

void CanvasPeintre::Draw(int x, int y, const QImage& image)
{
    peintre_.drawImage(QPoint(x, y), image);
}

int CanvasEnregistreur::largeurCaractere(const Police& police)
{
    return (police.taille * 3 + 2) / 4 + (police.gras ? 1 : 0);
}

OperationDessin CanvasEnregistreur::nouvelle(OperationDessin::Genre genre) const
{
    OperationDessin op{genre, {}, {}, {}, Pen, Brush, Font};
    return op;
}

void CanvasEnregistreur::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void CanvasEnregistreur::LineTo(int x, int y)
{
    auto op = nouvelle(OperationDessin::Genre::Ligne);
    op.valeurs = {position_.x(), position_.y(), x, y};
    operations.append(op);
    position_ = QPoint(x, y);
}

void CanvasEnregistreur::TextOut(int x, int y, const QString& texte)
{
    auto op = nouvelle(OperationDessin::Genre::Texte);
    op.valeurs = {x, y};
    op.texte = texte;
    operations.append(op);
}

int CanvasEnregistreur::TextWidth(const QString& texte)
{
    return static_cast<int>(texte.size()) * largeurCaractere(Font);
}

int CanvasEnregistreur::TextHeight(const QString& texte)
{
    Q_UNUSED(texte);
    return Font.taille * 2 - 3;
}

void CanvasEnregistreur::Rectangle(int x1, int y1, int x2, int y2)
{
    auto op = nouvelle(OperationDessin::Genre::Rectangle);
    op.valeurs = {x1, y1, x2, y2};
    operations.append(op);
}

void CanvasEnregistreur::Ellipse(int x1, int y1, int x2, int y2)
{
    auto op = nouvelle(OperationDessin::Genre::Ellipse);
    op.valeurs = {x1, y1, x2, y2};
    operations.append(op);
}

void CanvasEnregistreur::RoundRect(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin)
{
    auto op = nouvelle(OperationDessin::Genre::RoundRect);
    op.valeurs = {x1, y1, x2, y2, largeurCoin, hauteurCoin};
    operations.append(op);
}

void CanvasEnregistreur::Polygon(const QList<QPoint>& points)
{
    auto op = nouvelle(OperationDessin::Genre::Polygone);
    op.points = points;
    operations.append(op);
}

void CanvasEnregistreur::FillRect(const QRect& rect)
{
    auto op = nouvelle(OperationDessin::Genre::Remplissage);
    op.valeurs = {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    operations.append(op);
}

void CanvasEnregistreur::Draw(int x, int y, const QImage& image)
{
    auto op = nouvelle(OperationDessin::Genre::Image);
    op.valeurs = {x, y, image.width(), image.height()};
    operations.append(op);
}

QList<OperationDessin> CanvasEnregistreur::operationsDe(OperationDessin::Genre genre) const
{
    QList<OperationDessin> choisies;
    for (const auto& op : operations)
        if (op.genre == genre)
            choisies.append(op);
    return choisies;
}

} // namespace cyc
