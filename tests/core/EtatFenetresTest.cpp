// The state of the main window, the period dialog, the affinity window and
// the year overview, as read from and written to the settings file without
// any window.
#include "noyau/etat/EtatAffinites.h"
#include "noyau/etat/EtatAnnorama.h"
#include "noyau/etat/EtatPeriode.h"
#include "noyau/etat/EtatPrincipal.h"
#include "noyau/fichiers/IniFile.h"

#include "Fixture.h"

#include <QSignalSpy>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using test::ecritOctets;
using test::litOctets;

// Feeds small settings texts to the four state classes and checks what they hold, what they signal
// and what they write back. Most tests walk a table of sections: avec puts the text in the file,
// lit reads it into a fresh state, and the getters are compared with the expected values. The
// others change a state through its setters, count the signals with QSignalSpy, then call ecrit
// and look at the file or read it into a second state.
class EtatFenetres : public test::DossierTemporaire
{
protected:
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
    IniFile avec(const QByteArray& octets) const
    {
        // The text must be on disk before the IniFile is built on its path. An empty text gives a
        // file without sections, which is how the default values are tested.
        ecritOctets(ini(), octets);
        return IniFile(ini());
    }
};

TEST_F(EtatFenetres, PeriodIsTheStartDayUnlessTheSettingsHoldAnotherWithinRange)
{
    const Date aujourdhui{2004, 5, 12};
    // Out-of-range numbers are brought to the nearest bound, month 13 to 12 and year 1700 to 1800,
    // while text that is no number, such as "x", gives the start day's value, 2004. Hexadecimal is
    // read too: 0x2 is February.
    const struct
    {
        const char* section;
        int mois;
        int annee;
    } cas[] = {
        {"", 5, 2004},
        {"[Fperiode]\r\nMois=8\r\nAnnee=1999\r\n", 8, 1999},
        {"[Fperiode]\r\nMois=-3\r\nAnnee=x\r\n", 1, 2004},
        {"[Fperiode]\r\nMois=13\r\nAnnee=1700\r\n", 12, 1800},
        {"[Fperiode]\r\nMois=0x2\r\nAnnee=9999\r\n", 2, 3000},
    };
    for (const auto& c : cas) {
        // The trace adds the section to a failure message, which would otherwise not tell which
        // case of the table failed.
        SCOPED_TRACE(c.section);
        EtatPeriode periode;
        periode.lit(avec(c.section), aujourdhui);
        EXPECT_EQ(periode.Mois(), c.mois);
        EXPECT_EQ(periode.Annee(), c.annee);
    }
}

TEST_F(EtatFenetres, PeriodTellsOnlyRealChangesAndWritesWhatItHolds)
{
    EtatPeriode periode;
    periode.lit(avec(""), Date{2004, 5, 12});
    QSignalSpy changes(&periode, &EtatPeriode::change);
    // 2004 and 5 are what lit just took from the start day, so setting them again must stay
    // silent.
    periode.fixeAnnee(2004);
    periode.fixeMois(5);
    EXPECT_EQ(changes.count(), 0);
    periode.fixeAnnee(2010);
    // 40 is brought down to 12 before it is kept. As 12 differs from 5 this counts as a change,
    // and 12 is what ecrit writes.
    periode.fixeMois(40);
    EXPECT_EQ(changes.count(), 2);
    IniFile f(ini());
    periode.ecrit(f);
    EXPECT_EQ(f.ReadInteger(u"Fperiode"_s, u"Mois"_s, 0), 12);
    EXPECT_EQ(f.ReadInteger(u"Fperiode"_s, u"Annee"_s, 0), 2010);
}

TEST_F(EtatFenetres, AffinitiesReadTheirTextsAndKeepOnlyChoicesInsideTheList)
{
    // With a list of 3 entries the valid indexes are 0 to 2. Index 3, just past the end, and -3
    // both become -1, no choice. A first name made only of blanks does not count as a result.
    const struct
    {
        const char* section;
        int choix1;
        int choix2;
        bool resultats;
    } cas[] = {
        {"", -1, -1, false},
        {"[Faffinite]\r\nItIndex1=1\r\nItIndex2=2\r\nprenom1=Paul : 01/02/1980\r\n", 1, 2, true},
        {"[Faffinite]\r\nItIndex1=3\r\nItIndex2=-3\r\nprenom1=\"   \"\r\n", -1, -1, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.section);
        EtatAffinites etat;
        etat.lit(avec(c.section), 3);
        EXPECT_EQ(etat.choixPremier(), c.choix1);
        EXPECT_EQ(etat.choixSecond(), c.choix2);
        EXPECT_EQ(etat.aDesResultats(), c.resultats);
    }
}

