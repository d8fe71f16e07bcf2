// The synchronisation's decisions, without any network: a table of registers,
// states of the last synchronisation and server lists, each with the actions
// it gives; the state file's round trip and its refusals; a card's writing
// and its changes that keep another program's properties.
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "core/calculs/PublicationCalendrier.h"
#include "core/fichiers/CarteVCard.h"
#include "core/fichiers/EtatSynchro.h"
#include "core/personnes/Personnes.h"
#include "core/personnes/Synchronisation.h"

namespace cyc {
namespace {

using Genre = ActionSynchro::Genre;

const QString Carnet = QStringLiteral("/u/carnet/");

QString E(const char* prenom, const char* date)
{
    return QString::fromUtf8(prenom) + SeparateurEntree() + QString::fromUtf8(date);
}

// A card from another program: a family name, a telephone, a note.
QByteArray CarteAutre(const char* uid, const char* prenom, const char* bday)
{
    QByteArray c = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + QByteArray(uid) + "\r\nFN:" + prenom +
                   " Martin\r\nN:Martin;" + prenom + ";;;\r\nTEL;TYPE=cell:+33 6 12 34 56 78\r\n";
    if (bday)
        c += "BDAY:" + QByteArray(bday) + "\r\n";
    return c + "NOTE:vue au marché\r\nEND:VCARD\r\n";
}

QString H(const char* nom)
{
    return Carnet + QString::fromUtf8(nom);
}

struct Cas
{
    const char* nom;
    QStringList entrees;
    EtatSynchro etat;
    std::vector<CarteListee> liste;
    QHash<QString, QByteArray> cartes;
    std::vector<Genre> genres;  // the actions, in order
    QStringList entreesActions; // each action's entry
    int laissees = 0;
    int conflits = 0;
};

LienCarte Lien(const char* href, const QString& entree, bool ici, const char* etag = "e1")
{
    return LienCarte{H(href), QString::fromUtf8(href), QString::fromUtf8(etag), entree, ici};
}

std::vector<Cas> Table()
{
    const QString paul = E("Paul", "01/02/1990");
    const QString pablo = E("Pablo", "01/02/1990");
    const QString anne = E("Anne", "03/04/1985");
    const QString zoe = E("Zoé", "05/06/2001");
    EtatSynchro lie;
    lie.liens = {Lien("p.vcf", paul, true)};
    EtatSynchro lieAutre;
    lieAutre.liens = {Lien("p.vcf", paul, false)};
    EtatSynchro retiree;
    retiree.retirees = {{H("p.vcf"), QStringLiteral("p")}};
    return {
        {"PremiereFoisUnePersonneDevientUneCarte", {paul}, {}, {}, {}, {Genre::CreeCarte}, {paul}},
        {"PremiereFoisLaMemePersonneEstLiee",
         {paul},
         {},
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "paul", "1990-02-01")}},
         {Genre::Lie},
         {paul}},
        {"UneCarteNouvelleEstAjoutee",
         {paul},
         lie,
         {{H("p.vcf"), QStringLiteral("e1")}, {H("z.vcf"), QStringLiteral("z1")}},
         {{H("z.vcf"), CarteAutre("z", "Zoé", "20010605")}},
         {Genre::AjoutePersonne},
         {zoe}},
        {"SansDateOuSansAnneeLaissees",
         {},
         {},
         {{H("a.vcf"), QStringLiteral("1")},
          {H("b.vcf"), QStringLiteral("2")},
          {H("c.vcf"), QStringLiteral("3")}},
         {{H("a.vcf"), CarteAutre("a", "Anne", nullptr)},
          {H("b.vcf"), CarteAutre("b", "Bea", "--0203")},
          {H("c.vcf"), CarteAutre("c", "Cleo", "1700-01-01")}},
         {},
         {},
         3},
        {"RienNaChangeRienAFaire", {paul}, lie, {{H("p.vcf"), QStringLiteral("e1")}}, {}, {}, {}},
        {"ChangeSurLeServeurModifieLaPersonne",
         {paul, anne},
         lie,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), CarteAutre("p", "Pablo", "19900201")}},
         {Genre::ModifiePersonne, Genre::CreeCarte},
         {pablo, anne}},
        {"ChangeIciModifieLaCarte",
         {pablo},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::ModifieCarte},
         {pablo}},
        {"ChangeDesDeuxCotesLesDeuxGardes",
         {pablo},
         lie,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), CarteAutre("p", "Paolo", "1990-02-01")}},
         {Genre::AjoutePersonne, Genre::CreeCarte},
         {E("Paolo", "01/02/1990"), pablo},
         0,
         1},
        {"UneCarteDeCyclorelleEstMarqueeCommeTelle",
         {},
         {},
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"),
           NouvelleCarte(QStringLiteral("p"), QStringLiteral("Paul"), QStringLiteral("01/02/1990"))}},
         {Genre::AjoutePersonne},
         {paul}},
        {"RetireeIciCarteCreeeIciSupprimee",
         {},
         lie,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"),
           NouvelleCarte(QStringLiteral("p"), QStringLiteral("Paul"), QStringLiteral("01/02/1990"))}},
         {Genre::SupprimeCarte},
         {QString()}},
        {"RetireeIciCarteDAilleursGardeeEtRetenue",
         {},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::Lie},
         {QString()}},
        {"CarteRetenueNestPasAjouteeDeNouveau",
         {},
         retiree,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {},
         {}},
        {"RetireeIciChangeeLaBasRevient",
         {},
         lie,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::AjoutePersonne},
         {paul}},
        {"SupprimeeSurLeServeurRetireeIci", {paul}, lie, {}, {}, {Genre::SupprimePersonne}, {paul}},
        {"SupprimeeSurLeServeurMaisChangeeIciRecreee",
         {pablo},
         lie,
         {},
         {},
         {Genre::Lie, Genre::CreeCarte},
         {QString(), pablo}},
        {"DeuxCartesEgalesUneSeuleAjoutee",
         {},
         {},
         {{H("a.vcf"), QStringLiteral("1")}, {H("b.vcf"), QStringLiteral("2")}},
         {{H("a.vcf"), CarteAutre("a", "Anne", "1985-04-03")},
          {H("b.vcf"), CarteAutre("b", "anne", "1985-04-03")}},
         {Genre::AjoutePersonne},
         {anne},
         1},
    };
}

