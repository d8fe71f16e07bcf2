// The calendars kept current for the followed persons, read back as a
// calendar program reads them (libical, and Python's icalendar, which shares
// no code with it): the export's events and UIDs over the current month and
// the next twelve, one alarm each at the chosen time and days ahead; the
// folder brought up to date as persons come, go and the month turns, and no
// file touched that this program did not make.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <vector>

#include "Fixture.h"
#include "noyau/calculs/CalendriersSuivis.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/commun/DatesTexte.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QString Paul = u"Paul né(e) le 03/11/1975"_s;
const QString Zoe = u"Zoé né(e) le 12/07/2001"_s;
const QString FichierPaul = u"Paul 1975-11-03.ics"_s;
const QString FichierZoe = u"Zoé 2001-07-12.ics"_s;
const QDateTime Horodatage(QDate(2026, 12, 17), QTime(7, 0), Qt::UTC);

struct Alarme
{
    QString action;
    int decalage = 0; // seconds from the event's start
    bool relatifAuDebut = false;
};

struct Evenement
{
    QString uid;
    QString resume;
    Date jour;
    std::vector<Alarme> alarmes;
};

// The VEVENTs of the text in their order, with their VALARMs, read by libical.
std::vector<Evenement> LitEvenements(const QByteArray& texte)
{
    std::vector<Evenement> evenements;
    icalcomponent* calendrier = icalparser_parse_string(texte.constData());
    EXPECT_NE(calendrier, nullptr);
    if (!calendrier)
        return evenements;
    for (icalcomponent* e = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
        Evenement ev;
        ev.uid = QString::fromUtf8(icalcomponent_get_uid(e));
        ev.resume = QString::fromUtf8(icalcomponent_get_summary(e));
        const icaltimetype debut = icalcomponent_get_dtstart(e);
        EXPECT_TRUE(debut.is_date);
        ev.jour = Date{debut.year, debut.month, debut.day};
        for (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a;
             a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
            Alarme alarme;
            icalproperty* action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
            if (action)
                alarme.action = QString::fromUtf8(icalproperty_get_value_as_string(action));
            icalproperty* declencheur = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
            EXPECT_NE(declencheur, nullptr);
            if (declencheur) {
                const icaltriggertype t = icalproperty_get_trigger(declencheur);
                // No RELATED=END and no absolute time: from the start.
                alarme.relatifAuDebut =
                    icaltime_is_null_time(t.time) &&
                    !icalproperty_get_first_parameter(declencheur, ICAL_RELATED_PARAMETER);
                alarme.decalage = icaldurationtype_as_int(t.duration);
            }
            EXPECT_NE(icalcomponent_get_first_property(a, ICAL_DESCRIPTION_PROPERTY), nullptr)
                << "a DISPLAY alarm needs its text";
            ev.alarmes.push_back(alarme);
        }
        evenements.push_back(ev);
    }
    icalcomponent_free(calendrier);
    return evenements;
}

QDate VersQDate(const Date& d)
{
    return QDate(d.annee, d.mois, d.jour);
}

class CalendriersSuivis : public DossierTemporaire
{
protected:
    QString calendriers() const { return chemin(u"calendriers"_s); }
    QString fichier(const QString& nom) const { return QDir(calendriers()).filePath(nom); }
    // The calendars in the folder (the list of names made is hidden).
    QStringList presents() const
    {
        QStringList noms = QDir(calendriers()).entryList({u"*.ics"_s}, QDir::Files);
        noms.sort();
        return noms;
    }
    BilanCalendriers metAJour(const QStringList& suivies, const QStringList& registre, const QDate& jour,
                              int jours = 1, const QTime& heure = QTime(8, 0), bool tenus = true)
    {
        DemandeCalendriersSuivis demande;
        demande.suivies = suivies;
        demande.registre = PersonnesDepuisEntrees(registre);
        demande.tenus = tenus;
        demande.joursAvant = jours;
        demande.heure = heure;
        demande.aujourdhui = Date{jour.year(), jour.month(), jour.day()};
        demande.horodatage = horodatage;
        return MetAJourCalendriersSuivis(calendriers(), demande);
    }
    QDateTime horodatage = Horodatage;
};