TEST_F(EtatFenetres, AffinitiesWriteEveryResultUnderItsLabelsName)
{
    EtatAffinites etat;
    // A new state holds placeholders rather than empty strings; Phy is left as it is here and
    // comes out below as "0".
    EXPECT_EQ(etat.textes().Phy, EtatAffinites::ValeurVide);
    EXPECT_EQ(etat.textes().prenom2, EtatAffinites::NomVide);
    TextesAffinites t = etat.textes();
    t.prenom1 = u"Paul : 01/02/1980"_s;
    t.moy = u"28,87 %"_s;
    t.Emo_intel = u"41,13 %"_s;
    QSignalSpy textes(&etat, &EtatAffinites::textesChanges);
    etat.fixeTextes(t);
    etat.fixeChoix(0, 1);
    // Forgetting the choice puts both indexes back to -1, not to 0, which would be the first
    // entry. Neither this nor fixeChoix touches the texts, so their signal has been sent once
    // only.
    etat.oublieChoix();
    EXPECT_EQ(textes.count(), 1);
    IniFile f(ini());
    etat.ecrit(f);
    const QString s = u"Faffinite"_s;
    EXPECT_EQ(f.ReadString(s, u"prenom1"_s, {}), u"Paul : 01/02/1980"_s);
    EXPECT_EQ(f.ReadString(s, u"moy"_s, {}), u"28,87 %"_s);
    EXPECT_EQ(f.ReadString(s, u"Emo_intel"_s, {}), u"41,13 %"_s);
    EXPECT_EQ(f.ReadString(s, u"Phy"_s, {}), u"0"_s);
    EXPECT_EQ(f.ReadInteger(s, u"ItIndex1"_s, 0), -1);
    EXPECT_EQ(f.ReadInteger(s, u"ItIndex2"_s, 0), -1);

    EtatAffinites relu;
    // The values are reread through the same IniFile, so this also shows that it returns what was
    // just written to it.
    relu.lit(f, 3);
    EXPECT_EQ(relu.textes().moy, u"28,87 %"_s);
    EXPECT_TRUE(relu.aDesResultats());
}

TEST_F(EtatFenetres, MainWindowOptionsAreOnOnlyForTheExactTrueAndTheCaptionStaysUnlessStored)
{
    // The comparison is case-sensitive: "true", "TRUE" and "1" all turn an option off. A missing
    // key keeps the default, help on and staying on top off. A Titre key that is present but empty
    // does replace the caption.
    const struct
    {
        const char* section;
        const char16_t* titre;
        bool aide;
        bool dessus;
    } cas[] = {
        {"", u"Cyclorelle", true, false},
        {"[Form1]\r\nTitre=Ancien\r\nAide_Visible=True\r\nFen_Tjrs_Vis=True\r\n", u"Ancien", true, true},
        {"[Form1]\r\nAide_Visible=true\r\nFen_Tjrs_Vis=TRUE\r\n", u"Cyclorelle", false, false},
        {"[Form1]\r\nTitre=\r\nAide_Visible=1\r\n", u"", false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.section);
        EtatPrincipal etat;
        etat.lit(avec(c.section));
        EXPECT_EQ(etat.Titre(), QString::fromUtf16(c.titre));
        EXPECT_EQ(etat.AideVisible(), c.aide);
        EXPECT_EQ(etat.ToujoursVisible(), c.dessus);
    }
}

