// One full monthly chart drawn into a 1920 × 1080 off-screen image, as a paint
// of a maximised main window would draw it.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "application/Application.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

namespace {

void TraceCourbesPleinEcran(benchmark::State& etat)
{
    // The inputs are filled in once, outside the timing.
    cyc::TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Julie");
    calcul.DateIndividu = cyc::Date{1975, 11, 3};
    calcul.DateCalcul = cyc::Date{2004, 5, 1};
    calcul.LeMois = QStringLiteral("de mai 2004");
    // The size must agree with the 1920 and 1080 given to TraceCourbes below, or the chart and the
    // image would no longer match.
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : etat) {
        QPainter peintre(&image);
        cyc::CanvasPeintre canvas(peintre);
        // Declared inside the loop, so that no round starts from what the previous one left in it.
        cyc::SortieCourbes sortie;
        cyc::TraceCourbes(canvas, cyc::EntreeCourbes{calcul, 1920, 1080, 31, cyc::Date{2004, 5, 4}}, sortie);
        // Only this output is marked as used. The painter ends by its destructor at the close of
        // each round, so that cost is timed too.
        benchmark::DoNotOptimize(sortie.PasJour);
    }
}
BENCHMARK(TraceCourbesPleinEcran)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is built, since the platform is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cyc::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
