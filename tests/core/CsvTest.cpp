// The address-book exports of the common mail programs, in English and in
// French: the first name and the birth date found whatever the headers' case
// and accents, a birthday in one column or in three, dates with the month
// first where the program writes them so, and the contacts without a year or
// without a birthday left out with the usual reasons.
#include <QStringList>

#include <gtest/gtest.h>

#include "noyau/fichiers/Csv.h"
#include "noyau/personnes/Contacts.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {
namespace {

// One line of a table: the fields of the header, the given ones filled, the
// others empty.
QByteArray Ligne(const QStringList& entete, const QList<std::pair<const char*, QString>>& valeurs,
                 QChar separateur, bool guillemets)
{
    // The header decides the order and number of fields, so the pairs may come in any order. A
    // pair's name must match a column letter for letter, accents included: one that matches none
    // puts its value nowhere and raises no error.
    QStringList champs;
    for (const QString& colonne : entete) {
        // A column without a pair keeps this empty string and still takes its place in the line.
        // The search doesn't stop at a match, so if a name is given twice the last value wins.
        QString valeur;
        for (const auto& [nom, v] : valeurs)
            if (colonne == QString::fromUtf8(nom))
                valeur = v;
        // Quotes are put around the value as it is, with none doubled inside it, so the values
        // given must not hold a quote; without quotes they must not hold the separator either.
        champs.append(guillemets ? QLatin1Char('"') + valeur + QLatin1Char('"') : valeur);
    }
    return champs.join(separateur).toUtf8() + "\r\n";
}

// Builds a whole table in UTF-8 with CR LF ends, the last line included. The header is cut once
// and the same columns serve every line, so each line has as many fields as the header.
QByteArray Table(const char* entete, QChar separateur, bool guillemets,
                 const QList<QList<std::pair<const char*, QString>>>& lignes)
{
    // The separator must be the one the header constant is written with, or the header stays one
    // single column and no value finds its place.
    const QStringList colonnes = QString::fromUtf8(entete).split(separateur);
    QStringList tete;
    for (const QString& c : colonnes)
        tete.append(guillemets ? QLatin1Char('"') + c + QLatin1Char('"') : c);
    QByteArray octets = tete.join(separateur).toUtf8() + "\r\n";
    // The lines get the bare column names, not the quoted ones of the first line, because Ligne
    // compares them with the names in the pairs.
    for (const auto& ligne : lignes)
        octets += Ligne(colonnes, ligne, separateur, guillemets);
    return octets;
}

// The birth date is spread over three columns here, in the order year, month, day. Adjacent
// literals are joined with nothing between them, so each piece but the last must end with its
// comma.
const char* const ThunderbirdAnglais =
    "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,"
    "Home Phone,Fax Number,Pager Number,Mobile Number,Home Address,Home Address 2,Home City,Home State,"
    "Home ZipCode,Home Country,Work Address,Work Address 2,Work City,Work State,Work ZipCode,Work Country,"
    "Job Title,Department,Organization,Web Page 1,Web Page 2,Birth Year,Birth Month,Birth Day,Custom 1,"
    "Custom 2,Custom 3,Custom 4,Notes";
// One piece ends in the middle of a column name: the space at its end belongs to "Adresse
// électronique secondaire".
const char* const ThunderbirdFrancais =
    "Prénom,Nom de famille,Nom à afficher,Surnom,Adresse électronique principale,Adresse électronique "
    "secondaire,Nom d'écran,Tél. professionnel,Tél. personnel,Fax,Pager,Portable,Adresse privée,Ville,"
    "Code postal,Pays,Société,Année de naissance,Mois de naissance,Jour de naissance,Notes";
// The birthday is a single column, followed at once by Anniversary, which also holds dates and
// must not be taken for it.
const char* const OutlookAnglais =
    "First Name,Middle Name,Last Name,Title,Suffix,Initials,Web Page,Gender,Birthday,Anniversary,Location,"
    "Language,Internet Free Busy,Notes,E-mail Address,E-mail 2 Address,E-mail 3 Address,Primary Phone,"
    "Home Phone,Home Phone 2,Mobile Phone,Pager,Home Fax,Home Address,Home Street,Home City,Home State,"
    "Home Postal Code,Home Country";
// Here "Anniversaire" is the birthday and "Anniversaire de mariage" starts with the same word, as
// "Deuxième prénom" ends with the word of the first name column: part of a header is not enough to
// recognise it. The separator is a semicolon.
const char* const OutlookFrancais =
    "Prénom;Deuxième prénom;Nom;Titre;Suffixe;Initiales;Page Web;Sexe;Anniversaire;Anniversaire de "
    "mariage;Lieu;Langue;Disponibilité Internet;Notes;Adresse de messagerie;Téléphone principal;Rue "
    "(domicile);Ville (domicile);Code postal (domicile)";

// A contact read: "Prénom né(e) le dd/mm/yyyy", or "Prénom : reason".
QStringList Lus(const LectureContacts& lecture)
{
    // An empty reason marks a contact that can be imported. Both kinds stay in one list in the
    // order read, so one comparison checks the entries, the reasons and their order.
    QStringList lus;
    for (const Contact& c : lecture.contacts)
        lus.append(c.raison.isEmpty() ? ComposeEntree(c.prenom, c.dateTexte)
                                      : c.prenom + QStringLiteral(" : ") + c.raison);
    return lus;
}

// One case of the parameterised test: the bytes given to the reader and what Lus must make of
// them.
struct Export
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* nom;
    QByteArray octets;
    // One string for each line of the table under the header, in the same order, contacts left out
    // included.
    QStringList lus;
};

