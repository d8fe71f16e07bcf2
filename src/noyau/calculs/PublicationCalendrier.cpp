/*
 * Turns the followed persons' critical days into one-event calendars with an alarm, then compares
 * them with what was published and what the server lists. EvenementsAPublier cuts the export's
 * text apart and fingerprints each piece. PlanifieCalendrier pairs these pieces with the server's
 * resources by the address HrefEvenement makes from the UID, and returns the actions for the
 * caller to carry out.
 */
#include "PublicationCalendrier.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QSet>

#include "noyau/calculs/JoursCritiques.h"
#include "noyau/fichiers/NomDeFichier.h"

namespace cyc {

namespace {

using Genre = ActionCalendrier::Genre;

QString Empreinte(const QByteArray& ics)
{
    // The time stamp changes at each writing; what the event says does not.
    QByteArray sans;
    for (const QByteArray& ligne : ics.split('\n'))
        if (!ligne.startsWith("DTSTAMP"))
            sans += ligne + '\n';
    // The alarm is part of the text hashed, so a new reminder time changes the fingerprint and has
    // the events rewritten.
    return QString::fromLatin1(QCryptographicHash::hash(sans, QCryptographicHash::Sha256).toHex().left(32));
}

// The value of the first line of a block that starts with nom.
// (folded lines joined again).
QByteArray Valeur(const QList<QByteArray>& lignes, const QByteArray& nom)
{
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // The colon makes the match exact: a property with parameters is found only when nom holds
        // them too, as "DTSTART;VALUE=DATE" does.
        if (!lignes[i].startsWith(nom + ':'))
            continue;
        QByteArray valeur = lignes[i].mid(nom.size() + 1);
        // A folded value goes on in the next lines, each led by one space that is not part of it;
        // without this a long title would be cut short.
        while (i + 1 < lignes.size() && lignes[i + 1].startsWith(' '))
            valeur += lignes[++i].mid(1);
        return valeur;
    }
    return {};
}

} // namespace

QByteArray DeclencheurAlarme(int joursAvant, const QTime& heure)
{
    // Counted from the midnight that starts the event's day: 08:00 one day before is 480 - 1440 =
    // -960 minutes, so "-PT16H"; 18:30 on the day is 1110, so "PT18H30M".
    const int minutes = heure.hour() * 60 + heure.minute() - joursAvant * 24 * 60;
    const int absolu = minutes < 0 ? -minutes : minutes;
    QByteArray duree = minutes < 0 ? "-PT" : "PT";
    duree += QByteArray::number(absolu / 60) + 'H';
    if (absolu % 60 != 0)
        duree += QByteArray::number(absolu % 60) + 'M';
    return duree;
}

std::vector<EvenementAPublier> EvenementsAPublier(const std::vector<PersonneDatee>& suivies,
                                                  const Date& aujourdhui, int joursAvant, const QTime& heure,
                                                  const QDateTime& horodatage, QString* raison)
{
    std::vector<EvenementAPublier> evenements;
    const QByteArray declencheur = DeclencheurAlarme(joursAvant, heure);
    for (const PersonneDatee& p : suivies) {
        // The export's calendar, cut into one resource per event (CalDAV
        // keeps one event per resource).
        DemandeJoursCritiques demande{p.prenom, p.naissance, aujourdhui.annee, aujourdhui.mois, MoisPublies};
        if (CommenceAvantNaissance(Date{demande.annee, demande.mois, 1}, p.naissance))
            continue;
        const QByteArray calendrier = CalendrierJoursCritiques(demande, horodatage, raison);
        // One failure gives up the events of the persons already done as well. The caller must
        // tell this from having nothing to publish: PlanifieCalendrier would take an empty list as
        // a wish to delete.
        if (calendrier.isEmpty())
            return {};
        QList<QByteArray> lignes = calendrier.split('\n');
        // Without the "\r" the lines can be compared whole with the BEGIN and END markers; "\r\n"
        // is put back when each event is written.
        for (QByteArray& l : lignes)
            if (l.endsWith('\r'))
                l.chop(1);
        // The lines before the first event are repeated at the head of each resource, since each
        // must be a complete VCALENDAR.
        QByteArray tete;
        qsizetype i = 0;
        for (; i < lignes.size() && lignes[i] != "BEGIN:VEVENT"; ++i)
            if (!lignes[i].startsWith("X-WR-CALNAME"))
                tete += lignes[i] + "\r\n";
        while (i < lignes.size() && lignes[i] == "BEGIN:VEVENT") {
            QList<QByteArray> bloc;
            for (; i < lignes.size() && lignes[i] != "END:VEVENT"; ++i)
                bloc.append(lignes[i]);
            ++i;
            QByteArray evenement = tete;
            for (const QByteArray& l : bloc)
                evenement += l + "\r\n";
            // The block stopped short of END:VEVENT because the alarm has to sit inside the event;
            // both ends are written after it. The title is still escaped as the export wrote it,
            // so it can serve as the alarm's description unchanged.
            evenement += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:" + Valeur(bloc, "SUMMARY") +
                         "\r\nTRIGGER:" + declencheur + "\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
            EvenementAPublier e;
            e.uid = QString::fromUtf8(Valeur(bloc, "UID"));
            const QByteArray debut = Valeur(bloc, "DTSTART;VALUE=DATE");
            // An all-day start is eight digits: "20261219" gives 2026, 12 and 19.
            e.jour = Date{debut.left(4).toInt(), debut.mid(4, 2).toInt(), debut.mid(6, 2).toInt()};
            e.ics = evenement;
            e.empreinte = Empreinte(evenement);
            evenements.push_back(std::move(e));
        }
    }
    return evenements;
}

