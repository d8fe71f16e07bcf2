/*
 * Finds the days on which at least one of a person's three cycles is critical and turns them into
 * an iCalendar file. The export checks the request, scans the months day by day, makes an all-day
 * event of each day kept, with an alarm if asked, and writes the bytes to disk. The calendar can
 * also be built on its own, without the check or the write; its caller then answers for the ranges
 * of the request. The libical functions are reached through a table that has to load first.
 */
#include "JoursCritiques.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStringList>

#include <memory>

#include "noyau/commun/DatesTexte.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/Ical.h"
#include "noyau/fichiers/NomDeFichier.h"

namespace cyc {

namespace {

// The enum values serve as indexes into a day's states and as bit numbers below, so they must stay
// 0, 1 and 2 in this order.
constexpr std::array<Cycle, 3> Cycles{Cycle::Physique, Cycle::Emotionnel, Cycle::Intellectuel};

// The critical cycles of a day in words, by the set of them (bit 0 the
// physical, bit 1 the emotional, bit 2 the intellectual): each language words
// the whole list its own way ("a, b et c", Spanish "e" before "i"...).
constexpr const char* CombinaisonsCycles[8] = {
    "",
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "physique"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "émotionnel"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "physique et émotionnel"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "intellectuel"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "physique et intellectuel"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "émotionnel et intellectuel"),
    QT_TRANSLATE_NOOP("cyc::JoursCritiques", "physique, émotionnel et intellectuel"),
};

icaltimetype JourIcal(const Ical::Fonctions& ical, const Date& date)
{
    // Starts from the null date so that the time fields are set too; is_date then makes it a whole
    // day, with no hour or time zone.
    icaltimetype t = ical.icaltime_null_date();
    t.year = date.annee;
    t.month = date.mois;
    t.day = date.jour;
    t.is_date = 1;
    return t;
}

// Frees the calendar on every way out. The function comes from the loaded table, so the deleter
// has to carry its pointer.
struct LibereComposant
{
    decltype(&::icalcomponent_free) libere;
    void operator()(icalcomponent* c) const { libere(c); }
};

} // namespace

std::vector<JourCritique> JoursCritiques(const Date& naissance, int32_t annee, int32_t mois,
                                         int32_t nombreMois)
{
    std::vector<JourCritique> jours;
    const int64_t jourNaissance = Quantieme(naissance);
    for (int32_t m = 0; m < nombreMois; ++m) {
        // Carries the months past December into the next year: from November (11), m = 3 gives 13
        // / 12 = 1 year more and 13 % 12 + 1 = 2, February.
        const int32_t a = annee + (mois - 1 + m) / 12;
        const int32_t mm = (mois - 1 + m) % 12 + 1;
        const int32_t longueur = LongueurMois(a, mm);
        const int64_t premier = Quantieme(Date{a, mm, 1});
        for (int32_t j = 1; j <= longueur; ++j) {
            // The birth day itself is n = 0 and is examined; the days before it in the same month
            // are skipped.
            const int64_t n = premier + j - 1 - jourNaissance;
            if (n < 0)
                continue;
            JourCritique jour;
            jour.date = Date{a, mm, j};
            jour.n = n;
            for (Cycle cycle : Cycles)
                jour.etats[static_cast<size_t>(cycle)] = EtatDuCycle(cycle, n);
            if (!jour.critique(Cycle::Physique) && !jour.critique(Cycle::Emotionnel) &&
                !jour.critique(Cycle::Intellectuel))
                continue;
            jour.indice = IndiceForme(jour.etats[0], jour.etats[1], jour.etats[2]);
            jours.push_back(jour);
        }
    }
    return jours;
}

QString CyclesCritiques(const JourCritique& jour)
{
    // One bit per critical cycle: physical and intellectual give 1 + 4 = 5, the index of "physique
    // et intellectuel". The table must keep its eight entries in this order.
    size_t ensemble = 0;
    for (Cycle cycle : Cycles)
        if (jour.critique(cycle))
            ensemble |= size_t{1} << static_cast<size_t>(cycle);
    if (ensemble == 0)
        return {};
    return QCoreApplication::translate("cyc::JoursCritiques", CombinaisonsCycles[ensemble]);
}

QString ResumeJourCritique(const JourCritique& jour, const QString& prenom)
{
    // Both texts go in through a single arg call, so a first name that holds "%1" or "%2" is left
    // as typed.
    return QCoreApplication::translate("cyc::JoursCritiques", "Jour critique %1 : %2")
        .arg(CyclesCritiques(jour), prenom);
}

