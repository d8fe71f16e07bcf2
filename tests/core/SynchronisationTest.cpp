// The synchronisation's decisions, without any network: a table of registers,
// states of the last synchronisation and server lists, each with the actions
// it gives; the state file's round trip and its refusals; a card's writing
// and its changes that keep another program's properties.
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "noyau/calculs/PublicationCalendrier.h"
#include "noyau/fichiers/CarteVCard.h"
#include "noyau/fichiers/EtatSynchro.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/Synchronisation.h"

namespace cyc {
namespace {

using Genre = ActionSynchro::Genre;

// Planning is tested as plain computation: PlanifieSynchro takes the register, the remembered
// state, the server's list and the cards read, and gives back ordered actions. AppliqueAuLien then
// brings one action and the ETag of its write into the state, and a second plan on that state must
// be empty. CartesALire chooses beforehand which cards are worth reading. The later tests take the
// pieces alone: the exclusion mark, the state file, the card's text and folding, and the
// calendar's plan.
const QString Carnet = QStringLiteral("/u/carnet/");

// A register entry puts the day first: E("Paul", "01/02/1990") is 1 February 1990, the day that
// cards write as 1990-02-01 or 19900201. The text is taken as UTF-8 for names such as Zoé.
QString E(const char* prenom, const char* date)
{
    return QString::fromUtf8(prenom) + SeparateurEntree() + QString::fromUtf8(date);
}

// A card from another program: a family name, a telephone, a note.
QByteArray CarteAutre(const char* uid, const char* prenom, const char* bday)
{
    // The first name stands in both FN and N, as a rewrite has to change the two together; the
    // rest must come through it unchanged.
    QByteArray c = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + QByteArray(uid) + "\r\nFN:" + prenom +
                   " Martin\r\nN:Martin;" + prenom + ";;;\r\nTEL;TYPE=cell:+33 6 12 34 56 78\r\n";
    // A null bday gives a card with no BDAY line, which is not the same as a date without a year.
    if (bday)
        c += "BDAY:" + QByteArray(bday) + "\r\n";
    return c + "NOTE:vue au marché\r\nEND:VCARD\r\n";
}

// Addresses are paths under Carnet, in the form the server's list gives them; links, list and
// cards meet on this text.
QString H(const char* nom)
{
    return Carnet + QString::fromUtf8(nom);
}

// One situation: the four inputs of the planner, then what it must answer. The two counts are left
// at zero by the rows that do not name them.
struct Cas
{
    const char* nom;
    QStringList entrees;
    EtatSynchro etat;
    std::vector<CarteListee> liste;
    // Contents by address, only for the cards the decision needs: one whose ETag has not moved can
    // stand in liste alone, as in RienNaChangeRienAFaire.
    QHash<QString, QByteArray> cartes;
    std::vector<Genre> genres;  // the actions, in order
    // An action that concerns a card but no person has an empty entry, such as a deletion or a
    // marking.
    QStringList entreesActions; // each action's entry
    // Cards passed over without an action. SansDateOuSansAnneeLaissees gives 3: no BDAY, --0203
    // without a year, and the year 1700. Two cards for Anne and anne give 1, since the second
    // repeats a person already added.
    int laissees = 0;
    // Changed on both sides: linked as Paul, Pablo in the register, Paolo on the server. Paolo is
    // added, Pablo gets a new card, and this counts as 1.
    int conflits = 0;
};

// The UID is the file name, "p.vcf", whereas the card itself says UID:p; a test that expects a UID
// from the link must use the former. ici tells whether this program created the card.
LienCarte Lien(const char* href, const QString& entree, bool ici, const char* etag = "e1")
{
    return LienCarte{H(href), QString::fromUtf8(href), QString::fromUtf8(etag), entree, ici};
}

// Rows differ by three comparisons: the register against the link's entry, the listed ETag against
// the link's, and the card's person against the link's entry. With Pablo in the register, a link
// to Paul at e1 and a list still at e1, only the register moved, so the card is rewritten. With
// Paul in the register and a card at e2 saying Pablo, only the server moved, so the person is
// modified. The entries expected follow the order of the actions.
std::vector<Cas> Table()
{
    const QString paul = E("Paul", "01/02/1990");
    const QString pablo = E("Pablo", "01/02/1990");
    const QString anne = E("Anne", "03/04/1985");
    const QString zoe = E("Zoé", "05/06/2001");
    // Linked to a card created here: once the person is removed from the register, the card may be
    // deleted from the server.
    EtatSynchro lie;
    lie.liens = {Lien("p.vcf", paul, true)};
    // The same link to a card from elsewhere: removing the person must keep the card, which is
    // rewritten with the exclusion mark instead.
    EtatSynchro lieAutre;
    lieAutre.liens = {Lien("p.vcf", paul, false)};
    // Remembered before the exclusion was kept on the server (no ETag).
    EtatSynchro retiree;
    retiree.retirees = {{H("p.vcf"), QStringLiteral("p")}};
    // Excluded and remembered at e1. While the list shows e1 there is nothing to do; at e2 the
    // card is looked at again, and its mark decides whether the exclusion holds or the person
    // comes back.
    EtatSynchro retenue;
    retenue.retirees = {{H("p.vcf"), QStringLiteral("p"), QStringLiteral("e1"), paul}};
    // The card as another device leaves it after excluding the person.
    const QByteArray marquee = MarqueExclusion(CarteAutre("p", "Paul", "1990-02-01"), true);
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
        {"RetireeIciCarteDAilleursGardeeEtMarquee",
         {},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::ModifieCarte},
         {QString()}},
        {"CarteRetenueAvantLaMarqueEstMarqueeEtPasAjoutee",
         {},
         retiree,
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::ModifieCarte},
         {QString()}},
        {"CarteRetenueInchangeeNestPasRelue", {}, retenue, {{H("p.vcf"), QStringLiteral("e1")}}, {}, {}, {}},
        {"CarteRetenueChangeeEncoreMarqueeRetenueASonETag",
         {},
         retenue,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), marquee}},
         {Genre::Lie},
         {QString()}},
        {"CarteRetenueDemarqueeAilleursRevient",
         {},
         retenue,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}},
         {Genre::Lie, Genre::AjoutePersonne},
         {QString(), paul}},
        {"CarteRetenueSupprimeeSurLeServeurOubliee", {}, retenue, {}, {}, {Genre::Lie}, {QString()}},
        {"ExclueAilleursRetireeIci",
         {paul, anne},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), marquee}},
         {Genre::SupprimePersonne, Genre::CreeCarte},
         {paul, anne}},
        {"ExclueAilleursJamaisVueNestPasAjoutee",
         {},
         {},
         {{H("p.vcf"), QStringLiteral("e1")}},
         {{H("p.vcf"), marquee}},
         {Genre::Lie},
         {QString()}},
        {"ExclueAilleursEtRetireeIciRetenue",
         {},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), marquee}},
         {Genre::Lie},
         {QString()}},
        {"ExclueAilleursModifieeIciGardeeEnNouvelleCarte",
         {pablo},
         lieAutre,
         {{H("p.vcf"), QStringLiteral("e2")}},
         {{H("p.vcf"), marquee}},
         {Genre::Lie, Genre::CreeCarte},
         {QString(), pablo}},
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