QString HrefEvenement(const QString& collection, const QString& uid)
{
    return HrefRessource(collection, uid, QStringLiteral(".ics"));
}

// The first loop settles the wanted events, the second those published earlier and no longer
// wanted. A listed resource that is in neither group gets no action, which leaves the user's own
// events alone.
std::vector<ActionCalendrier> PlanifieCalendrier(const std::vector<EvenementAPublier>& voulus,
                                                 const std::vector<EvenementPublie>& publies,
                                                 const std::vector<RessourceListee>& liste,
                                                 const QString& collection, const Date& aujourdhui)
{
    QHash<QString, QString> serveur;
    for (const RessourceListee& r : liste)
        serveur.insert(r.href, r.etag);
    QHash<QString, const EvenementPublie*> connus;
    // The pointers lead into publies and serve only during this call.
    for (const EvenementPublie& e : publies)
        connus.insert(e.href, &e);
    std::vector<ActionCalendrier> actions;
    QSet<QString> voulusHrefs;
    for (const EvenementAPublier& e : voulus) {
        const QString href = HrefEvenement(collection, e.uid);
        voulusHrefs.insert(href);
        const EvenementPublie* connu = connus.value(href);
        ActionCalendrier a;
        a.href = href;
        a.ics = e.ics;
        a.apres = EvenementPublie{href, e.uid, {}, e.empreinte};
        if (serveur.contains(href)) {
            // Published by this program (here or on another device: the
            // address is made from the export's UID): rewritten when it
            // changed on either side.
            if (connu && connu->empreinte == e.empreinte && connu->etag == serveur.value(href))
                continue;
            a.genre = Genre::Modifie;
            // The ETag is the one just listed, not the one remembered, so that If-Match holds for
            // the version the server has now.
            a.etag = serveur.value(href);
        } else {
            a.genre = Genre::Cree;
        }
        actions.push_back(a);
    }
    // Past is judged by month, not by day: on 19 December an unwanted event of 3 December is still
    // deleted, while one of 30 November is only forgotten.
    const Date debutMois{aujourdhui.annee, aujourdhui.mois, 1};
    for (const EvenementPublie& e : publies) {
        if (voulusHrefs.contains(e.href))
            continue;
        // The day is the UID's first eight digits.
        const Date jour{e.uid.left(4).toInt(), e.uid.mid(4, 2).toInt(), e.uid.mid(6, 2).toInt()};
        const bool passe =
            jour.annee < debutMois.annee || (jour.annee == debutMois.annee && jour.mois < debutMois.mois);
        ActionCalendrier a;
        a.href = e.href;
        // A deletion needs a resource that is still listed; one already gone from the server is
        // just dropped from the published state.
        if (!passe && serveur.contains(e.href)) {
            a.genre = Genre::Supprime;
            a.etag = serveur.value(e.href);
        } else {
            a.genre = Genre::Oublie;
        }
        actions.push_back(a);
    }
    return actions;
}

} // namespace cyc