QString DescriptionJourCritique(const JourCritique& jour)
{
    QStringList lignes;
    // The day information window's own words.
    lignes.append(QCoreApplication::translate("cyc::InfosJour",
                                              "Indice général de forme pour la journée (de 1 à 10) : %1/10")
                      .arg(jour.indice));
    for (Cycle cycle : Cycles)
        lignes.append(QCoreApplication::translate(
            "cyc::Cycles", TexteEtat(cycle, jour.etats[static_cast<size_t>(cycle)]).data()));
    return lignes.join(QLatin1Char('\n'));
}

QString UidJourCritique(const QString& prenom, const Date& naissance, const Date& jour)
{
    // A digest of the person, so the UID says nothing of the name and holds
    // no character a calendar could mangle.
    const QByteArray personne = (prenom + QLatin1Char('\n') + DateVersTexte(naissance)).toUtf8();
    // Sixteen hexadecimal digits keep 64 bits of the digest. The same first name, birth date and
    // day give the same UID at each export, which lets a calendar program recognise an event it
    // already has. A change to the hashed text, even to the way DateVersTexte writes a date,
    // changes every UID.
    const QByteArray empreinte =
        QCryptographicHash::hash(personne, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1%2%3-%4@cyclorelle")
        .arg(jour.annee, 4, 10, QLatin1Char('0'))
        .arg(jour.mois, 2, 10, QLatin1Char('0'))
        .arg(jour.jour, 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(empreinte));
}

// Gives the first refusal found, or nothing when the request can be carried out. The month and
// year are checked before a Date is made from them for the comparison with the birth.
std::optional<QString> RefusJoursCritiques(const DemandeJoursCritiques& demande)
{
    if (demande.prenom.trimmed().isEmpty())
        return QCoreApplication::translate("cyc::JoursCritiques", "Aucun prénom n'est choisi.");
    if (demande.mois < 1 || demande.mois > 12)
        return QCoreApplication::translate("cyc::JoursCritiques", "Le mois doit être compris entre 1 et 12.");
    if (demande.annee < AnneeMin || demande.annee > AnneeMax)
        return QCoreApplication::translate("cyc::JoursCritiques",
                                           "L'année doit être comprise entre %1 et %2.")
            .arg(AnneeMin)
            .arg(AnneeMax);
    if (demande.nombreMois < MoisExportMin || demande.nombreMois > MoisExportMax)
        return QCoreApplication::translate("cyc::JoursCritiques",
                                           "Le nombre de mois doit être compris entre %1 et %2.")
            .arg(MoisExportMin)
            .arg(MoisExportMax);
    // The chart refuses a month that starts before the birth; so does the export.
    if (CommenceAvantNaissance(Date{demande.annee, demande.mois, 1}, demande.naissance))
        return QCoreApplication::translate("cyc::JoursCritiques",
                                           "La date de naissance est postérieure à la date de calcul.");
    return std::nullopt;
}

int DecalageAlarme(const AlarmeJoursCritiques& alarme)
{
    // Seconds from the midnight that starts the critical day. For 09:00 one day ahead: 32400 -
    // 86400 = -54000, 15 hours before that midnight. With joursAvant at 0 the result is +32400, so
    // the alarm rings on the day itself.
    constexpr int SecondesParJour = 24 * 60 * 60;
    return QTime(0, 0).secsTo(alarme.heure) - alarme.joursAvant * SecondesParJour;
}

QByteArray CalendrierJoursCritiques(const DemandeJoursCritiques& demande, const QDateTime& horodatage,
                                    QString* raison)
{
    // An empty result means failure to the callers. A period with no critical day still gives a
    // calendar with its header, so it is not taken for one.
    const std::optional<Ical::Fonctions> ical = Ical::Charge(raison);
    if (!ical)
        return {};
    std::unique_ptr<icalcomponent, LibereComposant> calendrier(ical->icalcomponent_new_vcalendar(),
                                                               LibereComposant{ical->icalcomponent_free});
    ical->icalcomponent_add_property(calendrier.get(), ical->icalproperty_new_version("2.0"));
    ical->icalcomponent_add_property(calendrier.get(),
                                     ical->icalproperty_new_prodid("-//Cyclorelle//Cyclorelle 2.0//FR"));
    ical->icalcomponent_add_property(calendrier.get(), ical->icalproperty_new_calscale("GREGORIAN"));
    const QByteArray nomCalendrier =
        QCoreApplication::translate("cyc::JoursCritiques", "Jours critiques de %1")
            .arg(demande.prenom)
            .toUtf8();
    icalproperty* nom = ical->icalproperty_new_x(nomCalendrier.constData());
    ical->icalproperty_set_x_name(nom, "X-WR-CALNAME");
    ical->icalcomponent_add_property(calendrier.get(), nom);

    // The stamp is the caller's moment in UTC. It is made once, so all events of a calendar share
    // it.
    const icaltimetype tampon = ical->icaltime_from_timet_with_zone(horodatage.toSecsSinceEpoch(), 0,
                                                                    ical->icaltimezone_get_utc_timezone());
    for (const JourCritique& jour :
         JoursCritiques(demande.naissance, demande.annee, demande.mois, demande.nombreMois)) {
        icalcomponent* evenement = ical->icalcomponent_new_vevent();
        const QByteArray uid = UidJourCritique(demande.prenom, demande.naissance, jour.date).toUtf8();
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_uid(uid.constData()));
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_dtstamp(tampon));
        icaltimetype debut = JourIcal(*ical, jour.date);
        // DTEND is exclusive in iCalendar: a one-day event ends on the following date.
        // icaltime_adjust carries over month ends, so 31 January gives 1 February.
        icaltimetype fin = debut;
        ical->icaltime_adjust(&fin, 1, 0, 0, 0);
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_dtstart(debut));
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_dtend(fin));
        const QByteArray resume = ResumeJourCritique(jour, demande.prenom).toUtf8();
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_summary(resume.constData()));
        const QByteArray description = DescriptionJourCritique(jour).toUtf8();
        ical->icalcomponent_add_property(evenement,
                                         ical->icalproperty_new_description(description.constData()));
        // A note on the day, not a busy time.
        ical->icalcomponent_add_property(evenement, ical->icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        if (demande.alarme) {
            // Relative to the all-day start, so it rings at the same local
            // time wherever the calendar program runs.
            icalcomponent* alarme = ical->icalcomponent_new_valarm();
            ical->icalcomponent_add_property(alarme, ical->icalproperty_new_action(ICAL_ACTION_DISPLAY));
            ical->icalcomponent_add_property(
                alarme, ical->icalproperty_new_trigger(
                            ical->icaltriggertype_from_int(DecalageAlarme(*demande.alarme))));
            // iCalendar requires a description in a DISPLAY alarm; the event's summary serves, so
            // the reminder names the cycles and the person.
            ical->icalcomponent_add_property(alarme, ical->icalproperty_new_description(resume.constData()));
            // Adding a component hands it to its parent: the alarm goes with the event and the
            // event with the calendar, so only the calendar is freed.
            ical->icalcomponent_add_component(evenement, alarme);
        }
        ical->icalcomponent_add_component(calendrier.get(), evenement);
    }
    // The _r form gives the buffer to the caller. It is copied into the QByteArray first, then
    // released by the library's own function.
    char* texte = ical->icalcomponent_as_ical_string_r(calendrier.get());
    QByteArray octets(texte);
    ical->icalmemory_free_buffer(texte);
    return octets;
}

