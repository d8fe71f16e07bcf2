/*
 * Checks the reading and writing of settings files in the INI format, byte by byte where the
 * layout on disk matters. Most tests put raw bytes in a file of the temporary folder, open an
 * IniFile on it, call its methods, then compare either the returned value or the whole file. A
 * second IniFile is often opened on the same path, so that the value comes from the disk and not
 * from the state of the first object. Writes reach the file at once, except in a batch, where they
 * wait for Enregistre.
 */
#include "noyau/fichiers/IniFile.h"

#include "Fixture.h"

#include <QFile>

#include <sys/stat.h>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using test::ecritOctets;
using test::litOctets;

class IniFileTest : public test::DossierTemporaire
{
protected:
    QString ini() const { return chemin(QStringLiteral("cyclorelle.ini")); }

    // The bytes must be on disk before the IniFile is built on the path. Each call replaces the
    // previous content, which lets a test loop over several files under one name.
    IniFile avec(const QByteArray& octets) const
    {
        ecritOctets(ini(), octets);
        return IniFile(ini());
    }
};

TEST_F(IniFileTest, ReadsTextValuesByTheRulesOfTheFormat)
{
    // The sample mixes line endings, spaces around names and values, and several forms of quoting.
    // Accented letters are single bytes: E9 is é in Windows-1252.
    const IniFile f = avec("; r\xE9glages\r\n"
                           "[Form1]\r\n"
                           "Titre=Cyclorelle\r\n"
                           "  Haut  =   194   \r\n"
                           "Double=\"  entre guillemets  \"\r\n"
                           "Simple='x'\r\n"
                           "Bancal=\"x'\r\n"
                           "Seul=\"\r\n"
                           "Vide=\r\n"
                           "Nom=Biorythme de Zo\xE9\n"
                           "sans egal\r\n"
                           "[ Fselect ]\r\n"
                           "Titre=autre\r\n");
    // Section and key names match without regard to case, and spaces around them are dropped. A
    // matching pair of quotes is removed and protects the spaces inside. Mismatched quotes, or a
    // lone one, stay in the value. An empty value is returned as empty, whereas a line without an
    // equals sign defines no key and yields the default.
    struct Cas
    {
        const char16_t* section;
        const char16_t* cle;
        const char16_t* attendu;
    } cas[] = {
        {u"Form1", u"Titre", u"Cyclorelle"},
        {u"FORM1", u"titre", u"Cyclorelle"},
        {u"Form1", u"Haut", u"194"},
        {u"Form1", u"Double", u"  entre guillemets  "},
        {u"Form1", u"Simple", u"x"},
        {u"Form1", u"Bancal", u"\"x'"},
        {u"Form1", u"Seul", u"\""},
        {u"Form1", u"Vide", u""},
        {u"Form1", u"Nom", u"Biorythme de Zoé"},
        {u"fselect", u"Titre", u"autre"},
        {u"Form1", u"sans egal", u"défaut"},
        {u"Form1", u"Absente", u"défaut"},
        {u"Fperiode", u"Titre", u"défaut"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((QString::fromUtf16(c.section) + u'/' + QString::fromUtf16(c.cle)).toStdString());
        EXPECT_EQ(f.ReadString(QString::fromUtf16(c.section), QString::fromUtf16(c.cle), u"défaut"_s),
                  QString::fromUtf16(c.attendu));
    }
    EXPECT_TRUE(f.SectionExists(u"FSELECT"_s));
    // Fperiode and Prefer do not occur in the sample. Reading a key from a missing section gives
    // the default, and SectionExists says no.
    EXPECT_FALSE(f.SectionExists(u"Prefer"_s));
}

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile f(ini());
    // Opening a missing file is not an error and does not create it. Each read simply returns the
    // default it was given.
    EXPECT_FALSE(f.existe());
    EXPECT_EQ(f.ReadString(u"Form1"_s, u"Titre"_s, u"Cyclorelle"_s), u"Cyclorelle"_s);
    EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Gauche"_s, 312), 312);
    EXPECT_TRUE(f.ReadBool(u"Form1"_s, u"Aide_Visible"_s, true));
}

