// The account's password in the desktop's secret service, through QtKeychain.
#include <QCoreApplication>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "sync/Transport.h"
#include "sync/reseau/Fabriques.h"

namespace cyc {

namespace {

// Entries are filed under this name together with their key: with another name, the passwords
// already kept would no longer be found.
const QString Service = QStringLiteral("Cyclorelle");

// Runs a job to its end in a nested event loop, so that lit and ecrit can answer like plain calls,
// and turns its error into a state or a text for the user.
ResultatCoffre Attend(QKeychain::Job& tache)
{
    // Never a plain file when the desktop has no secret service.
    tache.setInsecureFallback(false);
    // The job lives on the caller's stack and is read after it has finished; left to itself,
    // QtKeychain would delete it.
    tache.setAutoDelete(false);
    QEventLoop boucle;
    QObject::connect(&tache, &QKeychain::Job::finished, &boucle, &QEventLoop::quit);
    tache.start();
    // Clicks and keys wait in the queue meanwhile, so that the user can't start another action in
    // the middle of this one.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    ResultatCoffre r;
    switch (tache.error()) {
    case QKeychain::NoError:
        // Success reads Lu for a write too; ecrit turns it into Ecrit.
        r.etat = ResultatCoffre::Etat::Lu;
        break;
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
    ResultatCoffre lit(const QString& cle) override
    {
        QKeychain::ReadPasswordJob tache(Service);
        tache.setKey(cle);
        ResultatCoffre r = Attend(tache);
        // On a failure the password stays empty and the state and text from Attend go back as they
        // are.
        if (r.etat == ResultatCoffre::Etat::Lu)
            r.motDePasse = tache.textData();
        return r;
    }
    ResultatCoffre ecrit(const QString& cle, const QString& motDePasse) override
    {
        QKeychain::WritePasswordJob tache(Service);
        tache.setKey(cle);
        tache.setTextData(motDePasse);
        ResultatCoffre r = Attend(tache);
        if (r.etat == ResultatCoffre::Etat::Lu)
            r.etat = ResultatCoffre::Etat::Ecrit;
        return r;
    }
};

} // namespace

// The caller owns the object.
Coffre* CreeCoffreKeychain()
{
    return new CoffreKeychain;
}

} // namespace cyc