TEST_F(CalendriersSuivis, EachPersonHasTheExportsEventsWithOneAlarmAtTheChosenTimeAndDaysAhead)
{
    const Date naissance{1975, 11, 3};
    const struct
    {
        int jours;
        QTime heure;
    } cas[] = {{0, QTime(8, 0)}, {1, QTime(8, 0)}, {7, QTime(23, 59)}, {3, QTime(0, 0)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.jours);
        SCOPED_TRACE(c.heure.toString().toStdString());
        const BilanCalendriers bilan = metAJour({Paul}, {Zoe, Paul}, QDate(2026, 12, 17), c.jours, c.heure);
        ASSERT_TRUE(bilan.reussi()) << bilan.erreur.toStdString();
        EXPECT_EQ(presents(), QStringList{FichierPaul});
        const auto evenements = LitEvenements(litOctets(fichier(FichierPaul)));

        // The export of the same months, without alarms: the same days, UIDs
        // and words.
        const DemandeJoursCritiques exportation{u"Paul"_s, naissance, 2026, 12, MoisCalendrierSuivi};
        const auto exportes = LitEvenements(CalendrierJoursCritiques(exportation, Horodatage));
        const auto modele = JoursCritiques(naissance, 2026, 12, 13);
        ASSERT_EQ(evenements.size(), modele.size());
        ASSERT_EQ(exportes.size(), modele.size());
        EXPECT_EQ(evenements.front().jour.mois, 12);
        EXPECT_EQ(evenements.back().jour.annee, 2027);
        EXPECT_EQ(evenements.back().jour.mois, 12);
        for (size_t i = 0; i < modele.size(); ++i) {
            const Evenement& ev = evenements[i];
            EXPECT_EQ(ev.jour, modele[i].date);
            EXPECT_EQ(ev.uid, UidJourCritique(u"Paul"_s, naissance, modele[i].date));
            EXPECT_EQ(ev.uid, exportes[i].uid);
            EXPECT_EQ(ev.resume, exportes[i].resume);
            EXPECT_TRUE(exportes[i].alarmes.empty());
            ASSERT_EQ(ev.alarmes.size(), 1u);
            const Alarme& alarme = ev.alarmes[0];
            EXPECT_EQ(alarme.action, u"DISPLAY"_s);
            EXPECT_TRUE(alarme.relatifAuDebut);
            // The start of an all-day event is its local midnight.
            EXPECT_EQ(QDateTime(VersQDate(ev.jour), QTime(0, 0)).addSecs(alarme.decalage),
                      QDateTime(VersQDate(ev.jour).addDays(-c.jours), c.heure));
        }
    }
}

