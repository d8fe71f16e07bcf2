// The tests' own wait for the synchronisation's asynchronous steps: a loop
// of the test's, bounded in time, until the steps give their value. The
// program itself never waits like this in the window's run.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <optional>
#include <stdexcept>

#include "synchro/Tache.h"
#include "synchro/Transport.h"

namespace cyc::test {

inline constexpr int AttenteMaxMs = 90000;

// What comes to a callback: lance(fin) starts the work, fin(valeur) ends it.
template <typename T, typename Lance> T AttendsRappel(Lance lance)
{
    std::optional<T> valeur;
    QEventLoop boucle;
    lance([&](T v) {
        valeur = std::move(v);
        boucle.quit();
    });
    if (!valeur) {
        QTimer::singleShot(AttenteMaxMs, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    if (!valeur)
        throw std::runtime_error("la réponse n'est pas venue à temps");
    return std::move(*valeur);
}

template <typename T> T Attends(Tache<T> tache)
{
    return AttendsRappel<T>([&](auto fin) { tache.demarre(fin); });
}

inline ReponseHttp Envoie(Transport& transport, const RequeteHttp& requete)
{
    return AttendsRappel<ReponseHttp>([&](auto fin) { transport.envoie(requete, fin); });
}

inline ResultatCoffre Lit(Coffre& coffre, const QString& cle)
{
    return AttendsRappel<ResultatCoffre>([&](auto fin) { coffre.lit(cle, fin); });
}

inline ResultatCoffre Ecrit(Coffre& coffre, const QString& cle, const QString& motDePasse)
{
    return AttendsRappel<ResultatCoffre>([&](auto fin) { coffre.ecrit(cle, motDePasse, fin); });
}

} // namespace cyc::test
