#include "PageCourbes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include <QCoreApplication>

#include "calendrier/Cycles.h"
#include "noyau/dessin/Courbes.h"

namespace cyc {

namespace {

constexpr int CoinCadre = 30; // corner ellipse of the title box and of the frame
constexpr int JoursAxe = 31;  // the axis is cut into 31 steps whatever the month
constexpr int MaxNumeros = 31;

struct CycleImprime
{
    int periode;
    QColor couleur;
    // Marked for the translation tools, shown in the language in use.
    const char* legende;
};

const CycleImprime CyclesImprimes[3] = {
    {PeriodePhysique, QColor(255, 0, 0), QT_TRANSLATE_NOOP("cyc::PageCourbes", "____  Physique")},
    {PeriodeEmotionnelle, QColor(0, 0, 255), QT_TRANSLATE_NOOP("cyc::PageCourbes", "____  Emotionnelle")},
    {PeriodeIntellectuelle, QColor(0, 128, 0), QT_TRANSLATE_NOOP("cyc::PageCourbes", "____  Intellectuelle")},
};

} // namespace

GeometrieCourbes MesureCourbes(Canvas& canvas, int largeur, int hauteur)
{
    GeometrieCourbes g;
    g.x0 = largeur / 5;
    g.x1 = 4 * g.x0;
    g.etendue = 3 * g.x0;
    g.pas = g.etendue / JoursAxe;
    g.xc = largeur / 2;
    g.yT = hauteur / 10;
    g.yc = hauteur / 2;
    g.m = canvas.TextHeight(QStringLiteral("M")) / 2;
    g.A = 0.2 * hauteur;
    g.L = largeur / 6;
    return g;
}

void PageCourbes(Canvas& canvas, const GeometrieCourbes& g, const TCalculCourant& calcul,
                 const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    canvas.Font.couleur = Qt::black;
    canvas.Pen.couleur = Qt::black;

    // The title box is the text's extent enlarged by m, the text m div 2 inside it.
    const QString titre = TitreCourbesAffiche(calcul).left(CapaciteTexteImprime);
    const int tw = canvas.TextWidth(titre);
    const int th = canvas.TextHeight(titre);
    const int gaucheTitre = g.xc - tw / 2;
    const int hautTitre = g.yT - th / 2;
    canvas.RoundRect(gaucheTitre, hautTitre, gaucheTitre + tw + g.m, hautTitre + th + g.m, CoinCadre,
                     CoinCadre);
    canvas.TextOut(gaucheTitre + g.m / 2, hautTitre + g.m / 2, titre);

    const int64_t d0 =
        std::llabs(static_cast<int64_t>(Quantieme(calcul.DateCalcul)) - Quantieme(calcul.DateIndividu));

    ChangeTaille(canvas, TaillePied, sauve, accepte);
    const QString pied = PiedDePage().left(CapaciteTexteImprime);

    const int hautCadre = g.yc - g.yc / 2 - g.m;
    const int basCadre = g.yc + g.yc / 2 + g.m;
    canvas.RoundRect(g.x0 - g.m, hautCadre, g.x1 + g.m, basCadre, CoinCadre, CoinCadre);

    // Right-aligned on the axis' end, just below the frame.
    DessinePiedDePage(
        canvas, pied, Qt::black,
        [&](int largeurPied, int hauteurPied) {
            return QPoint(g.x1 - largeurPied, basCadre + hauteurPied / 2);
        },
        sauve, accepte);

    const int lh =
        canvas.TextHeight(QCoreApplication::translate("cyc::PageCourbes", CyclesImprimes[0].legende));
    const int yLegende = hautCadre - lh - lh / 2;
    for (int c = 0; c < 3; ++c) {
        const QString legende = QCoreApplication::translate("cyc::PageCourbes", CyclesImprimes[c].legende);
        const int largeurLegende = canvas.TextWidth(legende);
        const int x = c == 0 ? g.x0 : c == 1 ? 3 * g.L - largeurLegende / 2 : g.x1 - largeurLegende;
        canvas.Font.couleur = CyclesImprimes[c].couleur;
        canvas.TextOut(x, yLegende, legende);
    }

    canvas.Pen.couleur = Qt::black;
    canvas.MoveTo(g.x0, g.yc);
    canvas.LineTo(g.x1, g.yc);

    // A page too narrow for one pixel a day has no step: nothing more to walk.
    if (g.pas <= 0)
        return;

    ChangeTaille(canvas, TailleGraduation, sauve, accepte);
    const int t = canvas.TextHeight(QStringLiteral("W")) / 5;
    for (int j = 0; j * g.pas <= g.etendue; ++j) {
        const int f = (j + 1) % 10 == 0 ? 2 : 1;
        const int x = g.x0 + j * g.pas;
        canvas.MoveTo(x, g.yc - f * t);
        canvas.LineTo(x, g.yc + f * t);
    }

    // The month length comes from the settings file: a hand-edited one still
    // gives at most 31 numbers of one or two digits.
    canvas.Font.couleur = Qt::black;
    const int jours = std::clamp(calcul.dernier_jour, 0, MaxNumeros);
    for (int d = 1; d <= jours; ++d) {
        const QString numero = QString::number(d);
        canvas.TextOut(g.x0 + (d - 1) * g.pas - canvas.TextWidth(numero) / 2,
                       g.yc + canvas.TextHeight(numero) / 2, numero);
    }

    ChangeTaille(canvas, TailleBase, sauve, accepte);
    canvas.Pen.largeur = LargeurStyloBase;

    for (const CycleImprime& cycle : CyclesImprimes) {
        canvas.Pen.couleur = cycle.couleur;
        for (int i = 0; i * g.pas <= g.etendue; ++i) {
            const double angle = 2.0 * std::numbers::pi * static_cast<double>(d0 + i) / cycle.periode;
            // Halves away from zero: 2.5 pixels is drawn 3 above the axis.
            const int v = static_cast<int>(std::round(std::sin(angle) * g.A));
            const int x = g.x0 + i * g.pas;
            if (i == 0)
                canvas.MoveTo(x, g.yc - v);
            else
                canvas.LineTo(x, g.yc - v);
        }
    }
}

} // namespace cyc
