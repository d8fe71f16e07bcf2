#include "SynchroAutomatique.h"

#include <QApplication>
#include <QTimer>

#include <QFileInfo>
#include <QScopeGuard>

#include "core/etat/Contexte.h"
#include "core/fichiers/EcritureSure.h"
#include "core/fichiers/EtatSynchro.h"
#include "core/fichiers/LectureEntiere.h"
#include "sync/ModuleReseau.h"

namespace cyc {

namespace {

// A synchronisation changes the register itself: those changes are not the user's.
int SynchronisationsEnCours = 0;

} // namespace

ResultatSynchro SynchroniseFenetre(Contexte& ctx, Transport& transport, const CompteSynchro& compte,
                                   const CollectionsChoisies& choix, bool suppressionsAcceptees)
{
    ++SynchronisationsEnCours;
    const auto fin = qScopeGuard([] { --SynchronisationsEnCours; });
    // The register's changes are saved once, at the end.
    RegistrePersonnes::Suspension suspension(ctx.registre);
    RegistreSynchronise registre{
        ctx.personnes,
        ctx.cheminDat(),
        [&ctx](QString* r) {
            const FichierPersonnes::Resultat e = ctx.registre.enregistre();
            *r = e.raison;
            return e.etat == FichierPersonnes::Resultat::Etat::Enregistre;
        },
        ctx.cheminSynchro(),
        PersonnesSuivies(ctx.rappels.choix().personnes, ctx.personnes.personnesTellesQuelles()),
        ctx.rappels.choix().jours,
        ctx.rappels.choix().heure,
        QDate::currentDate(),
        suppressionsAcceptees};
    return SynchroniseCarnet(transport, compte, registre, {}, choix);
}

SynchroAutomatique::SynchroAutomatique(Contexte& contexte, QObject* parent) : QObject(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("SynchroAutomatique"));
    Minuterie = new QTimer(this);
    Minuterie->setSingleShot(true);
    Minuterie->setInterval(DelaiGroupementMs);
    connect(Minuterie, &QTimer::timeout, this, &SynchroAutomatique::synchronise);
    connect(&ctx_.personnes, &ListePersonnes::listeChangee, this, &SynchroAutomatique::demande);
    connect(&ctx_.personnes, &ListePersonnes::entreeModifiee, this, &SynchroAutomatique::noteModification);
    // Turned on in the dialog: the first one comes once the dialog is closed.
    connect(&ctx_.compteSynchro, &EtatCompteSynchro::compteChange, this, &SynchroAutomatique::demande);
    demande();
}

void SynchroAutomatique::noteModification(const QString& ancienne, const QString& nouvelle)
{
    // Remembered in the state file at once: the next synchronisation, in
    // this run or a later one, knows it is the same person.
    const QString chemin = ctx_.cheminSynchro();
    if (SynchronisationsEnCours > 0 || !QFileInfo::exists(chemin))
        return;
    const LectureEntiere lecture = LitFichierEntier(chemin, TailleMaxEtatSynchro);
    std::optional<EtatSynchro> etat = lecture.lue() ? LitEtatSynchro(lecture.octets) : std::nullopt;
    if (etat && NoteModification(*etat, ancienne, nouvelle))
        (void)EcritFichierEntier(chemin, OctetsEtatSynchro(*etat));
}

void SynchroAutomatique::demande()
{
    // Its own changes of the register are not a reason for another one.
    if (ctx_.compteSynchro.compte().automatique && !enCours_)
        Minuterie->start();
}

void SynchroAutomatique::synchronise()
{
    const EtatCompteSynchro::Compte& compte = ctx_.compteSynchro.compte();
    if (!compte.automatique || enCours_)
        return;
    // The register changes only while no dialog works on it.
    if (QApplication::activeModalWidget()) {
        Minuterie->start();
        return;
    }
    const QUrl url(compte.serveur);
    const auto echec = [&](const QString& raison) {
        ctx_.compteSynchro.fixeResultat({QDateTime::currentDateTime(), false, raison});
    };
    if (const auto refus = RefusAdresse(url))
        return echec(*refus);
    QString raison;
    QString motDePasse = motDePasseDeLaSession;
    if (motDePasse.isEmpty()) {
        const std::unique_ptr<Coffre> coffre = OuvreCoffre(&raison);
        const ResultatCoffre lu = coffre ? coffre->lit(CleCoffre(url, compte.utilisateur)) : ResultatCoffre{};
        if (lu.etat != ResultatCoffre::Etat::Lu)
            return echec(QCoreApplication::translate(
                "cyc::SynchroAutomatique", "le mot de passe n'est pas connu : donnez-le dans Fichier, "
                                           "Synchronisation"));
        motDePasse = lu.motDePasse;
    }
    const std::unique_ptr<Transport> transport = OuvreTransport(&raison);
    if (!transport)
        return echec(raison);
    enCours_ = true;
    // A certificate the user trusted in the dialog is accepted; no question is asked here.
    const ResultatSynchro r =
        SynchroniseFenetre(ctx_, *transport, {url, compte.utilisateur, motDePasse, compte.empreinte},
                           {compte.carnet, compte.calendrier});
    enCours_ = false;
    const QString texte = r.message + LigneCopieDatee(r);
    ctx_.compteSynchro.fixeResultat({QDateTime::currentDateTime(), r.fait(), texte});
}

} // namespace cyc