// Carries one row of the table; no state is shared between rows.
class Planification : public ::testing::TestWithParam<Cas>
{
};

TEST_P(Planification, DonneLesActionsAttendues)
{
    const Cas& cas = GetParam();
    // Starts again for each row, so the first new card is uid-1 whatever ran before.
    int n = 0;
    const PlanSynchro plan =
        PlanifieSynchro(PersonnesDepuisEntrees(cas.entrees), cas.etat, cas.liste, cas.cartes, Carnet,
                        [&] { return QStringLiteral("uid-%1").arg(++n); });
    // Kinds and entries are split into two lists compared in order: an action that is right but
    // comes at the wrong place fails.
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
    // Even a row that removes the only person of its register must get through, as the guard does
    // not act on so few deletions.
    EXPECT_FALSE(plan.tropDeSuppressions);
    for (const ActionSynchro& a : plan.actions) {
        // A new card has no earlier version, hence no ETag, and its address comes from the
        // generated UID. Its link must say that it was created here, or a later removal would mark
        // the card instead of deleting it.
        if (a.genre == Genre::CreeCarte) {
            EXPECT_TRUE(a.href.startsWith(Carnet + QStringLiteral("uid-")));
            EXPECT_TRUE(a.lien && a.lien->creeeIci);
            EXPECT_TRUE(a.etag.isEmpty());
        }
        // A card already linked is left out of the next check. In RetireeIciChangeeLaBasRevient
        // the link says created here while the card bears another program's content, so the two
        // need not agree.
        const bool dejaLiee = std::any_of(cas.etat.liens.cbegin(), cas.etat.liens.cend(),
                                          [&](const LienCarte& l) { return l.href == a.href; });
        // A Lie action may come without a link, so this is tested before a.lien is read.
        if (!dejaLiee && (a.genre == Genre::AjoutePersonne || (a.genre == Genre::Lie && a.lien))) {
            // Only a card this program wrote may be deleted by it.
            EXPECT_EQ(a.lien->creeeIci, CarteDeCyclorelle(cas.cartes.value(a.href))) << a.href.toStdString();
        }
        // Every row that rewrites or deletes a card lists it at e1; a new row doing so at another
        // ETag would need its own expected value here.
        if (a.genre == Genre::ModifieCarte || a.genre == Genre::SupprimeCarte) {
            EXPECT_EQ(a.etag, QStringLiteral("e1")); // If-Match: the ETag last seen
        }
    }
}