class Planification : public ::testing::TestWithParam<Cas>
{
};

TEST_P(Planification, DonneLesActionsAttendues)
{
    const Cas& cas = GetParam();
    int n = 0;
    const PlanSynchro plan =
        PlanifieSynchro(PersonnesDepuisEntrees(cas.entrees), cas.etat, cas.liste, cas.cartes, Carnet,
                        [&] { return QStringLiteral("uid-%1").arg(++n); });
    std::vector<Genre> genres;
    QStringList entrees;
    for (const ActionSynchro& a : plan.actions) {
        genres.push_back(a.genre);
        entrees.append(a.entree);
    }
    EXPECT_EQ(genres, cas.genres);
    EXPECT_EQ(entrees, cas.entreesActions);
    EXPECT_EQ(int(plan.laissees.size()), cas.laissees) << TexteResultat(plan).toStdString();
    EXPECT_EQ(plan.conflits.size(), cas.conflits);
    EXPECT_FALSE(plan.tropDeSuppressions);
    for (const ActionSynchro& a : plan.actions) {
        if (a.genre == Genre::CreeCarte) {
            EXPECT_TRUE(a.href.startsWith(Carnet + QStringLiteral("uid-")));
            EXPECT_TRUE(a.lien && a.lien->creeeIci);
            EXPECT_TRUE(a.etag.isEmpty());
        }
        const bool dejaLiee = std::any_of(cas.etat.liens.cbegin(), cas.etat.liens.cend(),
                                          [&](const LienCarte& l) { return l.href == a.href; });
        if (!dejaLiee && (a.genre == Genre::AjoutePersonne || (a.genre == Genre::Lie && a.lien))) {
            // Only a card this program wrote may be deleted by it.
            EXPECT_EQ(a.lien->creeeIci, CarteDeCyclorelle(cas.cartes.value(a.href))) << a.href.toStdString();
        }
        if (a.genre == Genre::ModifieCarte || a.genre == Genre::SupprimeCarte) {
            EXPECT_EQ(a.etag, QStringLiteral("e1")); // If-Match: the ETag last seen
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Planification, ::testing::ValuesIn(Table()),
                         [](const auto& p) { return std::string(p.param.nom); });

TEST(Planification, LaCarteDAilleursModifieeGardeSesAutresProprietes)
{
    // A new first name, then a new birth date: each is the same person modified.
    struct Modification
    {
        QString entree;
        QByteArray fn, n, bday;
    };
    for (const Modification& m : {Modification{E("Pablo", "01/02/1990"), "FN:Pablo Martin\r\n",
                                               "N:Martin;Pablo;;;\r\n", "BDAY:1990-02-01\r\n"},
                                  Modification{E("Paul", "02/03/1991"), "FN:Paul Martin\r\n",
                                               "N:Martin;Paul;;;\r\n", "BDAY:1991-03-02\r\n"}}) {
        EtatSynchro etat;
        etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
        const QByteArray avant = CarteAutre("p", "Paul", "1990-02-01");
        const PlanSynchro plan =
            PlanifieSynchro(PersonnesDepuisEntrees({m.entree}), etat, {{H("p.vcf"), QStringLiteral("e1")}},
                            {{H("p.vcf"), avant}}, Carnet, [] { return QString(); });
        ASSERT_EQ(plan.actions.size(), 1u);
        ASSERT_EQ(plan.actions[0].genre, Genre::ModifieCarte);
        const QByteArray& apres = plan.actions[0].carte;
        for (const QByteArray& attendue :
             {m.fn, m.n, m.bday, QByteArray("TEL;TYPE=cell:+33 6 12 34 56 78\r\n"),
              QByteArray("NOTE:vue au marché\r\n"), QByteArray("UID:p\r\n"), QByteArray("VERSION:3.0\r\n")})
            EXPECT_TRUE(apres.contains(attendue)) << attendue.constData() << apres.constData();
        const Contact relu = ContactCarte(apres);
        EXPECT_EQ(relu.prenom + SeparateurEntree() + relu.dateTexte, m.entree);
    }
}

TEST(Planification, UneModificationNoteeGardeLaCarteMemeAvecNomEtDateChanges)
{
    EtatSynchro etat;
    etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
    const std::vector<CarteListee> liste{{H("p.vcf"), QStringLiteral("e1")}};
    const QHash<QString, QByteArray> cartes{{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}};
    const QList<Personne> registre = PersonnesDepuisEntrees({E("Jacques", "05/06/1980")});
    // Unnoted, both changed at once: another person (the card from elsewhere is kept and a new one made).
    const PlanSynchro sans =
        PlanifieSynchro(registre, etat, liste, cartes, Carnet, [] { return QStringLiteral("n"); });
    ASSERT_EQ(sans.actions.size(), 2u);
    EXPECT_EQ(sans.actions[0].genre, Genre::Lie);
    EXPECT_TRUE(sans.actions[0].retiree.has_value());
    // Noted by the window, through two modifications: the same card, rewritten.
    EXPECT_TRUE(NoteModification(etat, E("Paul", "01/02/1990"), E("Pablo", "01/02/1990")));
    EXPECT_TRUE(NoteModification(etat, E("Pablo", "01/02/1990"), E("Jacques", "05/06/1980")));
    EXPECT_FALSE(NoteModification(etat, E("Inconnu", "01/01/2000"), E("Autre", "01/01/2000")));
    ASSERT_EQ(etat.modifiees.size(), 1u);
    const PlanSynchro avec =
        PlanifieSynchro(registre, etat, liste, cartes, Carnet, [] { return QStringLiteral("n"); });
    ASSERT_EQ(avec.actions.size(), 1u);
    EXPECT_EQ(avec.actions[0].genre, Genre::ModifieCarte);
    EXPECT_TRUE(avec.actions[0].carte.contains("TEL;TYPE=cell:+33 6 12 34 56 78\r\n"));
    EXPECT_TRUE(avec.actions[0].carte.contains("N:Martin;Jacques;;;\r\n"));
    EXPECT_TRUE(avec.actions[0].carte.contains("BDAY:1980-06-05\r\n"));
    EXPECT_EQ(LitEtatSynchro(OctetsEtatSynchro(etat)), etat);
}

TEST(Planification, TropDeSuppressionsArreteTout)
{
    // Deleted on the server: n linked persons out of a register of total.
    struct Limite
    {
        int supprimees;
        int total;
        bool arrete;
    };
    for (const Limite& l : {Limite{11, 40, true}, Limite{10, 20, false}, Limite{11, 44, false},
                            Limite{11, 11, true}, Limite{30, 200, false}}) {
        QStringList entrees;
        EtatSynchro etat;
        for (int i = 0; i < l.total; ++i) {
            const QString e =
                QStringLiteral("P%1").arg(i) + SeparateurEntree() + QStringLiteral("01/01/2000");
            entrees.append(e);
            if (i < l.supprimees)
                etat.liens.push_back(
                    LienCarte{H("x") + QString::number(i), {}, QStringLiteral("e"), e, true});
        }
        const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees(entrees), etat, {}, {}, Carnet,
                                                 [] { return QStringLiteral("u"); });
        EXPECT_EQ(plan.suppressionsRegistre, l.supprimees);
        EXPECT_EQ(plan.tropDeSuppressions, l.arrete) << l.supprimees << "/" << l.total;
    }
}

TEST(Planification, CartesALireSeulementLesChangees)
{
    EtatSynchro etat;
    etat.liens = {Lien("a.vcf", E("Anne", "03/04/1985"), true), Lien("p.vcf", E("Paul", "01/02/1990"), true),
                  Lien("m.vcf", E("Marc", "01/02/1970"), true)};
    etat.retirees = {{H("r.vcf"), QStringLiteral("r")}};
    const std::vector<CarteListee> liste{{H("a.vcf"), QStringLiteral("e1")},
                                         {H("p.vcf"), QStringLiteral("e2")},
                                         {H("m.vcf"), QStringLiteral("e1")},
                                         {H("r.vcf"), QStringLiteral("e9")},
                                         {H("n.vcf"), QStringLiteral("e1")}};
    // Marc was removed from the register: his card is read for the decision.
    EXPECT_EQ(
        CartesALire(PersonnesDepuisEntrees({E("Anne", "03/04/1985"), E("Paul", "01/02/1990")}), etat, liste),
        (QStringList{H("p.vcf"), H("m.vcf"), H("n.vcf")}));
}

TEST(Planification, ActionsAppliqueesAuxLiens)
{
    EtatSynchro etat;
    etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
    int n = 0;
    const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees({E("Pablo", "01/02/1990")}), etat,
                                             {{H("p.vcf"), QStringLiteral("e1")}},
                                             {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}}, Carnet,
                                             [&] { return QStringLiteral("u%1").arg(++n); });
    ASSERT_EQ(plan.actions.size(), 1u);
    AppliqueAuLien(etat, plan.actions[0], QStringLiteral("e7"));
    ASSERT_EQ(etat.liens.size(), 1u);
    EXPECT_EQ(etat.liens[0].etag, QStringLiteral("e7"));
    EXPECT_EQ(etat.liens[0].entree, E("Pablo", "01/02/1990"));
    EXPECT_FALSE(etat.liens[0].creeeIci);
    // The same register and server afterwards: nothing left to do.
    EXPECT_TRUE(PlanifieSynchro(PersonnesDepuisEntrees({E("Pablo", "01/02/1990")}), etat,
                                {{H("p.vcf"), QStringLiteral("e7")}}, {}, Carnet, [] { return QString(); })
                    .actions.empty());
}