TEST_F(EtatFenetres, MainWindowTellsOnlyRealChangesAndWritesCaptionThenOptions)
{
    EtatPrincipal etat;
    QSignalSpy titres(&etat, &EtatPrincipal::titreChange);
    QSignalSpy aides(&etat, &EtatPrincipal::aideVisibleChange);
    QSignalSpy dessus(&etat, &EtatPrincipal::toujoursVisibleChange);
    // These three values are the ones a new state already has, so no signal may leave.
    etat.fixeTitre(EtatPrincipal::TitreVide);
    etat.fixeAideVisible(true);
    etat.fixeToujoursVisible(false);
    EXPECT_EQ(titres.count() + aides.count() + dessus.count(), 0);
    etat.fixeTitre(u"Biorythme de Zoé né(e) le 03/11/1975 pour le mois de mai 2004"_s);
    etat.fixeAideVisible(false);
    etat.fixeToujoursVisible(true);
    EXPECT_EQ(titres.count(), 1);
    EXPECT_EQ(aides.count(), 1);
    EXPECT_EQ(dessus.count(), 1);

    IniFile f(ini());
    etat.ecrit(f);
    // Bytes are compared because the file is in Windows-1252, where é is the single byte E9. In
    // the literal, the space and the parenthesis end each hex escape; a letter from a to f there
    // would be taken as part of it.
    EXPECT_EQ(litOctets(ini()),
              QByteArray("[Form1]\r\nTitre=Biorythme de Zo\xE9 n\xE9(e) le 03/11/1975 pour le mois "
                         "de mai 2004\r\nAide_Visible=False\r\nFen_Tjrs_Vis=True\r\n"));
    EtatPrincipal relu;
    relu.lit(IniFile(ini()));
    EXPECT_EQ(relu.Titre(), etat.Titre());
    EXPECT_FALSE(relu.AideVisible());
    EXPECT_TRUE(relu.ToujoursVisible());
}

TEST_F(EtatFenetres, YearOverviewOptionIsOnForAnyNonZeroInteger)
{
    // Unlike the main window's options this one is read as a number: 2 and 0x1 turn it on, and
    // "oui", being no number, counts as 0.
    const struct
    {
        const char* section;
        bool dessus;
    } cas[] = {
        {"", false},
        {"[Annoscop]\r\nTJV=2\r\n", true},
        {"[Annoscop]\r\nTJV=0x1\r\n", true},
        {"[Annoscop]\r\nTJV=0\r\n", false},
        {"[Annoscop]\r\nTJV=oui\r\n", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.section);
        EtatAnnorama etat;
        etat.lit(avec(c.section));
        EXPECT_EQ(etat.ToujoursVisible(), c.dessus);
    }
}

TEST_F(EtatFenetres, YearOverviewScoresItsChoiceAndWritesOnlyItsOption)
{
    EtatAnnorama etat;
    EXPECT_EQ(etat.Titre(), u"Annorama"_s);
    EXPECT_TRUE(etat.ChoixAnnee().prenom.isEmpty());
    QSignalSpy calculs(&etat, &EtatAnnorama::calculChange);
    const TChoixAnnee choix{u"Paul"_s, {2000, 1, 1}, {2001, 1, 1}};
    etat.fixeChoix(choix);
    // A choice alone is no scoring: the last one stays until calcule.
    EXPECT_EQ(calculs.count(), 0);
    EXPECT_EQ(etat.Titre(), u"Annorama"_s);
    etat.calcule(PoidsAnnee::ParDefaut);
    EXPECT_EQ(calculs.count(), 1);
    // The expected scores come from the same CalculeAnnee, so the test shows that the state hands
    // over its choice and weights unchanged, not that the scores themselves are right.
    const ResultatAnnee attendu =
        CalculeAnnee(choix.prenom, choix.naissance, choix.premierJanvier, PoidsAnnee::ParDefaut);
    EXPECT_EQ(etat.Titre(), u"Annorama de Paul pour l'année 2001"_s);
    EXPECT_EQ(etat.MoisAnnee(), attendu.MoisAnnee);
    EXPECT_EQ(etat.NoteMois(), attendu.NoteMois);
    EXPECT_EQ(etat.Echelle(), 7);

    QSignalSpy options(&etat, &EtatAnnorama::toujoursVisibleChange);
    // False is already the value held; only the change to true is signalled.
    etat.fixeToujoursVisible(false);
    etat.fixeToujoursVisible(true);
    EXPECT_EQ(options.count(), 1);
    IniFile f(ini());
    etat.ecrit(f);
    // The option is stored as 1, not as True, and neither the choice nor the title reaches the
    // file.
    EXPECT_EQ(litOctets(ini()), QByteArray("[Annoscop]\r\nTJV=1\r\n"));
}

} // namespace
} // namespace cyc
