// Person entries, the sorted master list and the person file.
#include "noyau/personnes/Personnes.h"

#include "Fixture.h"
#include "noyau/commun/Collation.h"
#include "noyau/fichiers/Windows1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <functional>
#include <string_view>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

// Follows a person entry from text to disk and back, with each stage checked against tables of
// expected results. The collation comes first because the sorted list depends on it, then entries
// are composed and split, bytes are cut into lines, and the list sorts, inserts, searches and
// signals its changes. The last tests run the whole path: file bytes are loaded, given to a list,
// put in order and saved with CR LF line ends. Tests share no data, and those that touch the disk
// work in a temporary folder. The helper here turns literals into bytes for the line and file
// tests.
QByteArray octets(std::string_view s)
{
    // The length is passed explicitly so that a NUL inside a literal does not end the text:
    // "a\r\0\nb"sv gives five bytes, where the pointer alone would give two.
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Compares through sort keys instead of directly. The tests set this result beside
// Collation::compare, since the two ways must give the same sign for the same pair.
int signeCles(const QString& a, const QString& b)
{
    const Collation& c = Collation::instance();
    return comparer(c.cle(a), c.cle(b));
}

// A pair of texts whose relation comes from the test using it: strictly ordered in the first
// collation test, equal in the second.
struct Ordre
{
    QString avant;
    QString apres;
};

// Both directions are checked, by direct comparison and by keys, and the results must be exactly
// -1 and 1, not merely negative or positive.
TEST(Collation, OrdonneCommeLaListeTriee)
{
    // Letters are weighed first, then accents, hyphens and apostrophes settle what is still equal.
    // "Darcy" precedes "D'Arcz" because y comes before z once the apostrophe is set aside, but
    // "D'Arcy" precedes "Darcy" because their letters tie and the marked form goes first. "Item10"
    // precedes "Item9" because 1 is below 9 at the fifth character.
    const Ordre cas[] = {
        {u"Jean Zed"_s, u"Jeanne"_s},     // blanks weigh as characters
        {u"Jean Marc"_s, u"Jean-Marc"_s}, // a blank is not removed like a hyphen
        {u"Jean-Marc"_s, u"Jeanmarc"_s},  // the hyphen decides only the tie
        {u"Jeanmarc"_s, u"Jeanne"_s},
        {u"Jeanne"_s, u"Jean-Zoé"_s}, // ...and does not weigh before the letters
        {u"Darcy"_s, u"D'Arcz"_s},    // apostrophes likewise
        {u"Darcy"_s, u"D’Arcz"_s},    // typographic apostrophe (byte 92)
        {u"D'Arcy"_s, u"Darcy"_s},
        {u"Elisabeth"_s, u"Élise"_s}, // accented letters beside their base letters
        {u"Elise"_s, u"Élise"_s},     // the accent decides only the tie
        {u"élise"_s, u"Elisf"_s},
        {u"Emile"_s, u"Émile"_s},
        {u"Émile"_s, u"Emilie"_s},
        {u"Émile"_s, u"Eric"_s},
        {u"zoe"_s, u"Zoé"_s},
        {u"Item10"_s, u"Item9"_s}, // digits one by one, no numeric mode
        {u""_s, u"A"_s},
        {u""_s, u"-"_s},
        {u"Jean né(e) le 02/11/1980"_s, u"Jean né(e) le 15/03/1975"_s}, // the date as written, day first
        {u"Jean né(e) le 01/01/1990"_s, u"Jean-Marc né(e) le 01/01/1980"_s},
    };
    const Collation& c = Collation::instance();
    for (const Ordre& o : cas) {
        SCOPED_TRACE((o.avant + u" < "_s + o.apres).toStdString());
        EXPECT_EQ(c.compare(o.avant, o.apres), -1);
        EXPECT_EQ(c.compare(o.apres, o.avant), 1);
        EXPECT_EQ(signeCles(o.avant, o.apres), -1);
        EXPECT_EQ(signeCles(o.apres, o.avant), 1);
    }
}

// Texts that differ only by letter case must compare as 0, not just sort side by side. The list
// depends on this: its equal entries keep their order of arrival, and its search finds a name
// typed in another case.
TEST(Collation, IgnoreEntierementLaCasse)
{
    // The pairs cover accented letters, the ligature Œ and both hyphen and typographic apostrophe,
    // so folding case must reach beyond ASCII and must not disturb the tie rules for removed
    // marks.
    const Ordre cas[] = {
        {u"jean"_s, u"JEAN"_s},     {u"jean né(e) le 01/01/1990"_s, u"Jean né(e) le 01/01/1990"_s},
        {u"ÉLISE"_s, u"élise"_s},   {u"Jean-Marc"_s, u"JEAN-MARC"_s},
        {u"D’Arcy"_s, u"d’arcy"_s}, {u"ŒDIPE"_s, u"œdipe"_s},
    };
    const Collation& c = Collation::instance();
    for (const Ordre& o : cas) {
        SCOPED_TRACE((o.avant + u" = "_s + o.apres).toStdString());
        EXPECT_EQ(c.compare(o.avant, o.apres), 0);
        EXPECT_EQ(c.compare(o.apres, o.avant), 0);
        EXPECT_EQ(signeCles(o.avant, o.apres), 0);
    }
}

TEST(Collation, LesClesDonnentLaMemeReponseQueLaComparaison)
{
    // Empty texts and texts of ignorable or removed characters only are where
    // a key and a direct comparison could part ways.
    const QString textes[] = {u""_s,   u"\u0001"_s, u"-"_s,  u"'"_s,  u"’"_s,          u" "_s,
                              u"a"_s,  u"A"_s,      u"à"_s,  u"a-"_s, u"-a"_s,         u"a b"_s,
                              u"ab"_s, u"a'b"_s,    u"Ab"_s, u"\t"_s, u"Jean\u0001"_s, u"Jean"_s};
    // Only agreement is required here, not a particular order, so a pair can be added to the table
    // without working out which text comes first.
    const Collation& c = Collation::instance();
    // The double loop takes the 18 texts in both orders and also against themselves, 324 pairs, so
    // a sign that is right one way and wrong the other is caught.
    for (const QString& a : textes)
        for (const QString& b : textes) {
            SCOPED_TRACE((u"["_s + a + u"] ["_s + b + u"]"_s).toStdString());
            EXPECT_EQ(c.compare(a, b), signeCles(a, b));
        }
}

// Composing trims the first name, then joins separator and date. The expected entry is then split
// again, which shows that the two operations agree on the layout.
TEST(Entree, ComposeSansBlancsAuxBoutsDuPrenomEtSeDecoupeEnRetour)
{
    // The first name has two expected forms because composing is not fully reversible: "  Zoé\t"
    // goes in and "Zoé" comes back.
    struct Cas
    {
        QString prenom, date, entree, prenomRelu;
    };
    // Characters up to U+0020 are dropped at both ends, control characters and line ends included,
    // while blanks inside stay: "Jean  Marc" keeps its two. A line end left in a name would cut
    // the entry in two once it is in the file.
    const Cas cas[] = {
        {u"Paul"_s, u"01/02/1990"_s, u"Paul né(e) le 01/02/1990"_s, u"Paul"_s},
        {u"  Zoé\t"_s, u"29/02/2000"_s, u"Zoé né(e) le 29/02/2000"_s, u"Zoé"_s},
        {u"\u0001\r\nLéa \u0007"_s, u"01/01/1800"_s, u"Léa né(e) le 01/01/1800"_s, u"Léa"_s},
        {u"Jean  Marc"_s, u"01/02/1990"_s, u"Jean  Marc né(e) le 01/02/1990"_s, u"Jean  Marc"_s},
        // A non-breaking blank is above U+0020, so it stays.
        {u"\u00A0Luc"_s, u"01/02/1990"_s, u"\u00A0Luc né(e) le 01/02/1990"_s, u"\u00A0Luc"_s},
        // The date text is taken as it is.
        {u"Paul"_s, u"1_/02/____"_s, u"Paul né(e) le 1_/02/____"_s, u"Paul"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree.toStdString());
        EXPECT_EQ(ComposeEntree(c.prenom, c.date), c.entree);
        const Personne p = Personne::depuisEntree(c.entree);
        EXPECT_EQ(p.prenom(), c.prenomRelu);
        EXPECT_EQ(p.dateTexte(), c.date);
    }
    // Splitting counts on this length: an entry ends with 10 characters of separator and 10 of
    // date, so the first name is what stands before the last 20.
    EXPECT_EQ(SeparateurEntree().size(), 10);
}

// The split goes by position and does not look for the separator's text. This is what lets a first
// name contain " né(e) le " itself, since only the last occurrence falls within the final 20
// characters.
TEST(Entree, SeDecoupeEnComptantDepuisLaFin)
{
    struct Cas
    {
        QString entree, prenom, date;
    };
    // "Marie-Hélène sans séparateur ici" has 32 characters: the last 10, "rateur ici", become the
    // date, the 10 before them are dropped unread, and the first 12 give the first name. With 20
    // characters or fewer the first name is empty, and with fewer than 10 the whole entry is the
    // date.
    const Cas cas[] = {
        {u"Jean né(e) le Marc né(e) le 01/02/1990"_s, u"Jean né(e) le Marc"_s, u"01/02/1990"_s},
        {u"  Léa   né(e) le 01/02/1990"_s, u"Léa"_s, u"01/02/1990"_s},
        {u"A né(e) le 01/02/1990"_s, u"A"_s, u"01/02/1990"_s}, // 21 characters
        {u" né(e) le 01/02/1990"_s, u""_s, u"01/02/1990"_s},   // 20
        {u"Quelqu'un sans date"_s, u""_s, u" sans date"_s},    // 19: no first name
        {u"0123456789"_s, u""_s, u"0123456789"_s},             // 10
        {u"123456789"_s, u""_s, u"123456789"_s},               // 9: the whole entry
        {u""_s, u""_s, u""_s},
        {u"Marie-Hélène sans séparateur ici"_s, u"Marie-Hélène"_s, u"rateur ici"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree.toStdString());
        const Personne p = Personne::depuisEntree(c.entree);
        EXPECT_EQ(p.prenom(), c.prenom);
        EXPECT_EQ(p.dateTexte(), c.date);
    }
}

// One table checks three readers of the same bytes: the splitter, the counter and the list. They
// have to agree on what a line is, or the list would announce a count that its content does not
// match.
TEST(Lignes, FinsDeLigneCrLfCrLfEtNul)
{
    struct Cas
    {
        std::string_view octets;
        QStringList lignes;
    };
    // CR LF side by side is one line end, while CR or LF alone is one too. In "a\r\r\nb" the first
    // CR ends a, the CR LF ends an empty line, and b follows. A final line end opens no further
    // line, so "\r\n" is one empty line and not two.
    const Cas cas[] = {
        {""sv, {}},
        {"a\r\nb\r\n"sv, {u"a"_s, u"b"_s}},
        {"a\nb\n"sv, {u"a"_s, u"b"_s}},
        {"a\rb\r"sv, {u"a"_s, u"b"_s}},
        {"a\r\nb"sv, {u"a"_s, u"b"_s}},                // no final line end
        {"a\r\n\r\nb\r\n"sv, {u"a"_s, u""_s, u"b"_s}}, // blank line kept
        {"\r\n"sv, {u""_s}},
        {"a\r\n\r\n"sv, {u"a"_s, u""_s}},
        {"a\n\rb"sv, {u"a"_s, u""_s, u"b"_s}}, // LF CR is two line ends
        {"a\r\r\nb"sv, {u"a"_s, u""_s, u"b"_s}},
        {"a\r\nb\0c\r\nd"sv, {u"a"_s, u"b\0c"_s, u"d"_s}}, // NUL stays in its line
        {"\0a\r\n"sv, {u"\0a"_s}},
        {"a\r\0\nb"sv, {u"a"_s, u"\0"_s, u"b"_s}},
        {"\xE9t\xE9\r\n\x80\x92\r\n"sv, {u"été"_s, u"€’"_s}},
        {" a \t\r\n"sv, {u" a \t"_s}},                                 // lines are not trimmed
        {"a\rb\rc\nd\re"sv, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}}, // CR alone, then LF
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.join(u'|').toStdString());
        EXPECT_EQ(DecoupeLignes(octets(c.octets)), c.lignes);
        // Counted without decoding, and split when first needed by the list.
        EXPECT_EQ(CompteLignes(octets(c.octets)), c.lignes.size());
        ListePersonnes liste;
        liste.remplaceParContenu(octets(c.octets));
        // The count is asked before the entries, so it is answered while nothing has yet required
        // the lines in order.
        EXPECT_EQ(liste.count(), c.lignes.size());
        // The expected lines go through a list of their own, because the table holds them in file
        // order and entrees() returns them sorted. Both lists sort the same way, so a difference
        // can only come from the reading.
        ListePersonnes attendue;
        attendue.remplace(c.lignes);
        EXPECT_EQ(liste.entrees(), attendue.entrees());
    }
}

