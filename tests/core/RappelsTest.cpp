// What a reminder says and keeps: the lines of the critical days compared with
// the cycle model over a table of persons and spans, the escaping of the
// notification's body, the reminders' section of the settings file, and the
// session-start entry checked by the desktop's own validator.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "Fixture.h"
#include "calendrier/Quantiem.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/etat/EtatRappels.h"
#include "noyau/fichiers/DemarrageSession.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/fichiers/Windows1252.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Checks reminders from the calculation of their lines to what is kept on disk. The expected lines
// are taken from the cycle model itself through small helpers, filtered to a span of days and
// compared with what the reminder code returns. The next tests cover the choice of followed
// persons and the texts shown. The last ones write the settings section and the session-start
// entry in a temporary folder and read them back. The two persons here are shared by the tests of
// the lines.
const PersonneDatee Paul{u"Paul"_s, Date{1975, 11, 3}};
const PersonneDatee Anne{u"Anne"_s, Date{1990, 2, 1}};

// The model's critical days of a person between two days included.
std::vector<Date> joursDuModele(const PersonneDatee& p, const Date& debut, const Date& fin)
{
    std::vector<Date> jours;
    // The model is given a year and a month but no day, so it can return days outside the span,
    // and the filter removes them. Quantieme turns dates into day numbers, which compare correctly
    // across the end of a year.
    for (const JourCritique& j : JoursCritiques(p.naissance, debut.annee, debut.mois, 3))
        if (Quantieme(j.date) >= Quantieme(debut) && Quantieme(j.date) <= Quantieme(fin))
            jours.push_back(j.date);
    return jours;
}

// The first critical day of the person on or after a day.
Date premierJourCritique(const PersonneDatee& p, const Date& depuis)
{
    // Returns at the first match, so it counts on the model giving its days in date order.
    for (const JourCritique& j : JoursCritiques(p.naissance, depuis.annee, depuis.mois, 3))
        if (Quantieme(j.date) >= Quantieme(depuis))
            return j.date;
    // Marks the test as failed but goes on, because the function still has to return a date.
    ADD_FAILURE() << "no critical day";
    return depuis;
}

// A day without any critical day for the person.
Date jourSansCritique(const PersonneDatee& p, const Date& depuis)
{
    // Moves forward one day at a time and may return the starting day itself. The loop has no
    // limit and ends only on a day without a critical day.
    for (Date d = depuis;; d = DecaleJours(d, 1))
        if (joursDuModele(p, d, d).empty())
            return d;
}

TEST(Rappels, ShiftsDaysAcrossMonthsYearsAndTheLeapDay)
{
    // The expected dates are in parentheses because the macro would otherwise take the commas
    // inside the braces for argument separators.
    EXPECT_EQ(DecaleJours(Date{2024, 2, 28}, 1), (Date{2024, 2, 29}));
    EXPECT_EQ(DecaleJours(Date{2024, 2, 29}, 1), (Date{2024, 3, 1}));
    EXPECT_EQ(DecaleJours(Date{2023, 2, 28}, 1), (Date{2023, 3, 1}));
    EXPECT_EQ(DecaleJours(Date{2026, 12, 31}, 1), (Date{2027, 1, 1}));
    EXPECT_EQ(DecaleJours(Date{2027, 1, 1}, -1), (Date{2026, 12, 31}));
    EXPECT_EQ(DecaleJours(Date{2024, 3, 1}, -1), (Date{2024, 2, 29}));
    EXPECT_EQ(DecaleJours(Date{2026, 12, 17}, 0), (Date{2026, 12, 17}));
}

