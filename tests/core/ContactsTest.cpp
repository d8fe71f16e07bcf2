// Persons from contacts: a table of vCard and CSV inputs, each with the
// persons it adds to a list that already holds one, and the reasons given for
// those it skips.
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Contacts.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/VerificationPersonne.h"

namespace cyc {
namespace {

// The one person the table's list already holds. It is written out whole, separator included, so
// that an entry E builds for the same person compares equal: the contact "anne" with BDAY
// 1990-02-01 becomes "anne né(e) le 01/02/1990" and counts as a duplicate, letter case aside.
const QString Existante = QStringLiteral("Anne né(e) le 01/02/1990");

// One row of the table. When erreur is set the test compares that text alone and returns, so
// ajoutees and raisons stay empty in such rows.
struct Cas
{
    // Becomes the last part of the test's name through the generator at the instantiation.
    // GoogleTest wants such names unique and made of letters, digits and underscores only.
    const char* nom;
    // Raw bytes, because the rows differ in encoding: UTF-8 with or without a byte order mark, and
    // single-byte accents such as \xE9. A plain literal converts up to its first zero byte.
    QByteArray octets;
    const char* fichier;
    // Entries in the order of the file, not of the list, and without the one the list held before.
    QStringList ajoutees;
    QStringList raisons; // one per contact skipped, in order
    const char* erreur = nullptr;
};

// Builds an entry as the list stores it. The date is pasted as given, neither checked nor
// reformatted, so expected values must already read dd/mm/yyyy with both zeros: "01/02/2003" for
// an input of "1/2/2003".
QString E(const char* prenom, const char* date)
{
    return QString::fromUtf8(prenom) + SeparateurEntree() + QString::fromUtf8(date);
}

// Reader and import are tested together here: some expected reasons come from the reading of a
// contact ("sans année de naissance"), others from the checks made on adding it, such as the birth
// year 1799 or a name over the length limit.
std::vector<Cas> Table()
{
    // In b.vcf the given name of N wins over FN, which gives "Paul, dit Polo" and not "Paul
    // Martin"; its \\, is an escaped comma. In a.vcf the fold of version 2.1 keeps its space,
    // hence "Anne Marie", while the = that ends a quoted-printable line joins "Jérô" and "me". The
    // PNG row passes its length, 16, because conversion from the bare literal would stop at the
    // first zero byte, after 8. In new rows, mind that a \x escape takes in every hexadecimal
    // digit after it.
    return {
        {"VCard21QuotedPrintableCharsetAndFolding",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Dupont;Zo=E9\r\n"
         "BDAY:1975-11-03\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:J=C3=A9r=C3=B4=\r\nme\r\n"
         "BDAY:19800415\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Anne\r\n Marie\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n",
         "a.vcf",
         {E("Zoé", "03/11/1975"), E("Jérôme", "15/04/1980"), E("Anne Marie", "01/01/1970")},
         {}},
        {"VCard30FoldedLinesAndEscapes",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Paul\r\n  Martin\r\nN:Martin;Paul\\, dit Polo;;;\r\n"
         "BDAY;VALUE=date:1990-02-01\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Marc Noir\r\nN:Noir;Marc;;;\r\nBDAY:--0415\r\nEND:VCARD\r\n",
         "b.vcf",
         {E("Paul, dit Polo", "01/02/1990")},
         {QStringLiteral("sans année de naissance")}},
        {"VCard40TimesAndMissingDate",
         "BEGIN:VCARD\nVERSION:4.0\nFN:Léa\nBDAY:20000229T120000Z\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:4.0\nFN:Sans Date\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:4.0\nFN:Vieux\nBDAY:17990101\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:4.0\nFN:Texte\nBDAY;VALUE=text:vers 1950\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:4.0\nitem1.FN:Groupe\nBDAY:2001-13-01\nEND:VCARD\n",
         "c.vcard",
         {E("Léa", "29/02/2000")},
         {QStringLiteral("sans date de naissance"), QStringLiteral("La date est erronée ou absente."),
          QStringLiteral("date de naissance illisible (vers 1950)"),
          QStringLiteral("date de naissance illisible (2001-13-01)")}},
        {"VCardDuplicatesOfTheListAndOfTheFile",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:anne\r\nBDAY:1990-02-01\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Luc\r\nBDAY:1985-07-14\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:LUC\r\nBDAY:1985-07-14\r\nEND:VCARD\r\n",
         "d.vcf",
         {E("Luc", "14/07/1985")},
         {QStringLiteral("Cette entrée existe déjà."), QStringLiteral("Cette entrée existe déjà.")}},
        {"VCardNameOutsideTheCodePageOrTooLong",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:\xE5\xBC\xA0\xE4\xBC\x9F\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Un pr\xC3\xA9nom bien plus long que trente lettres\r\n"
         "BDAY:1990-01-01\r\nEND:VCARD\r\n",
         "e.vcf",
         {},
         {TexteMotif(VerdictPersonne::Motif::PrenomNonStockable),
          TexteMotif(VerdictPersonne::Motif::PrenomTropLong)}},
        {"CsvSemicolonFrenchDatesWithHeader",
         "Pr\xE9nom;Date de naissance\r\nZo\xE9;03/11/1975\r\nHugo;1/2/2003\r\n;01/01/2000\r\n",
         "f.csv",
         {E("Zoé", "03/11/1975"), E("Hugo", "01/02/2003")},
         {QStringLiteral("sans prénom")}},
        {"CsvCommaIsoDatesWithoutHeaderQuoted",
         "\"Martin, Paul\",1990-02-01\n\"Jeanne\",1988-12-24\nNoel,24/12\n",
         "g.csv",
         {E("Martin, Paul", "01/02/1990"), E("Jeanne", "24/12/1988")},
         {QStringLiteral("sans année de naissance")}},
        {"CsvHeaderInAnyColumnOrder",
         "\xEF\xBB\xBFNom,Birthday,Given Name\nDurand,1970-06-15,Claire\n",
         "h.csv",
         {E("Claire", "15/06/1970")},
         {}},
        {"EmptyFile", "", "vide.vcf", {}, {}, "Le fichier ne contient aucun contact."},
        {"BinaryFile",
         QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "image.vcf",
         {},
         {},
         "Le fichier n'est ni un fichier vCard ni un tableau CSV de contacts."},
        {"CsvWithoutDateColumn",
         "Prénom;Ville\nPaul;Lyon\n",
         "i.csv",
         {},
         {},
         "Le tableau n'a pas de colonne de prénom et de date de naissance."},
        {"ContentDecidesWithoutASuffix",
         "BEGIN:VCARD\nFN:Eve\nBDAY:1999-09-09\nEND:VCARD\n",
         "contacts.txt",
         {E("Eve", "09/09/1999")},
         {}},
    };
}

// Empty, as it only ties the tests to the parameter type. The plain TESTs below share its name but
// derive from ::testing::Test; this does not clash, since the table runs under the suite name
// Table/ImportContacts.
class ImportContacts : public ::testing::TestWithParam<Cas>
{
};

// Runs once per row, in two stages: LitContacts accepts or refuses the file as a whole, then
// ImporteContacts adds or skips each contact it read.
TEST_P(ImportContacts, AddsThePersonsThatPassTheChecksAndSaysWhyOthersAreSkipped)
{
    const Cas& cas = GetParam();
    const LectureContacts lecture = LitContacts(cas.octets, QString::fromUtf8(cas.fichier));
    // A refused file ends the test here. The ASSERT has to precede the comparison, which
    // dereferences the optional.
    if (cas.erreur) {
        ASSERT_TRUE(lecture.erreur.has_value());
        EXPECT_EQ(*lecture.erreur, QString::fromUtf8(cas.erreur));
        return;
    }
    // The text after << is evaluated only when the assertion fails, that is when erreur holds a
    // value, so the dereference never meets an empty optional.
    ASSERT_FALSE(lecture.erreur.has_value()) << lecture.erreur->toStdString();
    ListePersonnes liste;
    liste.remplace({Existante});
    // Selected before the import, so that the last check can tell whether the selection follows
    // the entry when new ones are inserted around it.
    liste.setItemIndex(0);
    const BilanImport bilan = ImporteContacts(liste, lecture.contacts);
    // QStringList compares in order: a.vcf must give Zoé, Jérôme, Anne Marie, the order of its
    // cards and not the alphabetical one.
    EXPECT_EQ(bilan.ajoutees, cas.ajoutees);
    QStringList raisons;
    for (const auto& [qui, pourquoi] : bilan.ignores)
        raisons.append(pourquoi);
    EXPECT_EQ(raisons, cas.raisons);
    // The 1 is the entry present at the start. Together with the search below, the count shows
    // that the list received what the summary claims and nothing more.
    EXPECT_EQ(liste.count(), 1 + cas.ajoutees.size());
    for (const QString& entree : cas.ajoutees)
        EXPECT_GE(liste.IndexOf(entree), 0);
    // The selection stays on the same person.
    EXPECT_EQ(liste.TexteSelectionne(), Existante);
}

// Names each instance after its row instead of its index, so a failure reads .../EmptyFile rather
// than .../8.
INSTANTIATE_TEST_SUITE_P(Table, ImportContacts, ::testing::ValuesIn(Table()),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// A skipped contact is named in the summary by its entry when it has a date,
// by its first name without one, and as nameless without either.
TEST(ImportContacts, SkippedContactsAreNamedByWhatTheyHave)
{
    ListePersonnes liste;
    // Built by hand, without a reader: first name, date, then the reason the reader would have
    // set, empty when it found no fault. The two Luc are identical, so the first is added and the
    // second skipped as its duplicate; four contacts therefore give three names below.
    const std::vector<Contact> contacts{{QString(), QString(), RaisonSansPrenom()},
                                        {QStringLiteral("Marc"), QString(), RaisonSansAnnee()},
                                        {QStringLiteral("Luc"), QStringLiteral("02/11/1980"), QString()},
                                        {QStringLiteral("Luc"), QStringLiteral("02/11/1980"), QString()}};
    const BilanImport bilan = ImporteContacts(liste, contacts);
    QStringList qui;
    for (const auto& [nom, pourquoi] : bilan.ignores)
        qui.append(nom);
    EXPECT_EQ(qui,
              (QStringList{QStringLiteral("(sans nom)"), QStringLiteral("Marc"), E("Luc", "02/11/1980")}));
}

// A listener that redraws on listeChangee must not do so once per person. Three contacts are added
// for one signal; the second import finds the same three already in the list and emits none.
TEST(ImportContacts, ListChangesOnceForTheWholeImport)
{
    ListePersonnes liste;
    int changements = 0;
    // A functor connected without a context object is called directly, during the emission, so the
    // counter is up to date as soon as the import returns.
    QObject::connect(&liste, &ListePersonnes::listeChangee, [&] { ++changements; });
    const LectureContacts lecture = LitCsv("Paul;01/02/1990\nJean;15/03/1975\nLuc;02/11/1980\n");
    const BilanImport bilan = ImporteContacts(liste, lecture.contacts);
    EXPECT_EQ(bilan.ajoutees.size(), 3);
    EXPECT_EQ(changements, 1);
    // Nothing to add: no change at all.
    ImporteContacts(liste, lecture.contacts);
    EXPECT_EQ(changements, 1);
}

// The summary is filled by hand to test its wording alone: plural for the 2 added, singular for
// the 1 skipped, an empty line between the two parts and no line end after the last. With nothing
// skipped, the second part is left out.
TEST(ImportContacts, SummaryCountsTheAddedAndListsEachSkippedWithItsReason)
{
    BilanImport bilan;
    bilan.ajoutees = {E("Paul", "01/02/1990"), E("Luc", "14/07/1985")};
    bilan.ignores = {{QStringLiteral("Marc"), QStringLiteral("sans année de naissance")}};
    EXPECT_EQ(TexteBilan(bilan), QStringLiteral("2 personnes ajoutées.\r\n\r\n1 contact ignoré :\r\n"
                                                "- Marc : sans année de naissance"));
    EXPECT_EQ(TexteBilan({}), QStringLiteral("Aucune personne n'a été ajoutée."));
}

// The duplicate test of an import means what the list's own search means
// (Collation: letter case aside, accents count, hyphens and apostrophes count
// only between texts otherwise equal), on a list just read from a file and
// not put in order yet, in any order.
TEST(ImportContacts, DuplicatesAreTheEntriesTheListsSearchFindsInAListNotYetInOrder)
{
    // Out of order on purpose. Each character, the control character and the superscript digit
    // included, has a place in Windows-1252, so the entries come through the encoding below
    // unchanged.
    const QStringList registre = {E("Zoé", "03/11/1975"), E("Jean-Marc", "14/07/1980"),
                                  E("Anne", "01/02/1990"), E("D'Artagnan", "05/05/1911"),
                                  E("Noël", "25/12/2000"), E("Jeanmarc", "01/01/1999"),
                                  // Damaged lines: a control character, a superscript digit, that the
                                  // collation passes over.
                                  E("Luc", "14/07/1985\x01"), E("Eve", "09/09/199\xC2\xB3")};
    struct Ligne
    {
        const char* prenom;
        const char* date;
    };
    // Pairs that probe one difference at a time. "ZOÉ" differs from the list by case alone and is
    // a duplicate, "Zoe" by an accent and is new; "Jeanmarc" of 14/07/1980 is new although
    // "Jean-Marc" has that date, while "JEANMARC" of 01/01/1999 matches "Jeanmarc".
    const Ligne lignes[] = {
        {"ZOÉ", "03/11/1975"},        {"Zoe", "03/11/1975"},       {"jean-marc", "14/07/1980"},
        {"Jeanmarc", "14/07/1980"},   {"JEANMARC", "01/01/1999"},  {"Jean-Marc", "01/01/1999"},
        {"d'artagnan", "05/05/1911"}, {"Dartagnan", "05/05/1911"}, {"NOËL", "25/12/2000"},
        {"Noel", "25/12/2000"},       {"Anne", "02/01/1990"},      {"Zoé", "03/11/1975"},
        {"Luc", "14/07/1985"},        {"Eve", "09/09/1993"},
    };
    // Serves as the reference: the expected verdicts come from IndexOf on this list, not from a
    // list typed by hand. The count asserted after the loop guards against a search that finds
    // everything or nothing.
    ListePersonnes trie;
    trie.remplace(registre);
    ListePersonnes vues; // the contacts accepted before
    std::vector<Contact> contacts;
    QStringList attendues;
    for (const Ligne& l : lignes) {
        const QString entree = E(l.prenom, l.date);
        contacts.push_back({QString::fromUtf8(l.prenom), QString::fromUtf8(l.date), {}});
        // New only if neither the list nor a contact accepted earlier matches, since an import
        // also has to catch repetitions among its own contacts.
        if (trie.IndexOf(entree) < 0 && vues.IndexOf(entree) < 0) {
            attendues.append(entree);
            vues.Add(entree);
        }
    }
    // Eight of the table are in the list (two only through a damaged line),
    // six differ by an accent, a hyphen, an apostrophe or the date.
    ASSERT_EQ(attendues.size(), 6);
    // The file in its order and in reverse: the same verdicts.
    for (const bool renverse : {false, true}) {
        QStringList fichier = registre;
        if (renverse)
            std::reverse(fichier.begin(), fichier.end());
        // Goes through bytes, one entry per CRLF line, to reach the state of a list just read from
        // a file. Nothing may consult the list between the loading and the import: a call such as
        // entrees() would put it in order and the case would no longer be tested.
        QByteArray octets;
        for (const QString& e : fichier)
            octets += Windows1252::encode(e) + "\r\n";
        ListePersonnes liste;
        liste.remplaceParContenu(octets);
        const BilanImport bilan = ImporteContacts(liste, contacts);
        EXPECT_EQ(bilan.ajoutees, attendues) << renverse;
        // 14 rows less the 6 new ones leave 8 skipped.
        EXPECT_EQ(bilan.ignores.size(), std::size(lignes) - attendues.size()) << renverse;
        for (const auto& [qui, pourquoi] : bilan.ignores)
            EXPECT_EQ(pourquoi, QStringLiteral("Cette entrée existe déjà.")) << qui.toStdString();
        // The list afterwards, as if each had been added in turn.
        ListePersonnes uneAUne;
        // Starts from the same file order, so the comparison also covers where each entry lands,
        // not just which ones are present.
        uneAUne.remplace(fichier);
        for (const QString& e : attendues)
            uneAUne.Add(e);
        EXPECT_EQ(liste.entrees(), uneAUne.entrees()) << renverse;
    }
}

// Several entries in one change: each where Add would put it (after the
// entries equal to it), the selection on the same entry, in a list in order
// and in one not put in order yet.
TEST(ImportContacts, SeveralEntriesAddedAtOnceGoWhereAddPutsThem)
{
    // Not in order, or both values of enOrdre would test the same state. "ANNE" equals "anne" but
    // for case and Bob comes twice, which tries equal entries both against the list and within the
    // batch. The order expected is Aaron, anne, ANNE, Bob, Bob, Marc, Yann, Zoé.
    const QStringList depart = {E("Marc", "01/01/1980"), E("anne", "01/02/1990"), E("Zoé", "03/11/1975")};
    const QStringList nouvelles = {E("Bob", "01/01/2000"), E("ANNE", "01/02/1990"), E("Yann", "02/02/2002"),
                                   E("Aaron", "03/03/1933"), E("Bob", "01/01/2000")};
    for (const bool enOrdre : {false, true}) {
        // No selection, then each of the three starting entries.
        for (const int selection : {-1, 0, 1, 2}) {
            ListePersonnes attendue;
            attendue.remplace(depart);
            attendue.setItemIndex(selection);
            for (const QString& e : nouvelles)
                attendue.Add(e);

            ListePersonnes liste;
            liste.remplace(depart);
            // Called only for its effect, which is to put the list in order; the result is
            // dropped.
            if (enOrdre)
                liste.entrees();
            liste.setItemIndex(selection);
            int changements = 0;
            // Connected after the list is filled and selected, so that only AddPlusieurs is
            // counted.
            QObject::connect(&liste, &ListePersonnes::listeChangee, [&] { ++changements; });
            liste.AddPlusieurs(nouvelles);
            EXPECT_EQ(changements, 1);
            EXPECT_EQ(liste.entrees(), attendue.entrees()) << enOrdre << " " << selection;
            // The index moves although the entry does not change: with anne selected, Aaron goes
            // in before it and pushes it down by one, while ANNE goes after it and does not.
            EXPECT_EQ(liste.ItemIndex(), attendue.ItemIndex()) << enOrdre << " " << selection;
            EXPECT_EQ(liste.TexteSelectionne(), attendue.TexteSelectionne());
        }
    }
}

// The first row has two faults, a blank name and an unfilled date mask, and must report the name.
// The other refused rows have one fault each.
TEST(VerificationPersonne, ChecksInTheDialogsOrder)
{
    ListePersonnes liste;
    liste.remplace({Existante});
    using M = VerdictPersonne::Motif;
    struct Ligne
    {
        QString prenom;
        QString date;
        M motif;
    };
    // 31/04 does not exist, 1799 is too early, and 1/1/1990 lacks its zeros: the CSV reader pads
    // such a date, this check does not. Ω is outside the code page, and a line break would cut an
    // entry in two in a file that holds one per line. 1992 is a leap year, so 29/02 passes.
    const Ligne lignes[] = {
        {QStringLiteral("  "), QStringLiteral("__/__/____"), M::PrenomVide},
        {QStringLiteral("Zoé"), QStringLiteral("31/04/1990"), M::DateErronee},
        {QStringLiteral("Zoé"), QStringLiteral("01/01/1799"), M::DateErronee},
        {QStringLiteral("Zoé"), QStringLiteral("1/1/1990"), M::DateErronee},
        {QStringLiteral("Ω"), QStringLiteral("01/01/1990"), M::PrenomNonStockable},
        {QStringLiteral("a\nb"), QStringLiteral("01/01/1990"), M::PrenomNonStockable},
        {QStringLiteral("ANNE"), QStringLiteral("01/02/1990"), M::ExisteDeja},
        {QStringLiteral(" Zoé "), QStringLiteral("29/02/1992"), M::Acceptee},
    };
    for (const Ligne& l : lignes) {
        const VerdictPersonne v = VerifiePersonne(liste, l.prenom, l.date);
        EXPECT_EQ(v.motif, l.motif) << l.prenom.toStdString() << " " << l.date.toStdString();
    }
    // The entry returned is the one to store, with the spaces around the name removed. For a
    // duplicate, existante gives the index of the entry found, here the only one, despite the
    // capitals.
    EXPECT_EQ(VerifiePersonne(liste, QStringLiteral(" Zoé "), QStringLiteral("29/02/1992")).entree,
              E("Zoé", "29/02/1992"));
    EXPECT_EQ(VerifiePersonne(liste, QStringLiteral("ANNE"), QStringLiteral("01/02/1990")).existante, 0);
}

} // namespace
} // namespace cyc
