// The reminder as the user meets it: "cyclorelle --rappels" run as a real
// process, its notification received by a real notification server (dunst on
// a private session bus, started by tests/support/avec-notifications.sh) and
// read back from the server's history, day by day against the cycle model.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Fixture.h"
#include "calendrier/Quantiem.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/fichiers/Windows1252.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// The program runs as a separate process, so a test cannot set its clock: what it should send is
// worked out from the machine's real local date.
Date aujourdhui()
{
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

// A birth date from which the person has (or has not) a critical day within
// the span, found with the cycle model itself.
Date naissanceAvec(bool critique, const Date& debut, int jours, int decalage = 0)
{
    Date naissance{1970, 1, 1};
    // The search goes forward one day at a time through 20000 candidates, from 1 January 1970 to 3
    // October 2024. Skipped days count among them: a decalage of 2 passes over 1 and 2 January and
    // tries 3 January first.
    for (int i = 0; i < 20000; ++i, naissance = DecaleJours(naissance, 1)) {
        if (decalage > 0) {
            --decalage;
            continue;
        }
        // One comparison serves both searches: with critique true it stops at the first date that
        // has lines, with critique false at the first that has none.
        if (LignesRappel({{u"x"_s, naissance}}, debut, jours).empty() != critique)
            return naissance;
    }
    // The failure is non-fatal because gtest's fatal macros need a function returning void. The
    // date then returned is the one after the last candidate, and it was not checked.
    ADD_FAILURE() << "no birth date found";
    return naissance;
}

// Day and month are padded to two digits, as the register's lines and the settings file have them:
// 3 November 1975 gives 03/11/1975.
QString texteDate(const Date& d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(d.jour, 2, 10, QLatin1Char('0'))
        .arg(d.mois, 2, 10, QLatin1Char('0'))
        .arg(d.annee);
}

// Gives each test its own folder with a copy of the program. The register, the settings and the
// calendars are written and read beside that copy, with no path passed to the process, so a run
// does not touch the files of the built executable.
class Rappels : public DossierTemporaire
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        executable = chemin(u"cyclorelle"_s);
        // A fatal failure here keeps the test's body from running, as no case makes sense without
        // the copy. QFile::copy does not overwrite, so it also fails if the name is taken.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    }

    struct Sortie
    {
        int statut = -1;
        QString erreurs;
    };
    // Runs the copy to its end and keeps its exit code and its error output. The wait of 30
    // seconds is checked without stopping, so the caller still gets a result to report; a process
    // still running is killed when the QProcess goes out of scope.
    Sortie lance(const QStringList& arguments, const QProcessEnvironment& environnement)
    {
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(executable, arguments);
        EXPECT_TRUE(programme.waitForFinished(30000));
        return {programme.exitCode(), QString::fromUtf8(programme.readAllStandardError())};
    }
    // Passes on the test's own environment, and with it the session bus address, which is how the
    // program reaches the same notification server as dunstctl.
    Sortie lance(const QStringList& arguments)
    {
        return lance(arguments, QProcessEnvironment::systemEnvironment());
    }

    void ecritPersonnes(const QList<std::pair<QString, Date>>& personnes)
    {
        // Lines end in CR LF and are encoded in Windows-1252, where é is a single byte. For
        // example: Paul né(e) le 03/11/1975.
        QByteArray octets;
        for (const auto& [prenom, naissance] : personnes)
            octets += Windows1252::encode(prenom + u" né(e) le "_s + texteDate(naissance)) + "\r\n";
        ecritOctets(chemin(u"cyclorelle.DAT"_s), octets);
    }

    QString executable;
};

