#include "DiagrammeAnnee.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "noyau/commun/Langues.h"

namespace cyc {

namespace {

// One turn of the dial is sixty steps, as the minutes of a clock.
constexpr int PasParTour = 60;
constexpr int PasParMois = PasParTour / NombreMois;

// Window diagram: the ring between the circles is this wide, and the letters
// stand in its middle.
constexpr int AnneauFenetre = 30;
constexpr int MilieuAnneauFenetre = AnneauFenetre / 2;

// Printed page: side margin of the circle in ninths of the page width, ring in
// fifths of the outer radius.
constexpr int DiviseurMarge = 9;
constexpr int DiviseurAnneau = 5;

} // namespace

const LettresAnnee& LettresMois()
{
    static const LettresAnnee francaises{
        QStringLiteral("J"), QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("A"),
        QStringLiteral("M"), QStringLiteral("J"), QStringLiteral("J"), QStringLiteral("A"),
        QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("D"),
    };
    const Langue& langue = Langues::EnCours();
    if (Langues::FrancaisEnCours())
        return francaises;
    // Another language: its own initials ("E" for enero, "G" for gennaio),
    // made again when the language changes.
    static LettresAnnee autres;
    static const Langue* faitesPour = nullptr;
    if (faitesPour != &langue) {
        const QLocale locale = Langues::LocaleAffichage();
        for (size_t m = 0; m < autres.size(); ++m)
            autres[m] = locale.standaloneMonthName(static_cast<int>(m) + 1, QLocale::NarrowFormat).toUpper();
        faitesPour = &langue;
    }
    return autres;
}

int ArrondiPair(double x)
{
    // Written out rather than left to the floating-point rounding mode.
    const double bas = std::floor(x);
    const double reste = x - bas;
    double arrondi = bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0.0))
        arrondi = bas + 1.0;
    return static_cast<int>(arrondi);
}

QPoint PointCadran(int cx, int cy, int j, int rayon)
{
    const double angle = static_cast<double>(j) * 2.0 * std::numbers::pi / PasParTour;
    return QPoint(cx + ArrondiPair(std::sin(angle) * rayon), cy - ArrondiPair(std::cos(angle) * rayon));
}

GeometrieAnnee GeometrieFenetre(int largeur, int hauteur)
{
    GeometrieAnnee g;
    g.cx = largeur / 2;
    g.cy = hauteur / 2;
    // Negative when the window is higher than wide: the circles are then cut
    // off equally at both sides.
    const int gauche = (largeur - hauteur) / 2;
    g.x1 = gauche;
    g.y1 = 0;
    g.x2 = gauche + hauteur;
    g.y2 = hauteur;
    g.anneau = AnneauFenetre;
    g.rayonLettres = g.cy - MilieuAnneauFenetre;
    g.rayonInterieur = g.cy - AnneauFenetre;
    return g;
}

GeometrieAnnee GeometriePage(int largeur, int hauteur)
{
    const int marge = largeur / DiviseurMarge;
    const int rayon = largeur / 2 - marge;
    const int anneau = rayon / DiviseurAnneau;
    const int haut = std::abs((hauteur - largeur) / 2);
    GeometrieAnnee g;
    g.x1 = marge;
    g.y1 = haut + marge;
    g.x2 = largeur - marge;
    g.y2 = largeur - marge + haut;
    g.anneau = anneau;
    g.cx = largeur / 2;
    g.cy = hauteur / 2;
    g.rayonLettres = rayon - anneau / 2;
    g.rayonInterieur = rayon - anneau;
    return g;
}

void DessineCercles(Canvas& canvas, const GeometrieAnnee& g)
{
    canvas.Ellipse(g.x1, g.y1, g.x2, g.y2);
    canvas.Ellipse(g.x1 + g.anneau, g.y1 + g.anneau, g.x2 - g.anneau, g.y2 - g.anneau);
}

