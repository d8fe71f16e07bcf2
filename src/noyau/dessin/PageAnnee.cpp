/*
 * Paints the year page from back to front: circles, months, footer, then the title box, whose
 * white fill covers what it overlaps. Canvas font, pen and brush are shared by these steps, so
 * each is set just before the drawing that needs it, and they are not restored at the end.
 */
#include "PageAnnee.h"

namespace cyc {

namespace {
constexpr int TailleLettres = 16;
constexpr int TailleTitre = 12;
constexpr int LargeurCercles = 5;
constexpr int LargeurTraits = 2;
constexpr int CoinTitre = 30;
// The title's box lies across the line at one eighth of the page height.
constexpr int HuitiemePage = 8;
} // namespace

QString MessagePrenomAbsent()
{
    return QCoreApplication::translate("cyc::PageAnnee", "Prénom absent ou vide.");
}

void PageAnnee(Canvas& canvas, int largeur, int hauteur, const ResultatAnnee& resultat, const QString& titre,
               const EtatImprimante& sauve, const AccepteurPolice& accepte, const LettresAnnee& lettres)
{
    const GeometrieAnnee g = GeometriePage(largeur, hauteur);
    const int marge = g.x1;
    const int rayon = largeur / 2 - marge;

    // Bold for the whole page.
    canvas.Font.gras = true;
    ChangeNom(canvas, QStringLiteral("Arial"), sauve, accepte);
    ChangeTaille(canvas, TailleLettres, sauve, accepte);

    canvas.Pen = Stylo{OrFonce, LargeurCercles};
    canvas.Brush.couleur = Qt::white;
    DessineCercles(canvas, g);

    canvas.Pen.largeur = LargeurTraits;
    DessineMois(canvas, g, resultat, lettres, Qt::white);
    canvas.Brush.couleur = Qt::white;

    // Centred a little below the outer circle.
    DessinePiedDePage(
        canvas, PiedDePage(), OrFonce,
        [&g, rayon, marge](int l, int h) {
            // Subtracting half of l and h centres the footer on this point, marge / 2 above the
            // ring's outer limit.
            return QPoint(g.cx - l / 2, g.cy + rayon + g.anneau - marge / 2 - h / 2);
        },
        sauve, accepte);

    canvas.Font.couleur = Qt::black;
    ChangeTaille(canvas, TailleTitre, sauve, accepte);
    // Measured only after ChangeTaille, since both extents depend on the font in use.
    const int l = canvas.TextWidth(titre);
    const int h = canvas.TextHeight(titre);
    const int x0 = largeur / 2 - l / 2;
    const int y0 = hauteur / HuitiemePage - h / 2;
    canvas.Pen = Stylo{OrFonce, LargeurTraits};
    canvas.Brush.couleur = Qt::white;
    // With h = 20 the box is l + 10 wide and 30 high, and the text starts 5 pixels inside it.
    canvas.RoundRect(x0, y0, x0 + l + h / 2, y0 + h + h / 2, CoinTitre, CoinTitre);
    canvas.TextOut(x0 + (h / 2) / 2, y0 + (h / 2) / 2, titre);
}

} // namespace cyc
