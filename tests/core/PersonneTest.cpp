// A person read from an entry, the rule of a period that starts before the
// birth, and the search of a person by name over an unsorted register.
#include "noyau/personnes/Personne.h"

#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

TEST(Personne, SeLitDUneEntreeEnGardantLEntreeTelleQuelle)
{
    struct Cas
    {
        QString entree, prenom, dateTexte;
        std::optional<Date> naissance;
    };
    const Cas cas[] = {
        {u"Paul né(e) le 01/02/1990"_s, u"Paul"_s, u"01/02/1990"_s, Date{1990, 2, 1}},
        {u"  Zoé \t né(e) le 29/02/2000"_s, u"Zoé"_s, u"29/02/2000"_s, Date{2000, 2, 29}},
        {u"Jean-Marc né(e) le  1/02/1990"_s, u"Jean-Marc"_s, u" 1/02/1990"_s, Date{1990, 2, 1}},
        {u"Léa né(e) le 01/01/1800"_s, u"Léa"_s, u"01/01/1800"_s, Date{1800, 1, 1}},
        {u"Max né(e) le 31/12/9999"_s, u"Max"_s, u"31/12/9999"_s, Date{9999, 12, 31}},
        // A first name longer than any typed, as a damaged line may hold.
        {u"\t"_s + QString(70000, u'x') + u" né(e) le 01/02/1990"_s, QString(70000, u'x'), u"01/02/1990"_s,
         Date{1990, 2, 1}},
        // Not dates: the text is still there for the message that says so.
        {u"Zoé né(e) le 29/02/2001"_s, u"Zoé"_s, u"29/02/2001"_s, std::nullopt},
        {u"Jean né(e) le 31/04/1990"_s, u"Jean"_s, u"31/04/1990"_s, std::nullopt},
        {u"Jean né(e) le 1_/02/____"_s, u"Jean"_s, u"1_/02/____"_s, std::nullopt},
        {u"Jean né(e) le 01/02/199٠"_s, u"Jean"_s, u"01/02/199٠"_s, std::nullopt},
        {u"Jean né(e) le 00/00/0000"_s, u"Jean"_s, u"00/00/0000"_s, std::nullopt},
        // Short entries: no first name, the date counted from the end.
        {u"01/02/1990"_s, u""_s, u"01/02/1990"_s, Date{1990, 2, 1}},
        {u"Quelqu'un sans date"_s, u""_s, u" sans date"_s, std::nullopt},
        {u"Paul"_s, u""_s, u"Paul"_s, std::nullopt},
        {u""_s, u""_s, u""_s, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree.toStdString());
        const Personne p = Personne::depuisEntree(c.entree);
        EXPECT_EQ(p.prenom(), c.prenom);
        EXPECT_EQ(p.dateTexte(), c.dateTexte);
        EXPECT_EQ(p.naissance(), c.naissance);
        EXPECT_EQ(p.entree(), c.entree);
    }
}

TEST(Personne, UneLigneAbimeeGardeSesOctets)
{
    using namespace std::string_view_literals;
    struct Cas
    {
        std::string_view octets;
        std::optional<Date> naissance;
    };
    const Cas cas[] = {
        {"Pa\0ul n\xE9(e) le 01/02/1990"sv, Date{1990, 2, 1}},       // a NUL left by a power cut
        {"\x01Paul\x7F n\xE9(e) le 01/02/1990"sv, Date{1990, 2, 1}}, // control characters
        // Bytes the code page leaves undefined.
        {"Pa\x81\x8D\x8F\x90\x9Dul n\xE9(e) le 01/02/1990"sv, Date{1990, 2, 1}},
        {"\xFF\xFE n\xE9(e) le 0\x00/02/1990"sv, std::nullopt},
        {"\x80\x80"sv, std::nullopt},
    };
    for (const Cas& c : cas) {
        const QByteArray octets(c.octets.data(), static_cast<qsizetype>(c.octets.size()));
        SCOPED_TRACE(octets.toHex().toStdString());
        const Personne p = Personne::depuisEntree(Windows1252::decode(octets));
        EXPECT_EQ(Windows1252::encode(p.entree()), octets);
        EXPECT_TRUE(p.entree().endsWith(p.dateTexte()));
        EXPECT_EQ(p.naissance(), c.naissance);
    }
}

TEST(Personne, UnePeriodeCommenceAvantLaNaissanceDesLeLendemainDuPremierJour)
{
    struct Cas
    {
        Date premierJour, naissance;
        bool avant;
    };
    const Cas cas[] = {
        {{2000, 3, 1}, {2000, 3, 1}, false}, // born on the first day: the period is computed
        {{2000, 3, 1}, {2000, 3, 2}, true},  // born the day after
        {{2000, 3, 1}, {2000, 2, 29}, false},        {{2001, 1, 1}, {2000, 12, 31}, false},
        {{2001, 1, 1}, {2001, 1, 1}, false},         {{2001, 1, 1}, {2001, 1, 2}, true},
        {{AnneeMin, 1, 1}, {AnneeMin, 1, 1}, false}, {{AnneeMax, 12, 1}, {AnneeMax, 12, 2}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << c.premierJour.annee << '-' << c.premierJour.mois << " / " << c.naissance.annee << '-'
                     << c.naissance.mois << '-' << c.naissance.jour);
        EXPECT_EQ(CommenceAvantNaissance(c.premierJour, c.naissance), c.avant);
    }
}

