// What the pictures cost at start: the nine tool bar pictures read from SVG
// and drawn at the tool bar's size, against the toolkit's standard icons that
// the program used before.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <benchmark/benchmark.h>

#include "plateforme/Images.h"

namespace {

// Nine entries, as many as in the standard icon table below: one round of either benchmark makes
// nine pixmaps, so the two times compare directly.
const QString Barre[] = {
    cyc::Images::Biorythme, cyc::Images::AutrePeriode, cyc::Images::Affinites,
    cyc::Images::Annorama,  cyc::Images::Quitter,      cyc::Images::ConfigurationImpression,
    cyc::Images::Imprimer,  cyc::Images::Aide,         cyc::Images::APropos};

// A time reported here is for the whole set: 9 ms would mean 1 ms a picture. Each icon is asked
// for again in every round.
void NeufImagesSvg(benchmark::State& etat)
{
    for (auto _ : etat) {
        for (const QString& image : Barre) {
            const QIcon icone = cyc::Images::Icone(image);
            // Asking for a 20 x 20 pixmap makes the icon produce its picture at that size; a QIcon
            // alone may put that work off. The key is a plain number that depends on the pixmap,
            // enough to keep the call from being optimised away.
            benchmark::DoNotOptimize(icone.pixmap(20, 20).cacheKey());
        }
    }
}
BENCHMARK(NeufImagesSvg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NeufIconesStandard(benchmark::State& etat)
{
    // Static, so the table is no part of the repeated work. Keep its length equal to that of
    // Barre, or the comparison is lost.
    static const QStyle::StandardPixmap Images[] = {QStyle::SP_FileDialogDetailedView,
                                                    QStyle::SP_BrowserReload,
                                                    QStyle::SP_FileDialogContentsView,
                                                    QStyle::SP_DialogCloseButton,
                                                    QStyle::SP_ComputerIcon,
                                                    QStyle::SP_DialogSaveButton,
                                                    QStyle::SP_DialogHelpButton,
                                                    QStyle::SP_MessageBoxInformation,
                                                    QStyle::SP_DriveDVDIcon};
    for (auto _ : etat) {
        for (QStyle::StandardPixmap image : Images) {
            // The style belongs to the running application, so this benchmark can only run once
            // main has built the QApplication.
            const QIcon icone = QApplication::style()->standardIcon(image);
            benchmark::DoNotOptimize(icone.pixmap(20, 20).cacheKey());
        }
    }
}
// Five repetitions, of which only the aggregates such as mean, median and deviation are printed;
// same settings as the SVG benchmark.
BENCHMARK(NeufIconesStandard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Takes the benchmark's own flags out of argc and argv, after QApplication has removed those
    // meant for Qt.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