// Lines ending with CR alone are found in one pass: 200,000 of them take
// milliseconds, where searching the next LF to the end for each line would
// read tens of gigabytes.
TEST(DecoupeLignes, UnFichierSansLfSeLitEnUnePasse)
{
    // This makes 400,000 bytes without a single LF, the case where looking ahead for one finds
    // nothing.
    const QByteArray octets = QByteArray("x\r").repeated(200000);
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(CompteLignes(octets), 200000);
    const QStringList lignes = DecoupeLignes(octets);
    // The limit is in milliseconds and covers counting and splitting together. It is wide enough
    // for a slow machine, yet far below what a search to the end for each line would take.
    EXPECT_LT(chrono.elapsed(), 5000);
    // Stops the test on a wrong size, since back() may not be called on an empty list.
    ASSERT_EQ(lignes.size(), 200000);
    EXPECT_EQ(lignes.back(), u"x"_s);
}

// Add returns the index where the entry went, behind those that compare equal to it. Callers can
// use that index at once, but a later addition may move the entry.
TEST(ListePersonnes, AjouteALaPlaceTrieeApresLesEgaux)
{
    struct Ajout
    {
        QString entree;
        int place;
    };
    // Places hold at the moment of the addition. Paul goes in at 0 and ends at 7 as others arrive
    // before it. Zoé gets 5 because three Jean of 1980, one of 1975 and Paul precede it. Élise
    // takes 1 behind the empty entry, then Elise takes 1 and pushes it to 2.
    const Ajout ajouts[] = {
        {u"Paul né(e) le 01/02/1990"_s, 0},
        {u"Jean né(e) le 15/03/1975"_s, 0},
        {u"Jean né(e) le 02/11/1980"_s, 0},
        {u"jean né(e) le 02/11/1980"_s, 1}, // behind the one equal to it
        {u"JEAN né(e) le 02/11/1980"_s, 2},
        {u"Zoé né(e) le 03/03/2003"_s, 5},
        {u""_s, 0},
        {u"Élise né(e) le 04/04/1984"_s, 1},
        {u"Elise né(e) le 04/04/1984"_s, 1}, // the accent only breaks the tie
    };
    ListePersonnes liste;
    for (const Ajout& a : ajouts) {
        SCOPED_TRACE(a.entree.toStdString());
        EXPECT_EQ(liste.Add(a.entree), a.place);
        EXPECT_EQ(liste.entree(a.place), a.entree);
    }
    // Reading the whole list at the end shows that insertions moved earlier entries without
    // changing their order among themselves.
    EXPECT_EQ(liste.entrees(),
              (QStringList{u""_s, u"Elise né(e) le 04/04/1984"_s, u"Élise né(e) le 04/04/1984"_s,
                           u"Jean né(e) le 02/11/1980"_s, u"jean né(e) le 02/11/1980"_s,
                           u"JEAN né(e) le 02/11/1980"_s, u"Jean né(e) le 15/03/1975"_s,
                           u"Paul né(e) le 01/02/1990"_s, u"Zoé né(e) le 03/03/2003"_s}));
}