TEST(Rappels, LinesAreTheModelsCriticalDaysOfTheSpan)
{
    struct Cas
    {
        const char* nom;
        std::vector<PersonneDatee> personnes;
        Date aujourdhui;
        int jours;
    };
    const Date critiquePaul = premierJourCritique(Paul, Date{2026, 12, 1});
    // The number of days is counted after today and both ends are included: 0 means today alone,
    // and 7 from 28 December 2026 runs to 4 January 2027, eight days in all. From 26 February 2024
    // the span reaches 4 March and passes through the 29th.
    const std::vector<Cas> cas = {
        {"ACriticalDayToday", {Paul}, critiquePaul, 0},
        {"NoneInTheSpan", {Paul}, jourSansCritique(Paul, Date{2026, 12, 1}), 0},
        {"TwoPersons", {Paul, Anne}, Date{2026, 12, 17}, 7},
        {"SevenDaysAcrossTheYear", {Anne}, Date{2026, 12, 28}, 7},
        {"ALeapDay", {Paul, Anne}, Date{2024, 2, 26}, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Date fin = DecaleJours(c.aujourdhui, c.jours);
        std::vector<std::pair<int32_t, QString>> attendu;
        for (const PersonneDatee& p : c.personnes)
            for (const Date& d : joursDuModele(p, c.aujourdhui, fin))
                attendu.emplace_back(Quantieme(d), p.prenom);
        // Sorted by day only and with a stable sort, so two persons with the same critical day
        // stay in the order in which they were given. The reminder lines must follow the same
        // rule.
        std::stable_sort(attendu.begin(), attendu.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<int32_t, QString>> obtenu;
        for (const LigneRappel& l : LignesRappel(c.personnes, c.aujourdhui, c.jours))
            obtenu.emplace_back(Quantieme(l.date), l.prenom);
        EXPECT_EQ(obtenu, attendu);
    }
    // The table would also pass if both sides were empty. These two checks make sure that one
    // chosen day really gives a line and the other gives none.
    EXPECT_FALSE(LignesRappel({Paul}, critiquePaul, 0).empty());
    EXPECT_TRUE(LignesRappel({Paul}, jourSansCritique(Paul, Date{2026, 12, 1}), 0).empty());
}

TEST(Rappels, TwoPersonsBornTheSameDayGiveTwoLinesInTheirOrder)
{
    // The same birth date gives the same critical days, so the two lines can differ only by their
    // name and their order.
    const PersonneDatee jumeau{u"Pierre"_s, Paul.naissance};
    const Date jour = premierJourCritique(Paul, Date{2027, 1, 1});
    const auto lignes = LignesRappel({Paul, jumeau}, jour, 0);
    // Stops on a wrong size before the lines are read by index.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].prenom, u"Paul"_s);
    EXPECT_EQ(lignes[1].prenom, u"Pierre"_s);
    EXPECT_EQ(lignes[0].cycles, lignes[1].cycles);
}

// The followed persons are those of the register, found by their whole entry
// and taken as the register read them, in the order they were chosen.
TEST(Rappels, TheFollowedAreTheRegistersPersonsWithABirthDate)
{
    // The first person and the last are given in an order the cases reverse, and Luc has an entry
    // but no valid birth date, so there is nothing to calculate for him.
    const QList<Personne> registre = PersonnesDepuisEntrees({
        u"Zoé né(e) le 03/11/1975"_s,
        u"  Jean Marc  né(e) le 01/02/1990"_s,
        u"Luc né(e) le 31/04/1990"_s, // no such day
        u"Anne né(e) le 29/02/2000"_s,
    });
    struct Cas
    {
        const char* quoi;
        QStringList suivies;
        std::vector<std::pair<QString, Date>> attendues;
    };
    // Anne comes before Zoé in the result because she was chosen first, although the register has
    // them the other way round. The entry with extra blanks is found by its exact text, while the
    // name returned is the trimmed one. Unlike the list's search, this match respects letter case,
    // so "zoé" finds nobody.
    const Cas cas[] = {
        {"in the order chosen",
         {u"Anne né(e) le 29/02/2000"_s, u"Zoé né(e) le 03/11/1975"_s},
         {{u"Anne"_s, {2000, 2, 29}}, {u"Zoé"_s, {1975, 11, 3}}}},
        {"the first name as read", {u"  Jean Marc  né(e) le 01/02/1990"_s}, {{u"Jean Marc"_s, {1990, 2, 1}}}},
        {"no longer in the register", {u"Paul né(e) le 01/02/1990"_s}, {}},
        {"the whole entry, letter case included", {u"zoé né(e) le 03/11/1975"_s}, {}},
        {"no birth date", {u"Luc né(e) le 31/04/1990"_s}, {}},
        {"none followed", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<std::pair<QString, Date>> obtenues;
        for (const PersonneDatee& p : PersonnesSuivies(c.suivies, registre))
            obtenues.emplace_back(p.prenom, p.naissance);
        EXPECT_EQ(obtenues, c.attendues);
    }
}

TEST(Rappels, ALineNamesTheDayThePersonAndTheCycles)
{
    // The weekday is worked out from the date, as 19 December 2026 is a Saturday, and the year is
    // left out of the text.
    const LigneRappel ligne{Date{2026, 12, 19}, u"Paul"_s, u"physique et intellectuel"_s};
    EXPECT_EQ(TexteLigneRappel(ligne), u"samedi 19/12 : Paul — physique et intellectuel"_s);
    EXPECT_EQ(TitreRappel(), u"Jours critiques"_s);
}

TEST(Rappels, TheBodyEscapesWhatNotificationServersReadAsMarkup)
{
    // The ampersand and angle brackets are replaced, so a first name cannot be displayed as
    // formatting, while double quotes are left as they are. Lines are joined by a line feed, with
    // none after the last.
    const std::vector<LigneRappel> lignes = {{Date{2026, 12, 19}, u"A&B <i>x</i>"_s, u"physique"_s},
                                             {Date{2026, 12, 20}, u"Zoé \"Z\""_s, u"émotionnel"_s}};
    EXPECT_EQ(CorpsRappel(lignes), u"samedi 19/12 : A&amp;B &lt;i&gt;x&lt;/i&gt; — physique\n"
                                   u"dimanche 20/12 : Zoé \"Z\" — émotionnel"_s);
}

// --- The reminders' section ---------------------------------------------------

class SectionRappels : public DossierTemporaire
{
protected:
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
    // Texts pass through Windows-1252 both ways, the encoding of the settings file, so accented
    // names can be compared as text.
    void ecrit(const QString& texte) { ecritOctets(ini(), Windows1252::encode(texte)); }
    QString relit() const { return Windows1252::decode(litOctets(ini())); }
    // Runs a save in the order it needs: open a batch, let the state write its keys, then save.
    // The result is read back from the disk, so the tests see the file and not the object's
    // memory.
    QString ecritEtat(const EtatRappels& etat)
    {
        IniFile fichier(ini());
        fichier.commenceLot();
        etat.ecrit(fichier);
        fichier.Enregistre();
        return relit();
    }
};

TEST_F(SectionRappels, NothingIsWrittenBeforeAChoice)
{
    ecrit(u"[Form1]\r\nTitre=X\r\n"_s);
    EtatRappels etat;
    // The IniFile is a temporary that is gone by the next line, so the state must hold its own
    // values after reading.
    etat.lit(IniFile(ini()));
    EXPECT_FALSE(etat.choisi());
    // Without a [Rappels] section no choice has been made, and writing such a state leaves the
    // file exactly as it was.
    EXPECT_EQ(ecritEtat(etat), u"[Form1]\r\nTitre=X\r\n"_s);
}

TEST_F(SectionRappels, AChoiceIsWrittenAfterTheOtherSectionsAndReadBack)
{
    ecrit(u"[Form1]\r\nTitre=X\r\n"_s);
    EtatRappels etat;
    etat.lit(IniFile(ini()));
    // The values after the persons are the days, the time, and the two switches written as Session
    // and Calendriers. Persons are numbered from 1 in the file, in the order given here.
    etat.fixe({{u"Paul né(e) le 03/11/1975"_s, u"Zoé né(e) le 12/07/2001"_s}, 3, QTime(7, 45), true, false});
    EXPECT_EQ(ecritEtat(etat), u"[Form1]\r\nTitre=X\r\n[Rappels]\r\nPersonne1=Paul né(e) le 03/11/1975\r\n"
                               u"Personne2=Zoé né(e) le 12/07/2001\r\nJours=3\r\nHeure=07:45\r\n"
                               u"Session=True\r\nCalendriers=False\r\n"_s);
    // A second state reads the file from the start, so equality shows that the text written is
    // enough to restore the choice.
    EtatRappels relu;
    relu.lit(IniFile(ini()));
    EXPECT_TRUE(relu.choisi());
    EXPECT_EQ(relu.choix(), etat.choix());
}

TEST_F(SectionRappels, FewerPersonsRemoveTheKeysNoLongerNeeded)
{
    ecrit(u"[Rappels]\r\nPersonne1=A né(e) le 01/01/2000\r\nPersonne2=B né(e) le 01/01/2000\r\n"
          u"Personne3=C né(e) le 01/01/2000\r\nJours=2\r\n"_s);
    EtatRappels etat;
    etat.lit(IniFile(ini()));
    ASSERT_EQ(etat.choix().personnes.size(), 3);
    // Removing A leaves B and C, and C is then renamed in place. B moves from Personne2 to
    // Personne1, Cécile from Personne3 to Personne2, and the key Personne3 must disappear or the
    // next reading would bring C back. Keys that were absent are written with their defaults, such
    // as 08:00.
    etat.suitSuppression(u"A né(e) le 01/01/2000"_s);
    etat.suitModification(u"C né(e) le 01/01/2000"_s, u"Cécile né(e) le 01/01/2000"_s);
    EXPECT_EQ(ecritEtat(etat), u"[Rappels]\r\nPersonne1=B né(e) le 01/01/2000\r\n"
                               u"Personne2=Cécile né(e) le 01/01/2000\r\nJours=2\r\nHeure=08:00\r\n"
                               u"Session=False\r\nCalendriers=False\r\n"_s);
}

TEST_F(SectionRappels, HandEditedNonsenseFallsBackToTheDefaults)
{
    struct Cas
    {
        const char16_t* section;
        int jours;
        QTime heure;
    };
    // Days are accepted from 0 to 7. A value outside is not brought to the nearest limit: both 8
    // and -1 give the default 1. A time that is impossible, unreadable or empty gives 08:00, while
    // 00:00 and 23:59 are kept.
    const Cas cas[] = {
        {u"Jours=8\r\nHeure=25:00\r\n", 1, QTime(8, 0)},
        {u"Jours=-1\r\nHeure=huit heures\r\n", 1, QTime(8, 0)},
        {u"Jours=abc\r\nHeure=\r\n", 1, QTime(8, 0)},
        {u"Jours=0\r\nHeure=23:59\r\n", 0, QTime(23, 59)},
        {u"Jours=7\r\nHeure=00:00\r\n", 7, QTime(0, 0)},
    };
    for (const Cas& c : cas) {
        ecrit(u"[Rappels]\r\n"_s + QString::fromUtf16(c.section));
        EtatRappels etat;
        etat.lit(IniFile(ini()));
        EXPECT_EQ(etat.choix().jours, c.jours) << QString::fromUtf16(c.section).toStdString();
        EXPECT_EQ(etat.choix().heure, c.heure) << QString::fromUtf16(c.section).toStdString();
        EXPECT_TRUE(etat.choix().personnes.isEmpty());
    }
}

// --- The session-start entry ----------------------------------------------------

TEST_F(DossierTemporaire, SessionStartEntryIsValidAndRunsThisProgramWhateverItsPath)
{
    // Sends the desktop's configuration folder to the temporary one before the entry is written,
    // so the user's own autostart folder is not touched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.path()));
    // The path combines a blank, an apostrophe, double quotes and a dollar sign, which a command
    // line would otherwise split or interpret.
    const QString executable = chemin(u"mes programmes/l'appli \"v2\" $HOME/cyclorelle"_s);
    QString raison;
    ASSERT_TRUE(EcritEntreeDemarrage(executable, &raison)) << raison.toStdString();
    const QString entree = CheminEntreeDemarrage();
    EXPECT_EQ(entree, chemin(u"autostart/fr.cyclorelle.Cyclorelle-rappels.desktop"_s));
    const QByteArray octets = litOctets(entree);
    EXPECT_TRUE(octets.contains("Exec=\"") && octets.contains("\" --rappels\n")) << octets.toStdString();
    // Escaping happens twice: the quoting rule puts a backslash before the double quote and the
    // dollar, then the desktop file's string rule doubles that backslash. The file therefore holds
    // two backslashes before each of them.
    EXPECT_TRUE(octets.contains("\\\\\"v2\\\\\" \\\\$HOME")) << octets.toStdString();
    const QString validateur = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    // The validator is an external tool, so this part is skipped where it is not installed and the
    // checks on the bytes stand alone.
    if (!validateur.isEmpty()) {
        QProcess p;
        p.start(validateur, {entree});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        // Warnings can come with an exit code of 0, so both output channels must be empty as well.
        EXPECT_EQ(p.readAllStandardOutput() + p.readAllStandardError(), QByteArray());
    }
    ASSERT_TRUE(RetireEntreeDemarrage(&raison));
    EXPECT_FALSE(QFileInfo::exists(entree));
    // Removing what is not there is no failure.
    EXPECT_TRUE(RetireEntreeDemarrage(&raison));
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace cyc::test
