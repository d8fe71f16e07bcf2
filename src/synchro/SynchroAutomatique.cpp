#include "SynchroAutomatique.h"

// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QApplication>
#include <QTimer>

#include "noyau/commun/Horloge.h"
#include "noyau/etat/Contexte.h"
#include "synchro/ModuleReseau.h"

namespace cyc {

// One run under way: what its steps wait on lives here, and goes with it.
struct SynchroAutomatique::Course
{
    std::function<void(FinSynchroFenetre)> fin;
    std::unique_ptr<Coffre> coffre;
    std::unique_ptr<Transport> transport;
    std::unique_ptr<Synchroniseur> synchroniseur;
    std::optional<Tache<FinSynchroFenetre>> tache;
    bool annulee = false;

    ~Course()
    {
        // The steps' frames first, then what could still call into them.
        tache.reset();
        synchroniseur.reset();
        transport.reset();
        coffre.reset();
    }
};

SynchroAutomatique::SynchroAutomatique(Contexte& contexte, QObject* parent) : QObject(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("SynchroAutomatique"));
    Minuterie = new QTimer(this);
    Minuterie->setSingleShot(true);
    Minuterie->setInterval(DelaiGroupementMs);
    connect(Minuterie, &QTimer::timeout, this, &SynchroAutomatique::synchronise);
    // Turned on in the dialog: the first one comes once the dialog is closed.
    connect(&ctx_.compteSynchro, &EtatCompteSynchro::compteChange, this, &SynchroAutomatique::demande);
    demande();
}

SynchroAutomatique::~SynchroAutomatique() = default;

void SynchroAutomatique::demande()
{
    if (!ctx_.compteSynchro.compte().automatique)
        return;
    if (course_)
        redemandee_ = true;
    else
        Minuterie->start();
}

void SynchroAutomatique::synchronise()
{
    const EtatCompteSynchro::Compte& compte = ctx_.compteSynchro.compte();
    if (!compte.automatique)
        return;
    if (course_) {
        redemandee_ = true;
        return;
    }
    // A run starts only while no dialog works on the register (then later);
    // once started it goes on whatever opens.
    if (QApplication::activeModalWidget()) {
        Minuterie->start();
        return;
    }
    const QUrl url(compte.serveur);
    if (const auto refus = RefusAdresse(url)) {
        ctx_.compteSynchro.fixeResultat({Horloge::Maintenant(), false, *refus, true});
        return;
    }
    // A certificate the user trusted in the dialog is accepted; no question is asked here.
    DemandeSynchroFenetre demande{
        {url, compte.utilisateur, motDePasseDeLaSession, compte.empreinte},
        {compte.carnet, compte.calendrier, compte.nomCarnet.isEmpty(), compte.nomCalendrier.isEmpty()}};
    lance(std::move(demande), [this](FinSynchroFenetre fin) {
        const ResultatSynchro& r = fin.resultat;
        const QString texte =
            fin.motDePasseInconnu
                ? QCoreApplication::translate("cyc::SynchroAutomatique",
                                              "le mot de passe n'est pas connu : donnez-le dans Fichier, "
                                              "Synchronisation")
                : r.message + LigneCopieDatee(r);
        if (r.fait())
            ctx_.compteSynchro.apprendNoms(r.nomCarnet, r.nomCalendrier);
        ctx_.compteSynchro.fixeResultat({Horloge::Maintenant(), r.fait(), texte, true});
    });
}

bool SynchroAutomatique::lance(DemandeSynchroFenetre demande, std::function<void(FinSynchroFenetre)> fin)
{
    if (course_)
        return false;
    Minuterie->stop();
    redemandee_ = false;
    course_ = std::make_unique<Course>();
    course_->fin = std::move(fin);
    course_->tache.emplace(deroule(*course_, std::move(demande)));
    emit enCoursChange(true);
    const Course* course = course_.get();
    course_->tache->demarre([this, course](FinSynchroFenetre resultat) {
        // From the run's last step: the run is put away once this handler
        // has returned.
        QMetaObject::invokeMethod(
            this, [this, course, fin = std::move(resultat)]() mutable { termine(course, std::move(fin)); },
            Qt::QueuedConnection);
    });
    return true;
}

