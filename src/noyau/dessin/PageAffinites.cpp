/*
 * Lays out the page from two measures: fractions of the page size, which place the boxes, and the
 * height of the title in the current font, which spaces the rows. MesureAffinites supplies the
 * fractions, and the font must be set before PageAffinites measures the title. Boxes come first,
 * then the rows through Ligne, then the footer.
 */
#include "PageAffinites.h"

namespace cyc {

namespace {

constexpr int CoinTitre = 30;
constexpr int CoinBoite = 50;

const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor Vert(0, 128, 0);
const QColor Pourpre(128, 0, 128);

// A caption left-aligned at gauche, its value right-aligned on droite: a long
// value grows to the left, never past its right edge.
void Ligne(Canvas& canvas, const QString& legende, const QString& valeur, int gauche, int droite, int y)
{
    canvas.TextOut(gauche, y, legende);
    // The width is measured in the font of the moment, so any change of style must come before the
    // call.
    canvas.TextOut(droite - canvas.TextWidth(valeur), y, valeur);
}

} // namespace

// Integer divisions drop the remainders. A page of 2400 x 3200 gives a = 600, b = 800, c = 400 and
// e = 100.
GeometrieAffinites MesureAffinites(int largeur, int hauteur)
{
    return GeometrieAffinites{largeur, hauteur, largeur / 4, hauteur / 4, hauteur / 8, hauteur / 32};
}

void PageAffinites(Canvas& canvas, const GeometrieAffinites& g, const TextesPageAffinites& textes,
                   const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    canvas.Font.couleur = Qt::black;
    canvas.Pen.couleur = Qt::black;

    const QString titre = QCoreApplication::translate("cyc::PageAffinites", "Biorythmes - Affinités");
    const int tw = canvas.TextWidth(titre);
    const int th = canvas.TextHeight(titre);
    const int h = th / 2;
    const int milieu = 2 * g.a;
    const int Y0 = g.b + g.c;
    // Starts h below the names box, which ends at Y0 + 3 e. With the measures above and th = 40, h
    // is 20, Y0 is 1200, that box ends at 1500 and Y1 is 1520.
    const int Y1 = g.b + g.c + 3 * g.e + h;
    const int bas = 2 * g.b + g.c;
    const int W = g.largeur;

    const int gaucheTitre = milieu - tw / 2;
    const int hautTitre = g.b - th / 2;
    // The box exceeds the text by h in both directions and the text is shifted by h / 2, which
    // leaves h / 2 free on every side.
    canvas.RoundRect(gaucheTitre, hautTitre, gaucheTitre + tw + h, hautTitre + th + h, CoinTitre, CoinTitre);
    canvas.TextOut(gaucheTitre + h / 2, hautTitre + h / 2, titre);

    canvas.RoundRect(h, Y0, milieu, bas, CoinBoite, CoinBoite);
    canvas.RoundRect(milieu + h, Y0, W - h, Y0 + 3 * g.e, CoinBoite, CoinBoite);
    canvas.RoundRect(milieu + h, Y1, W - h, bas, CoinBoite, CoinBoite);

    canvas.TextOut(2 * h, Y0 + h, QCoreApplication::translate("cyc::PageAffinites", "Affinités de base :"));
    canvas.TextOut(milieu + 2 * h, Y0 + h, QCoreApplication::translate("cyc::PageAffinites", "Prénoms :"));
    canvas.TextOut(milieu + 2 * h, Y1 + th / 2,
                   QCoreApplication::translate("cyc::PageAffinites", "Affinités couplées :"));

    // Rows follow the font while the box is b high. The average, the last row, ends at 13 th, so
    // it stays inside only while 13 th is at most b: 520 of 800 in the example.
    const int gaucheBase = 4 * h;
    const int droiteBase = milieu - 4 * h;
    canvas.Font.couleur = Rouge;
    Ligne(canvas, textes.libellePhysique, textes.Phy, gaucheBase, droiteBase, Y0 + 4 * th);
    canvas.Font.couleur = Bleu;
    Ligne(canvas, textes.libelleEmotionnelle, textes.emo, gaucheBase, droiteBase, Y0 + 6 * th);
    canvas.Font.couleur = Vert;
    Ligne(canvas, textes.libelleIntellectuelle, textes.intel, gaucheBase, droiteBase, Y0 + 8 * th);

    canvas.Pen.couleur = Qt::black;
    canvas.MoveTo(gaucheBase, Y0 + 10 * th);
    canvas.LineTo(droiteBase, Y0 + 10 * th);

    canvas.Font.couleur = Qt::black;
    // Bold must be on before Ligne measures the average, or its right edge would be off.
    ChangeGras(canvas, sauve, accepte);
    Ligne(canvas, textes.libelleMoyenne, textes.moy, gaucheBase, droiteBase, Y0 + 12 * th);
    RetablitStyle(canvas, sauve);

    const int gaucheDroite = milieu + 4 * h;
    canvas.TextOut(gaucheDroite, Y0 + 2 * th, textes.prenom1);
    canvas.TextOut(gaucheDroite, Y0 + 4 * th, textes.prenom2);

    const int droiteCouplees = W - 4 * h;
    canvas.Font.couleur = Pourpre;
    Ligne(canvas, textes.libellePhysiqueEmotionnelle, textes.phy_emo, gaucheDroite, droiteCouplees,
          Y1 + 3 * th);
    Ligne(canvas, textes.libellePhysiqueIntellectuelle, textes.Phy_intel, gaucheDroite, droiteCouplees,
          Y1 + 5 * th);
    Ligne(canvas, textes.libelleEmotionnelleIntellectuelle, textes.Emo_intel, gaucheDroite, droiteCouplees,
          Y1 + 7 * th);

    canvas.Font.couleur = Qt::black;
    // Cut before it is handed over, so that the right alignment uses the width of the text really
    // printed.
    const QString pied = PiedDePage().left(CapaciteTexteImprime);
    // Right-aligned on W - h, just below the left and coupled boxes.
    DessinePiedDePage(
        canvas, pied, Qt::black,
        [&](int largeurPied, int hauteurPied) { return QPoint(W - h - largeurPied, bas + hauteurPied / 2); },
        sauve, accepte);
}

} // namespace cyc