TEST(EtatSynchroFichier, RelitCeQuIlEcrit)
{
    EtatSynchro etat;
    etat.carnet = QStringLiteral("https://exemple.fr/dav/ab/");
    etat.jeton = QStringLiteral("http://radicale.org/ns/sync/abc def%~");
    etat.liens = {LienCarte{QStringLiteral("/a b/é.vcf"), QStringLiteral("urn:uuid:1"),
                            QStringLiteral("\"e 1\""), E("Zoé\ttab\nligne", "01/02/1990"), true},
                  LienCarte{QStringLiteral("/x.vcf"), QString(), QString(), QString(), false}};
    etat.retirees = {{QStringLiteral("/r.vcf"), QStringLiteral("~")}};
    etat.calendrier = QStringLiteral("https://exemple.fr/dav/cal/");
    etat.evenements = {
        {QStringLiteral("/cal/1.ics"), QStringLiteral("1@c"), QStringLiteral("\"x\""), QStringLiteral("ab")}};
    const QByteArray octets = OctetsEtatSynchro(etat);
    // One record a line: no text of the server can start another.
    EXPECT_EQ(octets.count('\n'), 8);
    const auto relu = LitEtatSynchro(octets);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, etat);
}

// The cards left alone are kept by address and ETag, one line each.
TEST(EtatSynchroFichier, GardeLesCartesLaissees)
{
    EtatSynchro etat;
    etat.laissees = {{QStringLiteral("/ab/sans date.vcf"), QStringLiteral("\"e\n1\"")},
                     {QStringLiteral("/ab/autre.vcf"), QString()}};
    const QByteArray octets = OctetsEtatSynchro(etat);
    EXPECT_EQ(octets.count("\nlaissee "), 2) << octets.constData();
    const auto relu = LitEtatSynchro(octets);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, etat);
    EXPECT_FALSE(LitEtatSynchro("cyclorelle-synchronisation 1\nlaissee /a.vcf\n"));
}