// The tables of the mail programs go through Table; the last three cases are written out as bytes,
// because their headers or date orders are not those of the constants.
std::vector<Export> Exports()
{
    using L = QList<std::pair<const char*, QString>>;
    // Under English headers 2/21/1990 is 21 February and 3/4/1985 is 4 March, while 1979-07-14 is
    // read as it stands. Under French ones 3/11/1975 is 3 November. One date can settle the order
    // for its whole column: 21/02/1990 can't have the month first, so 01/03/1975 below it is 1
    // March; alone, 1/2/1990 is 2 January. Zeros count as no date, a day and month alone as a date
    // without a year, and month 13 as unreadable, quoted in the reason as 1980-13-1.
    return {
        {"ThunderbirdEnglish",
         Table(ThunderbirdAnglais, QLatin1Char(','), false,
               {L{{"First Name", QStringLiteral("Sarah")},
                  {"Last Name", QStringLiteral("Connor")},
                  {"Display Name", QStringLiteral("Sarah Connor")},
                  {"Birth Year", QStringLiteral("1990")},
                  {"Birth Month", QStringLiteral("2")},
                  {"Birth Day", QStringLiteral("21")}},
                L{{"First Name", QStringLiteral("Kyle")},
                  {"Birth Year", QStringLiteral("2001")},
                  {"Birth Month", QStringLiteral("12")},
                  {"Birth Day", QStringLiteral("05")}},
                L{{"First Name", QStringLiteral("Miles")},
                  {"Birth Month", QStringLiteral("7")},
                  {"Birth Day", QStringLiteral("14")}},
                L{{"First Name", QStringLiteral("John")}, {"Primary Email", QStringLiteral("j@exemple.fr")}},
                L{{"First Name", QStringLiteral("Ellen")},
                  {"Birth Year", QStringLiteral("1980")},
                  {"Birth Month", QStringLiteral("13")},
                  {"Birth Day", QStringLiteral("1")}}}),
         {QStringLiteral("Sarah né(e) le 21/02/1990"), QStringLiteral("Kyle né(e) le 05/12/2001"),
          QStringLiteral("Miles : sans année de naissance"), QStringLiteral("John : sans date de naissance"),
          QStringLiteral("Ellen : date de naissance illisible (1980-13-1)")}},
        {"ThunderbirdFrench",
         Table(ThunderbirdFrancais, QLatin1Char(','), false,
               {L{{"Prénom", QStringLiteral("Zoé")},
                  {"Nom de famille", QStringLiteral("Martin")},
                  {"Année de naissance", QStringLiteral("1975")},
                  {"Mois de naissance", QStringLiteral("11")},
                  {"Jour de naissance", QStringLiteral("3")}},
                L{{"Prénom", QStringLiteral("Noël")},
                  {"Mois de naissance", QStringLiteral("12")},
                  {"Jour de naissance", QStringLiteral("25")}},
                L{{"Prénom", QStringLiteral("Inès")},
                  {"Année de naissance", QStringLiteral("0")},
                  {"Mois de naissance", QStringLiteral("0")},
                  {"Jour de naissance", QStringLiteral("0")}}}),
         {QStringLiteral("Zoé né(e) le 03/11/1975"), QStringLiteral("Noël : sans année de naissance"),
          QStringLiteral("Inès : sans date de naissance")}},
        {"OutlookEnglish",
         Table(OutlookAnglais, QLatin1Char(','), true,
               {L{{"First Name", QStringLiteral("Sarah")},
                  {"Last Name", QStringLiteral("Connor")},
                  {"Birthday", QStringLiteral("2/21/1990")},
                  {"Anniversary", QStringLiteral("6/1/2015")}},
                L{{"First Name", QStringLiteral("Kyle")}, {"Birthday", QStringLiteral("3/4/1985")}},
                L{{"First Name", QStringLiteral("Miles")}, {"Birthday", QStringLiteral("1979-07-14")}},
                L{{"First Name", QStringLiteral("John")},
                  {"Birthday", QStringLiteral("0/0/00")},
                  {"Anniversary", QStringLiteral("0/0/00")}},
                L{{"First Name", QStringLiteral("Dana")}, {"Birthday", QStringLiteral("7/14")}}}),
         {QStringLiteral("Sarah né(e) le 21/02/1990"), QStringLiteral("Kyle né(e) le 04/03/1985"),
          QStringLiteral("Miles né(e) le 14/07/1979"), QStringLiteral("John : sans date de naissance"),
          QStringLiteral("Dana : sans année de naissance")}},
        {"OutlookFrench",
         Table(OutlookFrancais, QLatin1Char(';'), true,
               {L{{"Prénom", QStringLiteral("Zoé")},
                  {"Nom", QStringLiteral("Martin")},
                  {"Anniversaire", QStringLiteral("3/11/1975")},
                  {"Anniversaire de mariage", QStringLiteral("0/0/00")}},
                L{{"Prénom", QStringLiteral("Hugo")}, {"Anniversaire", QStringLiteral("01/02/2003")}},
                L{{"Prénom", QStringLiteral("Noël")}, {"Anniversaire", QStringLiteral("0/0/00")}}}),
         {QStringLiteral("Zoé né(e) le 03/11/1975"), QStringLiteral("Hugo né(e) le 01/02/2003"),
          QStringLiteral("Noël : sans date de naissance")}},
        // Headers as a user retyped them: no accents, any letter case.
        {"FrenchHeadersWithoutAccentsInCapitals",
         "PRENOM;ANNEE DE NAISSANCE;mois de naissance;Jour De Naissance\r\nLéa;2000;2;29\r\n",
         {QStringLiteral("Léa né(e) le 29/02/2000")}},
        {"EnglishHeadersWithTheDayFirstKeepIt",
         "First Name,Birthday\r\nPaul,21/02/1990\r\nJean,01/03/1975\r\n",
         {QStringLiteral("Paul né(e) le 21/02/1990"), QStringLiteral("Jean né(e) le 01/03/1975")}},
        {"EnglishHeadersWithOnlyAmbiguousDatesReadTheMonthFirst",
         "First Name,Birthday\r\nPaul,1/2/1990\r\n",
         {QStringLiteral("Paul né(e) le 02/01/1990")}},
    };
}

