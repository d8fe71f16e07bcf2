#include "TenueCalendriers.h"

#include "noyau/calculs/CalendriersSuivis.h"
#include "noyau/commun/Horloge.h"
#include "noyau/etat/Contexte.h"
#include "plateforme/Messages.h"

namespace cyc {

BilanCalendriers MetAJourCalendriers(const Contexte& contexte, const QList<Personne>& registre,
                                     const QDateTime& maintenant)
{
    const EtatRappels::Choix& choix = contexte.rappels.choix();
    const QDate jour = maintenant.date();
    DemandeCalendriersSuivis demande;
    demande.suivies = choix.personnes;
    demande.registre = registre;
    demande.tenus = contexte.rappels.choisi() && choix.calendriers;
    demande.joursAvant = choix.jours;
    demande.heure = choix.heure;
    demande.aujourdhui = Date{jour.year(), jour.month(), jour.day()};
    demande.horodatage = maintenant.toUTC();
    return MetAJourCalendriersSuivis(DossierCalendriersSuivis(contexte.cheminDat()), demande);
}

TenueCalendriers::TenueCalendriers(Contexte& contexte, QObject* parent) : QObject(parent), ctx_(contexte)
{
    connect(&ctx_.rappels, &EtatRappels::change, this, &TenueCalendriers::metAJour);
    // Applying the weights changes no critical day today: the files are
    // only checked, as after every setting the views of the days follow.
    connect(&ctx_.poids, &PoidsAnnee::appliques, this, &TenueCalendriers::metAJour);
    // The events' titles are in the language chosen.
    connect(&ctx_.langue, &EtatLangue::change, this, &TenueCalendriers::metAJour);
}

void TenueCalendriers::metAJour()
{
    metAJourA(Horloge::Maintenant());
}

void TenueCalendriers::suitLHorloge(const QDateTime& maintenant)
{
    const QDate jour = maintenant.date();
    if (mois_.isValid() && QDate(jour.year(), jour.month(), 1) == mois_)
        return;
    metAJourA(maintenant);
}

void TenueCalendriers::metAJourA(const QDateTime& maintenant)
{
    const QDate jour = maintenant.date();
    mois_ = QDate(jour.year(), jour.month(), 1);
    // The register is looked at only when calendars are kept: a large one read
    // at start is not split before it is needed.
    const bool tenus = ctx_.rappels.choisi() && ctx_.rappels.choix().calendriers;
    const BilanCalendriers bilan = MetAJourCalendriers(
        ctx_, tenus ? ctx_.personnes.personnesTellesQuelles() : QList<Personne>(), maintenant);
    if (bilan.reussi()) {
        erreurDite_.clear();
        return;
    }
    if (bilan.erreur == erreurDite_)
        return;
    erreurDite_ = bilan.erreur;
    Messages::erreur(bilan.erreur);
}

} // namespace cyc
