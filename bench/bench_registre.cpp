// A register of 100,000 persons: start of the program up to the selection
// dialog on screen, one person added through the add dialog (which also
// refills the affinity window's two lists), and the command line's search of
// one person by name, in a file out of order and in one already sorted.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PersonnesAuHasard.h"
#include "application/Application.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"

namespace {

QByteArray fichierDe(const QStringList& entrees)
{
    QByteArray octets;
    for (const QString& entree : entrees)
        octets += cyc::Windows1252::encode(entree) + "\r\n";
    return octets;
}

QByteArray fichierDe(int nombre)
{
    return fichierDe(cyc::bench::PersonnesAuHasard(nombre));
}

// The same persons in the order the program writes them.
QByteArray fichierTrieDe(int nombre)
{
    cyc::ListePersonnes liste;
    liste.remplace(cyc::bench::PersonnesAuHasard(nombre));
    return fichierDe(liste.entrees());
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
        registre.app->dialogueSelection->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(registre.app->dialogueSelection
                                     ->findChild<cyc::ListeDeroulantePersonnes*>(QStringLiteral("liste"))
                                     ->Count());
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
    // Its controls are built at its first showing: built once here, as the
    // first "Ajouter" would, and not counted.
    registre.app->dialogueAjout->construit();
    const cyc::DialogueAjout& ajout = *registre.app->dialogueAjout;
    auto* prenom = ajout.findChild<QLineEdit*>(QStringLiteral("prenom"));
    auto* date = ajout.findChild<cyc::MaskEdit*>(QStringLiteral("dateNaissance"));
    auto* valider = ajout.findChild<QPushButton*>(QStringLiteral("valider"));
    int n = 0;
    for (auto _ : etat) {
        prenom->setText(QStringLiteral("Nouvelle%1").arg(n++));
        date->setTexte(QStringLiteral("14/07/1989"));
        valider->click();
    }
    etat.counters["personnes"] = registre.app->ctx.personnes.count();
}
BENCHMARK(AjoutDUnePersonne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What the command line does with --personne: the file's bytes to the person
// named. The name is a first name, as typed most of the time.
void RechercheEnLigne(benchmark::State& etat)
{
    const bool trie = etat.range(0) != 0;
    const QByteArray octets = trie ? fichierTrieDe(100000) : fichierDe(100000);
    const QString nom = cyc::Personne::depuisEntree(cyc::bench::PersonnesAuHasard(100000)[54321]).prenom();
    for (auto _ : etat) {
        const cyc::PersonneCherchee trouvee = cyc::CherchePersonne(cyc::DecoupePersonnes(octets), nom);
        benchmark::DoNotOptimize(trouvee.personne.entree());
    }
}
BENCHMARK(RechercheEnLigne)
    ->ArgName("trie")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same through the sorted master list, as the command line searched
// before: the list puts a new content in order at its first read.
void RechercheParLaListeTriee(benchmark::State& etat)
{
    const bool trie = etat.range(0) != 0;
    const QByteArray octets = trie ? fichierTrieDe(100000) : fichierDe(100000);
    const QString nom = cyc::Personne::depuisEntree(cyc::bench::PersonnesAuHasard(100000)[54321]).prenom();
    for (auto _ : etat) {
        cyc::ListePersonnes liste;
        liste.remplaceParContenu(octets);
        std::vector<int> trouvees;
        if (const int entiere = liste.IndexOf(nom); entiere >= 0)
            trouvees.push_back(entiere);
        else
            for (int i = 0; i < liste.count(); ++i)
                if (liste.personne(i).prenom().compare(nom, Qt::CaseInsensitive) == 0)
                    trouvees.push_back(i);
        benchmark::DoNotOptimize(trouvees.data());
    }
}
BENCHMARK(RechercheParLaListeTriee)
    ->ArgName("trie")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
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