// The parameterised tests run as the suite Table/ExportsCarnets. The plain tests below that use
// the name ExportsCarnets form a suite of their own and receive no parameter.
class ExportsCarnets : public ::testing::TestWithParam<Export>
{
};

TEST_P(ExportsCarnets, FindTheFirstNameAndTheBirthday)
{
    const Export& e = GetParam();
    const LectureContacts lecture = LitCsv(e.octets);
    // The text after the assertion is evaluated only when it fails, that is when there is an error
    // to show, so the optional is never read empty.
    ASSERT_FALSE(lecture.erreur.has_value()) << lecture.erreur->toStdString();
    EXPECT_EQ(Lus(lecture), e.lus);
}

INSTANTIATE_TEST_SUITE_P(Table, ExportsCarnets, ::testing::ValuesIn(Exports()),
                         [](const auto& e) { return std::string(e.param.nom); });

// Outlook writes with the Windows code page; those left out are counted.
TEST(ExportsCarnets, AnOutlookTableInTheWindowsCodePageImportsWithItsSummary)
{
    // In this code page E9 is é, F6 is ö, EB is ë and E8 is è; an E9 followed by a plain letter is
    // not valid UTF-8, so the bytes can't pass for it. The separator is a comma although the
    // headers are French, and 3/11/1975 must still be 3 November.
    const QByteArray octets = "\"Pr\xE9nom\",\"Nom\",\"Anniversaire\"\r\n"
                              "\"Z\xF6\xE9\",\"Martin\",\"3/11/1975\"\r\n"
                              "\"No\xEBl\",\"\",\"0/0/00\"\r\n"
                              "\"In\xE8s\",\"\",\"25/12\"\r\n";
    ListePersonnes liste;
    // The extension is in capitals, which must not keep the table from being read. All three
    // contacts go to the import, which leaves out those with a reason.
    const BilanImport bilan =
        ImporteContacts(liste, LitContacts(octets, QStringLiteral("contacts.CSV")).contacts);
    // Three contacts give one added and two left out, so the summary needs both its singular and
    // its plural; 0/0/00 is no date and 25/12 lacks only the year.
    EXPECT_EQ(TexteBilan(bilan), QStringLiteral("1 personne ajoutée.\r\n\r\n2 contacts ignorés :\r\n"
                                                "- Noël : sans date de naissance\r\n"
                                                "- Inès : sans année de naissance"));
    // Only the first name enters the list, without "Martin", and the day gets its leading zero.
    EXPECT_EQ(liste.entrees(), QStringList{QStringLiteral("Zöé né(e) le 03/11/1975")});
}

// Year, month and day columns make a date only together. A missing column refuses the whole table
// with one error, whereas an empty cell under an existing column only leaves out its own contact.
TEST(ExportsCarnets, ThreeColumnsWithoutTheDayAreNoDateColumn)
{
    const LectureContacts lecture = LitCsv("First Name,Birth Year,Birth Month\r\nPaul,1990,2\r\n");
    // Must stop the test when there is no error, because the next check dereferences it.
    ASSERT_TRUE(lecture.erreur.has_value());
    EXPECT_EQ(*lecture.erreur,
              QStringLiteral("Le tableau n'a pas de colonne de prénom et de date de naissance."));
}

} // namespace
} // namespace cyc
