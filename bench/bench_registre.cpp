// A register of 100,000 persons: start of the program up to the selection
// dialog on screen, and one person added through the add dialog (which also
// refills the affinity window's two lists).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "PersonnesAuHasard.h"
#include "app/Application.h"
#include "core/fichiers/Windows1252.h"
#include "persons/ListeNoms.h"
#include "persons/Uajout.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/Messages.h"
#include "platform/Modal.h"

namespace {

QByteArray fichierDe(int nombre)
{
    QByteArray octets;
    for (const QString& entree : cyc::bench::PersonnesAuHasard(nombre))
        octets += cyc::Windows1252::encode(entree) + "\r\n";
    return octets;
}

struct Registre
{
    QTemporaryDir dossier;
    std::unique_ptr<cyc::Application> app;

    explicit Registre(const QByteArray& octets)
    {
        QFile f(dossier.filePath(QStringLiteral("cyclorelle.DAT")));
        if (f.open(QIODevice::WriteOnly))
            f.write(octets);
    }
};

void DemarrageJusquALaSelection(benchmark::State& etat)
{
    const QByteArray octets = fichierDe(100000);
    for (auto _ : etat) {
        etat.PauseTiming();
        Registre registre(octets);
        etat.ResumeTiming();
        registre.app = std::make_unique<cyc::Application>(registre.dossier.path());
        registre.app->cree();
        registre.app->Fselect->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(registre.app->Fselect->ListeNoms->Count());
        etat.PauseTiming();
        cyc::Modal::Montre.remplace([](QDialog&) { return 0; });
        registre.app.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(DemarrageJusquALaSelection)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void AjoutDUnePersonne(benchmark::State& etat)
{
    Registre registre(fichierDe(100000));
    registre.app = std::make_unique<cyc::Application>(registre.dossier.path());
    registre.app->cree();
    int n = 0;
    for (auto _ : etat) {
        cyc::TFAjout& ajout = *registre.app->FAjout;
        ajout.Ednom->setText(QStringLiteral("Nouvelle%1").arg(n++));
        ajout.MaskAjout->setTexte(QStringLiteral("14/07/1989"));
        ajout.ValiderClick();
    }
    etat.counters["personnes"] = registre.app->Fselect->ListeNoms->Count();
}
BENCHMARK(AjoutDUnePersonne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cyc::PrepareApplication();
    cyc::Messages::Boite.remplace([](cyc::Messages::Genre, const QString&) {});
    cyc::Modal::Montre.remplace([](QDialog&) { return 0; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
