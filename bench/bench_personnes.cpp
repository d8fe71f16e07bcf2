// The person register at the size of a large file: loading and sorting
// 100,000 entries, adding one entry to them, the duplicate search, and an
// import of contacts into them.
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Contacts.h"
#include "noyau/personnes/Personnes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int NombreDePersonnes = 100000;

// French-looking first names built from syllables, accents included, some of
// them compound, so that the collation meets what real files hold.
QString prenomAuHasard(QRandomGenerator& hasard)
{
    static const std::array<const char16_t*, 32> debuts = {
        u"ma", u"ré", u"lo", u"ju", u"li",  u"é",  u"an", u"to", u"ni", u"cé", u"ra",
        u"gé", u"zo", u"ro", u"mi", u"chè", u"lu", u"be", u"no", u"sé", u"ti", u"ja",
        u"ca", u"vi", u"è",  u"de", u"fré", u"hé", u"jo", u"pa", u"au", u"yo"};
    static const std::array<const char16_t*, 16> fins = {u"",     u"ne",   u"le",  u"tte",  u"lie",  u"ric",
                                                         u"bert", u"lien", u"nie", u"line", u"mond", u"ël",
                                                         u"anne", u"rine", u"do",  u"ïs"};
    auto un = [&hasard] {
        QString p;
        const int syllabes = 1 + hasard.bounded(3);
        for (int i = 0; i < syllabes; ++i)
            p += QString::fromUtf16(
                debuts[static_cast<size_t>(hasard.bounded(static_cast<int>(debuts.size())))]);
        p += QString::fromUtf16(fins[static_cast<size_t>(hasard.bounded(static_cast<int>(fins.size())))]);
        p[0] = p[0].toUpper();
        return p;
    };
    QString prenom = un();
    if (hasard.bounded(10) == 0)
        prenom += QStringLiteral("-") + un();
    return prenom;
}

QString dateAuHasard(QRandomGenerator& hasard)
{
    static const std::array<int, 12> jours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int mois = 1 + hasard.bounded(12);
    const int jour = 1 + hasard.bounded(jours[static_cast<size_t>(mois - 1)]);
    const int annee = 1900 + hasard.bounded(125);
    return QStringLiteral("%1/%2/%3")
        .arg(jour, 2, 10, QLatin1Char('0'))
        .arg(mois, 2, 10, QLatin1Char('0'))
        .arg(annee);
}

QString entreeAuHasard(QRandomGenerator& hasard)
{
    return cyc::ComposeEntree(prenomAuHasard(hasard), dateAuHasard(hasard));
}

// The file is written once, in random order, as the program writes it.
const QString& fichierDeCentMille()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("cyclorelle.DAT"));
        QRandomGenerator hasard(1975);
        QStringList entrees;
        for (int i = 0; i < NombreDePersonnes; ++i)
            entrees.append(entreeAuHasard(hasard));
        if (!cyc::EnregistreFichierPersonnes(c, entrees))
            qFatal("cannot write the benchmark's person file");
        return c;
    }();
    return chemin;
}

cyc::ListePersonnes& listeDeCentMille()
{
    static cyc::ListePersonnes liste;
    if (liste.count() == 0)
        liste.remplace(cyc::ChargeFichierPersonnes(fichierDeCentMille()).lignes());
    return liste;
}

// What the first read of the list costs after a start with that file: the
// file read at start, then split, decoded and put in order.
void chargeEtLit(benchmark::State& state, const QString& chemin)
{
    for (auto _ : state) {
        auto liste = std::make_unique<cyc::ListePersonnes>();
        liste->remplaceParContenu(cyc::ChargeFichierPersonnes(chemin).octets);
        benchmark::DoNotOptimize(liste->entree(0));
        // Freeing the list is no part of a start-up.
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NombreDePersonnes);
}

// A file in random order: a full sort.
void ChargeEtTrie(benchmark::State& state)
{
    chargeEtLit(state, fichierDeCentMille());
}
BENCHMARK(ChargeEtTrie)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same persons in the list's order, as a run of the program leaves them:
// the first read of the list only checks that order.
const QString& fichierEnOrdre()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("cyclorelle.DAT"));
        if (!cyc::EnregistreFichierPersonnes(c, listeDeCentMille().entrees()))
            qFatal("cannot write the benchmark's person file");
        return c;
    }();
    return chemin;
}

void ChargeUnFichierEnOrdre(benchmark::State& state)
{
    chargeEtLit(state, fichierEnOrdre());
}
BENCHMARK(ChargeUnFichierEnOrdre)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void AjouteUneEntree(benchmark::State& state)
{
    cyc::ListePersonnes& liste = listeDeCentMille();
    QRandomGenerator hasard(2000);
    for (auto _ : state) {
        state.PauseTiming();
        const QString entree = entreeAuHasard(hasard);
        state.ResumeTiming();
        const int place = liste.Add(entree);
        state.PauseTiming();
        liste.Delete(place); // the list keeps its size from one round to the next
        state.ResumeTiming();
    }
}
BENCHMARK(AjouteUneEntree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CherchePresentEtAbsent(benchmark::State& state)
{
    cyc::ListePersonnes& liste = listeDeCentMille();
    QRandomGenerator hasard(2001);
    // Half of the searched entries are in the list (with another letter case), half are not.
    QStringList cherchees;
    for (int i = 0; i < 1000; ++i)
        cherchees.append(i % 2 == 0 ? liste.entree(hasard.bounded(liste.count())).toUpper()
                                    : entreeAuHasard(hasard));
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(liste.IndexOf(cherchees[i]));
        i = (i + 1) % cherchees.size();
    }
}
BENCHMARK(CherchePresentEtAbsent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An import of 200 contacts into the 100,000 persons of a file just loaded,
// before anything has read the list: half of the contacts are in the list
// already (in capitals), half are new. The file in random order, then in the
// list's order: the duplicate test should cost the same.
void importe(benchmark::State& state, const QString& chemin)
{
    QRandomGenerator hasard(2002);
    std::vector<cyc::Contact> contacts;
    for (int i = 0; i < 200; ++i) {
        const QString entree = i % 2 == 0 ? listeDeCentMille().entree(hasard.bounded(NombreDePersonnes))
                                          : entreeAuHasard(hasard);
        const cyc::Personne personne = cyc::Personne::depuisEntree(entree);
        contacts.push_back({personne.prenom().toUpper(), personne.dateTexte(), {}});
    }
    const QByteArray octets = cyc::ChargeFichierPersonnes(chemin).octets;
    for (auto _ : state) {
        state.PauseTiming();
        auto liste = std::make_unique<cyc::ListePersonnes>();
        liste->remplaceParContenu(octets);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cyc::ImporteContacts(*liste, contacts));
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
}

void ImporteDansUnFichierAuHasard(benchmark::State& state)
{
    importe(state, fichierDeCentMille());
}
BENCHMARK(ImporteDansUnFichierAuHasard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ImporteDansUnFichierEnOrdre(benchmark::State& state)
{
    importe(state, fichierEnOrdre());
}
BENCHMARK(ImporteDansUnFichierEnOrdre)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
