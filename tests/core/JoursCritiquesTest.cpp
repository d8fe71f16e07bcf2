// The critical-day calendar: written by libical, read back by libical (and by
// Python's icalendar when it is installed), compared day by day with the cycle
// model over twelve months.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <set>

#include "Fixture.h"
#include "calendrier/Cycles.h"
#include "calendrier/Quantiem.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/fichiers/Ical.h"

namespace cyc::test {
namespace {

// The stamp is passed in rather than read from the clock, so two calls with the same request can
// be compared byte for byte.
const QDateTime Horodatage(QDate(2026, 12, 16), QTime(10, 30), Qt::UTC);

// One event as read back, copied out of libical so that it outlives the parsed calendar. The end
// is exclusive, as the format has it: a one-day event ends on the following day.
struct Evenement
{
    QString uid;
    QString resume;
    QString description;
    Date debut;
    Date fin;
    bool debutEstDate = false;
};

// Keeps the calendar day and drops the time, which is why the caller records separately whether
// the start was a pure date.
Date DateDe(icaltimetype t)
{
    return Date{t.year, t.month, t.day};
}

// Every VEVENT of the text, read by libical, by start date.
std::map<int32_t, Evenement> LitEvenements(const QByteArray& texte)
{
    // Keyed by day number, so iteration runs in date order whatever the order in the file, and
    // begin() is the earliest event.
    std::map<int32_t, Evenement> evenements;
    icalcomponent* calendrier = icalparser_parse_string(texte.constData());
    // The fatal assertions of GoogleTest need a function returning void, so the failure is
    // recorded here and the function leaves by hand with an empty map.
    EXPECT_NE(calendrier, nullptr);
    if (!calendrier)
        return evenements;
    EXPECT_EQ(icalcomponent_isa(calendrier), ICAL_VCALENDAR_COMPONENT);
    for (icalcomponent* e = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
        Evenement ev;
        // The texts belong to the calendar and are copied into QString here, before
        // icalcomponent_free releases them.
        ev.uid = QString::fromUtf8(icalcomponent_get_uid(e));
        ev.resume = QString::fromUtf8(icalcomponent_get_summary(e));
        ev.description = QString::fromUtf8(icalcomponent_get_description(e));
        const icaltimetype debut = icalcomponent_get_dtstart(e);
        ev.debutEstDate = debut.is_date;
        ev.debut = DateDe(debut);
        ev.fin = DateDe(icalcomponent_get_dtend(e));
        // emplace refuses a key that is already there, so a second event on the same day is
        // reported instead of silently replacing the first.
        EXPECT_TRUE(evenements.emplace(Quantieme(ev.debut), ev).second) << "two events on one day";
    }
    icalcomponent_free(calendrier);
    return evenements;
}

struct Cas
{
    const char* nom;
    Date naissance;
    int32_t annee;
    int32_t mois;
    bool fevrierBissextile; // the twelve months hold a 29 February
};

// The first case starts on the day of birth, after the leap day of 2000, and ends before March
// 2001, so it holds no 29 February. The second runs from June 2023 to May 2024 and crosses a leap
// day. The third also tests a birth on a leap day.
const Cas Cas12Mois[] = {
    {"NeLePremierDuMois", {2000, 3, 1}, 2000, 3, false},
    {"AvecFevrierBissextile", {1990, 6, 15}, 2023, 6, true},
    {"NeUn29Fevrier", {1992, 2, 29}, 2024, 1, true},
};

class JoursCritiquesDouzeMois : public ::testing::TestWithParam<Cas>
{
};

// Goes through each day of the period, not just through the events, so both a missing event and an
// extra one inside the period make it fail.
TEST_P(JoursCritiquesDouzeMois, EveryCriticalDayOfTheModelIsOneEventAndNoOtherDayIs)
{
    const Cas& cas = GetParam();
    const DemandeJoursCritiques demande{QStringLiteral("Paul"), cas.naissance, cas.annee, cas.mois, 12};
    const auto evenements = LitEvenements(CalendrierJoursCritiques(demande, Horodatage));

    int joursVus = 0;
    bool vu29Fevrier = false;
    // Day numbers from the first of the start month up to, but not including, the same day one
    // year later. This gives twelve whole months without adding up their lengths.
    const int32_t debut = Quantieme(Date{cas.annee, cas.mois, 1});
    const int32_t fin = Quantieme(Date{cas.annee + 1, cas.mois, 1});
    for (int32_t q = debut; q < fin; ++q) {
        ++joursVus;
        // Days since birth, 0 on the day of birth itself; the cycle states and the index are
        // derived from this one number.
        const int64_t n = q - Quantieme(cas.naissance);
        const bool physique = EtatDuCycle(Cycle::Physique, n) == EtatCourbe::Critique;
        const bool emotionnel = EtatDuCycle(Cycle::Emotionnel, n) == EtatCourbe::Critique;
        const bool intellectuel = EtatDuCycle(Cycle::Intellectuel, n) == EtatCourbe::Critique;
        const auto it = evenements.find(q);
        // An event must exist exactly when at least one cycle is critical. The test stops here on
        // a difference, since the checks below need the event and the model to agree.
        ASSERT_EQ(it != evenements.end(), physique || emotionnel || intellectuel) << "day " << q;
        if (it == evenements.end())
            continue;
        const Evenement& ev = it->second;
        if (ev.debut.mois == 2 && ev.debut.jour == 29)
            vu29Fevrier = true;
        EXPECT_TRUE(ev.debutEstDate);
        // A whole-day event ends on the next day, because DTEND is exclusive.
        EXPECT_EQ(Quantieme(ev.fin), q + 1);
        EXPECT_TRUE(ev.resume.startsWith(QStringLiteral("Jour critique ")));
        EXPECT_TRUE(ev.resume.endsWith(QStringLiteral(" : Paul")));
        // Each word must be present or absent according to its own cycle, so a summary naming too
        // many cycles fails as well.
        EXPECT_EQ(ev.resume.contains(QStringLiteral("physique")), physique);
        EXPECT_EQ(ev.resume.contains(QStringLiteral("émotionnel")), emotionnel);
        EXPECT_EQ(ev.resume.contains(QStringLiteral("intellectuel")), intellectuel);
        // The text before the number anchors the comparison: without it, an expected 1/10 could be
        // confused with the start or end of some other figure.
        EXPECT_TRUE(ev.description.contains(QStringLiteral("(de 1 à 10) : %1/10").arg(IndiceFormeDuJour(n))))
            << ev.description.toStdString();
        // The description gives the state of the three cycles, including those that are not
        // critical that day.
        for (Cycle cycle : {Cycle::Physique, Cycle::Emotionnel, Cycle::Intellectuel})
            EXPECT_TRUE(
                ev.description.contains(QString::fromUtf8(TexteEtat(cycle, EtatDuCycle(cycle, n)).data())));
    }
    // Guards the bounds computed above: a period one day short would otherwise pass unnoticed.
    EXPECT_EQ(joursVus, cas.fevrierBissextile ? 366 : 365);
    // The leap day is assessed like any other; it is critical in these cases
    // only when the model says so, so only its presence among the days seen
    // is asked for.
    if (!cas.fevrierBissextile) {
        EXPECT_FALSE(vu29Fevrier);
    }
}

// The name of each case becomes the suffix of its test name, so it must be unique and made of
// letters and digits, with no spaces.
INSTANTIATE_TEST_SUITE_P(Cas, JoursCritiquesDouzeMois, ::testing::ValuesIn(Cas12Mois),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(JoursCritiques, BirthOnTheFirstDayGivesAnAllCriticalFirstEvent)
{
    // Birth and start fall on the same day, so the first event has n = 0, where each cycle is at
    // its start and counts as critical.
    const DemandeJoursCritiques demande{QStringLiteral("Paul"), {2000, 3, 1}, 2000, 3, 1};
    const auto evenements = LitEvenements(CalendrierJoursCritiques(demande, Horodatage));
    ASSERT_FALSE(evenements.empty());
    const Evenement& premier = evenements.begin()->second;
    EXPECT_EQ(premier.debut, (Date{2000, 3, 1}));
    // With three names the first two are separated by a comma and the last is joined by "et"; the
    // next test covers two names and one.
    EXPECT_EQ(premier.resume, QStringLiteral("Jour critique physique, émotionnel et intellectuel : Paul"));
    EXPECT_TRUE(premier.description.startsWith(
        QStringLiteral("Indice général de forme pour la journée (de 1 à 10) : 1/10\n")));
}

TEST(JoursCritiques, SummaryNamesOnlyTheCriticalCycles)
{
    JourCritique jour;
    // The states stand in the order physical, emotional, intellectual. The date can stay unset, as
    // the expected summary does not contain it.
    jour.etats = {EtatCourbe::Critique, EtatCourbe::Haute, EtatCourbe::Critique};
    EXPECT_EQ(ResumeJourCritique(jour, QStringLiteral("Paul")),
              QStringLiteral("Jour critique physique et intellectuel : Paul"));
    jour.etats = {EtatCourbe::Basse, EtatCourbe::Critique, EtatCourbe::Haute};
    EXPECT_EQ(ResumeJourCritique(jour, QStringLiteral("Zoé")),
              QStringLiteral("Jour critique émotionnel : Zoé"));
}

TEST(JoursCritiques, UidsAreStableAcrossExportsAndUniqueWithinOne)
{
    const DemandeJoursCritiques demande{QStringLiteral("Zoé"), {1975, 11, 3}, 2004, 5, 12};
    const auto premiere = LitEvenements(CalendrierJoursCritiques(demande, Horodatage));
    // Only the stamp differs, by 40 days. A calendar program recognises an event by its UID, so
    // exporting again must not change it, or the events would be duplicated on import.
    const auto seconde = LitEvenements(CalendrierJoursCritiques(demande, Horodatage.addDays(40)));
    ASSERT_EQ(premiere.size(), seconde.size());
    std::set<QString> uids;
    for (const auto& [jour, ev] : premiere) {
        // at() throws if the second export lacks the day, so equal sizes with different days
        // cannot pass.
        EXPECT_EQ(ev.uid, seconde.at(jour).uid);
        EXPECT_TRUE(uids.insert(ev.uid).second);
    }
    // Another person, or the same name with another birth date: other UIDs.
    const DemandeJoursCritiques autre{QStringLiteral("Zoé"), {1975, 11, 4}, 2004, 5, 12};
    for (const auto& [jour, ev] : LitEvenements(CalendrierJoursCritiques(autre, Horodatage)))
        EXPECT_EQ(uids.count(ev.uid), 0u);
}

TEST(JoursCritiques, FileFollowsTheLineRulesOfTheFormat)
{
    // The name combines the characters to be escaped with accented letters of two bytes, and is
    // long enough to force a fold. On a day where only the physical cycle is critical, the summary
    // line already takes 8 + 25 + 45 = 78 octets with its two backslashes.
    const DemandeJoursCritiques demande{
        QStringLiteral("Marie-Hélène, dite « Léna »; l'aînée"), {1980, 1, 31}, 2025, 1, 3};
    const QByteArray texte = CalendrierJoursCritiques(demande, Horodatage);
    EXPECT_TRUE(texte.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(texte.contains("\r\nPRODID:-//Cyclorelle//Cyclorelle 2.0//FR\r\n"));
    EXPECT_TRUE(texte.contains("\r\nVERSION:2.0\r\n"));
    EXPECT_TRUE(texte.contains("\r\nDTSTAMP:20261216T103000Z\r\n"));
    EXPECT_TRUE(texte.contains("\r\nDTSTART;VALUE=DATE:"));
    EXPECT_TRUE(texte.contains("\r\nDTEND;VALUE=DATE:"));
    // Every line ends with CR LF and holds at most 75 octets; folded
    // continuation lines start with a blank; no UTF-8 character is cut.
    const QList<QByteArray> lignes = texte.split('\n');
    // The text ends with a line feed, so the split leaves an empty last element. The loop below
    // stops before it.
    EXPECT_TRUE(lignes.last().isEmpty());
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        ASSERT_TRUE(lignes[i].endsWith('\r')) << i;
        // The line feed went with the split and the 1 takes off the CR, since the limit of 75
        // octets does not count the line ending.
        EXPECT_LE(lignes[i].size() - 1, 75) << lignes[i].toStdString();
        EXPECT_FALSE(lignes[i].chopped(1).isEmpty());
        if (!lignes[i].isEmpty() && lignes[i].size() > 1) {
            // A new decoder for each line: a continuation starting with the second half of a
            // character is then an error. A decoder shared by the lines would remember the first
            // half and join the two.
            QStringDecoder utf8(QStringDecoder::Utf8);
            (void)utf8.decode(lignes[i].chopped(1).mid(lignes[i][0] == ' ' ? 1 : 0));
            EXPECT_FALSE(utf8.hasError()) << "a character cut at a fold: " << lignes[i].toStdString();
        }
    }
    // The comma and semicolon of the name are escaped, and read back intact.
    EXPECT_TRUE(texte.contains("\\,") && texte.contains("\\;"));
    // Reading the text back checks unfolding and unescaping together: the whole name must reappear
    // at the end of the summary.
    const auto evenements = LitEvenements(texte);
    ASSERT_FALSE(evenements.empty());
    EXPECT_TRUE(evenements.begin()->second.resume.endsWith(demande.prenom));
}

TEST(JoursCritiques, RequestsOutsideTheirRangesAreRefusedWithAReason)
{
    const Date naissance{1990, 2, 1};
    // The second field is the start of the expected message, enough to tell which rule refused the
    // request.
    struct Refus
    {
        DemandeJoursCritiques demande;
        const char* debut;
    };
    // The values lie just outside the ranges: 0 and 121 months, month 13, year 1799. January 1990
    // begins before the birth on 1 February, and a name made of one space counts as no name.
    const Refus cas[] = {
        {{QStringLiteral("Paul"), naissance, 2025, 1, 0}, "Le nombre de mois"},
        {{QStringLiteral("Paul"), naissance, 2025, 1, 121}, "Le nombre de mois"},
        {{QStringLiteral("Paul"), naissance, 2025, 13, 12}, "Le mois"},
        {{QStringLiteral("Paul"), naissance, 1799, 1, 12}, "L'année"},
        {{QStringLiteral("Paul"), naissance, 1990, 1, 12}, "La date de naissance est postérieure"},
        {{QStringLiteral(" "), naissance, 2025, 1, 12}, "Aucun prénom"},
    };
    for (const Refus& r : cas) {
        const auto refus = RefusJoursCritiques(r.demande);
        ASSERT_TRUE(refus.has_value()) << r.debut;
        EXPECT_TRUE(refus->startsWith(QString::fromUtf8(r.debut))) << refus->toStdString();
    }
    // The accepted side of the same limits: 120 months is the longest period and 1 the shortest,
    // and a period may begin on the very day of birth.
    EXPECT_FALSE(RefusJoursCritiques({QStringLiteral("Paul"), naissance, 1990, 2, 120}).has_value());
    EXPECT_FALSE(RefusJoursCritiques({QStringLiteral("Paul"), naissance, 1990, 2, 1}).has_value());
}

class ExportJoursCritiques : public DossierTemporaire
{
};

TEST_F(ExportJoursCritiques, WritesTheFileAndLeavesNothingWhenRefusedOrUnwritable)
{
    const DemandeJoursCritiques demande{QStringLiteral("Paul"), {1990, 2, 1}, 2025, 1, 12};
    const QString fichier = chemin(QStringLiteral("Jours critiques Paul.ics"));
    QString raison;
    ASSERT_TRUE(ExporteJoursCritiques(demande, fichier, Horodatage, &raison)) << raison.toStdString();
    // The file holds exactly the bytes of CalendrierJoursCritiques, which the other tests examine
    // in memory.
    EXPECT_EQ(litOctets(fichier), CalendrierJoursCritiques(demande, Horodatage));

    DemandeJoursCritiques avantNaissance = demande;
    // January 1989 precedes the birth, so the request is refused and no file may appear.
    avantNaissance.annee = 1989;
    const QString autre = chemin(QStringLiteral("refus.ics"));
    EXPECT_FALSE(ExporteJoursCritiques(avantNaissance, autre, Horodatage, &raison));
    EXPECT_FALSE(QFile::exists(autre));

    const QString sansDossier = chemin(QStringLiteral("absent/paul.ics"));
    // Here the request is valid and the failure comes from the missing folder, which the export
    // does not create.
    EXPECT_FALSE(ExporteJoursCritiques(demande, sansDossier, Horodatage, &raison));
    EXPECT_TRUE(raison.startsWith(QStringLiteral("Impossible d'écrire le fichier "))) << raison.toStdString();
    EXPECT_FALSE(QFile::exists(sansDossier));
}

// libical is opened only when a calendar is written: without it the export
// says so and writes nothing, and the next export with it works.
TEST_F(ExportJoursCritiques, WithoutLibicalNothingIsWrittenAndTheReasonNamesIt)
{
    const DemandeJoursCritiques demande{QStringLiteral("Paul"), {1990, 2, 1}, 2025, 1, 12};
    const QString fichier = chemin(QStringLiteral("paul.ics"));
    Ical::Fichier.remplace([] { return QStringLiteral("libical-absente.so.3"); });
    QString raison;
    EXPECT_TRUE(CalendrierJoursCritiques(demande, Horodatage, &raison).isEmpty());
    const QString attendue =
        QStringLiteral("La bibliothèque libical (libical-absente.so.3) n'a pas pu être chargée.");
    EXPECT_EQ(raison, attendue);
    // Emptied so that the second check proves that ExporteJoursCritiques sets the reason itself.
    raison.clear();
    EXPECT_FALSE(ExporteJoursCritiques(demande, fichier, Horodatage, &raison));
    EXPECT_EQ(raison, attendue);
    EXPECT_FALSE(QFile::exists(fichier));
    // Hidden files are listed too, so a temporary file left by the export would be noticed.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // An empty function brings back the normal name. The export that follows must succeed, which
    // shows that the earlier failure to load was not remembered.
    Ical::Fichier.remplace({});
    ASSERT_TRUE(ExporteJoursCritiques(demande, fichier, Horodatage, &raison)) << raison.toStdString();
    EXPECT_EQ(LitEvenements(litOctets(fichier)).size(),
              JoursCritiques(demande.naissance, demande.annee, demande.mois, demande.nombreMois).size());
}

TEST_F(ExportJoursCritiques, FileNameReplacesWhatAFileNameCannotHold)
{
    EXPECT_EQ(NomFichierJoursCritiques(QStringLiteral("Paul")), QStringLiteral("Jours critiques Paul.ics"));
    // A slash would make the system look for a folder named "Jours critiques A", so an underscore
    // takes its place.
    EXPECT_EQ(NomFichierJoursCritiques(QStringLiteral("A/B")), QStringLiteral("Jours critiques A_B.ics"));
}

// A second reader that shares no code with libical.
TEST_F(ExportJoursCritiques, PythonIcalendarReadsTheSameEvents)
{
    // Debian's interpreter first: the package installs the module for it,
    // whatever other python3 comes first in the path.
    QString python;
    for (const QString& candidat :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        // findExecutable returns an empty text when it finds nothing.
        if (candidat.isEmpty() || !QFile::exists(candidat))
            continue;
        QProcess essai;
        essai.start(candidat, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
        // The exit code means something only after a normal end, so a crash is ruled out first. An
        // interpreter that does not start, takes over 30 seconds or lacks the module is passed
        // over.
        if (essai.waitForFinished(30000) && essai.exitStatus() == QProcess::NormalExit &&
            essai.exitCode() == 0) {
            python = candidat;
            break;
        }
    }
    // The module is optional on a test machine, so its absence skips the test rather than failing
    // it.
    if (python.isEmpty())
        GTEST_SKIP() << "python3-icalendar absent";

    const DemandeJoursCritiques demande{QStringLiteral("Zoé"), {1975, 11, 3}, 2024, 1, 12};
    const QString fichier = chemin(QStringLiteral("zoe.ics"));
    ASSERT_TRUE(ExporteJoursCritiques(demande, fichier, Horodatage, nullptr));
    // Prints one line per event: day/month/year, UID and summary, separated by bars. The script
    // checks the product identifier, the length of one day and that the start is a date without an
    // hour. A failed assert ends Python with a non-zero code and its message on the error stream.
    const QString script =
        QStringLiteral("import sys, icalendar\n"
                       "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                       "assert cal['PRODID'] == '-//Cyclorelle//Cyclorelle 2.0//FR'\n"
                       "for e in cal.walk('VEVENT'):\n"
                       "    d = e.decoded('DTSTART'); f = e.decoded('DTEND')\n"
                       "    assert (f - d).days == 1 and not hasattr(d, 'hour')\n"
                       "    print(d.strftime('%d/%m/%Y') + '|' + str(e['UID']) + '|' + str(e['SUMMARY']))\n");
    QProcess lecteur;
    // With -c, the argument after the script becomes sys.argv[1], the file to open.
    lecteur.start(python, {QStringLiteral("-c"), script, fichier});
    ASSERT_TRUE(lecteur.waitForFinished(30000));
    ASSERT_EQ(lecteur.exitCode(), 0) << lecteur.readAllStandardError().toStdString();
    const QStringList lignes =
        QString::fromUtf8(lecteur.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto attendus = JoursCritiques(demande.naissance, demande.annee, demande.mois, demande.nombreMois);
    ASSERT_EQ(static_cast<size_t>(lignes.size()), attendus.size());
    // Compared by position, so the events must also stand in the file in the order in which
    // JoursCritiques returns the days.
    for (size_t i = 0; i < attendus.size(); ++i) {
        const QStringList champs = lignes[static_cast<qsizetype>(i)].split(QLatin1Char('|'));
        // Exactly three fields: the name used here contains no bar, which would add one.
        ASSERT_EQ(champs.size(), 3);
        EXPECT_EQ(champs[0], DateVersTexte(attendus[i].date));
        EXPECT_EQ(champs[1], UidJourCritique(demande.prenom, demande.naissance, attendus[i].date));
        EXPECT_EQ(champs[2], ResumeJourCritique(attendus[i], demande.prenom));
    }
}

} // namespace
} // namespace cyc::test
