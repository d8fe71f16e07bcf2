/*
 * Draws the three cycles as sine curves on a canvas, with legends, axis, ticks and day numbers,
 * and hands the title and measurements back to the caller. TraceCourbes takes the left margin from
 * MargeGauche, divides the remaining width into equal day steps and places ticks, numbers and
 * curve points by them, so they line up. The canvas's font, pen and brush are shared state: the
 * ticks rely on the pen set for the axis.
 */
#include "Courbes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/DatesTexte.h"

namespace cyc {

namespace {

struct CycleTrace
{
    int periode;
    QColor couleur;
    const char16_t* legende;
};

const CycleTrace Cycles[3] = {
    {23, QColor(255, 0, 0), u"____  Physique"},
    {28, QColor(0, 0, 255), u"____  Emotionnelle"},
    {33, QColor(0, 128, 0), u"____  Intellectuelle"},
};

} // namespace

int MargeGauche(Canvas& canvas, int largeurBarre)
{
    canvas.Font.gras = true;
    const int largeurUn = canvas.TextWidth(QStringLiteral("1"));
    canvas.Font.gras = false;
    return MargeGauche(largeurUn, largeurBarre);
}

// Leaves room for the first day number, centred on the margin, even in bold: a bar of 20 and a
// digit 7 wide give 23, and the text starts at 20.
int MargeGauche(int largeurUnGras, int largeurBarre)
{
    return largeurBarre + largeurUnGras / 2;
}

QString TitreCourbes(const TCalculCourant& calcul)
{
    return QStringLiteral("Biorythme de ") + calcul.Prenom + QStringLiteral(" né(e) le ") +
           DateVersTexte(calcul.DateIndividu) + QStringLiteral(" pour le mois ") + calcul.LeMois;
}

void TraceCourbes(Canvas& canvas, const EntreeCourbes& entree, SortieCourbes& sortie)
{
    const TCalculCourant& calcul = entree.calcul;
    const int W = entree.largeur;
    const int H = entree.hauteur;

    const int M = MargeGauche(canvas, entree.largeurBarre);
    sortie.MargeGauche = M;
    const int PasJour = (W - M) / JoursLargeur;
    sortie.PasJour = PasJour;

    // Days between the birth and the first day drawn; without a first name it stays 0 and the
    // curves start as on the day of birth.
    int64_t D = 0;
    if (!calcul.Prenom.isEmpty()) {
        sortie.titre = TitreCourbes(calcul);
        D = std::llabs(static_cast<int64_t>(Quantieme(calcul.DateCalcul)) - Quantieme(calcul.DateIndividu));
    }
    // With H = 400 the peaks lie 120 pixels from the axis at 200, so at rows 80 and 320.
    const double A = H * 0.3;
    const int Y0 = H / 2;

    canvas.Brush.couleur = Qt::white;
    canvas.FillRect(QRect(0, 0, W, H));

    const int S = (W - M) / 6;
    sortie.SixiemeLargeur = S;
    canvas.Font.gras = false;
    for (int c = 0; c < 3; ++c) {
        const QString texte = QString::fromUtf16(Cycles[c].legende);
        canvas.Font.couleur = Cycles[c].couleur;
        const int largeurTexte = canvas.TextWidth(texte);
        canvas.TextOut((2 * c + 1) * S - largeurTexte / 2, 10, texte);
    }

    canvas.Pen.couleur = Qt::black;
    canvas.MoveTo(M, Y0);
    canvas.LineTo(W, Y0);

    // A drawing narrower than 31 pixels has no room for a day.
    if (PasJour <= 0)
        return;

    int compteur = 0;
    for (int x = 0; x <= W - M; ++x) {
        // PasJour is at least 1 here, as the remainder needs. The first tick counts as 1, so the
        // taller ones fall on days 10, 20 and 30.
        if (x % PasJour != 0)
            continue;
        ++compteur;
        const int h = compteur % 10 == 0 ? 4 : 2;
        canvas.MoveTo(x + M, Y0 - h);
        canvas.LineTo(x + M, Y0 + h);
    }

    canvas.Font.couleur = Qt::black;
    canvas.Font.gras = false;
    const int64_t aujourdhui = Quantieme(entree.aujourdhui);
    const int64_t naissance = Quantieme(calcul.DateIndividu);
    // A hand-edited settings file may hold any month length: at most 31 day
    // numbers are drawn, so they keep one or two digits and a paint stays short.
    const int jours = std::clamp(calcul.dernier_jour, 0, 31);
    for (int i = 0; i < jours; ++i) {
        const QString t = QString::number(i + 1);
        int x = i * PasJour + M - canvas.TextWidth(t) / 2;
        if (!calcul.Prenom.isEmpty() && aujourdhui == naissance + i + D) {
            canvas.Font.gras = true;
            canvas.Font.couleur = QColor(255, 0, 255);
            // Bold changes the width of the number, so its centring is worked out again.
            x = i * PasJour + M - canvas.TextWidth(t) / 2;
        }
        canvas.TextOut(x, Y0 + 8, t);
        canvas.Font.gras = false;
        canvas.Font.couleur = Qt::black;
    }

    // One step beyond those that fit, so the curves run past the right edge instead of stopping
    // short: 630 pixels with a step of 20 give 32, drawn up to 640.
    const int dernier = (W - M) / PasJour + 1;
    for (const CycleTrace& cycle : Cycles) {
        canvas.Pen.couleur = cycle.couleur;
        for (int i = 0; i <= dernier; ++i) {
            const double phase = 2.0 * std::numbers::pi * static_cast<double>(i + D) / cycle.periode;
            // Halves away from zero; a small negative value gives 0.
            const int v = static_cast<int>(std::round(std::sin(phase) * A));
            const int x = M + i * PasJour;
            const int y = Y0 - v;
            if (i == 0)
                canvas.MoveTo(x, y);
            else
                canvas.LineTo(x, y);
        }
    }
}

} // namespace cyc