// A new content is put in order when its order is first needed, whatever asks
// first: every command works on the sorted list, as if sorted at once.
TEST(ListePersonnes, UnContenuNouveauEstOrdonneAuPremierBesoin)
{
    // "jean" comes before "Jean" here and must do so in the sorted list as well, as the two
    // compare equal.
    const QStringList desordre{u"Zoé"_s, u"jean"_s, u"Anne"_s, u"Jean"_s, u"Bruno"_s};
    const QStringList ordre{u"Anne"_s, u"Bruno"_s, u"jean"_s, u"Jean"_s, u"Zoé"_s};
    // The command is the first call that needs the order, and the expected content is read only
    // after it. Reading the entries earlier would sort the list and hide a command that forgot to.
    struct Cas
    {
        const char* nom;
        std::function<void(ListePersonnes&)> commande;
        QStringList apres;
    };
    // The indexes tell sorted from unsorted. Delete(0) has to remove Anne, whereas Zoé came first.
    // Modifie(4, "Alice") has to replace Zoé, whereas Bruno came fifth, and it returns 0, the
    // place where the new text is sorted in.
    const Cas cas[] = {
        {"read", [](ListePersonnes& l) { EXPECT_EQ(l.entree(1), u"Bruno"_s); }, ordre},
        {"model", [](ListePersonnes& l) { EXPECT_EQ(l.data(l.index(4)).toString(), u"Zoé"_s); }, ordre},
        {"search", [](ListePersonnes& l) { EXPECT_EQ(l.IndexOf(u"JEAN"_s), 2); }, ordre},
        {"add",
         [](ListePersonnes& l) { EXPECT_EQ(l.Add(u"Claire"_s), 2); },
         {u"Anne"_s, u"Bruno"_s, u"Claire"_s, u"jean"_s, u"Jean"_s, u"Zoé"_s}},
        {"delete", [](ListePersonnes& l) { l.Delete(0); }, {u"Bruno"_s, u"jean"_s, u"Jean"_s, u"Zoé"_s}},
        {"modify",
         [](ListePersonnes& l) { EXPECT_EQ(l.Modifie(4, u"Alice"_s), 0); },
         {u"Alice"_s, u"Anne"_s, u"Bruno"_s, u"jean"_s, u"Jean"_s}},
        {"selection",
         [](ListePersonnes& l) {
             l.setItemIndex(3);
             EXPECT_EQ(l.TexteSelectionne(), u"Jean"_s);
         },
         ordre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new list for each command, because a list that has been put in order once no longer
        // shows what the next command does with fresh content.
        ListePersonnes liste;
        liste.remplace(desordre);
        // The number of entries does not depend on their order, so it is right before any sorting.
        EXPECT_EQ(liste.count(), 5);
        c.commande(liste);
        EXPECT_EQ(liste.entrees(), c.apres);
    }
}

// A list already in order (a file this program wrote) stays exactly as it came,
// equal entries in their order too.
TEST(ListePersonnes, UneListeDejaEnOrdreResteTelleQuelle)
{
    const QStringList enOrdre{u"anne"_s, u"Anne"_s, u"ANNE"_s,     u"Élise"_s,
                              u"jean"_s, u"Jean"_s, u"Jean-Marc"_s};
    ListePersonnes liste;
    liste.remplace(enOrdre);
    EXPECT_EQ(liste.entrees(), enOrdre);
    QStringList autreOrdre = enOrdre;
    // The first three entries differ only by case, so ANNE, Anne, anne is as well ordered as anne,
    // Anne, ANNE. Both must come back unchanged, which rules out a sort that settles equal entries
    // by their letters' case.
    std::swap(autreOrdre[0], autreOrdre[2]);
    liste.remplace(autreOrdre);
    EXPECT_EQ(liste.entrees(), autreOrdre);
}

// The search ignores case but not accents, hyphens or blanks, returns the lowest index among equal
// entries, and gives -1 when there is none.
TEST(ListePersonnes, TrouveLaPremiereEntreeEgaleSansEgardALaCasse)
{
    ListePersonnes liste;
    liste.remplace({u"Jean-Marc né(e) le 05/05/1985"_s, u"jean né(e) le 01/01/1990"_s,
                    u"Élise né(e) le 01/02/1990"_s, u"Jean né(e) le 01/01/1990"_s,
                    u"Anne né(e) le 07/07/1977"_s});
    // The indexes in the table below refer to this sorted order, so the test stops here if the
    // order is not the expected one.
    ASSERT_EQ(liste.entrees(), (QStringList{u"Anne né(e) le 07/07/1977"_s, u"Élise né(e) le 01/02/1990"_s,
                                            u"jean né(e) le 01/01/1990"_s, u"Jean né(e) le 01/01/1990"_s,
                                            u"Jean-Marc né(e) le 05/05/1985"_s}));
    struct Cas
    {
        QString cherche;
        int index;
    };
    // "Aaron" would sort before the first entry and "Zoé" after the last, which tries both ends of
    // the search. "JeanMarc" has the same letters as an entry and still gives -1, because a tie on
    // letters alone is not equality. A trailing blank counts as a character too.
    const Cas cas[] = {
        {u"Anne né(e) le 07/07/1977"_s, 0},
        {u"Jean né(e) le 01/01/1990"_s, 2}, // the first of the two equal entries
        {u"JEAN NÉ(E) LE 01/01/1990"_s, 2},
        {u"élise né(e) le 01/02/1990"_s, 1},
        {u"jean-marc né(e) le 05/05/1985"_s, 4},
        {u"Elise né(e) le 01/02/1990"_s, -1},    // accents count
        {u"JeanMarc né(e) le 05/05/1985"_s, -1}, // so do hyphens
        {u"Jean né(e) le 01/01/1991"_s, -1},
        {u"Jean né(e) le 01/01/1990 "_s, -1},
        {u"Aaron né(e) le 01/01/1990"_s, -1},
        {u"Zoé né(e) le 01/01/1990"_s, -1},
        {u""_s, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cherche.toStdString());
        EXPECT_EQ(liste.IndexOf(c.cherche), c.index);
    }
    // An empty list has no entry to compare with, and the search must still answer -1.
    EXPECT_EQ(ListePersonnes().IndexOf(u"Jean"_s), -1);
}

// Many ties of case, accents, hyphens and apostrophes: replacing the whole
// content must give exactly the order of adding one by one, and the search must
// agree with a plain scan.
TEST(ListePersonnes, RemplacerDonneLOrdreDesAjoutsUnParUn)
{
    // The names are chosen to collide by case, accent, hyphen, apostrophe and blank, and include
    // an empty one and a lone blank.
    const QStringList prenoms = {u"Jean"_s,      u"jean"_s,  u"JEAN"_s,   u"Jean-Marc"_s,   u"Jeanmarc"_s,
                                 u"Jean Marc"_s, u"Élise"_s, u"Elise"_s,  u"élise"_s,       u"Elisabeth"_s,
                                 u"D'Arcy"_s,    u"Darcy"_s, u"D’Arcy"_s, u"Anne-Sophie"_s, u"Annesophie"_s,
                                 u"Zoé"_s,       u"zoe"_s,   u""_s,       u" "_s,           u"Ève"_s};
    const QStringList dates = {u"01/01/1990"_s, u"02/11/1980"_s, u"15/03/1975"_s};
    // A fixed seed gives the same entries on each run, so a failure can be reproduced.
    QRandomGenerator hasard(1975);
    QStringList entrees;
    // The 20 names and 3 dates give at most 80 different texts, so 1500 draws repeat them often
    // and produce long runs of equal entries.
    for (int i = 0; i < 1500; ++i) {
        const QString& prenom = prenoms[hasard.bounded(static_cast<int>(prenoms.size()))];
        // About one draw in eight keeps the bare name, which mixes entries without separator or
        // date, blank ones included, among the complete ones.
        entrees.append(hasard.bounded(8) == 0
                           ? prenom
                           : ComposeEntree(prenom, dates[hasard.bounded(static_cast<int>(dates.size()))]));
    }

    ListePersonnes uneParUne;
    for (const QString& e : entrees)
        uneParUne.Add(e);
    ListePersonnes enUneFois;
    enUneFois.remplace(entrees);
    // QStringList equality is exact, case included, so equal entries must also stand in the same
    // order whichever way they came in.
    ASSERT_EQ(enUneFois.entrees(), uneParUne.entrees());

    const Collation& c = Collation::instance();
    const QStringList tri = enUneFois.entrees();
    // Neighbours may compare as 0 because of the duplicates, hence at most 0 and not below it.
    for (qsizetype i = 1; i < tri.size(); ++i)
        ASSERT_LE(c.compare(tri[i - 1], tri[i]), 0) << i;

    // The date added here is in no entry, so those searches must give -1. Upper case makes the
    // match depend on the collation instead of on identical text, and the scan stops at the first
    // equal entry, which is the index the search has to return.
    for (const QString& p : prenoms)
        for (const QString& d : dates + QStringList{u"03/03/2003"_s}) {
            const QString cherche = ComposeEntree(p, d).toUpper();
            int attendu = -1;
            for (qsizetype i = 0; i < tri.size() && attendu < 0; ++i)
                if (c.compare(tri[i], cherche) == 0)
                    attendu = static_cast<int>(i);
            EXPECT_EQ(enUneFois.IndexOf(cherche), attendu) << cherche.toStdString();
        }
}

// Views follow the model through these signals alone, so each change must be announced once and
// with the right rows. The spies are set before the change they observe.
TEST(ListePersonnes, AnnonceSesChangementsAuxVues)
{
    ListePersonnes liste;
    QSignalSpy remise(&liste, &QAbstractItemModel::modelReset);
    liste.remplace({u"D"_s, u"B"_s});
    EXPECT_EQ(remise.size(), 1);

    QSignalSpy avantAjout(&liste, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy ajout(&liste, &QAbstractItemModel::rowsInserted);
    // "c" goes between B and D although it is in lower case, so the row announced is neither the
    // first nor the last.
    const int place = liste.Add(u"c"_s);
    ASSERT_EQ(place, 1);
    ASSERT_EQ(avantAjout.size(), 1);
    ASSERT_EQ(ajout.size(), 1);
    // The arguments are parent, first row and last row. The parent is invalid because the rows sit
    // at the top level, and first equals last for a single insertion.
    EXPECT_FALSE(ajout[0][0].value<QModelIndex>().isValid());
    EXPECT_EQ(ajout[0][1].toInt(), place);
    EXPECT_EQ(ajout[0][2].toInt(), place);
    EXPECT_EQ(liste.rowCount(), 3);
    EXPECT_EQ(liste.data(liste.index(place)).toString(), u"c"_s);
    // Asked for the children of an existing row, a flat list must answer 0, or a view could take
    // its rows for a tree.
    EXPECT_EQ(liste.rowCount(liste.index(0)), 0);

    QSignalSpy retrait(&liste, &QAbstractItemModel::rowsRemoved);
    liste.Delete(0);
    ASSERT_EQ(retrait.size(), 1);
    EXPECT_EQ(retrait[0][1].toInt(), 0);
    EXPECT_EQ(retrait[0][2].toInt(), 0);
    EXPECT_EQ(liste.entrees(), (QStringList{u"c"_s, u"D"_s}));

    // An index outside the list changes nothing.
    liste.Delete(2);
    liste.Delete(-1);
    // Still one removal signal: neither 2, which is just past the last row, nor -1 may announce
    // anything, since a view would drop a row that is still there.
    EXPECT_EQ(retrait.size(), 1);
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.entree(2), QString());
}

// Places the person file in the temporary folder. Within these tests the plain name
// FichierPersonnes means this fixture, which is why the program's own class is written with
// ::cyc:: in front.
class FichierPersonnes : public test::DossierTemporaire
{
protected:
    // Gives the path only and creates nothing, so a test decides whether a file, a folder or
    // nothing stands there.
    QString fichier() const { return chemin(u"cyclorelle.DAT"_s); }

    // What the program does between start and end: load, sort, save.
    QByteArray chargeEtEnregistre(const QByteArray& contenu)
    {
        test::ecritOctets(fichier(), contenu);
        const ChargementPersonnes lu = ChargeFichierPersonnes(fichier());
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns without a value and
        // cannot be used in a function that returns bytes.
        EXPECT_EQ(lu.etat, ChargementPersonnes::Etat::Lu);
        ListePersonnes liste;
        liste.remplaceParContenu(lu.octets);
        // Asking for the entries is what puts the loaded content in order, so the file is written
        // sorted.
        EXPECT_TRUE(EnregistreFichierPersonnes(fichier(), liste.entrees()));
        return test::litOctets(fichier());
    }
};

// Loading and saving may reorder lines and normalise their ends, but must not alter the bytes
// within a line.
TEST_F(FichierPersonnes, SeRelitTrieEtSEnregistreEnCrLf)
{
    struct Cas
    {
        const char* quoi;
        std::string_view lu;
        std::string_view ecrit;
    };
    // Dates sort as text, so 02/11/1980 precedes 15/03/1975 under the same first name. A missing
    // final line end is added and a blank line is kept, moving to the top. The rows holding a NUL
    // carry the sv suffix, without which the view would stop at that byte.
    const Cas cas[] = {
        {"lines in any order",
         "Zo\xE9 n\xE9(e) le 01/01/2000\r\nAnne n\xE9(e) le 02/02/1990\r\nMarc n\xE9(e) le 03/03/1980\r\n",
         "Anne n\xE9(e) le 02/02/1990\r\nMarc n\xE9(e) le 03/03/1980\r\nZo\xE9 n\xE9(e) le 01/01/2000\r\n"},
        {"same first name", "Jean n\xE9(e) le 15/03/1975\r\nJean n\xE9(e) le 02/11/1980\r\n",
         "Jean n\xE9(e) le 02/11/1980\r\nJean n\xE9(e) le 15/03/1975\r\n"},
        {"blank line in the middle", "Paul\r\n\r\nAnne\r\n", "\r\nAnne\r\nPaul\r\n"},
        {"no final line end", "Paul\r\nAnne", "Anne\r\nPaul\r\n"},
        {"line feeds only", "Paul\nAnne\n", "Anne\r\nPaul\r\n"},
        {"carriage returns only", "Paul\rAnne\r", "Anne\r\nPaul\r\n"},
        {"zero bytes", "", ""},
        {"NUL kept in its line", "Paul\r\nAnne\0Zo\xE9\r\n"sv, "Anne\0Zo\xE9\r\nPaul\r\n"sv},
        {"equal entries keep the file's order", "jean\r\nAnne\r\nJean\r\nJEAN\r\n",
         "Anne\r\njean\r\nJean\r\nJEAN\r\n"},
        {"blank lines only", "\r\n\n", "\r\n\r\n"},
        {"every byte survives", "\x80\x81\x92\xFF\r\n", "\x80\x81\x92\xFF\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(chargeEtEnregistre(octets(c.lu)), octets(c.ecrit));
    }
}

// Each line of a file becomes one person, read once when the list is first
// split: its first name and birth date as read, its entry kept character for
// character, so that a damaged line goes back to the file as it came.
TEST_F(FichierPersonnes, ChaqueLigneDevientUnePersonneQuiGardeSaLigne)
{
    struct Cas
    {
        std::string_view ligne; // as the file holds it, in the list's order
        QString prenom;
        std::optional<Date> naissance;
    };
    // The literal after \x01 is split because the hexadecimal escape would otherwise take in the A
    // of Anne. Trimming removes \x01 from the first name but leaves U+007F, which is above U+0020.
    // An impossible or incomplete date gives no birth date, yet the first name is still read.
    const Cas cas[] = {
        {""sv, u""_s, std::nullopt},
        {"\x01"
         "Anne\x7F n\xE9(e) le 02/02/1990"sv,
         u"Anne\u007F"_s, Date{1990, 2, 2}},                                          // control characters
        {"Jean-Marc  n\xE9(e) le 31/04/1990"sv, u"Jean-Marc"_s, std::nullopt},        // no such day
        {"Pa\x81\x8Dl n\xE9(e) le 01/0_/19__"sv, u"Pa\u0081\u008Dl"_s, std::nullopt}, // undefined bytes
        {"Pa\0ul n\xE9(e) le 01/02/1990"sv, u"Pa\0ul"_s, Date{1990, 2, 1}}, // a NUL left by a power cut
        {"Quelqu'un sans date"sv, u""_s, std::nullopt},
        {"Zo\xE9 n\xE9(e) le 29/02/2000"sv, u"Zoé"_s, Date{2000, 2, 29}},
    };
    // The file out of order: the persons are read from it as it came.
    QByteArray contenu;
    // Written from the last row to the first, so the file order is the exact reverse of the list
    // order and the two cannot be confused.
    for (auto c = std::rbegin(cas); c != std::rend(cas); ++c)
        contenu += octets(c->ligne) + "\r\n";
    test::ecritOctets(fichier(), contenu);
    ::cyc::FichierPersonnes registre(fichier());
    ListePersonnes liste;
    liste.remplaceParContenu(registre.charge().octets);

    // Taken before anything asks for the sorted list, and it must show the file's order: its first
    // person is the last row of the table.
    const QList<Personne> tellesQuelles = liste.personnesTellesQuelles();
    ASSERT_EQ(tellesQuelles.size(), std::ssize(cas));
    EXPECT_EQ(Windows1252::encode(tellesQuelles.front().entree()), octets(std::rbegin(cas)->ligne));

    const QList<Personne> personnes = liste.personnes();
    ASSERT_EQ(personnes.size(), std::ssize(cas));
    for (int i = 0; i < liste.count(); ++i) {
        // The table is in sorted order, so index i names the same person in the table and in the
        // list.
        const Cas& c = cas[i];
        const Personne& p = personnes[i];
        // The trace is in hexadecimal because some lines hold NUL or control characters that would
        // not print.
        SCOPED_TRACE(octets(c.ligne).toHex().toStdString());
        EXPECT_EQ(Windows1252::encode(p.entree()), octets(c.ligne));
        EXPECT_EQ(p.prenom(), c.prenom);
        EXPECT_EQ(p.naissance(), c.naissance);
        EXPECT_EQ(liste.personne(i), p);
        EXPECT_EQ(liste.entree(i), p.entree());
    }
    // The list hands out the persons it holds: nothing is read or copied again.
    EXPECT_EQ(liste.personnes().constData(), personnes.constData());
    // Two calls must give the same address, so personne() returns a reference to the held person
    // and not to a temporary.
    EXPECT_EQ(&liste.personne(2), &liste.personne(2));
    // An index just past the end gives a person with an empty entry, as does asking for the
    // selected person when nothing has been selected.
    EXPECT_TRUE(liste.personne(liste.count()).entree().isEmpty());
    EXPECT_TRUE(liste.PersonneSelectionnee().entree().isEmpty());

    // Written back in the list's order, every line as it was read.
    ASSERT_EQ(registre.enregistre(liste.entrees()).etat, ::cyc::FichierPersonnes::Resultat::Etat::Enregistre);
    QByteArray attendu;
    // The expected bytes follow the table and not the file as first written, because saving uses
    // the list's order.
    for (const Cas& c : cas)
        attendu += octets(c.ligne) + "\r\n";
    EXPECT_EQ(test::litOctets(fichier()), attendu);
}

// The three outcomes must stay apart: a missing file, something at the path that cannot be read,
// and a file that was read even though it holds nothing.
TEST_F(FichierPersonnes, DistingueFichierAbsentIllisibleEtLu)
{
    EXPECT_EQ(ChargeFichierPersonnes(fichier()).etat, ChargementPersonnes::Etat::Absent);

    // A folder under the file's name exists but cannot be read as a file, so it must not pass for
    // a missing one.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"cyclorelle.DAT"_s));
    const ChargementPersonnes dossierALaPlace = ChargeFichierPersonnes(fichier());
    EXPECT_EQ(dossierALaPlace.etat, ChargementPersonnes::Etat::Illisible);
    EXPECT_TRUE(dossierALaPlace.lignes().isEmpty());
    // The folder has to go before a file can be created under the same name.
    ASSERT_TRUE(QDir(dossier.path()).rmdir(u"cyclorelle.DAT"_s));

    // A file of zero bytes is a successful reading with no lines, which is what saving an empty
    // list leaves.
    test::ecritOctets(fichier(), {});
    const ChargementPersonnes vide = ChargeFichierPersonnes(fichier());
    EXPECT_EQ(vide.etat, ChargementPersonnes::Etat::Lu);
    EXPECT_TRUE(vide.lignes().isEmpty());
}

// Content of any kind must load, and once sorted and saved it must read back to the same lines in
// the same order.
TEST_F(FichierPersonnes, SupporteLesFichiersQuelconques)
{
    QRandomGenerator hasard(2024);
    QByteArray contenu(1 << 20, 'x'); // one line of a megabyte
    contenu += "\r\n";
    // bounded(255) gives 0 to 254, so adding 1 covers the bytes 1 to 255. CR and LF are among them
    // and cut the noise into lines of many lengths.
    for (int i = 0; i < 200000; ++i)
        contenu += static_cast<char>(1 + hasard.bounded(255)); // any byte but NUL
    test::ecritOctets(fichier(), contenu);

    const ChargementPersonnes lu = ChargeFichierPersonnes(fichier());
    ASSERT_EQ(lu.etat, ChargementPersonnes::Etat::Lu);
    ASSERT_FALSE(lu.lignes().isEmpty());
    // The long line is followed by CR LF, so the random bytes cannot extend it and its length is
    // exactly 1,048,576.
    EXPECT_EQ(lu.lignes()[0].size(), 1 << 20);

    ListePersonnes liste;
    liste.remplace(lu.lignes());
    EXPECT_EQ(liste.count(), lu.lignes().size());
    ASSERT_TRUE(EnregistreFichierPersonnes(fichier(), liste.entrees()));
    QStringList relu = ChargeFichierPersonnes(fichier()).lignes();
    // The file was written from the sorted list, so its lines are compared directly, without
    // sorting them again.
    EXPECT_EQ(relu, liste.entrees());
}

TEST_F(FichierPersonnes, SEnregistreOctetPourOctet)
{
    struct Cas
    {
        QStringList entrees;
        std::string_view octets;
    };
    // The characters outside Latin-1 show that the encoding is Windows-1252: ’ becomes byte 92, Œ
    // becomes 8C and € becomes 80, one byte each.
    const Cas cas[] = {
        {{u"Élise né(e) le 01/02/1990"_s, u"Jean né(e) le 02/11/1980"_s},
         "\xC9lise n\xE9(e) le 01/02/1990\r\nJean n\xE9(e) le 02/11/1980\r\n"},
        {{u"L’Œuvre €"_s}, "L\x92\x8Cuvre \x80\r\n"},
        {{u""_s}, "\r\n"},
        {{}, ""}, // no person left: an empty file, not a missing one
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entrees.join(u'|').toStdString());
        // A longer former content must not leave anything behind.
        test::ecritOctets(fichier(), QByteArray(300, 'A') + "\r\n");
        ASSERT_TRUE(EnregistreFichierPersonnes(fichier(), c.entrees));
        EXPECT_TRUE(QFileInfo::exists(fichier()));
        EXPECT_EQ(test::litOctets(fichier()), octets(c.octets));
    }
    // In the loop a file was there before each save. Here it is removed first, so saving an empty
    // list has to create it.
    QFile::remove(fichier());
    ASSERT_TRUE(EnregistreFichierPersonnes(fichier(), {}));
    EXPECT_TRUE(QFileInfo::exists(fichier()));
    EXPECT_EQ(QFileInfo(fichier()).size(), 0);
}

// When saving fails, the function returns false and whatever stood at the path is untouched, so
// the former persons are not lost.
TEST_F(FichierPersonnes, UnEchecDEcritureLaisseLAncienFichier)
{
    const QByteArray ancien = "Anne n\xE9(e) le 02/02/1990\r\n";
    const QStringList nouvelles{u"Paul né(e) le 01/02/1990"_s};

    test::ecritOctets(fichier(), ancien);
    // Write permission is taken from the file but not from its folder. On Unix a save that goes
    // through a second file and a rename would still succeed, so the refusal has to come from the
    // file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(fichier(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadOther));
    EXPECT_FALSE(EnregistreFichierPersonnes(fichier(), nouvelles)) << "read-only file";
    EXPECT_EQ(test::litOctets(fichier()), ancien);

    // Saving does not create a missing folder on its way, which the next check confirms.
    EXPECT_FALSE(EnregistreFichierPersonnes(chemin(u"absent/cyclorelle.DAT"_s), nouvelles))
        << "missing folder";
    EXPECT_FALSE(QFileInfo::exists(chemin(u"absent"_s)));

    // A folder standing at the path must be reported as a failure and still be there afterwards.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"dossier.DAT"_s));
    EXPECT_FALSE(EnregistreFichierPersonnes(chemin(u"dossier.DAT"_s), nouvelles)) << "folder at the path";
    EXPECT_TRUE(QFileInfo(chemin(u"dossier.DAT"_s)).isDir());
}

} // namespace
} // namespace cyc