// The prefix names this suite Table/Planification, apart from the plain Planification tests below.
// The row names become test names, so they must be unique and made of letters and digits.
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
    // Only the first name moves inside FN and N, the family name staying in place. The date goes
    // from day first to year first, 02/03/1991 giving 1991-03-02, and keeps the dashes of the
    // card.
    for (const Modification& m : {Modification{E("Pablo", "01/02/1990"), "FN:Pablo Martin\r\n",
                                               "N:Martin;Pablo;;;\r\n", "BDAY:1990-02-01\r\n"},
                                  Modification{E("Paul", "02/03/1991"), "FN:Paul Martin\r\n",
                                               "N:Martin;Paul;;;\r\n", "BDAY:1991-03-02\r\n"}}) {
        EtatSynchro etat;
        etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
        const QByteArray avant = CarteAutre("p", "Paul", "1990-02-01");
        // No new card is expected, so the source of UIDs has nothing useful to give.
        const PlanSynchro plan =
            PlanifieSynchro(PersonnesDepuisEntrees({m.entree}), etat, {{H("p.vcf"), QStringLiteral("e1")}},
                            {{H("p.vcf"), avant}}, Carnet, [] { return QString(); });
        ASSERT_EQ(plan.actions.size(), 1u);
        ASSERT_EQ(plan.actions[0].genre, Genre::ModifieCarte);
        const QByteArray& apres = plan.actions[0].carte;
        // Each line is looked for with its line end, so a line that was cut short or had text
        // added at its end would not match.
        for (const QByteArray& attendue :
             {m.fn, m.n, m.bday, QByteArray("TEL;TYPE=cell:+33 6 12 34 56 78\r\n"),
              QByteArray("NOTE:vue au marché\r\n"), QByteArray("UID:p\r\n"), QByteArray("VERSION:3.0\r\n")})
            EXPECT_TRUE(apres.contains(attendue)) << attendue.constData() << apres.constData();
        // Read back, the card must give the very entry of the register: a difference here would
        // look like a change on the server at the next synchronisation.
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
    // Neither the name nor the date is Paul's, so nothing in the entry itself connects the two.
    const QList<Personne> registre = PersonnesDepuisEntrees({E("Jacques", "05/06/1980")});
    // Unnoted, both changed at once: another person (the card from elsewhere
    // is kept, marked as excluded, and a new one made).
    const PlanSynchro sans =
        PlanifieSynchro(registre, etat, liste, cartes, Carnet, [] { return QStringLiteral("n"); });
    // Paul's card comes first and the new card for Jacques second.
    ASSERT_EQ(sans.actions.size(), 2u);
    EXPECT_EQ(sans.actions[0].genre, Genre::ModifieCarte);
    EXPECT_TRUE(CarteExclue(sans.actions[0].carte));
    // The action carries the record of the removed card, which tells that this rewriting excludes
    // the person and does not update them.
    EXPECT_TRUE(sans.actions[0].retiree.has_value());
    // Noted by the window, through two modifications: the same card, rewritten.
    EXPECT_TRUE(NoteModification(etat, E("Paul", "01/02/1990"), E("Pablo", "01/02/1990")));
    // This starts from Pablo, where the previous note ended. The two are joined into one note from
    // Paul to Jacques, because the link still holds Paul.
    EXPECT_TRUE(NoteModification(etat, E("Pablo", "01/02/1990"), E("Jacques", "05/06/1980")));
    // No link and no earlier note holds this entry, so nothing is stored.
    EXPECT_FALSE(NoteModification(etat, E("Inconnu", "01/01/2000"), E("Autre", "01/01/2000")));
    ASSERT_EQ(etat.modifiees.size(), 1u);
    const PlanSynchro avec =
        PlanifieSynchro(registre, etat, liste, cartes, Carnet, [] { return QStringLiteral("n"); });
    ASSERT_EQ(avec.actions.size(), 1u);
    EXPECT_EQ(avec.actions[0].genre, Genre::ModifieCarte);
    EXPECT_TRUE(avec.actions[0].carte.contains("TEL;TYPE=cell:+33 6 12 34 56 78\r\n"));
    // The family name comes from the old card: the entry of the register holds no such thing.
    EXPECT_TRUE(avec.actions[0].carte.contains("N:Martin;Jacques;;;\r\n"));
    EXPECT_TRUE(avec.actions[0].carte.contains("BDAY:1980-06-05\r\n"));
    // The note must survive in the state file, as the synchronisation may run long after the
    // modification.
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
    // The expected values fit a guard that acts above ten deletions and above a quarter of the
    // register. 11 of 40 stops, since 4 times 11 is 44; 11 of 44 passes, being exactly a quarter;
    // 10 of 20 passes although it is half, being only ten; 30 of 200 passes although it is many.
    for (const Limite& l : {Limite{11, 40, true}, Limite{10, 20, false}, Limite{11, 44, false},
                            Limite{11, 11, true}, Limite{30, 200, false}}) {
        QStringList entrees;
        EtatSynchro etat;
        for (int i = 0; i < l.total; ++i) {
            const QString e =
                QStringLiteral("P%1").arg(i) + SeparateurEntree() + QStringLiteral("01/01/2000");
            entrees.append(e);
            // Only the first persons have a link, and the server's list is empty, so these are the
            // ones deleted there. The others were never linked: they call for new cards and do not
            // count.
            if (i < l.supprimees)
                etat.liens.push_back(
                    LienCarte{H("x") + QString::number(i), {}, QStringLiteral("e"), e, true});
        }
        const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees(entrees), etat, {}, {}, Carnet,
                                                 [] { return QStringLiteral("u"); });
        // The count is exact whether or not the guard acts.
        EXPECT_EQ(plan.suppressionsRegistre, l.supprimees);
        EXPECT_EQ(plan.tropDeSuppressions, l.arrete) << l.supprimees << "/" << l.total;
    }
}

TEST(Planification, CartesALireSeulementLesChangees)
{
    EtatSynchro etat;
    etat.liens = {Lien("a.vcf", E("Anne", "03/04/1985"), true), Lien("p.vcf", E("Paul", "01/02/1990"), true),
                  Lien("m.vcf", E("Marc", "01/02/1970"), true)};
    // Cards removed: r unchanged since seen with its mark; s remembered before
    // the mark existed; t changed since; u to be brought back.
    etat.retirees = {{H("r.vcf"), QStringLiteral("r"), QStringLiteral("e9")},
                     {H("s.vcf"), QStringLiteral("s")},
                     {H("t.vcf"), QStringLiteral("t"), QStringLiteral("e1")},
                     {H("u.vcf"), QStringLiteral("u"), QStringLiteral("e1"), QString(), true}};
    // Anne's card is at the ETag of her link and she is still in the register, so it is not read.
    // Paul's went from e1 to e2, and n has no link and no record, so both are read. The answer
    // keeps the order of this list.
    const std::vector<CarteListee> liste{
        {H("a.vcf"), QStringLiteral("e1")}, {H("p.vcf"), QStringLiteral("e2")},
        {H("m.vcf"), QStringLiteral("e1")}, {H("r.vcf"), QStringLiteral("e9")},
        {H("s.vcf"), QStringLiteral("e1")}, {H("t.vcf"), QStringLiteral("e2")},
        {H("u.vcf"), QStringLiteral("e1")}, {H("n.vcf"), QStringLiteral("e1")}};
    // Marc was removed from the register: his card is read for the decision.
    EXPECT_EQ(
        CartesALire(PersonnesDepuisEntrees({E("Anne", "03/04/1985"), E("Paul", "01/02/1990")}), etat, liste),
        (QStringList{H("p.vcf"), H("m.vcf"), H("s.vcf"), H("t.vcf"), H("u.vcf"), H("n.vcf")}));
}