// A second reader that shares no code with libical.
TEST_F(CalendriersSuivis, PythonIcalendarReadsTheEventsUidsAndAlarms)
{
    QString python;
    for (const QString& candidat : {u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)}) {
        if (candidat.isEmpty() || !QFile::exists(candidat))
            continue;
        QProcess essai;
        essai.start(candidat, {u"-c"_s, u"import icalendar"_s});
        if (essai.waitForFinished(30000) && essai.exitStatus() == QProcess::NormalExit &&
            essai.exitCode() == 0) {
            python = candidat;
            break;
        }
    }
    if (python.isEmpty())
        GTEST_SKIP() << "python3-icalendar absent";

    ASSERT_TRUE(metAJour({Zoe}, {Zoe}, QDate(2024, 2, 10), 2, QTime(7, 30)).reussi());
    // Each event: its day, its UID, how many alarms, and the moment of each
    // (the all-day start at midnight plus the trigger).
    const QString script =
        u"import sys, datetime, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for e in cal.walk('VEVENT'):\n"
        "    d = e.decoded('DTSTART')\n"
        "    assert not hasattr(d, 'hour')\n"
        "    debut = datetime.datetime.combine(d, datetime.time())\n"
        "    alarmes = e.walk('VALARM')\n"
        "    moments = []\n"
        "    for a in alarmes:\n"
        "        assert str(a['ACTION']) == 'DISPLAY'\n"
        "        moments.append((debut + a.decoded('TRIGGER')).strftime('%Y-%m-%d %H:%M'))\n"
        "    print(d.strftime('%d/%m/%Y') + '|' + str(e['UID']) + '|' + str(len(alarmes)) + '|' + ','.join(moments))\n"_s;
    QProcess lecteur;
    lecteur.start(python, {u"-c"_s, script, fichier(FichierZoe)});
    ASSERT_TRUE(lecteur.waitForFinished(30000));
    ASSERT_EQ(lecteur.exitCode(), 0) << lecteur.readAllStandardError().toStdString();
    const QStringList lignes =
        QString::fromUtf8(lecteur.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const Date naissance{2001, 7, 12};
    const auto attendus = JoursCritiques(naissance, 2024, 2, MoisCalendrierSuivi);
    ASSERT_EQ(static_cast<size_t>(lignes.size()), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        const QStringList champs = lignes[static_cast<qsizetype>(i)].split(u'|');
        ASSERT_EQ(champs.size(), 4);
        EXPECT_EQ(champs[0], DateVersTexte(attendus[i].date));
        EXPECT_EQ(champs[1], UidJourCritique(u"Zoé"_s, naissance, attendus[i].date));
        EXPECT_EQ(champs[2], u"1"_s);
        EXPECT_EQ(champs[3], VersQDate(attendus[i].date).addDays(-2).toString(u"yyyy-MM-dd"_s) + u" 07:30"_s);
    }
}

TEST_F(CalendriersSuivis, FollowThePersonsAddedDeletedAndUnfollowedAndTouchNoOtherFile)
{
    const QDate jour(2026, 12, 17);
    // The user's own files in the folder, and one beside it.
    ASSERT_TRUE(QDir().mkpath(calendriers()));
    ecritOctets(fichier(u"notes.ics"_s), "mine");
    ecritOctets(fichier(FichierPaul + u".bak"_s), "mine too");
    ecritOctets(chemin(u"Paul 1975-11-03.ics"_s), "beside");

    BilanCalendriers bilan = metAJour({Paul}, {Paul}, jour);
    EXPECT_EQ(bilan.ecrits, QStringList{FichierPaul});
    const QByteArray paul = litOctets(fichier(FichierPaul));
    EXPECT_EQ(LitEvenements(paul).size(), JoursCritiques({1975, 11, 3}, 2026, 12, 13).size());

    // Later the same day: the same events, nothing rewritten (only the stamp
    // would differ).
    horodatage = Horodatage.addSecs(3600);
    bilan = metAJour({Paul}, {Paul}, jour);
    EXPECT_TRUE(bilan.ecrits.isEmpty());
    EXPECT_EQ(litOctets(fichier(FichierPaul)), paul);

    // A person added and followed: her file; his is left as it is.
    bilan = metAJour({Paul, Zoe}, {Paul, Zoe}, jour);
    EXPECT_EQ(bilan.ecrits, QStringList{FichierZoe});
    EXPECT_EQ(litOctets(fichier(FichierPaul)), paul);
    EXPECT_EQ(presents(), (QStringList{FichierPaul, FichierZoe, u"notes.ics"_s}));

    // Another time of the reminder: every file, with its new alarms.
    bilan = metAJour({Paul, Zoe}, {Paul, Zoe}, jour, 1, QTime(9, 0));
    EXPECT_EQ(bilan.ecrits, (QStringList{FichierPaul, FichierZoe}));

    // Deleted from the register: the file goes.
    bilan = metAJour({Paul, Zoe}, {Zoe}, jour, 1, QTime(9, 0));
    EXPECT_TRUE(bilan.ecrits.isEmpty());
    EXPECT_EQ(bilan.supprimes, QStringList{FichierPaul});
    EXPECT_EQ(presents(), (QStringList{FichierZoe, u"notes.ics"_s}));

    // No longer followed: the file goes; the user's files stay, and so does
    // the folder that holds them.
    bilan = metAJour({}, {Zoe}, jour, 1, QTime(9, 0));
    EXPECT_EQ(bilan.supprimes, QStringList{FichierZoe});
    EXPECT_TRUE(bilan.reussi());
    EXPECT_EQ(presents(), QStringList{u"notes.ics"_s});
    EXPECT_EQ(litOctets(fichier(u"notes.ics"_s)), "mine");
    EXPECT_EQ(litOctets(fichier(FichierPaul + u".bak"_s)), "mine too");
    EXPECT_EQ(litOctets(chemin(u"Paul 1975-11-03.ics"_s)), "beside");
}