void SynchroAutomatique::termine(const Course* quelle, FinSynchroFenetre fin)
{
    if (!course_ || course_.get() != quelle)
        return;
    const std::unique_ptr<Course> course = std::move(course_);
    emit enCoursChange(false);
    if (course && course->fin)
        course->fin(std::move(fin));
    // What the user changed meanwhile goes to the server a few seconds later.
    if (redemandee_ && ctx_.compteSynchro.compte().automatique) {
        redemandee_ = false;
        Minuterie->start();
    }
}

void SynchroAutomatique::annule()
{
    if (!course_)
        return;
    course_->annulee = true;
    if (course_->synchroniseur) {
        // Its request under way ends now; its steps end with it.
        course_->synchroniseur->annule();
        return;
    }
    // Still waiting for the secret service, which may take its time (the
    // user asked to unlock the keyring): the run ends here.
    FinSynchroFenetre fin;
    fin.resultat.message = QCoreApplication::translate("cyc::TransportReseau", "synchronisation annulée");
    fin.collections.erreur = fin.resultat.message;
    const Course* course = course_.get();
    QMetaObject::invokeMethod(
        this, [this, course, fin = std::move(fin)]() mutable { termine(course, std::move(fin)); },
        Qt::QueuedConnection);
}

Tache<FinSynchroFenetre> SynchroAutomatique::deroule(Course& course, DemandeSynchroFenetre demande)
{
    FinSynchroFenetre fin;
    const auto echec = [&](const QString& raison) {
        fin.resultat.message = raison;
        fin.collections.erreur = raison;
        return fin;
    };
    const auto annulee = [&] {
        return echec(QCoreApplication::translate("cyc::TransportReseau", "synchronisation annulée"));
    };
    QString raison;
    if (demande.compte.motDePasse.isEmpty()) {
        course.coffre = OuvreCoffre(&raison);
        if (!course.coffre) {
            fin.motDePasseInconnu = true;
            fin.sansTrousseau = true;
            co_return echec(raison);
        }
        const QString cle = CleCoffre(demande.compte.serveur, demande.compte.utilisateur);
        const ResultatCoffre lu = co_await AttenteRappel<ResultatCoffre>(
            [&](std::function<void(ResultatCoffre)> rappel) { course.coffre->lit(cle, std::move(rappel)); });
        if (course.annulee)
            co_return annulee();
        if (lu.etat != ResultatCoffre::Etat::Lu) {
            fin.motDePasseInconnu = true;
            fin.sansTrousseau = lu.etat == ResultatCoffre::Etat::SansService;
            co_return echec(lu.erreur);
        }
        demande.compte.motDePasse = lu.motDePasse;
    }
    if (course.annulee)
        co_return annulee();
    course.transport = OuvreTransport(&raison);
    if (!course.transport) {
        fin.sansReseau = true;
        co_return echec(raison);
    }
    course.synchroniseur = std::make_unique<Synchroniseur>(*course.transport, demande.compte);
    course.synchroniseur->suitAvancement(
        [this](const Avancement& a) { emit avancement(TexteAvancement(a), a.fait, a.total); });
    if (demande.collectionsSeulement) {
        fin.collections = co_await course.synchroniseur->collections();
        co_return fin;
    }
    // The persons the reminders follow have their critical days published.
    RegistreSynchronise registre{
        ctx_.registre,
        PersonnesSuivies(ctx_.rappels.choix().personnes, ctx_.personnes.personnesTellesQuelles()),
        ctx_.rappels.choix().jours, ctx_.rappels.choix().heure, demande.suppressionsAcceptees};
    const std::function<QString()> uidAuHasard;
    fin.resultat = co_await course.synchroniseur->synchronise(registre, demande.choix, uidAuHasard);
    co_return fin;
}

} // namespace cyc