// What the notification server received since the last call: the bodies of
// this program's notifications (the server's history keeps them all; those
// seen already are known by their number).
QStringList recues()
{
    // Static, so the numbers last from one test to the next in the same process, as the server's
    // history does. A test first calls recues() and drops the result, so that it later counts just
    // its own notifications.
    static QSet<qint64> vues;
    // dunst puts a notification in its history once it is no longer displayed; without this step
    // one just sent could be missing from the answer.
    QProcess::execute(u"dunstctl"_s, {u"close-all"_s});
    QProcess historique;
    historique.start(u"dunstctl"_s, {u"history"_s});
    EXPECT_TRUE(historique.waitForFinished(10000));
    QStringList corps;
    // dunstctl prints an object whose data is an array holding the array of notifications. If a
    // level is absent or the text is not JSON, Qt gives empty values, and the result is an empty
    // list rather than a crash.
    const QJsonArray donnees = QJsonDocument::fromJson(historique.readAllStandardOutput())
                                   .object()
                                   .value(u"data"_s)
                                   .toArray()
                                   .at(0)
                                   .toArray();
    for (const QJsonValue& v : donnees) {
        const QJsonObject n = v.toObject();
        // Every field read from a notification is itself an object, with its value under data.
        const qint64 numero = n.value(u"id"_s).toObject().value(u"data"_s).toInteger();
        if (vues.contains(numero))
            continue;
        // The number is noted before the sender is looked at, so another program's notification is
        // also passed over at the next call.
        vues.insert(numero);
        if (n.value(u"appname"_s).toObject().value(u"data"_s).toString() != u"Cyclorelle"_s)
            continue;
        EXPECT_EQ(n.value(u"summary"_s).toObject().value(u"data"_s).toString(), u"Jours critiques"_s);
        // The server matched the desktop-entry hint and received the icon's
        // name (tests/support/dunstrc writes both in the message).
        EXPECT_EQ(n.value(u"message"_s).toObject().value(u"data"_s).toString(),
                  u"desktop-entry:fr.cyclorelle.Cyclorelle icon:cyclorelle"_s);
        corps.append(n.value(u"body"_s).toObject().value(u"data"_s).toString());
    }
    return corps;
}

