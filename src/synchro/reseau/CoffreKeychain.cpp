// The account's password in the desktop's secret service, through QtKeychain.
#include <QCoreApplication>
#include <QObject>

#include <functional>

#include <qt6keychain/keychain.h>

#include "synchro/Transport.h"
#include "synchro/reseau/Fabriques.h"

namespace cyc {

namespace {

const QString Service = QStringLiteral("Cyclorelle");

// Both kinds of job share this translation, so success is reported as Lu even for a write, and
// ecrit turns it into Ecrit afterwards. The refusal cases and the default set only erreur and
// leave etat at the value a new ResultatCoffre has.
ResultatCoffre Resultat(const QKeychain::Job& tache)
{
    ResultatCoffre r;
    switch (tache.error()) {
    case QKeychain::NoError:
        r.etat = ResultatCoffre::Etat::Lu;
        break;
    // A missing entry is kept apart from a failure: it has its own state and no error text.
    case QKeychain::EntryNotFound:
        r.etat = ResultatCoffre::Etat::Absent;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        r.etat = ResultatCoffre::Etat::SansService;
        r.erreur = QCoreApplication::translate(
            "cyc::CoffreKeychain",
            "le bureau n'a pas de service de secrets (trousseau) pour garder le mot de passe");
        break;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        r.erreur = QCoreApplication::translate("cyc::CoffreKeychain",
                                               "le trousseau du bureau refuse l'accès au mot de passe");
        break;
    default:
        r.erreur = QCoreApplication::translate("cyc::CoffreKeychain", "le trousseau du bureau a échoué (%1)")
                       .arg(tache.errorString());
        break;
    }
    return r;
}

class CoffreKeychain final : public Coffre
{
public:
    void lit(const QString& cle, std::function<void(ResultatCoffre)> fin) override
    {
        // The job has no parent. It deletes itself once finished (setAutoDelete in lance), through
        // the event loop, so the raw pointer the lambda captures is still valid while the lambda
        // runs.
        auto* tache = new QKeychain::ReadPasswordJob(Service);
        tache->setKey(cle);
        lance(tache, [tache, fin = std::move(fin)] {
            ResultatCoffre r = Resultat(*tache);
            if (r.etat == ResultatCoffre::Etat::Lu)
                r.motDePasse = tache->textData();
            fin(r);
        });
    }
    void ecrit(const QString& cle, const QString& motDePasse,
               std::function<void(ResultatCoffre)> fin) override
    {
        auto* tache = new QKeychain::WritePasswordJob(Service);
        tache->setKey(cle);
        tache->setTextData(motDePasse);
        lance(tache, [tache, fin = std::move(fin)] {
            ResultatCoffre r = Resultat(*tache);
            // Resultat says Lu for any job without error; for a write this becomes Ecrit, and the
            // other states pass through unchanged.
            if (r.etat == ResultatCoffre::Etat::Lu)
                r.etat = ResultatCoffre::Etat::Ecrit;
            fin(r);
        });
    }

private:
    // The job answers from the event loop (the secret service is a D-Bus
    // peer); the answer is dropped when this Coffre has gone meanwhile.
    void lance(QKeychain::Job* tache, std::function<void()> quandFinie)
    {
        // Never a plain file when the desktop has no secret service.
        tache->setInsecureFallback(false);
        // This is what frees the job, since neither lit nor ecrit keeps or deletes it.
        tache->setAutoDelete(true);
        QObject::connect(tache, &QKeychain::Job::finished, &garde_,
                         [quandFinie = std::move(quandFinie)] { quandFinie(); });
        tache->start();
    }

    // Context object of the connections made in lance: its destruction with this object cuts them,
    // so quandFinie is not run afterwards.
    QObject garde_;
};

} // namespace

Coffre* CreeCoffreKeychain()
{
    return new CoffreKeychain;
}

} // namespace cyc