TEST(Planification, ActionsAppliqueesAuxLiens)
{
    EtatSynchro etat;
    etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
    int n = 0;
    // Pablo instead of Paul with the same date and the card still at e1: a modification made here.
    const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees({E("Pablo", "01/02/1990")}), etat,
                                             {{H("p.vcf"), QStringLiteral("e1")}},
                                             {{H("p.vcf"), CarteAutre("p", "Paul", "1990-02-01")}}, Carnet,
                                             [&] { return QStringLiteral("u%1").arg(++n); });
    ASSERT_EQ(plan.actions.size(), 1u);
    // The link takes the ETag answered to the write. Keeping e1 would make the program's own write
    // look like someone else's change the next time.
    AppliqueAuLien(etat, plan.actions[0], QStringLiteral("e7"));
    ASSERT_EQ(etat.liens.size(), 1u);
    EXPECT_EQ(etat.liens[0].etag, QStringLiteral("e7"));
    EXPECT_EQ(etat.liens[0].entree, E("Pablo", "01/02/1990"));
    // Rewriting a card from elsewhere does not make it one of this program's, so a later removal
    // still may not delete it.
    EXPECT_FALSE(etat.liens[0].creeeIci);
    // The same register and server afterwards: nothing left to do.
    EXPECT_TRUE(PlanifieSynchro(PersonnesDepuisEntrees({E("Pablo", "01/02/1990")}), etat,
                                {{H("p.vcf"), QStringLiteral("e7")}}, {}, Carnet, [] { return QString(); })
                    .actions.empty());
}