TEST_F(Rappels, TheServerReceivesTheCriticalDaysOfTheModel)
{
    if (qEnvironmentVariable("CYC_SERVEUR_NOTIFICATIONS") != u"dunst"_s)
        GTEST_SKIP() << "needs the notification server of tests/support/avec-notifications.sh";
    recues();
    const Date jour = aujourdhui();
    const Date critiqueAujourdhui = naissanceAvec(true, jour, 0);
    const Date sansCritique = naissanceAvec(false, jour, 0);
    // Searched apart from sansCritique, who has no critical day today but may have one later in
    // the week.
    const Date sansCritiqueSemaine = naissanceAvec(false, jour, 7);
    struct Cas
    {
        const char* nom;
        QList<std::pair<QString, Date>> personnes;
        QStringList arguments;
        // Must be the span the program ends up using, since the expected lines are computed from
        // it. The first case gives no --jours and has 0 here: without option or settings file, the
        // reminder covers today alone.
        int jours;
    };
    // The name with & and <> checks that characters with a meaning in markup come back from the
    // server just as CorpsRappel gives them.
    const Cas cas[] = {
        {"ACriticalDayToday", {{u"Paul"_s, critiqueAujourdhui}}, {u"--personne"_s, u"Paul"_s}, 0},
        {"NoneInTheSpan", {{u"Paul"_s, sansCritique}}, {u"--personne"_s, u"Paul"_s, u"--jours"_s, u"0"_s}, 0},
        {"NoneInAWeek",
         {{u"Paul"_s, sansCritiqueSemaine}},
         {u"--personne"_s, u"Paul"_s, u"--jours"_s, u"7"_s},
         7},
        {"TwoPersonsTheSameDay",
         {{u"Paul"_s, critiqueAujourdhui}, {u"Léa & <Zoé>"_s, critiqueAujourdhui}},
         {u"--personne"_s, u"Paul"_s, u"--personne"_s, u"Léa & <Zoé>"_s, u"--jours"_s, u"0"_s},
         0},
        {"SevenDays",
         {{u"Paul"_s, Date{1975, 11, 3}}, {u"Anne"_s, Date{1990, 2, 1}}},
         {u"--personne"_s, u"Paul"_s, u"--personne"_s, u"Anne"_s, u"--jours"_s, u"7"_s},
         7},
        {"ALeapDayBirth",
         {{u"Bissextile"_s, Date{2000, 2, 29}}},
         {u"--personne"_s, u"Bissextile"_s, u"--jours"_s, u"7"_s},
         7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecritPersonnes(c.personnes);
        // Built in the order of the --personne arguments, since the body is compared as one whole
        // text.
        std::vector<PersonneDatee> suivies;
        for (const auto& [prenom, naissance] : c.personnes)
            suivies.push_back({prenom, naissance});
        const auto lignes = LignesRappel(suivies, aujourdhui(), c.jours);
        const Sortie sortie = lance(QStringList{u"--rappels"_s} + c.arguments);
        EXPECT_EQ(sortie.statut, 0) << sortie.erreurs.toStdString();
        const QStringList corps = recues();
        // With no critical day the program must stay silent and still end with status 0, checked
        // above.
        if (lignes.empty()) {
            EXPECT_TRUE(corps.isEmpty()) << corps.join(u'|').toStdString();
            continue;
        }
        // Two persons share one notification, so the count is 1 whatever the number of lines. The
        // check is fatal because corps[0] is read next.
        ASSERT_EQ(corps.size(), 1);
        EXPECT_EQ(corps[0], CorpsRappel(lignes));
    }
}

// The stored choice: the followed persons and days of the settings file.
TEST_F(Rappels, WithoutOptionsTheStoredChoiceIsUsedAndTheSettingsFileIsLeftAlone)
{
    if (qEnvironmentVariable("CYC_SERVEUR_NOTIFICATIONS") != u"dunst"_s)
        GTEST_SKIP() << "needs the notification server of tests/support/avec-notifications.sh";
    recues();
    const Date critique = naissanceAvec(true, aujourdhui(), 0);
    // Both have a critical day today but the settings name Zoé alone: a program that took the
    // whole register would put Paul in the body too.
    ecritPersonnes({{u"Paul"_s, critique}, {u"Zoé"_s, critique}});
    const QByteArray reglages = Windows1252::encode(u"[Rappels]\r\nPersonne1=Zoé né(e) le "_s +
                                                    texteDate(critique) + u"\r\nJours=0\r\n"_s);
    ecritOctets(chemin(u"cyclorelle.ini"_s), reglages);
    const Sortie sortie = lance({u"--rappels"_s});
    EXPECT_EQ(sortie.statut, 0) << sortie.erreurs.toStdString();
    const QStringList corps = recues();
    ASSERT_EQ(corps.size(), 1);
    EXPECT_EQ(corps[0], CorpsRappel(LignesRappel({{u"Zoé"_s, critique}}, aujourdhui(), 0)));
    // Compared byte for byte, so even a rewrite with the same settings in another layout would be
    // noticed.
    EXPECT_EQ(litOctets(chemin(u"cyclorelle.ini"_s)), reglages);
    // The day's reminder is given: the window will not give it again today.
    EXPECT_EQ(LitDernierRappel(chemin(u"cyclorelle.rappels"_s)), QDate::currentDate());
}

// The kept calendars come with the reminder of the session's start, the
// settings file only read; a calendar that cannot be written is one line and
// status 1. No critical day today: no notification is needed, no server.
TEST_F(Rappels, TheKeptCalendarsAreWrittenAndAFailureIsOneLine)
{
    const Date calme = naissanceAvec(false, aujourdhui(), 0);
    ecritPersonnes({{u"Paul"_s, calme}});
    // The calendar's file name carries the birth date as year-month-day, padded: 1 February 1990
    // gives 1990-02-01.
    const QString iso = QStringLiteral("%1-%2-%3")
                            .arg(calme.annee, 4, 10, QLatin1Char('0'))
                            .arg(calme.mois, 2, 10, QLatin1Char('0'))
                            .arg(calme.jour, 2, 10, QLatin1Char('0'));
    const QByteArray reglages =
        Windows1252::encode(u"[Rappels]\r\nPersonne1=Paul né(e) le "_s + texteDate(calme) +
                            u"\r\nJours=0\r\nCalendriers=True\r\n"_s);
    ecritOctets(chemin(u"cyclorelle.ini"_s), reglages);
    // A name that is not in the register: status 2 and nothing written.
    Sortie sortie = lance({u"--rappels"_s, u"--personne"_s, u"Inconnu"_s});
    EXPECT_EQ(sortie.statut, 2);
    EXPECT_FALSE(QFileInfo::exists(chemin(u"calendriers"_s)));
    sortie = lance({u"--rappels"_s});
    EXPECT_EQ(sortie.statut, 0) << sortie.erreurs.toStdString();
    EXPECT_TRUE(sortie.erreurs.isEmpty()) << sortie.erreurs.toStdString();
    const QByteArray calendrier = litOctets(chemin(u"calendriers/Paul "_s + iso + u".ics"_s));
    EXPECT_TRUE(calendrier.startsWith("BEGIN:VCALENDAR\r\n"));
    // As many alarms as events. The next check is needed with it, because a calendar without
    // events would pass this one with 0 and 0.
    EXPECT_EQ(calendrier.count("BEGIN:VEVENT"), calendrier.count("BEGIN:VALARM"));
    EXPECT_GT(calendrier.count("BEGIN:VEVENT"), 0);
    EXPECT_EQ(litOctets(chemin(u"cyclorelle.ini"_s)), reglages);

    // A plain file takes the folder's name, so the folder cannot be created. The real one, made by
    // the run before, has to go first.
    QDir(chemin(u"calendriers"_s)).removeRecursively();
    ecritOctets(chemin(u"calendriers"_s), "x");
    sortie = lance({u"--rappels"_s});
    EXPECT_EQ(sortie.statut, 1);
    EXPECT_EQ(sortie.erreurs.count(u'\n'), 1) << sortie.erreurs.toStdString();
    EXPECT_TRUE(sortie.erreurs.startsWith(u"cyclorelle : Impossible de créer le dossier des calendriers "_s))
        << sortie.erreurs.toStdString();
    EXPECT_EQ(litOctets(chemin(u"cyclorelle.ini"_s)), reglages);
}

// No notification service: one French line, status 1; a bad option or name: 2.
TEST_F(Rappels, ErrorsSayWhyInOneLineWithTheirStatus)
{
    // A critical day today makes a notification due; with a calm day the program would have
    // nothing to send and would end with 0 even without a bus.
    const Date critique = naissanceAvec(true, aujourdhui(), 0);
    ecritPersonnes({{u"Paul"_s, critique}});
    QProcessEnvironment sansBus = QProcessEnvironment::systemEnvironment();
    // Points to a socket that does not exist in the test's folder, so the connection fails even
    // when the tests run under a real session bus.
    sansBus.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + chemin(u"aucun-bus"_s));
    const struct
    {
        const char* nom;
        QStringList arguments;
        int statut;
        // A fragment the line must contain, not the whole message.
        const char16_t* erreur;
    } cas[] = {
        {"NoNotificationService",
         {u"--rappels"_s, u"--personne"_s, u"Paul"_s, u"--jours"_s, u"0"_s},
         1,
         u"notification"},
        {"DaysOutOfRange", {u"--rappels"_s, u"--jours"_s, u"8"_s}, 2, u"--jours"},
        {"UnknownPerson", {u"--rappels"_s, u"--personne"_s, u"Inconnu"_s}, 2, u"Inconnu"},
        {"AnotherCommandsOption", {u"--rappels"_s, u"--sortie"_s, u"x.ics"_s}, 2, u"--sortie"},
        {"PersonTwiceElsewhere",
         {u"--jours-critiques"_s, u"--personne"_s, u"Paul"_s, u"--personne"_s, u"Paul"_s},
         2,
         u"deux fois"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The wrong calls run without a bus too: their status 2, not 1, shows that the arguments
        // are refused before a notification is tried.
        const Sortie sortie = lance(c.arguments, sansBus);
        EXPECT_EQ(sortie.statut, c.statut) << sortie.erreurs.toStdString();
        EXPECT_EQ(sortie.erreurs.count(u'\n'), 1) << sortie.erreurs.toStdString();
        EXPECT_TRUE(sortie.erreurs.contains(QString::fromUtf16(c.erreur))) << sortie.erreurs.toStdString();
    }
}

} // namespace
} // namespace cyc::test
