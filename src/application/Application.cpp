#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

#include <chrono>
#include <thread>

#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/commun/Identite.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/fichiers/IniFile.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "plateforme/Controles.h"
#include "plateforme/Differe.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Images.h"
#include "plateforme/Impression.h"
#include "plateforme/Instance.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"
#include "plateforme/Signaux.h"
#include "plateforme/Style.h"
#include "plateforme/Traduction.h"
#include "rappels/DialogueRappels.h"
#include "rappels/Rappeleur.h"
#include "rappels/TenueCalendriers.h"
#include "synchro/DialogueSynchro.h"
#include "synchro/SynchroAutomatique.h"
#include <QPushButton>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <utility>

namespace cyc {

Application::Application(QString dossier, QString nomBase, QString dossierAide)
    : ctx(std::move(dossier), std::move(nomBase), std::move(dossierAide))
{
}

bool DossierDuSysteme(const QString& dossier)
{
    const QString chemin = QDir::cleanPath(QDir(dossier).absolutePath());
    for (const QString& systeme : {QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin")})
        if (chemin == systeme || chemin.startsWith(systeme + QLatin1Char('/')))
            return true;
    return false;
}

QString DossierDesFichiers(const QString& dossierExecutable, const QString& nomBase)
{
    // A portable copy keeps its files beside itself; so does one in a shared
    // folder whose files the user may write. An installed one, in a folder
    // the user cannot write, keeps them in the user's data folder; so does
    // one in the system's program folders even for the super-user, who could
    // write there but whose persons do not belong among the programs.
    const bool systeme = DossierDuSysteme(dossierExecutable);
    if (!systeme && QFileInfo(dossierExecutable).isWritable())
        return dossierExecutable;
    const QDir dossier(dossierExecutable);
    const QFileInfo ini(dossier.filePath(nomBase + QStringLiteral(".ini")));
    const QFileInfo dat(dossier.filePath(nomBase + QStringLiteral(".DAT")));
    if (!systeme && (ini.exists() || dat.exists()) && (!ini.exists() || ini.isWritable()) &&
        (!dat.exists() || dat.isWritable()))
        return dossierExecutable;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (donnees.isEmpty() || !QDir().mkpath(donnees))
        return dossierExecutable;
    return donnees;
}

QString DossierDeLAide(const QString& dossierExecutable, const QString& nomBase)
{
    const QString nomAide = nomBase + QStringLiteral(".HLP");
    if (QFileInfo::exists(QDir(dossierExecutable).filePath(nomAide)))
        return dossierExecutable;
    const QString installe =
        QDir::cleanPath(QDir(dossierExecutable).filePath(QStringLiteral("../share/cyclorelle")));
    if (QFileInfo::exists(QDir(installe).filePath(nomAide)))
        return installe;
    return dossierExecutable;
}

namespace {
// The running application, while its windows exist.
Application* enCours = nullptr;

// The program ends without returning from its loop: the display connection
// was lost and the platform called exit(). The settings are written as at a
// normal end; nobody can see a box any more.
void ecritAvantSortie()
{
    if (!enCours)
        return;
    marqueFinDemandeeParLeSysteme();
    enCours->enregistreTout();
}
} // namespace

Application::~Application()
{
    detruit();
}

template <class T> void Application::ajoute(T*& membre, T* fenetre, bool signaleEchec)
{
    membre = fenetre;
    Fenetre f{fenetre, {}, [&membre] { membre = nullptr; }, signaleEchec};
    if constexpr (requires(T & t, IniFile & ini) { t.ecritParametres(ini); })
        f.ecritParametres = [fenetre](IniFile& ini) { fenetre->ecritParametres(ini); };
    fenetres_.push_back(std::move(f));
}

void Application::cree()
{
    QApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    ctx.dossiers.lit(ctx.parametres());
    ctx.rappels.lit(ctx.parametres());
    // Before any window: each takes its texts in the language chosen.
    ctx.langue.lit(ctx.parametres());
    Traduction::Applique(ctx.langue.code());
    ctx.compteSynchro.lit(ctx.parametres());
    ajoute(fenetrePrincipale, new FenetrePrincipale(*this));
    // The person file, before the windows that show or count the persons.
    if (ctx.registre.charge() == ChargementPersonnes::Etat::Illisible)
        Messages::erreur(ctx.registre.messageIllisible());
    ajoute(dialogueSelection, new DialogueSelection(ctx));
    ajoute(dialogueAjout, new DialogueAjout(ctx));
    ajoute(dialogueModification, new DialogueModification(ctx));
    ajoute(dialoguePeriode, new DialoguePeriode(ctx));
    ajoute(fenetreAffinites, new FenetreAffinites(ctx));
    ajoute(dialogueAPropos, new DialogueAPropos(*this));
    ajoute(fenetreJour, new FenetreJour(ctx));
    // Lost weights and year choices matter to the user: a failed write is
    // told, even while the program ends.
    ajoute(fenetreAnnorama, new FenetreAnnorama(ctx), true);
    ajoute(dialoguePreferences, new DialoguePreferences(ctx), true);
    rappeleur_ = std::make_unique<Rappeleur>(ctx);
    calendriers_ = std::make_unique<TenueCalendriers>(ctx);
    // The automatic synchronisations, when the account asks for them.
    synchroAutomatique_ = new SynchroAutomatique(ctx, fenetrePrincipale);
    relie();
    for (const Fenetre& f : fenetres_)
        Traduction::Ajuste(f.fenetre);
    QObject::connect(rappeleur_.get(), &Rappeleur::heureLue, calendriers_.get(),
                     &TenueCalendriers::suitLHorloge);
    // The kept calendars are brought up to date once the window is up
    // (writing a year of days for each person followed does not delay it).
    QTimer::singleShot(0, calendriers_.get(), &TenueCalendriers::metAJour);
    // The calculation restored at start gives the caption and the day step.
    fenetrePrincipale->retraceCourbes();
    static const bool inscrit = std::atexit(ecritAvantSortie) == 0;
    Q_UNUSED(inscrit);
    enCours = this;
}

void Application::relie()
{
    // The selection dialog opens the other person dialogs and the period.
    // A failed save of the person they confirmed is told when they close.
    QObject::connect(dialogueSelection, &DialogueSelection::AjoutDemande, dialogueSelection, [this] {
        Modal::Montre(*dialogueAjout);
        montreEchecEnAttente();
    });
    QObject::connect(dialogueSelection, &DialogueSelection::ModifDemandee, dialogueSelection, [this] {
        Modal::Montre(*dialogueModification);
        montreEchecEnAttente();
    });
    dialogueSelection->PeriodeDemandee = [this] { return dialoguePeriode->Choisit(); };
    QObject::connect(dialogueSelection, &DialogueSelection::ChoixPeutAvoirChange, fenetreAnnorama,
                     &FenetreAnnorama::SuitLeChoix);
    // Closing the selection or period dialog updates the main window's buttons.
    QObject::connect(dialogueSelection, &Dialogue::Ferme, fenetrePrincipale,
                     &FenetrePrincipale::actualiseBoutonsListe);
    QObject::connect(dialoguePeriode, &Dialogue::Ferme, fenetrePrincipale,
                     &FenetrePrincipale::actualiseBoutonsCalcul);
    relieRegistre();
    // The persons are shown in the language in use (the stored entries stay).
    QObject::connect(&ctx.langue, &EtatLangue::change, &ctx.personnes, &ListePersonnes::langueChangee);
    // The session manager asks to save before the session ends.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, fenetrePrincipale, [this](QSessionManager&) {
        marqueFinDemandeeParLeSysteme();
        enregistreTout();
    });
    // A new calculation is drawn at once.
    QObject::connect(&ctx.calcul, &ModeleCalcul::change, fenetrePrincipale,
                     &FenetrePrincipale::retraceCourbes);
    // The reminders dialog, from the main window's Options menu.
    QObject::connect(fenetrePrincipale, &FenetrePrincipale::rappelsDemandes, fenetrePrincipale, [this] {
        DialogueRappels* dialogue = dialogueRappels();
        dialogue->montre();
        Modal::Montre(*dialogue);
    });
    // The synchronisation dialog, from the main window's Fichier menu.
    QObject::connect(fenetrePrincipale, &FenetrePrincipale::synchronisationDemandee, fenetrePrincipale,
                     [this] {
                         if (!synchronisation_) {
                             synchronisation_ = new DialogueSynchro(ctx, fenetrePrincipale);
                             synchronisation_->fixeAutomatique(synchroAutomatique_);
                         }
                         synchronisation_->montre();
                         Modal::Montre(*synchronisation_);
                     });
    // The year overview opens the period dialog for another year and opens
    // the scoring preferences.
    QObject::connect(fenetreAnnorama, &FenetreAnnorama::AutreAnneeDemandee, fenetreAnnorama,
                     [this] { dialoguePeriode->Choisit(); });
    fenetreAnnorama->dialoguePreferences = dialoguePreferences;
    // The year overview asks for its printout.
    QObject::connect(fenetreAnnorama, &FenetreAnnorama::impressionDemandee, fenetreAnnorama, [this] {
        ImprimeAnnee(fenetreAnnorama, fenetreAnnorama->commandesImpression(), ctx.annorama);
    });
    // The affinity window asks for its printout.
    QObject::connect(fenetreAffinites, &FenetreAffinites::impressionDemandee, fenetreAffinites,
                     [this] { imprimeAffinites(); });
}

void Application::relieRegistre()
{
    // Every change of the register, the user's or the server's, reaches the
    // person file before anything below hears of it (RegistrePersonnes). A
    // failed save is told once no person dialog is open, and again at the end.
    QObject::connect(&ctx.registre, &RegistrePersonnes::echecEnregistrement, dialogueSelection,
                     [this](const QString& message) { signaleEchecPersonnes(message); });
    // What follows a change, in this order:
    QObject::connect(&ctx.registre, &RegistrePersonnes::change, fenetrePrincipale,
                     [this](const ChangementRegistre& c) {
                         using Genre = ChangementRegistre::Genre;
                         // the persons the reminders follow keep following a modified person
                         // and forget a removed one;
                         if (c.genre == Genre::Modification)
                             ctx.rappels.suitModification(c.ancienne, c.nouvelle);
                         else if (c.genre == Genre::Suppression)
                             ctx.rappels.suitSuppression(c.ancienne);
                         // the kept calendars are written again;
                         calendriers_->metAJour();
                         // the user's changes go to the contacts server a few seconds later
                         // (the server's own are already there);
                         if (c.origine == OrigineChangement::Utilisateur)
                             synchroAutomatique_->demande();
                         // the affinity window forgets a choice the list no longer has, and
                         // shows the list again.
                         fenetreAffinites->suitLeRegistre();
                     });
}

DialogueRappels* Application::dialogueRappels()
{
    if (!rappels_)
        rappels_ = new DialogueRappels(ctx, fenetrePrincipale);
    return rappels_;
}

void Application::imprimeAffinites()
{
    ImprimeAffinites(fenetreAffinites, fenetreAffinites->commandesImpression(), ctx.affinites.textes());
}

void Application::construitToutes()
{
    for (const Fenetre& f : fenetres_)
        Construit(*f.fenetre);
}

int Application::execute()
{
    // Asked to end while starting (a box of the start was open): no loop.
    if (FinDemandeeParLeSysteme())
        return 0;
    fenetrePrincipale->show();
    rappeleur_->demarre();
    return QApplication::exec();
}

void Application::signaleEchecPersonnes(const QString& message)
{
    echecEnAttente_ = message;
    // Inside the add or modify dialog, the message waits for it to close.
    if ((dialogueAjout && dialogueAjout->isVisible()) ||
        (dialogueModification && dialogueModification->isVisible()))
        return;
    montreEchecEnAttente();
}

void Application::montreEchecEnAttente()
{
    if (echecEnAttente_.isEmpty())
        return;
    Messages::erreur(std::exchange(echecEnAttente_, QString()));
}

void Application::ecritParametres(bool signale)
{
    IniFile ini(ctx.cheminIni());
    ini.commenceLot();
    for (auto f = fenetres_.rbegin(); f != fenetres_.rend(); ++f)
        if (f->ecritParametres)
            f->ecritParametres(ini);
    // The sections of the later commands come after the windows' (after
    // [Form1]), each only once the user has used its command.
    ctx.dossiers.ecrit(ini);
    ctx.rappels.ecrit(ini);
    ctx.langue.ecrit(ini);
    ctx.compteSynchro.ecrit(ini);
    try {
        ini.Enregistre();
    } catch (const ErreurEcriture& erreur) {
        if (!signale)
            return;
        for (auto f = fenetres_.rbegin(); f != fenetres_.rend(); ++f)
            if (f->signaleEchec)
                Messages::erreur(erreur.texteComplet());
    }
}

void Application::enregistreTout()
{
    if (fenetres_.empty())
        return;
    ctx.registre.enregistre(RegistrePersonnes::Signalement::ParLAppelant);
    ecritParametres(false);
}

namespace {
// A run that is ending holds the files until its windows have written their
// settings: a second start waits that long for them before it gives up.
constexpr std::chrono::milliseconds AttenteFin{3000};
// A run that answers at all answers at once; a longer silence means it is busy
// ending.
constexpr std::chrono::milliseconds AttenteReponse{500};
constexpr std::chrono::milliseconds PauseEntreEssais{50};
} // namespace

Application::Demarrage Application::verrouille()
{
    const QString socket = CheminInstance(ctx.cheminDat());
    const auto debut = std::chrono::steady_clock::now();
    for (;;) {
        switch (ctx.registre.verrouille()) {
        case RegistrePersonnes::Verrouillage::Pris:
            if (!socket.isEmpty())
                instance_ = std::make_unique<Instance>(socket, [this] { AmeneDevant(fenetrePrincipale); });
            return Demarrage::Libre;
        case RegistrePersonnes::Verrouillage::Impossible:
            // The folder takes no lock file (read-only), or its file system has
            // no locks: as before locks existed, the run goes on unguarded;
            // in a read-only folder neither run can write anyway.
            return Demarrage::Libre;
        case RegistrePersonnes::Verrouillage::DejaPris:
            break;
        }
        if (!socket.isEmpty() && DemandeDeMontrer(socket, AttenteReponse))
            return Demarrage::Montree;
        // Nobody answers: the other run is ending (its windows are writing
        // their settings) or still starting; its lock soon comes free.
        if (std::chrono::steady_clock::now() - debut >= AttenteFin)
            break;
        std::this_thread::sleep_for(PauseEntreEssais);
    }
    // Said in the language the user chose. This run ends here, so this is
    // its one reading of the settings file (a run that goes on reads it only
    // once it holds the files, never before the other run has written them).
    ctx.langue.lit(ctx.parametres());
    Traduction::Applique(ctx.langue.code());
    Messages::information(
        QCoreApplication::translate(
            "cyc::Application",
            "Cyclorelle est déjà ouvert avec les mêmes fichiers (%1), et sa fenêtre ne répond pas.\r\n"
            "Fermez l'autre fenêtre de Cyclorelle, ou attendez qu'elle ait fini de se fermer, puis "
            "relancez Cyclorelle. Ce second lancement s'arrête sans rien modifier.")
            .arg(QDir::toNativeSeparators(ctx.cheminDat())));
    return Demarrage::Refusee;
}

void Application::detruit()
{
    enCours = nullptr;
    if (dialogueSelection) {
        // The person file first, before anything can show a box; what went
        // wrong is told after the settings.
        ctx.registre.enregistre(RegistrePersonnes::Signalement::ParLAppelant);
        ecritParametres(true);
        // Tried once more (a failure earlier may have gone): the report of
        // the run's last save.
        const RegistrePersonnes::Rapport rapport =
            ctx.registre.rapportFinal(ctx.registre.enregistre(RegistrePersonnes::Signalement::ParLAppelant));
        if (rapport.genre == RegistrePersonnes::Rapport::Genre::Information)
            Messages::information(rapport.texte);
        else if (rapport.genre == RegistrePersonnes::Rapport::Genre::Erreur)
            Messages::erreur(rapport.texte);
    }
    // Reverse order of creation; the reminders dialog goes with the main window.
    rappels_ = nullptr;
    synchronisation_ = nullptr;
    while (!fenetres_.empty()) {
        const Fenetre f = std::move(fenetres_.back());
        fenetres_.pop_back();
        delete f.fenetre;
        f.oublie();
    }
}

void PrepareApplication()
{
    // The layouts are measured in these faces; Liberation Sans has Arial's metrics.
    SubstituePolices();
    InstalleStyle();
    QFont police = PoliceDeNom(PoliceDesFenetres);
    police.setPointSize(8);
    QApplication::setFont(police);
    // Every window of the program bears its icon, drawn at the size asked for.
    QApplication::setWindowIcon(Images::Icone(Images::Fenetre));
    // The desktop matches the windows to the menu entry (and its icon) by it.
    QGuiApplication::setDesktopFileName(Identite::EntreeBureau);

    // Qt's own dialogs in French too, with its numbers; the user's choice of
    // another language is read with the settings.
    Traduction::Applique(QStringLiteral("fr"));
}

} // namespace cyc