// The exclusion's mark on cards of every kind: added just before END:VCARD,
// taken off again, every other byte kept (folding, line ends, groups, a 2.1
// quoted-printable value over two lines, properties the program ignores).
TEST(Exclusion, LaMarqueNeToucheAucuneAutreLigne)
{
    const QByteArray marque = "X-CYCLORELLE-EXCLU:TRUE";
    struct CasCarte
    {
        const char* nom;
        QByteArray carte;
        // The line end of the card itself, which the added line must use.
        QByteArray finLigne;
    };
    // In the 2.1 card the line starting with X-CYCLORELLE-EXCLU is no property: the = that ends
    // the line above continues the quoted-printable note onto it. A reading line by line would
    // take it for the mark. The last card is cut off, with neither END:VCARD nor a final line end.
    const CasCarte cas[] = {
        {"telephone",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:tel-1\r\nFN:Julie Martin\r\nN:Martin;Julie;;;\r\n"
         "BDAY:1970-05-06\r\nTEL;TYPE=cell:+33 6 12 34 56 "
         "78\r\nitem1.EMAIL;TYPE=INTERNET:julie@exemple.fr\r\n"
         "item1.X-ABLabel:maison\r\nNOTE:une note\\, très longue qui est pliée par le programme d'où elle "
         "vie\r\n"
         " nt\\; sur deux lignes\r\nX-QUELQUECHOSE;X-PARAM=\"a:b\":valeur: avec deux-points\r\n"
         "END:VCARD\r\n",
         "\r\n"},
        {"fins-de-ligne-unix", "BEGIN:VCARD\nVERSION:4.0\nUID:u\nFN:Paul\nBDAY:19900201\nEND:VCARD\n", "\n"},
        {"version-2-1-quoted-printable",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Marc\r\nBDAY:1980-01-02\r\n"
         "NOTE;ENCODING=QUOTED-PRINTABLE:ligne une=0D=0A=\r\nX-CYCLORELLE-EXCLU:pas une "
         "propri=C3=A9t=C3=A9\r\n"
         "END:VCARD\r\n",
         "\r\n"},
        {"coupee-avant-sa-fin", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoé\r\nBDAY:2001-06-05", "\r\n"},
    };
    for (const CasCarte& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_FALSE(CarteExclue(c.carte));
        const QByteArray avec = MarqueExclusion(c.carte, true);
        EXPECT_TRUE(CarteExclue(avec));
        const qsizetype fin = c.carte.lastIndexOf("END:VCARD");
        // With an END:VCARD the mark takes the place just before it. Without one, the unfinished
        // last line must be closed first, or the mark would become part of the BDAY value.
        const QByteArray attendue = fin >= 0 ? QByteArray(c.carte).insert(fin, marque + c.finLigne)
                                             : c.carte + c.finLigne + marque + c.finLigne;
        EXPECT_EQ(avec, attendue);
        // Once is enough; taken off, the card is byte for byte the one it was.
        EXPECT_EQ(MarqueExclusion(avec, true), avec);
        const QByteArray sans = MarqueExclusion(avec, false);
        EXPECT_FALSE(CarteExclue(sans));
        // The cut card is the exception: the line end added to close its last line stays once the
        // mark is gone.
        EXPECT_EQ(sans, fin >= 0 ? c.carte : c.carte + c.finLigne);
        // Taking off a mark that is not there changes nothing, so the cut card gets no line end in
        // this case.
        EXPECT_EQ(MarqueExclusion(c.carte, false), c.carte);
        // The card still says the same person.
        EXPECT_EQ(ContactCarte(avec).prenom, ContactCarte(c.carte).prenom);
        // The exclusion must not look like a change of person when the card is compared with its
        // link.
        EXPECT_EQ(ContactCarte(avec).dateTexte, ContactCarte(c.carte).dateTexte);
    }
    // Written by another program: any case, a group, folded; FALSE says no.
    EXPECT_TRUE(CarteExclue("BEGIN:VCARD\r\ngrp.x-cyclorelle-exclu:\r\n true\r\nEND:VCARD\r\n"));
    const QByteArray non = "BEGIN:VCARD\r\nX-CYCLORELLE-EXCLU:FALSE\r\nFN:A\r\nEND:VCARD\r\n";
    EXPECT_FALSE(CarteExclue(non));
    // The FALSE line is taken out instead of being kept beside the new one, so the card never says
    // both, and the mark goes to its usual place before the end.
    EXPECT_EQ(MarqueExclusion(non, true), "BEGIN:VCARD\r\nFN:A\r\nX-CYCLORELLE-EXCLU:TRUE\r\nEND:VCARD\r\n");
}

// Removed here: the card from elsewhere is written back with the mark, on the
// ETag it had, and remembered at the ETag the server answers; the next
// synchronisation with nothing changed reads nothing and does nothing.
TEST(Exclusion, RetireeIciLaCarteEstMarqueeSurSonETag)
{
    EtatSynchro etat;
    etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
    const QByteArray carte = CarteAutre("p", "Paul", "1990-02-01");
    // The register is empty while the link still names Paul: he was removed here. The card is
    // given because its content is needed to write it back.
    const PlanSynchro plan = PlanifieSynchro({}, etat, {{H("p.vcf"), QStringLiteral("e1")}},
                                             {{H("p.vcf"), carte}}, Carnet, [] { return QString(); });
    ASSERT_EQ(plan.actions.size(), 1u);
    const ActionSynchro& a = plan.actions[0];
    EXPECT_EQ(a.genre, Genre::ModifieCarte);
    EXPECT_EQ(a.etag, QStringLiteral("e1"));
    EXPECT_EQ(a.carte, MarqueExclusion(carte, true));
    // A removal made by the user in the register is not a deletion coming from the server, so the
    // guard does not count it.
    EXPECT_EQ(plan.suppressionsRegistre, 0);
    AppliqueAuLien(etat, a, QStringLiteral("e2"));
    // The card passes from the links to the removed ones; in both lists it would be treated twice.
    EXPECT_TRUE(etat.liens.empty());
    ASSERT_EQ(etat.retirees.size(), 1u);
    // The UID is the link's and the entry is the person's last one, which allows them to be named
    // once out of the register.
    EXPECT_EQ(etat.retirees[0], (CarteRetiree{H("p.vcf"), QStringLiteral("p.vcf"), QStringLiteral("e2"),
                                              E("Paul", "01/02/1990")}));
    const std::vector<CarteListee> apres{{H("p.vcf"), QStringLiteral("e2")}};
    // The list shows e2, the ETag remembered with the mark, so the card is not even read.
    EXPECT_TRUE(CartesALire({}, etat, apres).isEmpty());
    EXPECT_TRUE(PlanifieSynchro({}, etat, apres, {}, Carnet, [] { return QString(); }).actions.empty());
}

// The write refused (412) because the phone changed the card meanwhile: read
// again, the card still says the same person, so the mark goes on the new
// content, on the new ETag, keeping what the phone added.
TEST(Exclusion, UneCarteChangeeAilleursEntreTempsEstMarqueeTelleQuElleEst)
{
    EtatSynchro etat;
    etat.liens = {Lien("p.vcf", E("Paul", "01/02/1990"), false)};
    // The telephone number is added ahead of the end, leaving the name and the date as they were.
    const QByteArray changee = QByteArray(CarteAutre("p", "Paul", "1990-02-01"))
                                   .replace("END:VCARD", "TEL;TYPE=work:+33 1 02 03 04 05\r\nEND:VCARD");
    const PlanSynchro plan = PlanifieSynchro({}, etat, {{H("p.vcf"), QStringLiteral("e3")}},
                                             {{H("p.vcf"), changee}}, Carnet, [] { return QString(); });
    ASSERT_EQ(plan.actions.size(), 1u);
    EXPECT_EQ(plan.actions[0].genre, Genre::ModifieCarte);
    // The condition is the ETag of the content just read. With the link's e1 the server would
    // refuse the write again.
    EXPECT_EQ(plan.actions[0].etag, QStringLiteral("e3"));
    EXPECT_EQ(plan.actions[0].carte, MarqueExclusion(changee, true));
    // A new name or date there is another matter: the server's version comes back.
    const PlanSynchro renommee = PlanifieSynchro({}, etat, {{H("p.vcf"), QStringLiteral("e3")}},
                                                 {{H("p.vcf"), CarteAutre("p", "Pablo", "1990-02-01")}},
                                                 Carnet, [] { return QString(); });
    ASSERT_EQ(renommee.actions.size(), 1u);
    // Paul became Pablo on the server after his removal here, so the change wins over the removal
    // and the person is added.
    EXPECT_EQ(renommee.actions[0].genre, Genre::AjoutePersonne);
}

// "Rétablir": the mark taken off the card (on its ETag), the person added and
// linked at the ETag of the write; one already in the register is linked.
TEST(Exclusion, UneCarteRetablieEstDemarqueeEtLaPersonneRevient)
{
    const QByteArray carte = CarteAutre("p", "Paul", "1990-02-01");
    EtatSynchro etat;
    etat.retirees = {{H("p.vcf"), QStringLiteral("p"), QStringLiteral("e1"), E("Paul", "01/02/1990")}};
    // The first call notes the request on the removed card. The second finds it already noted, and
    // an address that is not among the removed cards has nothing to note: both answer false.
    EXPECT_TRUE(NoteRetablissement(etat, H("p.vcf")));
    EXPECT_FALSE(NoteRetablissement(etat, H("p.vcf")));
    EXPECT_FALSE(NoteRetablissement(etat, H("autre.vcf")));
    const std::vector<CarteListee> liste{{H("p.vcf"), QStringLiteral("e1")}};
    // The ETag has not moved, yet the card must be read: taking off its mark means writing its
    // content back.
    EXPECT_EQ(CartesALire({}, etat, liste), QStringList{H("p.vcf")});
    const QHash<QString, QByteArray> cartes{{H("p.vcf"), MarqueExclusion(carte, true)}};
    // First with an empty register, then with the person already in it under another case.
    for (const bool dejaLa : {false, true}) {
        SCOPED_TRACE(dejaLa);
        const QStringList registre = dejaLa ? QStringList{E("paul", "01/02/1990")} : QStringList{};
        // A copy, because the actions are applied to it: the second turn must start from the same
        // removed card.
        EtatSynchro apres = etat;
        const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees(registre), apres, liste, cartes,
                                                 Carnet, [] { return QString(); });
        // The write comes first in both turns, and adding the person follows only when the
        // register lacks them.
        ASSERT_EQ(plan.actions.size(), dejaLa ? 1u : 2u);
        const ActionSynchro& ecrit = plan.actions[0];
        EXPECT_EQ(ecrit.genre, Genre::ModifieCarte);
        EXPECT_EQ(ecrit.etag, QStringLiteral("e1"));
        EXPECT_EQ(ecrit.carte, carte);
        if (!dejaLa) {
            EXPECT_EQ(plan.actions[1].genre, Genre::AjoutePersonne);
            EXPECT_EQ(plan.actions[1].entree, E("Paul", "01/02/1990"));
        }
        // The two actions take the ETag of the same write. Linked at e1, the person's card would
        // seem changed at the next synchronisation.
        for (const ActionSynchro& a : plan.actions)
            AppliqueAuLien(apres, a, QStringLiteral("e2"));
        EXPECT_TRUE(apres.retirees.empty());
        ASSERT_EQ(apres.liens.size(), 1u);
        EXPECT_EQ(apres.liens[0].etag, QStringLiteral("e2"));
        // The link keeps the register's own spelling, paul, and not the card's Paul; otherwise the
        // next plan would see a modification made here.
        EXPECT_EQ(apres.liens[0].entree, dejaLa ? E("paul", "01/02/1990") : E("Paul", "01/02/1990"));
    }
}