TEST(EtatSynchroFichier, RefuseUnFichierAbime)
{
    for (const QByteArray& octets :
         {QByteArray(), QByteArray("autre chose\n"), QByteArray("cyclorelle-synchronisation 1\nlien a b\n"),
          QByteArray("cyclorelle-synchronisation 1\nlien a b c peutetre e\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet %4\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet %FF\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet a\x01\n"),
          QByteArray("cyclorelle-synchronisation 1\ninconnu a\n")})
        EXPECT_FALSE(LitEtatSynchro(octets)) << octets.constData();
    EXPECT_TRUE(LitEtatSynchro("cyclorelle-synchronisation 1\n"));
}

TEST(CarteVCardTest, NouvelleCarteSeRelitEtSePlie)
{
    const QString long_ = QString(40, QChar(0xE9)); // 80 octets in UTF-8
    const QByteArray carte =
        NouvelleCarte(QStringLiteral("u-1"), long_ + QStringLiteral(",x"), QStringLiteral("09/10/1975"));
    EXPECT_TRUE(carte.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    EXPECT_TRUE(carte.contains("BDAY:19751009\r\n"));
    EXPECT_TRUE(carte.contains("UID:u-1\r\n"));
    for (const QByteArray& ligne : carte.split('\n'))
        EXPECT_LE(ligne.size(), 76); // 75 octets and the CR
    const Contact contact = ContactCarte(carte);
    EXPECT_EQ(contact.prenom, long_ + QStringLiteral(",x"));
    EXPECT_EQ(contact.dateTexte, QStringLiteral("09/10/1975"));
    EXPECT_EQ(UidCarte(carte), QStringLiteral("u-1"));
}

// A card from elsewhere whose line holds bytes that are not UTF-8 (here a long
// run of continuation bytes, where no character starts) is still folded into
// short lines that unfold to the same bytes; the fold used to loop forever.
TEST(CarteVCardTest, LigneQuiNEstPasDeLUtf8SePlieQuandMeme)
{
    for (const qsizetype longueur : {3, 74, 75, 76, 200}) {
        const QByteArray suite(longueur, '\x82');
        const QByteArray note = "NOTE:x" + suite;
        const QByteArray carte = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Paul\r\n" + note + "\r\nEND:VCARD\r\n";
        const QByteArray modifiee =
            ModifieCarte(carte, QStringLiteral("Paul"), QStringLiteral("Zoé"), QStringLiteral("05/06/2001"));
        for (const QByteArray& ligne : modifiee.split('\n'))
            EXPECT_LE(ligne.size(), 76) << longueur;
        QByteArray depliee = modifiee;
        depliee.replace("\r\n ", "");
        EXPECT_TRUE(depliee.contains("\r\n" + note + "\r\n")) << longueur;
        EXPECT_EQ(ContactCarte(modifiee).dateTexte, QStringLiteral("05/06/2001")) << longueur;
    }
}

TEST(CarteVCardTest, HrefNeNommeQueDesLettresEtChiffres)
{
    EXPECT_EQ(HrefNouvelleCarte(Carnet, QStringLiteral("../../etc/x y-1")),
              Carnet + QStringLiteral("etcxy-1.vcf"));
}

TEST(CarteVCardTest, TexteAffichableRemplaceLesControles)
{
    EXPECT_EQ(TexteAffichable(QStringLiteral("a\x1b[2Jb\nc")), QStringLiteral("a\uFFFD[2Jb\uFFFDc"));
}

TEST(CopieDatee, NommeeCommeLesAutres)
{
    EXPECT_EQ(CheminDate(QStringLiteral("/d/cyclorelle.DAT"), QDateTime(QDate(2025, 3, 1), QTime(14, 25, 0))),
              QStringLiteral("/d/cyclorelle-20250301-142500.DAT"));
}

} // namespace
} // namespace cyc