TEST_F(CalendriersSuivis, NoLongerKeptTheFilesGoAndTheEmptyFolderWithThem)
{
    ASSERT_TRUE(metAJour({Paul, Zoe}, {Paul, Zoe}, QDate(2026, 12, 17)).reussi());
    EXPECT_EQ(presents(), (QStringList{FichierPaul, FichierZoe}));
    const BilanCalendriers bilan =
        metAJour({Paul, Zoe}, {Paul, Zoe}, QDate(2026, 12, 17), 1, QTime(8, 0), false);
    EXPECT_TRUE(bilan.reussi());
    EXPECT_EQ(bilan.supprimes, (QStringList{FichierPaul, FichierZoe}));
    EXPECT_FALSE(QFileInfo::exists(calendriers()));
    // Never kept: no folder is made.
    EXPECT_TRUE(metAJour({Paul}, {Paul}, QDate(2026, 12, 17), 1, QTime(8, 0), false).reussi());
    EXPECT_FALSE(QFileInfo::exists(calendriers()));
}

TEST_F(CalendriersSuivis, TheMonthTurningMovesTheThirteenMonths)
{
    ASSERT_TRUE(metAJour({Paul}, {Paul}, QDate(2026, 12, 31)).reussi());
    auto evenements = LitEvenements(litOctets(fichier(FichierPaul)));
    ASSERT_FALSE(evenements.empty());
    EXPECT_EQ(evenements.front().jour.mois, 12);
    EXPECT_EQ(evenements.front().jour.annee, 2026);

    const BilanCalendriers bilan = metAJour({Paul}, {Paul}, QDate(2027, 1, 1));
    EXPECT_EQ(bilan.ecrits, QStringList{FichierPaul});
    evenements = LitEvenements(litOctets(fichier(FichierPaul)));
    const auto modele = JoursCritiques({1975, 11, 3}, 2027, 1, 13);
    ASSERT_EQ(evenements.size(), modele.size());
    EXPECT_EQ(evenements.front().jour, modele.front().date);
    EXPECT_EQ(evenements.back().jour, modele.back().date);
    EXPECT_EQ(evenements.front().jour.annee, 2027);
    EXPECT_EQ(evenements.back().jour.annee, 2028);
    EXPECT_EQ(evenements.back().jour.mois, 1);
}