// Persons removed because another device excluded their cards count towards
// the guard like persons whose cards were deleted.
TEST(Exclusion, LesExclusionsComptentDansLaGarde)
{
    QStringList entrees;
    EtatSynchro etat;
    std::vector<CarteListee> liste;
    QHash<QString, QByteArray> cartes;
    // Twelve of twelve is above ten and above a quarter, so both limits of the guard are passed.
    for (int i = 0; i < 12; ++i) {
        const QByteArray prenom = "P" + QByteArray::number(i);
        const QString e = E(prenom.constData(), "01/02/1990");
        entrees.append(e);
        const QString href = H(prenom.constData());
        // Linked at e1 and listed below at e2: the cards changed on the server, and what changed
        // is the mark.
        etat.liens.push_back(LienCarte{href, {}, QStringLiteral("e1"), e, false});
        liste.push_back({href, QStringLiteral("e2")});
        cartes.insert(
            href, MarqueExclusion(CarteAutre(prenom.constData(), prenom.constData(), "1990-02-01"), true));
    }
    const PlanSynchro plan = PlanifieSynchro(PersonnesDepuisEntrees(entrees), etat, liste, cartes, Carnet,
                                             [] { return QString(); });
    EXPECT_EQ(plan.suppressionsRegistre, 12);
    EXPECT_TRUE(plan.tropDeSuppressions);
}

TEST(EtatSynchroFichier, RelitCeQuIlEcrit)
{
    // The texts are chosen to upset a format made of lines and fields: spaces, a percent sign,
    // quotes, accents, a tab, a newline and empty texts. A UID that is really "~" must also come
    // back distinct from an empty one.
    EtatSynchro etat;
    etat.carnet = QStringLiteral("https://exemple.fr/dav/ab/");
    etat.jeton = QStringLiteral("http://radicale.org/ns/sync/abc def%~");
    etat.liens = {LienCarte{QStringLiteral("/a b/é.vcf"), QStringLiteral("urn:uuid:1"),
                            QStringLiteral("\"e 1\""), E("Zoé\ttab\nligne", "01/02/1990"), true},
                  LienCarte{QStringLiteral("/x.vcf"), QString(), QString(), QString(), false}};
    etat.retirees = {
        {QStringLiteral("/r.vcf"), QStringLiteral("~")},
        {QStringLiteral("/s.vcf"), QString(), QStringLiteral("\"e 2\""), E("Zoé", "05/06/2001"), true}};
    etat.calendrier = QStringLiteral("https://exemple.fr/dav/cal/");
    etat.evenements = {
        {QStringLiteral("/cal/1.ics"), QStringLiteral("1@c"), QStringLiteral("\"x\""), QStringLiteral("ab")}};
    const QByteArray octets = OctetsEtatSynchro(etat);
    // One record a line: no text of the server can start another.
    EXPECT_EQ(octets.count('\n'), 9);
    const auto relu = LitEtatSynchro(octets);
    // Nothing is returned for a refused file, so this must stop the test before relu is read.
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, etat);
}

