#include "Courbes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <QCoreApplication>

#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Langues.h"
#include "noyau/personnes/PersonneAffichee.h"

namespace cyc {

namespace {

struct CycleTrace
{
    int periode;
    QColor couleur;
    // Marked for the translation tools, shown in the language in use.
    const char* legende;
};

const CycleTrace Cycles[3] = {
    {23, QColor(255, 0, 0), QT_TRANSLATE_NOOP("cyc::Courbes", "____  Physique")},
    {28, QColor(0, 0, 255), QT_TRANSLATE_NOOP("cyc::Courbes", "____  Emotionnelle")},
    {33, QColor(0, 128, 0), QT_TRANSLATE_NOOP("cyc::Courbes", "____  Intellectuelle")},
};

// Pixels kept free between two texts so that they read apart.
constexpr int EcartLisible = 2;
// Where TraceCourbes puts its texts: legends' top, day numbers below the axis,
// curves' amplitude as a share of the height.
constexpr int HautLegendes = 10;
constexpr int DecalageNumeros = 8;
constexpr double PartAmplitude = 0.3;

} // namespace

int MargeGauche(Canvas& canvas, int largeurBarre)
{
    canvas.Font.gras = true;
    const int largeurUn = canvas.TextWidth(QStringLiteral("1"));
    canvas.Font.gras = false;
    return MargeGauche(largeurUn, largeurBarre);
}

int MargeGauche(int largeurUnGras, int largeurBarre)
{
    return largeurBarre + largeurUnGras / 2;
}

QString TitreCourbes(const TCalculCourant& calcul)
{
    return QStringLiteral("Biorythme de ") + calcul.Prenom + QStringLiteral(" né(e) le ") +
           DateVersTexte(calcul.DateIndividu) + QStringLiteral(" pour le mois ") + calcul.LeMois;
}

QString TitreCourbesAffiche(const TCalculCourant& calcul)
{
    if (Langues::FrancaisEnCours())
        return TitreCourbes(calcul);
    // The month in words of the language in use, from the calculation's date
    // (the settings keep the French words).
    const QLocale locale = Langues::LocaleAffichage();
    const QString mois = locale.standaloneMonthName(calcul.DateCalcul.mois, QLocale::LongFormat) +
                         QLatin1Char(' ') + QString::number(calcul.DateCalcul.annee);
    return QCoreApplication::translate("cyc::Courbes", "Biorythme de %1 né(e) le %2 pour le mois %3")
        .arg(calcul.Prenom, DateNaissanceAffichee(calcul.DateIndividu), mois);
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

    int64_t D = 0;
    if (!calcul.Prenom.isEmpty()) {
        sortie.titre = TitreCourbesAffiche(calcul);
        D = std::llabs(static_cast<int64_t>(Quantieme(calcul.DateCalcul)) - Quantieme(calcul.DateIndividu));
    }
    const double A = H * PartAmplitude;
    const int Y0 = H / 2;

    canvas.Brush.couleur = Qt::white;
    canvas.FillRect(QRect(0, 0, W, H));

    const int S = (W - M) / 6;
    sortie.SixiemeLargeur = S;
    canvas.Font.gras = false;
    for (int c = 0; c < 3; ++c) {
        const QString texte = QCoreApplication::translate("cyc::Courbes", Cycles[c].legende);
        canvas.Font.couleur = Cycles[c].couleur;
        const int largeurTexte = canvas.TextWidth(texte);
        canvas.TextOut((2 * c + 1) * S - largeurTexte / 2, HautLegendes, texte);
    }

    canvas.Pen.couleur = Qt::black;
    canvas.MoveTo(M, Y0);
    canvas.LineTo(W, Y0);

    // A drawing narrower than 31 pixels has no room for a day.
    if (PasJour <= 0)
        return;

    int compteur = 0;
    for (int x = 0; x <= W - M; ++x) {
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
    const int jours = std::clamp(calcul.dernier_jour, 0, JoursLargeur);
    for (int i = 0; i < jours; ++i) {
        const QString t = QString::number(i + 1);
        int x = i * PasJour + M - canvas.TextWidth(t) / 2;
        if (!calcul.Prenom.isEmpty() && aujourdhui == naissance + i + D) {
            canvas.Font.gras = true;
            canvas.Font.couleur = QColor(255, 0, 255);
            x = i * PasJour + M - canvas.TextWidth(t) / 2;
        }
        canvas.TextOut(x, Y0 + DecalageNumeros, t);
        canvas.Font.gras = false;
        canvas.Font.couleur = Qt::black;
    }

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

QSize TailleMinimaleCourbes(Canvas& canvas, int largeurBarre, int hauteurBarre)
{
    const bool gras = canvas.Font.gras;
    const QSize taille = TailleMinimaleCourbes(
        [&canvas](const QString& texte, bool g) {
            canvas.Font.gras = g;
            return QSize(canvas.TextWidth(texte), canvas.TextHeight(texte));
        },
        largeurBarre, hauteurBarre);
    canvas.Font.gras = gras;
    return taille;
}

QSize TailleMinimaleCourbes(const MesureTexte& mesure, int largeurBarre, int hauteurBarre)
{
    const int M = MargeGauche(mesure(QStringLiteral("1"), true).width(), largeurBarre);
    // Day numbers are centred on their day: two neighbours stand apart when
    // the step leaves room for half of each, today's in bold on either side.
    int hauteurTexte = 0;
    int pas = 1;
    const auto largeur = [&](int jour, bool g) {
        const QSize t = mesure(QString::number(jour), g);
        hauteurTexte = std::max(hauteurTexte, t.height());
        return t.width();
    };
    for (int jour = 1; jour < JoursLargeur; ++jour)
        for (const auto& [grasAvant, grasApres] : {std::pair{false, false}, {true, false}, {false, true}}) {
            const int avant = largeur(jour, grasAvant);
            const int apres = largeur(jour + 1, grasApres);
            // x(jour + 1) - x(jour) = pas - apres / 2 + avant / 2 >= avant + gap
            pas = std::max(pas, avant + EcartLisible + apres / 2 - avant / 2);
        }
    int legendes[3];
    for (int c = 0; c < 3; ++c) {
        const QSize t = mesure(QCoreApplication::translate("cyc::Courbes", Cycles[c].legende), false);
        legendes[c] = t.width();
        hauteurTexte = std::max(hauteurTexte, t.height());
    }

    // The width, from the day step up, with the legends placed as drawn.
    const auto legendesLisibles = [&](int W) {
        const int S = (W - M) / 6;
        int finPrecedente = largeurBarre;
        for (int c = 0; c < 3; ++c) {
            const int gauche = (2 * c + 1) * S - legendes[c] / 2;
            if (gauche < finPrecedente + EcartLisible)
                return false;
            finPrecedente = gauche + legendes[c];
        }
        return finPrecedente <= W;
    };
    int W = M + JoursLargeur * pas;
    while (!legendesLisibles(W))
        ++W;

    // The height: the day numbers inside, the legends above the curves' top.
    const auto hauteurLisible = [&](int H) {
        const int Y0 = H / 2;
        const int haut = Y0 - static_cast<int>(std::round(H * PartAmplitude));
        return Y0 + DecalageNumeros + hauteurTexte <= H && HautLegendes + hauteurTexte + EcartLisible <= haut;
    };
    int H = 1;
    while (!hauteurLisible(H))
        ++H;
    return QSize(W, std::max(H, hauteurBarre));
}

} // namespace cyc