TEST_F(IniFileTest, ValueIsCutAt2047Characters)
{
    const QByteArray longue(3000, 'a');
    const IniFile f = avec("[S]\r\nk=" + longue + "\r\nq=\"" + longue + "\"\r\n");
    EXPECT_EQ(f.ReadString(u"S"_s, u"k"_s, {}), QString(2047, u'a'));
    // The quotes are taken off before the cut. If the cut came first, the closing quote would be
    // lost and the result would be the opening quote followed by 2046 letters.
    EXPECT_EQ(f.ReadString(u"S"_s, u"q"_s, {}), QString(2047, u'a'));
}

TEST_F(IniFileTest, ReadsIntegersDecimalOrHexadecimal)
{
    // 99 is the default, so it marks the texts refused as a whole: nothing is read from the valid
    // start of "12a" or "1 2". Hexadecimal accepts 32 bits and keeps the pattern, so 0xFFFFFFFF is
    // -1, while 0x100000000 needs a 33rd bit. Decimal must fit a signed 32-bit integer, so
    // 2147483648 is refused.
    struct Cas
    {
        const char* valeur;
        int attendu;
    } cas[] = {
        {"312", 312},
        {"-18", -18},
        {"+7", 7},
        {"0x20", 32},
        {"0XfF", 255},
        {"0xFFFFFFFF", -1},
        {"'12'", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x", 99},
        {"0x1G", 99},
        {"0x100000000", 99},
        {"2147483648", 99},
        {"-2147483649", 99},
        {"99999999999999999999", 99},
        {"douze", 99},
        {"12a", 99},
        {"1 2", 99},
        {"-", 99},
        {"", 99},
        {"$20", 99},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        const IniFile f = avec(QByteArray("[Form1]\r\nGauche=") + c.valeur + "\r\n");
        EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Gauche"_s, 99), c.attendu);
    }
}

TEST_F(IniFileTest, OptionIsOnOnlyForTrueWrittenExactly)
{
    const IniFile f = avec("[Form1]\r\na=True\r\nb=true\r\nc=TRUE\r\nd=1\r\ne=\r\nf= True \r\n");
    // The default is chosen opposite to the expected result wherever the key exists, which proves
    // that the value was used. Any text other than True, even an empty one, means false; only a
    // missing key gives the default.
    struct Cas
    {
        const char16_t* cle;
        bool defaut;
        bool attendu;
    } cas[] = {
        {u"a", false, true}, {u"b", true, false}, {u"c", true, false},      {u"d", true, false},
        {u"e", true, false}, {u"f", false, true}, {u"absente", true, true}, {u"absente", false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.cle).toStdString());
        EXPECT_EQ(f.ReadBool(u"Form1"_s, QString::fromUtf16(c.cle), c.defaut), c.attendu);
    }
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile)
{
    IniFile f(ini());
    // The file appears with this first write, without a call to Enregistre.
    f.WriteString(u"Prefer"_s, u"Gauche"_s, u"12"_s);
    EXPECT_TRUE(f.existe());
    f.WriteInteger(u"Prefer"_s, u"Haut"_s, -3);
    f.WriteBool(u"Form1"_s, u"Aide_Visible"_s, true);
    f.WriteBool(u"Form1"_s, u"Fen_Tjrs_Vis"_s, false);
    // Keys follow the order of the writes, a new section goes at the end with no blank line before
    // it, and each line ends with CR LF.
    EXPECT_EQ(litOctets(ini()), "[Prefer]\r\nGauche=12\r\nHaut=-3\r\n"
                                "[Form1]\r\nAide_Visible=True\r\nFen_Tjrs_Vis=False\r\n");
}

TEST_F(IniFileTest, ReplacesValueInPlaceAndLeavesOtherLinesAlone)
{
    IniFile f = avec("; garder\n"
                     "[Form1]\r\n"
                     "Gauche = 1\r\n"
                     "x\tbizarre\n"
                     "Haut=2\r\n"
                     "\r\n"
                     "[Fselect]\r\n"
                     "Gauche=3");
    // The heading keeps its own spelling, but the key line is rewritten whole: it takes the
    // caller's "gauche" and loses the spaces around the equals sign.
    f.WriteInteger(u"FORM1"_s, u"gauche"_s, 40);
    f.WriteInteger(u"Fselect"_s, u"Gauche"_s, 50);
    // Lines ending in a bare LF keep that ending. The last line, which had no ending, gains CR LF
    // because it was rewritten.
    EXPECT_EQ(litOctets(ini()), "; garder\n"
                                "[Form1]\r\n"
                                "gauche=40\r\n"
                                "x\tbizarre\n"
                                "Haut=2\r\n"
                                "\r\n"
                                "[Fselect]\r\n"
                                "Gauche=50\r\n");
    EXPECT_EQ(IniFile(ini()).ReadInteger(u"Form1"_s, u"Gauche"_s, 0), 40);
}

