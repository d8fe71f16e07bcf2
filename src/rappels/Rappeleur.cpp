/*
 * Turns each tick of a timer into a chain of early exits: announce the time, check that persons
 * were chosen, compare the due time with now, then build the lines and send them. The object keeps
 * no day of its own: the last one is read from the reminders' file at each look that gets that
 * far, and written back last.
 */
#include "Rappeleur.h"

#include "noyau/calculs/Rappels.h"
#include "noyau/commun/Horloge.h"
#include "noyau/etat/Contexte.h"
#include "plateforme/Notification.h"

namespace cyc {

Rappeleur::Rappeleur(Contexte& contexte, QObject* parent) : QObject(parent), ctx_(contexte)
{
    minuterie_.setInterval(IntervalleMs);
    connect(&minuterie_, &QTimer::timeout, this, &Rappeleur::verifie);
}

void Rappeleur::demarre()
{
    minuterie_.start();
    verifie();
}

bool Rappeleur::verifie()
{
    const QDateTime maintenant = Horloge::Maintenant();
    emit heureLue(maintenant);
    const EtatRappels::Choix& choix = ctx_.rappels.choix();
    if (!ctx_.rappels.choisi() || choix.personnes.isEmpty())
        return false;
    const auto dernier = LitDernierRappel(ctx_.cheminRappels());
    if (EcheanceRappel(maintenant, choix.heure, dernier) > maintenant)
        return false;
    const QDate jour = maintenant.date();
    const Date aujourdhui{jour.year(), jour.month(), jour.day()};
    const auto lignes = LignesRappel(
        PersonnesSuivies(choix.personnes, ctx_.personnes.personnesTellesQuelles()), aujourdhui, choix.jours);
    // Without a notification service the day stays open: the next minute
    // tries again, without a word (nobody asked for this one).
    if (!lignes.empty() && !Notification::Envoie(TitreRappel(), CorpsRappel(lignes), nullptr))
        return false;
    // Reached without lines too: the day is then recorded though nothing was sent, and the result
    // is false.
    EcritDernierRappel(ctx_.cheminRappels(), jour);
    return !lignes.empty();
}

} // namespace cyc