void DessineMois(Canvas& canvas, const GeometrieAnnee& g, const ResultatAnnee& resultat,
                 const LettresAnnee& lettres, const QColor& fondLettres)
{
    if (resultat.Echelle < 1)
        return;
    // At the top level the wedge's tip reaches the inner circle, up to the
    // truncation of the unit.
    const int unite = g.rayonInterieur / resultat.Echelle;
    const int demiUnite = (g.rayonInterieur / 2) / resultat.Echelle;
    for (int m = 1; m <= NombreMois; ++m) {
        const size_t indice = static_cast<size_t>(m - 1);
        const int i = PasParMois * m;

        canvas.Brush.couleur = fondLettres;
        canvas.Font.couleur = CouleurLettres;
        const QString& lettre = lettres[indice];
        const int demiLargeur = canvas.TextWidth(lettre) / 2;
        const int demiHauteur = canvas.TextHeight(lettre) / 2;
        const QPoint centre = PointCadran(g.cx, g.cy, i, g.rayonLettres);
        canvas.TextOut(centre.x() - demiLargeur, centre.y() - demiHauteur, lettre);

        const int niveau = resultat.MoisAnnee[indice];
        canvas.Brush.couleur = OrFonce;
        canvas.Polygon({QPoint(g.cx, g.cy), PointCadran(g.cx, g.cy, i - 1, demiUnite * niveau),
                        PointCadran(g.cx, g.cy, i, unite * niveau),
                        PointCadran(g.cx, g.cy, i + 1, demiUnite * niveau)});
    }
}

void DessineAnnee(Canvas& canvas, int largeur, int hauteur, const ResultatAnnee& resultat, const QColor& fond,
                  const LettresAnnee& lettres)
{
    canvas.Font.gras = true;
    canvas.Brush.couleur = fond;
    canvas.FillRect(QRect(0, 0, largeur, hauteur));

    canvas.Pen = Stylo{OrFonce, 1};
    canvas.Brush.couleur = OrPale;
    const GeometrieAnnee g = GeometrieFenetre(largeur, hauteur);
    // Both filled: one disc of one colour with two outlines.
    DessineCercles(canvas, g);
    DessineMois(canvas, g, resultat, lettres, OrPale);
}

namespace {
// Pixels kept free between two texts so that they read apart.
constexpr int EcartLisible = 2;

// Where DessineMois writes the letter of month m, of the given size, as a
// rectangle widened by half the free gap on every side.
QRect CadreLettre(const GeometrieAnnee& g, QSize taille, int m)
{
    const int largeur = taille.width();
    const int hauteur = taille.height();
    const QPoint centre = PointCadran(g.cx, g.cy, PasParMois * m, g.rayonLettres);
    const QRect texte(centre.x() - largeur / 2, centre.y() - hauteur / 2, largeur, hauteur);
    const int demiEcart = (EcartLisible + 1) / 2;
    return texte.adjusted(-demiEcart, -demiEcart, demiEcart, demiEcart);
}
} // namespace

int CoteMinimalAnnee(Canvas& canvas, const LettresAnnee& lettres)
{
    const bool gras = canvas.Font.gras;
    const int cote = CoteMinimalAnnee(
        [&canvas](const QString& texte, bool g) {
            canvas.Font.gras = g;
            return QSize(canvas.TextWidth(texte), canvas.TextHeight(texte));
        },
        lettres);
    canvas.Font.gras = gras;
    return cote;
}

int CoteMinimalAnnee(const MesureTexte& mesure, const LettresAnnee& lettres)
{
    // The largest side looked at; no font in use needs it.
    constexpr int CoteMaximal = 4096;
    std::array<QSize, NombreMois> tailles;
    for (size_t m = 0; m < tailles.size(); ++m)
        tailles[m] = mesure(lettres[m], true);
    int cote = 2 * AnneauFenetre + 1;
    for (; cote < CoteMaximal; ++cote) {
        const GeometrieAnnee g = GeometrieFenetre(cote, cote);
        bool separees = true;
        for (int m = 1; m <= NombreMois && separees; ++m) {
            const int suivant = m % NombreMois + 1;
            separees = !CadreLettre(g, tailles[static_cast<size_t>(m - 1)], m)
                            .intersects(CadreLettre(g, tailles[static_cast<size_t>(suivant - 1)], suivant));
        }
        if (separees)
            break;
    }
    return cote;
}

} // namespace cyc