TEST_F(IniFileTest, ErasingASectionRemovesItsLinesUpToTheNextHeadingAndLeavesTheRestAlone)
{
    const QByteArray avant = "; garder\n"
                             "[Form1]\r\n"
                             "Gauche=1\r\n"
                             "\r\n"
                             "[langue]\r\n"
                             "Code=de\r\n"
                             "\r\n"
                             "[Fselect]\r\n"
                             "Gauche=3\r\n";
    IniFile f = avec(avant);
    // Erasing a section that does not exist must leave the bytes as they are.
    f.EraseSection(u"Absente"_s);
    EXPECT_EQ(litOctets(ini()), avant);
    // The blank line before the next heading belongs to the erased section and goes with it. The
    // one before [langue] belongs to Form1 and stays.
    f.EraseSection(u"Langue"_s);
    EXPECT_EQ(litOctets(ini()), "; garder\n"
                                "[Form1]\r\n"
                                "Gauche=1\r\n"
                                "\r\n"
                                "[Fselect]\r\n"
                                "Gauche=3\r\n");
    // The last section, in a batch: on disk only at Enregistre.
    f.commenceLot();
    f.EraseSection(u"Fselect"_s);
    // Within a batch, reads already see the change although the file still holds the old section.
    EXPECT_FALSE(f.SectionExists(u"Fselect"_s));
    EXPECT_TRUE(litOctets(ini()).contains("[Fselect]"));
    f.Enregistre();
    EXPECT_EQ(litOctets(ini()), "; garder\n"
                                "[Form1]\r\n"
                                "Gauche=1\r\n"
                                "\r\n");
}

TEST_F(IniFileTest, AppendsKeyAtTheEndOfItsSection)
{
    IniFile f = avec("[Form1]\r\n"
                     "Gauche=1\r\n"
                     "\r\n"
                     "[Fselect]\r\n"
                     "Gauche=3\r\n"
                     "\r\n");
    f.WriteString(u"Form1"_s, u"Titre"_s, u"Biorythme"_s);
    f.WriteString(u"Fselect"_s, u"ItIndex"_s, u"-1"_s);
    // The new key goes after the last line of the section that is not blank, so the blank line
    // separating two sections stays in front of the next heading. The same holds for blank lines
    // at the end of the file.
    EXPECT_EQ(litOctets(ini()), "[Form1]\r\n"
                                "Gauche=1\r\n"
                                "Titre=Biorythme\r\n"
                                "\r\n"
                                "[Fselect]\r\n"
                                "Gauche=3\r\n"
                                "ItIndex=-1\r\n"
                                "\r\n");
}

TEST_F(IniFileTest, AppendsMissingSectionAtTheEndOfTheFile)
{
    IniFile f = avec("[Form1]\r\nGauche=1");
    f.WriteInteger(u"Fquota"_s, u"Haut"_s, 0);
    // The last line had no ending, so CR LF is added first; otherwise the heading would be glued
    // to "Gauche=1".
    EXPECT_EQ(litOctets(ini()), "[Form1]\r\nGauche=1\r\n[Fquota]\r\nHaut=0\r\n");
    f.WriteString(u"Vide"_s, u"k"_s, u""_s);
    // An empty value that was written comes back as empty, not as the default.
    EXPECT_EQ(IniFile(ini()).ReadString(u"vide"_s, u"K"_s, u"défaut"_s), QString());
}