// The answer the sorted master list gives: the whole entry searched in the
// sorted list, else every entry of that first name in the list's order.
PersonneCherchee ParLaListeTriee(const QStringList& entrees, const QString& nom)
{
    ListePersonnes liste;
    liste.remplace(entrees);
    const QString cherche = nom.trimmed();
    const int entiere = liste.IndexOf(cherche);
    if (entiere >= 0)
        return {PersonneCherchee::Etat::Trouvee, liste.personne(entiere)};
    std::vector<int> trouves;
    for (int i = 0; i < liste.count(); ++i)
        if (liste.personne(i).prenom().compare(cherche, Qt::CaseInsensitive) == 0)
            trouves.push_back(i);
    if (trouves.empty())
        return {};
    return {trouves.size() == 1 ? PersonneCherchee::Etat::Trouvee : PersonneCherchee::Etat::Plusieurs,
            liste.personne(trouves.front())};
}

// Out of order on purpose, with first names shared, entries equal but for
// the letter case, and a duplicate.
const QStringList Registre{
    u"paul né(e) le 15/06/1970"_s,
    u"Zoé né(e) le 03/04/1985"_s,
    u"ZOÉ né(e) le 03/04/1985"_s,
    u"Paul né(e) le 01/02/1990"_s,
    u"Élise né(e) le 05/05/2005"_s,
    u"Zoé né(e) le 03/04/1985"_s,
    u"Jean-Marc né(e) le 07/07/1977"_s,
    u"Noël né(e) le 25/12/1999"_s,
    u"Noel né(e) le 24/12/1999"_s,
    u"Anaïs né(e) le 31/02/1990"_s,
    u"01/02/1990"_s,
    u"Inès né(e) le 12/12/2012"_s,
    u"zoé né(e) le 01/01/1901"_s,
};

struct Recherche
{
    QString nom;
    PersonneCherchee::Etat etat;
    QString entree;
};

const Recherche Recherches[] = {
    // Several of that first name: the first in the list's order is the example.
    {u"Paul"_s, PersonneCherchee::Etat::Plusieurs, u"Paul né(e) le 01/02/1990"_s},
    {u"  PAUL "_s, PersonneCherchee::Etat::Plusieurs, u"Paul né(e) le 01/02/1990"_s},
    {u"zoé"_s, PersonneCherchee::Etat::Plusieurs, u"zoé né(e) le 01/01/1901"_s},
    // The whole entry, letter case aside; of equal ones, the first that came.
    {u"PAUL NÉ(E) LE 15/06/1970"_s, PersonneCherchee::Etat::Trouvee, u"paul né(e) le 15/06/1970"_s},
    {u"zoé né(e) le 03/04/1985"_s, PersonneCherchee::Etat::Trouvee, u"Zoé né(e) le 03/04/1985"_s},
    {u"01/02/1990"_s, PersonneCherchee::Etat::Trouvee, u"01/02/1990"_s},
    // One of that first name.
    {u"élise"_s, PersonneCherchee::Etat::Trouvee, u"Élise né(e) le 05/05/2005"_s},
    {u"Jean-Marc"_s, PersonneCherchee::Etat::Trouvee, u"Jean-Marc né(e) le 07/07/1977"_s},
    {u"Noël"_s, PersonneCherchee::Etat::Trouvee, u"Noël né(e) le 25/12/1999"_s},
    {u"NOEL"_s, PersonneCherchee::Etat::Trouvee, u"Noel né(e) le 24/12/1999"_s},
    {u"Anaïs"_s, PersonneCherchee::Etat::Trouvee, u"Anaïs né(e) le 31/02/1990"_s},
    // Accents, blanks and hyphens count in a first name.
    {u"Zoe"_s, PersonneCherchee::Etat::Inconnue, QString()},
    {u"Jean Marc"_s, PersonneCherchee::Etat::Inconnue, QString()},
    {u"JeanMarc"_s, PersonneCherchee::Etat::Inconnue, QString()},
    {u"Ines"_s, PersonneCherchee::Etat::Inconnue, QString()},
    {u"Max"_s, PersonneCherchee::Etat::Inconnue, QString()},
};

TEST(CherchePersonne, TrouveSansTrierCeQueTrouveLaListeTriee)
{
    for (const Recherche& r : Recherches) {
        SCOPED_TRACE(r.nom.toStdString());
        const PersonneCherchee trouvee = CherchePersonne(PersonnesDepuisEntrees(Registre), r.nom);
        EXPECT_EQ(trouvee.etat, r.etat);
        EXPECT_EQ(trouvee.personne.entree(), r.entree);
        const PersonneCherchee triee = ParLaListeTriee(Registre, r.nom);
        EXPECT_EQ(triee.etat, r.etat);
        EXPECT_EQ(triee.personne.entree(), r.entree);
    }
}

TEST(CherchePersonne, DonneLaMemeReponseQuelQueSoitLOrdreDuFichier)
{
    QRandomGenerator aleatoire(7);
    QStringList melange = Registre;
    for (int tour = 0; tour < 20; ++tour) {
        std::shuffle(melange.begin(), melange.end(), aleatoire);
        for (const Recherche& r : Recherches) {
            SCOPED_TRACE((melange.join(u" | "_s) + u" : "_s + r.nom).toStdString());
            const PersonneCherchee trouvee = CherchePersonne(PersonnesDepuisEntrees(melange), r.nom);
            const PersonneCherchee triee = ParLaListeTriee(melange, r.nom);
            EXPECT_EQ(trouvee.etat, triee.etat);
            EXPECT_EQ(trouvee.personne.entree(), triee.personne.entree());
        }
    }
}

TEST(CherchePersonne, UnRegistreVideNeConnaitPersonne)
{
    EXPECT_EQ(CherchePersonne({}, u"Paul"_s).etat, PersonneCherchee::Etat::Inconnue);
}

} // namespace
} // namespace cyc