// The register takes any first name: each file stays in the folder, and two
// persons never share one.
TEST_F(CalendriersSuivis, NamesFromTheRegisterStayInTheFolderOneFileEach)
{
    const QStringList registre{u"../../x né(e) le 01/02/1990"_s, u"a/b né(e) le 01/02/1990"_s,
                               u"a_b né(e) le 01/02/1990"_s,     u"Zo\u0001é né(e) le 01/02/1990"_s,
                               u".cache né(e) le 01/02/1990"_s,  u"Paul né(e) le 01/02/1990"_s,
                               u"Paul  né(e) le 01/02/1990"_s,   u"Paul né(e) le 03/04/1991"_s};
    // Inside a folder of its own, so that a name that escaped would show.
    const QString racine = chemin(u"a/b"_s);
    ASSERT_TRUE(QDir().mkpath(racine));
    DemandeCalendriersSuivis demande;
    demande.suivies = registre;
    demande.registre = PersonnesDepuisEntrees(registre);
    demande.tenus = true;
    demande.heure = QTime(8, 0);
    demande.aujourdhui = Date{2026, 12, 17};
    demande.horodatage = Horodatage;
    const QString dossierCalendriers = QDir(racine).filePath(u"calendriers"_s);
    const BilanCalendriers bilan = MetAJourCalendriersSuivis(dossierCalendriers, demande);
    ASSERT_TRUE(bilan.reussi()) << bilan.erreur.toStdString();
    EXPECT_EQ(bilan.ecrits.size(), registre.size());
    EXPECT_EQ(QDir(dossierCalendriers).entryList({u"*.ics"_s}, QDir::Files).size(), registre.size());
    EXPECT_EQ(QDir(racine).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"calendriers"_s});
    EXPECT_EQ(QDir(chemin(u"a"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"b"_s});
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"a"_s});
}

// The list of names made is the user's to edit: a line that is not a plain
// calendar name of the folder removes nothing.
TEST_F(CalendriersSuivis, AHandEditedListRemovesNothingOutsideTheFolder)
{
    ASSERT_TRUE(metAJour({Paul}, {Paul}, QDate(2026, 12, 17)).reussi());
    ecritOctets(chemin(u"victime.ics"_s), "x");
    ecritOctets(fichier(u"notes.txt"_s), "x");
    const QString liste = fichier(u".cyclorelle-calendriers"_s);
    ASSERT_TRUE(QFileInfo::exists(liste));
    ecritOctets(liste, litOctets(liste) + "../victime.ics\n" + chemin(u"victime.ics"_s).toUtf8() +
                           "\nnotes.txt\n.cyclorelle-calendriers\n\n");
    const BilanCalendriers bilan = metAJour({}, {Paul}, QDate(2026, 12, 17));
    EXPECT_TRUE(bilan.reussi()) << bilan.erreur.toStdString();
    EXPECT_EQ(bilan.supprimes, QStringList{FichierPaul});
    EXPECT_TRUE(QFileInfo::exists(chemin(u"victime.ics"_s)));
    EXPECT_TRUE(QFileInfo::exists(fichier(u"notes.txt"_s)));
}

TEST_F(CalendriersSuivis, AFailureIsSaidInFrenchAndTheOtherFilesAreWrittenAllTheSame)
{
    // A folder where Paul's file should be.
    ASSERT_TRUE(QDir().mkpath(fichier(FichierPaul)));
    BilanCalendriers bilan = metAJour({Paul, Zoe}, {Paul, Zoe}, QDate(2026, 12, 17));
    EXPECT_TRUE(bilan.erreur.startsWith(u"Impossible d'écrire le calendrier "_s))
        << bilan.erreur.toStdString();
    EXPECT_TRUE(bilan.erreur.contains(FichierPaul));
    EXPECT_EQ(bilan.ecrits, QStringList{FichierZoe});
    EXPECT_FALSE(LitEvenements(litOctets(fichier(FichierZoe))).empty());

    // A file where the folder should be.
    QDir(calendriers()).removeRecursively();
    ecritOctets(calendriers(), "x");
    bilan = metAJour({Zoe}, {Zoe}, QDate(2026, 12, 17));
    EXPECT_TRUE(bilan.erreur.startsWith(u"Impossible de créer le dossier des calendriers "_s))
        << bilan.erreur.toStdString();
    EXPECT_EQ(litOctets(calendriers()), "x");
}

} // namespace
} // namespace cyc::test