bool ExporteJoursCritiques(const DemandeJoursCritiques& demande, const QString& chemin,
                           const QDateTime& horodatage, QString* raison)
{
    // A refused request stops here, before the library is loaded and before the file at chemin is
    // touched.
    if (const auto refus = RefusJoursCritiques(demande)) {
        if (raison)
            *raison = *refus;
        return false;
    }
    const QByteArray calendrier = CalendrierJoursCritiques(demande, horodatage, raison);
    // raison was handed to the call above, so the failure is not worded again here.
    if (calendrier.isEmpty())
        return false;
    if (const auto panne = EcritFichierEntier(chemin, calendrier)) {
        if (raison)
            *raison =
                QCoreApplication::translate("cyc::JoursCritiques", "Impossible d'écrire le fichier %1 : %2")
                    .arg(QDir::toNativeSeparators(chemin), panne->raison);
        return false;
    }
    return true;
}

// The extension is added after the name is made fit for a file, so it stays whole whatever the
// first name holds.
QString NomFichierJoursCritiques(const QString& prenom)
{
    // A name may hold characters a file name cannot.
    return NomDeFichierSur(
               QCoreApplication::translate("cyc::JoursCritiques", "Jours critiques %1").arg(prenom)) +
           QStringLiteral(".ics");
}

} // namespace cyc