// The cards left alone are kept by address and ETag, one line each.
TEST(EtatSynchroFichier, GardeLesCartesLaissees)
{
    EtatSynchro etat;
    // One ETag holds a newline and the other is empty; both must fit in a single line.
    etat.laissees = {{QStringLiteral("/ab/sans date.vcf"), QStringLiteral("\"e\n1\"")},
                     {QStringLiteral("/ab/autre.vcf"), QString()}};
    const QByteArray octets = OctetsEtatSynchro(etat);
    // The newline in front counts only records that start a line, not the word inside a value.
    EXPECT_EQ(octets.count("\nlaissee "), 2) << octets.constData();
    const auto relu = LitEtatSynchro(octets);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, etat);
    // An empty ETag still takes its field, so a line with the address alone is refused.
    EXPECT_FALSE(LitEtatSynchro("cyclorelle-synchronisation 1\nlaissee /a.vcf\n"));
}

TEST(EtatSynchroFichier, RefuseUnFichierAbime)
{
    // One broken record is enough to refuse the whole file. After the empty file and the wrong
    // first line come a link short of fields, a flag that is neither yes nor no, an escape cut
    // short, an escape whose byte FF cannot occur in UTF-8, a bare control character and an
    // unknown record. The last two are removed cards: one with a bad flag, one with three fields,
    // which is neither the short form of two nor the full one of five.
    for (const QByteArray& octets :
         {QByteArray(), QByteArray("autre chose\n"), QByteArray("cyclorelle-synchronisation 1\nlien a b\n"),
          QByteArray("cyclorelle-synchronisation 1\nlien a b c peutetre e\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet %4\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet %FF\n"),
          QByteArray("cyclorelle-synchronisation 1\ncarnet a\x01\n"),
          QByteArray("cyclorelle-synchronisation 1\ninconnu a\n"),
          QByteArray("cyclorelle-synchronisation 1\nretiree a b c d peutetre\n"),
          QByteArray("cyclorelle-synchronisation 1\nretiree a b c\n")})
        EXPECT_FALSE(LitEtatSynchro(octets)) << octets.constData();
    // The first line alone is a valid state that remembers nothing, unlike an empty file.
    EXPECT_TRUE(LitEtatSynchro("cyclorelle-synchronisation 1\n"));
    // A card remembered before the exclusion was kept on the server.
    const auto ancien = LitEtatSynchro("cyclorelle-synchronisation 1\nretiree /r.vcf r\n");
    ASSERT_TRUE(ancien);
    ASSERT_EQ(ancien->retirees.size(), 1u);
    // The fields missing from the short form stay empty. Without an ETag the card is read at the
    // next synchronisation, which is how it comes to be marked.
    EXPECT_EQ(ancien->retirees[0], (CarteRetiree{QStringLiteral("/r.vcf"), QStringLiteral("r")}));
}

TEST(CarteVCardTest, NouvelleCarteSeRelitEtSePlie)
{
    // Above the 75 octets of a line, so the name has to be folded, and the fold must not fall
    // between the two octets of an é.
    const QString long_ = QString(40, QChar(0xE9)); // 80 octets in UTF-8
    const QByteArray carte =
        NouvelleCarte(QStringLiteral("u-1"), long_ + QStringLiteral(",x"), QStringLiteral("09/10/1975"));
    EXPECT_TRUE(carte.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    // The day comes first in the entry: 09/10/1975 is 9 October.
    EXPECT_TRUE(carte.contains("BDAY:19751009\r\n"));
    EXPECT_TRUE(carte.contains("UID:u-1\r\n"));
    // Splitting at the line feed leaves the carriage return on each line, hence one more than the
    // limit.
    for (const QByteArray& ligne : carte.split('\n'))
        EXPECT_LE(ligne.size(), 76); // 75 octets and the CR
    const Contact contact = ContactCarte(carte);
    // The comma separates values in some vCard properties; in a name it must come back as plain
    // text.
    EXPECT_EQ(contact.prenom, long_ + QStringLiteral(",x"));
    EXPECT_EQ(contact.dateTexte, QStringLiteral("09/10/1975"));
    EXPECT_EQ(UidCarte(carte), QStringLiteral("u-1"));
}

// A card from elsewhere whose line holds bytes that are not UTF-8 (here a long
// run of continuation bytes, where no character starts) is still folded into
// short lines that unfold to the same bytes; the fold used to loop forever.
TEST(CarteVCardTest, LigneQuiNEstPasDeLUtf8SePlieQuandMeme)
{
    // With the 6 octets of NOTE:x the line is 9, 80, 81, 82 or 206 octets long, so only the first
    // fits without a fold and the last needs several.
    for (const qsizetype longueur : {3, 74, 75, 76, 200}) {
        // The byte 82 has the form of a continuation byte, so stepping back to the start of a
        // character finds none in the whole run.
        const QByteArray suite(longueur, '\x82');
        const QByteArray note = "NOTE:x" + suite;
        const QByteArray carte = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Paul\r\n" + note + "\r\nEND:VCARD\r\n";
        // The person is changed so that the card is really rewritten; the note has to pass through
        // that writing.
        const QByteArray modifiee =
            ModifieCarte(carte, QStringLiteral("Paul"), QStringLiteral("Zoé"), QStringLiteral("05/06/2001"));
        for (const QByteArray& ligne : modifiee.split('\n'))
            EXPECT_LE(ligne.size(), 76) << longueur;
        // Unfolding removes each line end followed by a space, as a reader of vCards does.
        QByteArray depliee = modifiee;
        depliee.replace("\r\n ", "");
        // Looked for between two line ends: the note must be a whole line again, with no byte lost
        // or added.
        EXPECT_TRUE(depliee.contains("\r\n" + note + "\r\n")) << longueur;
        EXPECT_EQ(ContactCarte(modifiee).dateTexte, QStringLiteral("05/06/2001")) << longueur;
    }
}

TEST(CarteVCardTest, HrefNeNommeQueDesLettresEtChiffres)
{
    // Dots, slashes and the space are dropped while the hyphen stays, so a UID holding ../ cannot
    // lead to an address outside the address book.
    EXPECT_EQ(HrefNouvelleCarte(Carnet, QStringLiteral("../../etc/x y-1")),
              Carnet + QStringLiteral("etcxy-1.vcf"));
}

TEST(CarteVCardTest, TexteAffichableRemplaceLesControles)
{
    // The escape and the newline each become one replacement character. The [2J that followed the
    // escape stays, harmless as ordinary text.
    EXPECT_EQ(TexteAffichable(QStringLiteral("a\x1b[2Jb\nc")), QStringLiteral("a\uFFFD[2Jb\uFFFDc"));
}

TEST(CopieDatee, NommeeCommeLesAutres)
{
    // The date and time go before the extension, each part padded with zeros: 1 March gives 0301.
    EXPECT_EQ(CheminDate(QStringLiteral("/d/cyclorelle.DAT"), QDateTime(QDate(2025, 3, 1), QTime(14, 25, 0))),
              QStringLiteral("/d/cyclorelle-20250301-142500.DAT"));
}

} // namespace
} // namespace cyc

