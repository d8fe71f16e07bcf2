// The window's synchronisations, one at a time: the dialog's "Synchroniser
// maintenant" and the automatic ones the account asks for (at start and a
// few seconds after the user's changes, grouped; never started while a
// dialog is open, then later). A run reads the password from the desktop's
// secret service when none is given, opens the network and synchronises the
// register the window shows, each step answering later: the window goes on
// answering meanwhile, and a change the user makes during a run is saved at
// once and sent by the next one (the automatic one: a few seconds after the
// current one ends).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "synchro/Synchroniseur.h"

class QTimer;

namespace cyc {

class Contexte;

// What a run is asked to do.
struct DemandeSynchroFenetre
{
    // With no password, the one of the desktop's secret service.
    CompteSynchro compte;
    CollectionsChoisies choix;
    bool suppressionsAcceptees = false;
    // Only list the server's address books and calendars.
    bool collectionsSeulement = false;
};

// What a run gives back: the synchronisation's result, or the collections found.
struct FinSynchroFenetre
{
    ResultatSynchro resultat;
    CollectionsServeur collections;
    // No password was given and the secret service has none for the account
    // (or there is no secret service: sansTrousseau).
    bool motDePasseInconnu = false;
    bool sansTrousseau = false;
    // The network module could not be opened (the reason is the message).
    bool sansReseau = false;
};

class SynchroAutomatique : public QObject
{
    Q_OBJECT
public:
    // The changes of the register made within this time are sent together.
    static constexpr int DelaiGroupementMs = 3000;

    SynchroAutomatique(Contexte& contexte, QObject* parent);
    ~SynchroAutomatique() override;

    // Started at start and at each change, when the account asks for it.
    QTimer* Minuterie = nullptr;
    // A password typed in the dialog while the desktop has no secret service:
    // kept for this run only.
    QString motDePasseDeLaSession;

    // The user changed the register: one synchronisation a few seconds
    // later, or a few seconds after the one under way.
    void demande();
    // The timer's end: one synchronisation now, or later while a dialog is
    // open or another runs.
    void synchronise();

    // One run now (false, and nothing done, while another runs); fin
    // receives its end on the main thread, from the event loop.
    bool lance(DemandeSynchroFenetre demande, std::function<void(FinSynchroFenetre)> fin);
    bool enCours() const { return static_cast<bool>(course_); }
    // Stops the run under way at once: its end says it was cancelled.
    void annule();

signals:
    // A run started or ended (the dialog shows it).
    void enCoursChange(bool enCours);
    // Where the run stands: its step said for the user ("Publication du
    // calendrier : 120 / 1047"), and how many of how many (0 of 0: a step
    // without counts).
    void avancement(const QString& etape, int fait, int total);

private:
    struct Course;
    Tache<FinSynchroFenetre> deroule(Course& course, DemandeSynchroFenetre demande);
    // The end of the run given (the one under way, unless another has
    // started since).
    void termine(const Course* course, FinSynchroFenetre fin);

    Contexte& ctx_;
    std::unique_ptr<Course> course_;
    // The user changed the register during a run: another one after it.
    bool redemandee_ = false;
};

} // namespace cyc
