// The window's synchronisations: one run on the register the window shows
// (saved once at the end, its changes going through the list as an add, a
// modification or a deletion do), and the automatic ones when the account
// asks for them: at start and after the changes the user confirms, grouped
// (a few seconds after the last), never while a dialog is open (then later).
#pragma once

#include <QObject>
#include <QString>

#include "sync/Synchroniseur.h"

class QTimer;

namespace cyc {

class Contexte;

ResultatSynchro SynchroniseFenetre(Contexte& ctx, Transport& transport, const CompteSynchro& compte,
                                   const CollectionsChoisies& choix, bool suppressionsAcceptees = false);

class SynchroAutomatique : public QObject
{
    Q_OBJECT
public:
    // The changes of the register made within this time are sent together.
    static constexpr int DelaiGroupementMs = 3000;

    SynchroAutomatique(Contexte& contexte, QObject* parent);

    // Started at start and at each change, when the account asks for it.
    QTimer* Minuterie = nullptr;
    // A password typed in the dialog while the desktop has no secret service:
    // kept for this run only.
    QString motDePasseDeLaSession;

    // The timer's end: one synchronisation now, or later while a dialog is open.
    void synchronise();
    bool enCours() const { return enCours_; }

    // The window modified a person: noted in the state file, so that a new
    // first name and a new birth date at once are still the same card.
    void noteModification(const QString& ancienne, const QString& nouvelle);

private:
    void demande();

    Contexte& ctx_;
    bool enCours_ = false;
};

} // namespace cyc