namespace cyc {
namespace {

TEST(PublicationCalendrierTest, AlarmeAuxJoursEtALHeureDesRappels)
{
    EXPECT_EQ(DeclencheurAlarme(1, QTime(8, 0)), QByteArray("-PT16H"));
    EXPECT_EQ(DeclencheurAlarme(0, QTime(8, 30)), QByteArray("PT8H30M"));
    EXPECT_EQ(DeclencheurAlarme(7, QTime(0, 0)), QByteArray("-PT168H"));
    EXPECT_EQ(DeclencheurAlarme(0, QTime(0, 0)), QByteArray("PT0H"));
}

TEST(PublicationCalendrierTest, NeToucheQueSesEvenementsEtPasLePasse)
{
    const QString c = QStringLiteral("/u/cal/");
    const auto voulu = [&](const char* uid, const char* empreinte) {
        return EvenementAPublier{QString::fromUtf8(uid), {}, "ics", QString::fromUtf8(empreinte)};
    };
    const auto publie = [&](const char* uid, const char* etag, const char* empreinte) {
        return EvenementPublie{HrefEvenement(c, QString::fromUtf8(uid)), QString::fromUtf8(uid),
                               QString::fromUtf8(etag), QString::fromUtf8(empreinte)};
    };
    const std::vector<EvenementAPublier> voulus{voulu("20250310-a@c", "x"), voulu("20250311-a@c", "x"),
                                                voulu("20250312-a@c", "nouvelle"),
                                                voulu("20250313-a@c", "x")};
    const std::vector<EvenementPublie> publies{
        publie("20250310-a@c", "e1", "x"), publie("20250311-a@c", "e1", "x"),
        publie("20250312-a@c", "e1", "x"), publie("20250320-b@c", "e1", "x"),
        publie("20250115-b@c", "e1", "x")};
    const std::vector<RessourceListee> liste{
        {HrefEvenement(c, QStringLiteral("20250310-a@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250311-a@c")), QStringLiteral("e2")}, // changed by someone
        {HrefEvenement(c, QStringLiteral("20250312-a@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250320-b@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250115-b@c")), QStringLiteral("e1")},
        {c + QStringLiteral("autre.ics"), QStringLiteral("z")}};
    using G = ActionCalendrier::Genre;
    std::vector<std::pair<G, QString>> obtenues;
    for (const ActionCalendrier& a : PlanifieCalendrier(voulus, publies, liste, c, Date{2025, 3, 9}))
        obtenues.emplace_back(a.genre, a.href.mid(c.size()));
    const std::vector<std::pair<G, QString>> attendues{
        {G::Modifie, QStringLiteral("20250311-ac.ics")}, // rewritten over the other's change
        {G::Modifie, QStringLiteral("20250312-ac.ics")}, // its text changed
        {G::Cree, QStringLiteral("20250313-ac.ics")},
        {G::Supprime, QStringLiteral("20250320-bc.ics")}, // no longer followed
        {G::Oublie, QStringLiteral("20250115-bc.ics")},   // a past month: left on the server
    };
    EXPECT_EQ(obtenues, attendues);
}

} // namespace
} // namespace cyc
