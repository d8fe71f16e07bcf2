// The year overview: one year scored, and one diagram drawn into a
// 1000 x 1000 off-screen image, as the window's paint of a large client area
// would draw it.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "application/Application.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/DiagrammeAnnee.h"

namespace {

constexpr int Cote = 1000;

// Times the scoring alone: the name and both dates are built before the loop, so their cost stays
// out of the figures.
void CalculeUneAnnee(benchmark::State& etat)
{
    const QString prenom = QStringLiteral("Julie");
    const cyc::Date naissance{1975, 11, 3};
    const cyc::Date premierJanvier{2004, 1, 1};
    for (auto _ : etat) {
        cyc::ResultatAnnee resultat =
            cyc::CalculeAnnee(prenom, naissance, premierJanvier, cyc::PoidsAnnee::ParDefaut);
        // Makes the result count as used; otherwise the optimiser could drop work whose outcome
        // nobody reads.
        benchmark::DoNotOptimize(resultat.MoisAnnee);
    }
}
BENCHMARK(CalculeUneAnnee)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void DessineAnnee1000(benchmark::State& etat)
{
    // Scored once ahead of the loop, so that the rounds time only the drawing.
    const cyc::ResultatAnnee resultat = cyc::CalculeAnnee(QStringLiteral("Julie"), cyc::Date{1975, 11, 3},
                                                          cyc::Date{2004, 1, 1}, cyc::PoidsAnnee::ParDefaut);
    QImage image(Cote, Cote, QImage::Format_RGB32);
    const QColor faceBouton(240, 240, 240);
    for (auto _ : etat) {
        // A new painter for each round puts its set-up and its end inside the measured time. The
        // image is not cleared in between: each round paints over the one before.
        QPainter peintre(&image);
        cyc::CanvasPeintre canvas(peintre);
        cyc::DessineAnnee(canvas, Cote, Cote, resultat, faceBouton);
        // Ends the painting before the pixels are looked at; constBits() then gives them without
        // the deep copy that bits() may make.
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DessineAnnee1000)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, whose constructor loads the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cyc::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