namespace cyc {
namespace {

TEST(PublicationCalendrierTest, AlarmeAuxJoursEtALHeureDesRappels)
{
    // The duration counts from midnight at the start of the day. One day before at 8:00 is 24
    // minus 8, so 16 hours ahead and negative; on the day itself at 8:30 it comes after the start
    // and is positive. Seven days make 168 hours, and midnight of the day must still give a
    // duration, PT0H.
    EXPECT_EQ(DeclencheurAlarme(1, QTime(8, 0)), QByteArray("-PT16H"));
    EXPECT_EQ(DeclencheurAlarme(0, QTime(8, 30)), QByteArray("PT8H30M"));
    EXPECT_EQ(DeclencheurAlarme(7, QTime(0, 0)), QByteArray("-PT168H"));
    EXPECT_EQ(DeclencheurAlarme(0, QTime(0, 0)), QByteArray("PT0H"));
}

TEST(PublicationCalendrierTest, NeToucheQueSesEvenementsEtPasLePasse)
{
    const QString c = QStringLiteral("/u/cal/");
    // The body is the same for all: whether an event changed is decided by its fingerprint, not by
    // comparing texts.
    const auto voulu = [&](const char* uid, const char* empreinte) {
        return EvenementAPublier{QString::fromUtf8(uid), {}, "ics", QString::fromUtf8(empreinte)};
    };
    // What the state remembers of an event already sent: the ETag it had then and the fingerprint
    // of its text.
    const auto publie = [&](const char* uid, const char* etag, const char* empreinte) {
        return EvenementPublie{HrefEvenement(c, QString::fromUtf8(uid)), QString::fromUtf8(uid),
                               QString::fromUtf8(etag), QString::fromUtf8(empreinte)};
    };
    // The first event has the same fingerprint and the same ETag as when it was sent, so it gives
    // no action. The fourth was never sent, so it is created.
    const std::vector<EvenementAPublier> voulus{voulu("20250310-a@c", "x"), voulu("20250311-a@c", "x"),
                                                voulu("20250312-a@c", "nouvelle"),
                                                voulu("20250313-a@c", "x")};
    const std::vector<EvenementPublie> publies{
        publie("20250310-a@c", "e1", "x"), publie("20250311-a@c", "e1", "x"),
        publie("20250312-a@c", "e1", "x"), publie("20250320-b@c", "e1", "x"),
        publie("20250115-b@c", "e1", "x")};
    // The last address is in no record of this program, so it must not appear among the actions.
    const std::vector<RessourceListee> liste{
        {HrefEvenement(c, QStringLiteral("20250310-a@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250311-a@c")), QStringLiteral("e2")}, // changed by someone
        {HrefEvenement(c, QStringLiteral("20250312-a@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250320-b@c")), QStringLiteral("e1")},
        {HrefEvenement(c, QStringLiteral("20250115-b@c")), QStringLiteral("e1")},
        {c + QStringLiteral("autre.ics"), QStringLiteral("z")}};
    using G = ActionCalendrier::Genre;
    std::vector<std::pair<G, QString>> obtenues;
    // With 9 March 2025 as today, 20 March is still to come and its event is deleted, while 15
    // January is only forgotten. Cutting off the calendar's path leaves the file name, where the @
    // of the UID has been dropped.
    for (const ActionCalendrier& a : PlanifieCalendrier(voulus, publies, liste, c, Date{2025, 3, 9}))
        obtenues.emplace_back(a.genre, a.href.mid(c.size()));
    // Wanted events come first in their own order, then the sent ones that are no longer wanted.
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