TEST_F(IniFileTest, LastLineEndingInALoneCarriageReturnIsEndedBeforeAnAppend)
{
    // Found by fuzzing: the new section ran into the last line and could not
    // be read back.
    for (const QByteArray& fin : {QByteArray("Z\r"), QByteArray("[Form1]\r")}) {
        IniFile f = avec("Paul\r\n" + fin);
        f.WriteInteger(u"Fquota"_s, u"Haut"_s, 7);
        // Only the missing LF is added, which turns the lone CR into a normal CR LF. The second
        // case does this with a heading as the last line.
        EXPECT_EQ(litOctets(ini()), "Paul\r\n" + fin + "\n[Fquota]\r\nHaut=7\r\n");
        EXPECT_EQ(IniFile(ini()).ReadInteger(u"Fquota"_s, u"Haut"_s, -1), 7);
    }
}

TEST_F(IniFileTest, AccentedTextsAreStoredInWindows1252)
{
    IniFile f(ini());
    f.WriteString(u"Form1"_s, u"Titre"_s, u"Biorythme de Zoé"_s);
    // One byte, E9, for the é; UTF-8 would have stored two.
    EXPECT_EQ(litOctets(ini()), "[Form1]\r\nTitre=Biorythme de Zo\xE9\r\n");
    EXPECT_EQ(IniFile(ini()).ReadString(u"Form1"_s, u"Titre"_s, {}), u"Biorythme de Zoé"_s);
}

TEST_F(IniFileTest, ReadOnlyFileIsRefusedAndLeftUnchanged)
{
    const QByteArray avant = "[Form1]\r\nGauche=1\r\n";
    IniFile f = avec(avant);
    // Takes away the write permission after the file has been filled, so that only the write under
    // test meets it.
    ASSERT_EQ(::chmod(QFile::encodeName(ini()).constData(), 0444), 0);
    try {
        f.WriteInteger(u"Form1"_s, u"Gauche"_s, 2);
        // FAIL leaves the test at once, so the checks after the handler run only when the error
        // was raised.
        FAIL() << "no error raised";
    } catch (const ErreurEcriture& e) {
        EXPECT_EQ(e.message(), u"Impossible d'écrire dans "_s + ini());
    }
    EXPECT_EQ(litOctets(ini()), avant);
    // The refused value must not stay in memory either: the object still answers 1, in agreement
    // with the disk.
    EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Gauche"_s, 0), 1);
}

TEST_F(IniFileTest, MissingFolderIsRefused)
{
    const QString absent = chemin(QStringLiteral("absent/cyclorelle.ini"));
    IniFile f(absent);
    try {
        f.WriteBool(u"Annoscop"_s, u"TJV"_s, true);
        FAIL() << "no error raised";
    } catch (const ErreurEcriture& e) {
        EXPECT_EQ(e.message(), u"Impossible d'écrire dans "_s + absent);
    }
    // The write does not create the missing folder, and nothing is left behind.
    EXPECT_FALSE(f.existe());
}

TEST_F(IniFileTest, GarbageFileIsReadAndRewrittenWithoutHarm)
{
    static const char debut[] = "[Form1]\r\nHaut=0x1\0z\r\n";
    static const char fin[] = "\0\0[\0]=\r\r\n=\n[[]]\n[Form1\nGauche\n==\n";
    // The explicit lengths keep the NUL bytes inside the arrays, where a plain C string would stop
    // at the first one. The -1 leaves out the terminator.
    QByteArray garbage(debut, sizeof debut - 1);
    // 37 is odd, so the product runs through the 256 byte values before repeating. In 4096 steps
    // each value occurs 16 times, line ends and brackets included.
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 37) % 256));
    garbage += QByteArray(100000, 'x') + QByteArray(fin, sizeof fin - 1);
    IniFile f = avec(garbage);
    // "0x1" followed by a NUL and a z is not a number. A reader that stopped at the NUL would
    // return 1 instead of the default 7.
    EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Haut"_s, 7), 7);
    EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Gauche"_s, 7), 7);

    f.WriteInteger(u"Form1"_s, u"Gauche"_s, 5);
    EXPECT_EQ(IniFile(ini()).ReadInteger(u"Form1"_s, u"Gauche"_s, 7), 5);
    // The new line is the only change: every other byte survives.
    QByteArray apres = litOctets(ini());
    const qsizetype ajout = apres.indexOf("Gauche=5\r\n");
    ASSERT_GE(ajout, 0);
    // 10 is the length of the added line: eight characters and CR LF.
    EXPECT_EQ(apres.remove(ajout, 10), garbage);
}

} // namespace
} // namespace cyc
