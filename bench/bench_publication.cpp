// The first publication of the followed persons' critical days to a local
// Radicale: about a thousand events (13 months of ten persons), written one
// at a time and then EcrituresSimultanees at once, each run into a calendar
// of its own. Prints the times and the requests per second; never fails (a
// machine without Radicale is told so).
// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "Radicale.h"
#include "noyau/calculs/PublicationCalendrier.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/commun/Horloge.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "plateforme/Modules.h"
#include "synchro/EchangesDav.h"
#include "synchro/ModuleReseau.h"
#include "synchro/SessionWebDav.h"

namespace {

using namespace cyc;

constexpr int Personnes = 10;

template <typename T> T Attends(Tache<T> tache)
{
    std::optional<T> valeur;
    tache.demarre([&](T v) {
        valeur = std::move(v);
        QCoreApplication::quit();
    });
    if (!valeur)
        QCoreApplication::exec();
    return std::move(*valeur);
}

// The events of ten persons, as a synchronisation publishes them.
std::vector<EvenementAPublier> Evenements(QString* raison)
{
    QStringList entrees;
    QList<Personne> registre;
    for (int i = 0; i < Personnes; ++i) {
        const QDate naissance = QDate(1950, 1, 1).addDays(1371 * i);
        entrees.append(QStringLiteral("Personne%1").arg(QChar(u'A' + i)) + SeparateurEntree() +
                       naissance.toString(QStringLiteral("dd/MM/yyyy")));
        registre.append(Personne::depuisEntree(entrees.constLast()));
    }
    return EvenementsAPublier(PersonnesSuivies(entrees, registre), Horloge::Aujourdhui(), 1, QTime(8, 0),
                              QDateTime::currentDateTimeUtc(), raison);
}

Tache<Issue<double>> Publie(SessionWebDav& session, QUrl adresse, std::vector<EvenementAPublier> evenements,
                            int simultanees)
{
    const QString choisi;
    const Issue<Collection> calendrier = co_await TrouveCalendrier(session, adresse, choisi);
    if (!calendrier)
        co_return calendrier.echec();
    const QString collection = QUrl(calendrier->url).path(QUrl::FullyEncoded);
    std::vector<Ecriture> ecritures;
    for (const EvenementAPublier& e : evenements) {
        Ecriture ecriture;
        ecriture.href = HrefEvenement(collection, e.uid);
        ecriture.contenu = e.ics;
        ecriture.typeContenu = "text/calendar; charset=utf-8";
        ecritures.push_back(ecriture);
    }
    const QString quoi = QStringLiteral("publication");
    const std::function<void(std::size_t, const Ecrit&)> rien = [](std::size_t, const Ecrit&) {};
    QElapsedTimer chrono;
    chrono.start();
    const Issue<bool> ecrit = co_await EcritRessources(session, ecritures, quoi, rien, simultanees);
    if (!ecrit)
        co_return ecrit.echec();
    co_return chrono.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Modules::Dossiers.remplace([] { return QStringList{QStringLiteral(CYC_DOSSIER_MODULES)}; });
    test::Radicale serveur(false, 2);
    if (const QString raison = serveur.demarre(); !raison.isEmpty()) {
        std::printf("bench_publication : %s\n", qPrintable(raison));
        return 0;
    }
    QString raison;
    const std::vector<EvenementAPublier> evenements = Evenements(&raison);
    if (evenements.empty()) {
        std::printf("bench_publication : %s\n", qPrintable(raison));
        return 0;
    }
    int utilisateur = 0;
    for (const int simultanees : {1, EcrituresSimultanees}) {
        const std::unique_ptr<Transport> transport = OuvreTransport(&raison);
        if (!transport) {
            std::printf("bench_publication : %s\n", qPrintable(raison));
            return 0;
        }
        const QString nom = QStringLiteral("u%1").arg(++utilisateur);
        const CompteSynchro compte{QUrl(serveur.adresse()), nom, test::Radicale::motDePasse(nom)};
        SessionWebDav session(*transport, compte);
        const QUrl adresse(serveur.adresse());
        const Issue<double> secondes = Attends(Publie(session, adresse, evenements, simultanees));
        if (!secondes) {
            std::printf("bench_publication : %s\n", qPrintable(secondes.echec().raison));
            continue;
        }
        std::printf("%zu événements, %d à la fois : %.1f s (%.1f ms par événement, %.1f par seconde)\n",
                    evenements.size(), simultanees, *secondes, *secondes * 1000 / double(evenements.size()),
                    double(evenements.size()) / *secondes);
    }
    return 0;
}
