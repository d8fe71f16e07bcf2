// The chart and affinity printouts through the print frame, on the recording
// printer (A4 at 300 dpi: 2480 x 3508 in portrait, swapped in landscape): the
// job and its page, the printer put back as it was, the commands and the
// window's cursor during and after the job, also after an error.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <optional>

#include "AppFixture.h"
#include "Commande.h"
#include "DonneesImpression.h"
#include "affinites/FenetreAffinites.h"
#include "application/FenetrePrincipale.h"
#include "noyau/dessin/Impression.h"
#include "noyau/dessin/PageAffinites.h"
#include "plateforme/Impression.h"
#include "plateforme/Imprimante.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;
using Genre = OperationDessin::Genre;

// Runs each printout through the print frame on the recording printer and checks both the recorded
// drawing and what the frame puts back. The fixture marks the printer canvas with unusual settings
// before starting the application; a test then sets the data, starts a printout and compares job,
// canvas, commands and cursor. Checks shared by the chart and the affinity page run once for each
// from a table, while the single tests after them cover commands, labels, refused fonts and the
// year overview's settings. Hooks on the recording printer make it fail, refuse or report at a
// chosen moment.
const QString TitreCourbes = u"Biorythme de Paul né(e) le 01/02/1980 pour le mois de janvier 2006"_s;
const QString TitreAffinites = u"Biorythmes - Affinités"_s;

// The printer canvas as an earlier printout or the set-up could have left it.
const Stylo StyloAvant{QColor(10, 20, 30), 3};
// Differs from the fonts the printouts ask for, "Arial" 12 and size 8, so a font that was not
// restored cannot pass unnoticed.
const Police PoliceAvant{u"Courier"_s, 9, false, true, true, QColor(70, 80, 90)};
const Pinceau PinceauAvant{QColor(40, 50, 60)};

// Returns a copy of the first text operation that matches the whole string. Callers check that it
// has a value before reading it, and an empty result also serves to show that a text was not
// drawn.
std::optional<OperationDessin> texte(const QList<OperationDessin>& ops, const QString& t)
{
    for (const auto& op : ops)
        if (op.genre == Genre::Texte && op.texte == t)
            return op;
    return std::nullopt;
}

// Fixture for the printouts on the recording printer. The canvas is marked in SetUp, so a test can
// ask at its end for exactly those settings.
class Impressions : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        imprimante.canvas().Pen = StyloAvant;
        imprimante.canvas().Font = PoliceAvant;
        imprimante.canvas().Brush = PinceauAvant;
        demarre();
        f().show();
    }
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    // The print command's menu item and tool button, found by their names.
    QAction& imprimer() { return Controle<QAction>(f(), QStringLiteral("imprimer")); }
    QToolButton& boutonImprimer() { return Controle<QToolButton>(f(), QStringLiteral("boutonImprimer")); }

    void calculDePaul() { app->ctx.calcul.fixe(CalculDePaul()); }

    void resultatsAffiches() { AfficheResultats(app->ctx.affinites); }

    // The printer canvas exactly as before the printout.
    void etatIntact()
    {
        // Compared field by field, so that a failure names the setting that was not put back.
        const Canvas& c = imprimante.canvas();
        EXPECT_EQ(c.Pen.largeur, StyloAvant.largeur);
        EXPECT_EQ(c.Pen.couleur, StyloAvant.couleur);
        EXPECT_EQ(c.Font.nom, PoliceAvant.nom);
        EXPECT_EQ(c.Font.taille, PoliceAvant.taille);
        EXPECT_EQ(c.Font.gras, PoliceAvant.gras);
        EXPECT_EQ(c.Font.italique, PoliceAvant.italique);
        EXPECT_EQ(c.Font.souligne, PoliceAvant.souligne);
        EXPECT_EQ(c.Font.couleur, PoliceAvant.couleur);
        EXPECT_EQ(c.Brush.couleur, PinceauAvant.couleur);
    }
};

// Each printout on its page, as a table: how it is started, what its job and
// its page must show.
struct CasImpression
{
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* nom;
    Orientation orientation;
    // In printer pixels, with the sides already swapped for landscape.
    QSize page;
    QString titre;
    // The title box, placed from the page the printer reports and the "M" or
    // title height measured on the printer canvas in "Arial" 12.
    QList<int> cadreTitre;
};

// Read as two corners and the rounding, the box is 604 wide and 31 high. Its middle, (1457 + 2061)
// / 2 = 1759, lies 5 pixels right of the page's middle, 3508 / 2 = 1754.
const CasImpression Courbes{
    "Chart", Orientation::Paysage, QSize(3508, 2480), TitreCourbes, {1457, 238, 2061, 269, 30, 30}};
// Again 31 high, but 208 wide for the shorter title. The middle, (1141 + 1349) / 2 = 1245, is also
// 5 pixels right of the page's, 2480 / 2 = 1240.
const CasImpression Affinites{
    "Affinities", Orientation::Portrait, QSize(2480, 3508), TitreAffinites, {1141, 867, 1349, 898, 30, 30}};

// GoogleTest finds this by argument-dependent lookup, so it stays in the type's namespace; without
// it a failure would print the parameter as raw bytes.
void PrintTo(const CasImpression& cas, std::ostream* os)
{
    *os << cas.nom;
}

// Runs the same checks for each table entry. Orientation tells the two apart, landscape meaning
// the chart, so another entry with one of these orientations would need a different test in both
// helpers.
class ChaqueImpression : public Impressions, public ::testing::WithParamInterface<CasImpression>
{
protected:
    QWidget* fenetreDe(const CasImpression& cas)
    {
        // The cast gives both branches one type, since the conditional operator does not look for
        // a base class common to two window pointers.
        return cas.orientation == Orientation::Paysage ? static_cast<QWidget*>(&f()) : app->fenetreAffinites;
    }

    // Sets the data before starting the printout, on every call, so that a test may call it more
    // than once.
    void lance(const CasImpression& cas)
    {
        if (cas.orientation == Orientation::Paysage) {
            calculDePaul();
            Declenche(f(), QStringLiteral("imprimer"));
        } else {
            resultatsAffiches();
            app->imprimeAffinites();
        }
    }
};

TEST_P(ChaqueImpression, OneJobTitledCyclorelleWithTitleAndFooter)
{
    const CasImpression& cas = GetParam();
    lance(cas);
    // Fatal, because the next line would otherwise index an empty list.
    ASSERT_EQ(imprimante.travaux.size(), 1);
    const auto& travail = imprimante.travaux[0];
    EXPECT_EQ(travail.titre, u"Cyclorelle"_s);
    EXPECT_EQ(travail.orientation, cas.orientation);
    EXPECT_EQ(travail.page, cas.page);
    EXPECT_TRUE(travail.termine);
    EXPECT_FALSE(travail.abandonne);

    const auto titre = texte(travail.operations, cas.titre);
    ASSERT_TRUE(titre.has_value());
    EXPECT_EQ(titre->police.nom, u"Arial"_s);
    EXPECT_EQ(titre->police.taille, 12);
    // The box must come first, before its title. Its six values are then compared exactly, which
    // also checks the text measurements they derive from.
    ASSERT_EQ(travail.operations[0].genre, Genre::RoundRect);
    EXPECT_EQ(travail.operations[0].valeurs, cas.cadreTitre);
    EXPECT_EQ(travail.operations[0].stylo.largeur, 2);

    const auto pied = texte(travail.operations, PiedDePage());
    ASSERT_TRUE(pied.has_value());
    EXPECT_EQ(pied->police.taille, 8);
    // Black is asked for explicitly because the canvas started with another font colour, which the
    // footer must not inherit.
    EXPECT_EQ(pied->police.couleur, QColor(0, 0, 0));
    EXPECT_TRUE(messages.erreurs.isEmpty());
    EXPECT_TRUE(messages.informations.isEmpty());
}

TEST_P(ChaqueImpression, OrientationForcedForTheJobOnly)
{
    const CasImpression& cas = GetParam();
    // One of the two starts is the opposite of what the job needs, which shows the forcing and the
    // return; the other shows that an orientation already right is left so.
    for (const Orientation avant : {Orientation::Portrait, Orientation::Paysage}) {
        // Without this the second pass would find two jobs and read the first one again.
        imprimante.travaux.clear();
        imprimante.fixeOrientation(avant);
        lance(cas);
        ASSERT_EQ(imprimante.travaux.size(), 1);
        EXPECT_EQ(imprimante.travaux[0].orientation, cas.orientation);
        EXPECT_EQ(imprimante.orientation(), avant);
    }
}

TEST_P(ChaqueImpression, PrinterCanvasAsBeforeAfterThePrintout)
{
    lance(GetParam());
    ASSERT_EQ(imprimante.travaux.size(), 1);
    etatIntact();
}

TEST_P(ChaqueImpression, AnErrorWhileDrawingIsReportedOnceAllIsBack)
{
    const CasImpression& cas = GetParam();
    // The recording printer fails when it is asked to draw this text. The footer comes after the
    // title, so the page is partly drawn by then.
    imprimante.textePanne = PiedDePage();
    imprimante.fixeOrientation(Orientation::Portrait);
    QWidget* fenetre = fenetreDe(cas);
    // Unlike both the arrow and the hourglass, so a cursor merely reset to the default would be
    // noticed.
    fenetre->setCursor(Qt::CrossCursor);
    // What the user sees when the error box comes up.
    struct Vu
    {
        QString texte;
        Orientation orientation;
        int largeurStylo;
        QString police;
        Qt::CursorShape curseur;
        bool commandes;
    };
    QList<Vu> vus;
    // The state is taken inside the box's callback because checks made after lance() could not
    // tell whether things were put back before or after the message. The callback replaces the
    // fixture's own recording, hence vus instead of messages.erreurs.
    Messages::Boite.remplace([&](Messages::Genre genre, const QString& t) {
        EXPECT_EQ(genre, Messages::Genre::Erreur);
        const bool actives = imprimer().isEnabled() && boutonImprimer().isEnabled();
        vus.append(Vu{t, imprimante.orientation(), imprimante.canvas().Pen.largeur,
                      imprimante.canvas().Font.nom, fenetre->cursor().shape(), actives});
    });
    // Enabled beforehand, so that finding them enabled when the box opens means they were given
    // back and not left disabled.
    imprimer().setEnabled(true);
    boutonImprimer().setEnabled(true);
    lance(cas);

    // Exactly one box: the same error must not be reported again further up.
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus[0].texte, u"Panne de l'imprimante"_s);
    EXPECT_EQ(vus[0].orientation, Orientation::Portrait);
    EXPECT_EQ(vus[0].largeurStylo, StyloAvant.largeur);
    EXPECT_EQ(vus[0].police, PoliceAvant.nom);
    EXPECT_EQ(vus[0].curseur, Qt::CrossCursor);
    EXPECT_TRUE(vus[0].commandes);
    ASSERT_EQ(imprimante.travaux.size(), 1);
    // The page went as far as the footer, and the job was dropped.
    EXPECT_TRUE(imprimante.travaux[0].abandonne);
    EXPECT_FALSE(imprimante.travaux[0].termine);
    EXPECT_TRUE(texte(imprimante.travaux[0].operations, cas.titre).has_value());
    // The failing text is not recorded, while the title drawn earlier is still in the dropped job.
    EXPECT_FALSE(texte(imprimante.travaux[0].operations, PiedDePage()).has_value());
    EXPECT_FALSE(imprimante.Printing());
    etatIntact();
    EXPECT_EQ(fenetre->cursor().shape(), Qt::CrossCursor);
}

TEST_P(ChaqueImpression, ARefusedJobLeavesEverythingAsBefore)
{
    // The job is refused at its start, before any page exists, so no job is recorded at all.
    // Landscape is the chart's own orientation but not the affinity page's, so the latter shows
    // the return.
    imprimante.refusDebut = u"L'imprimante est hors ligne."_s;
    imprimante.fixeOrientation(Orientation::Paysage);
    lance(GetParam());
    EXPECT_EQ(messages.erreurs, QStringList{u"L'imprimante est hors ligne."_s});
    EXPECT_TRUE(imprimante.travaux.isEmpty());
    EXPECT_EQ(imprimante.orientation(), Orientation::Paysage);
    etatIntact();
}

// The last argument names each instance after its entry, as in
// "PrinterCanvasAsBeforeAfterThePrintout/Chart", instead of a number.
INSTANTIATE_TEST_SUITE_P(Pages, ChaqueImpression, ::testing::Values(Courbes, Affinites),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Impressions, ChartCommandsDisabledAndHourglassWhileTheJobIsOpen)
{
    calculDePaul();
    imprimer().setEnabled(true);
    boutonImprimer().setEnabled(true);
    QList<bool> actifs;
    // Starts as an arrow and the list starts empty, so a hook that never ran would fail both
    // checks below.
    Qt::CursorShape curseur = Qt::ArrowCursor;
    // Runs while the job is open, the only moment at which the disabled commands and the hourglass
    // can be seen.
    imprimante.pendantTravail = [&] {
        actifs = {imprimer().isEnabled(), boutonImprimer().isEnabled()};
        curseur = f().cursor().shape();
    };
    Declenche(f(), QStringLiteral("imprimer"));
    ASSERT_EQ(imprimante.travaux.size(), 1);
    EXPECT_EQ(actifs, (QList<bool>{false, false}));
    EXPECT_EQ(curseur, Qt::WaitCursor);
    EXPECT_TRUE(imprimer().isEnabled());
    EXPECT_TRUE(boutonImprimer().isEnabled());
    EXPECT_EQ(f().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Impressions, ChartWithoutAFirstNameDoesNothingAtAll)
{
    // The two commands start in opposite states, so a printout that disabled or enabled both
    // around its work would change one of them.
    boutonImprimer().setEnabled(false);
    imprimer().setEnabled(true);
    boutonImprimer().click(); // disabled: nothing
    imprimer().trigger();
    Declenche(f(), QStringLiteral("imprimer"));
    EXPECT_TRUE(imprimante.travaux.isEmpty());
    EXPECT_TRUE(messages.erreurs.isEmpty());
    EXPECT_TRUE(messages.informations.isEmpty());
    // Not even touched.
    EXPECT_FALSE(boutonImprimer().isEnabled());
    EXPECT_TRUE(imprimer().isEnabled());
    // Qt sets this attribute in setCursor() and clears it in unsetCursor(), so even a plain arrow
    // left on the window would show here.
    EXPECT_FALSE(f().testAttribute(Qt::WA_SetCursor));
}

TEST_F(Impressions, ChartFromTheToolButtonAndTheMenuItem)
{
    calculDePaul();
    // click() does nothing on a disabled button, so the state is set first; otherwise only the
    // menu item could produce a job.
    boutonImprimer().setEnabled(true);
    boutonImprimer().click();
    imprimer().setEnabled(true);
    imprimer().trigger();
    ASSERT_EQ(imprimante.travaux.size(), 2);
    for (const auto& travail : imprimante.travaux)
        EXPECT_TRUE(texte(travail.operations, TitreCourbes).has_value());
    EXPECT_EQ(imprimante.travaux[0].nomDocument, u"Biorythme Paul"_s);
}

TEST_F(Impressions, AffinityButtonPrintsAndIsDisabledWhileTheJobIsOpen)
{
    resultatsAffiches();
    QPushButton* bouton = &Controle<QPushButton>(*app->fenetreAffinites, u"imprimer"_s);
    bouton->setEnabled(true);
    // Optional, so that a hook that never ran is told apart from a button seen disabled.
    std::optional<bool> actif;
    imprimante.pendantTravail = [&] { actif = bouton->isEnabled(); };
    bouton->click();
    ASSERT_EQ(imprimante.travaux.size(), 1);
    EXPECT_TRUE(texte(imprimante.travaux[0].operations, TitreAffinites).has_value());
    ASSERT_TRUE(actif.has_value());
    EXPECT_FALSE(*actif);
    EXPECT_TRUE(bouton->isEnabled());
}

TEST_F(Impressions, AffinityPagePrintsTheLabelsAsTheyStand)
{
    resultatsAffiches();
    // Results restored from an earlier run print just the same, names and all.
    TextesAffinites restaures = app->ctx.affinites.textes();
    // No longer the mean of the three results, which is 28,87 %. Finding 100,00 % on the page
    // shows that the stored text is printed and not worked out again.
    restaures.moy = u"100,00 %"_s;
    app->ctx.affinites.fixeTextes(restaures);
    // The label must follow the stored texts before anything is printed.
    EXPECT_EQ(Controle<QLabel>(*app->fenetreAffinites, u"moyenne"_s).text(), u"100,00 %"_s);
    app->imprimeAffinites();
    ASSERT_EQ(imprimante.travaux.size(), 1);
    const auto& ops = imprimante.travaux[0].operations;
    for (const QString& t : {u"4,35 %"_s, u"42,86 %"_s, u"39,39 %"_s, u"100,00 %"_s, u"Paul : 01/02/1980"_s,
                             u"Julie : 29/10/1982"_s, u"23,60 %"_s, u"21,87 %"_s, u"41,13 %"_s})
        EXPECT_TRUE(texte(ops, t).has_value()) << t.toStdString();
    EXPECT_EQ(imprimante.travaux[0].nomDocument, u"Affinités Paul et Julie"_s);
}

TEST_F(Impressions, TheNineResultsAreTheWindowStateTheLabelsShow)
{
    resultatsAffiches();
    const TextesAffinites& t = app->ctx.affinites.textes();
    const FenetreAffinites& w = *app->fenetreAffinites;
    // Pairs each label's name with the stored text it must show, so a mix-up between two labels is
    // caught and named.
    const std::pair<QString, QString> montres[] = {{u"physique"_s, t.Phy},
                                                   {u"emotionnelle"_s, t.emo},
                                                   {u"intellectuelle"_s, t.intel},
                                                   {u"moyenne"_s, t.moy},
                                                   {u"premierPrenom"_s, t.prenom1},
                                                   {u"secondPrenom"_s, t.prenom2},
                                                   {u"physiqueEmotionnelle"_s, t.phy_emo},
                                                   {u"physiqueIntellectuelle"_s, t.Phy_intel},
                                                   {u"emotionnelleIntellectuelle"_s, t.Emo_intel}};
    for (const auto& [nom, valeur] : montres)
        EXPECT_EQ(Controle<QLabel>(w, nom).text(), valeur) << nom.toStdString();
    EXPECT_EQ(t.Phy, u"4,35 %"_s);
    EXPECT_EQ(t.emo, u"42,86 %"_s);
    EXPECT_EQ(t.intel, u"39,39 %"_s);
    // The figures agree with each other: (4,35 + 42,86 + 39,39) / 3 = 28,87, and for one pair
    // (4,35 + 39,39) / 2 = 21,87.
    EXPECT_EQ(t.moy, u"28,87 %"_s);
    EXPECT_EQ(t.prenom1, u"Paul : 01/02/1980"_s);
    EXPECT_EQ(t.prenom2, u"Julie : 29/10/1982"_s);
    EXPECT_EQ(t.phy_emo, u"23,60 %"_s);
    EXPECT_EQ(t.Phy_intel, u"21,87 %"_s);
    EXPECT_EQ(t.Emo_intel, u"41,13 %"_s);
    // A default page text must match the window's label, so that the printed caption and the one
    // on screen stay the same.
    EXPECT_EQ(TextesPageAffinites{}.libelleEmotionnelleIntellectuelle,
              Controle<QLabel>(w, u"libelleEmotionnelleIntellectuelle"_s).text());
}

TEST_F(Impressions, RefusedFontsGiveWayToTheSavedOnes)
{
    calculDePaul();
    // Refuses the name "Arial" and the size 8 separately. The title therefore keeps "Courier" but
    // still gets its 12, and the footer falls back to the saved size 9, not to the title's 12.
    imprimante.accepteur = [](const Police& p) { return p.nom != u"Arial"_s && p.taille != 8; };
    Declenche(f(), QStringLiteral("imprimer"));
    ASSERT_EQ(imprimante.travaux.size(), 1);
    const auto& ops = imprimante.travaux[0].operations;
    const auto titre = texte(ops, TitreCourbes);
    ASSERT_TRUE(titre.has_value());
    EXPECT_EQ(titre->police.nom, PoliceAvant.nom);
    EXPECT_EQ(titre->police.taille, 12);
    const auto pied = texte(ops, PiedDePage());
    ASSERT_TRUE(pied.has_value());
    EXPECT_EQ(pied->police.taille, PoliceAvant.taille);
    etatIntact();
}

TEST_F(Impressions, PrintFrameKeepsTheBrushForTheYearOverviewOnly)
{
    // The year overview's settings: pen 5, no base font, the brush kept, and
    // an error while drawing ends the job with what was drawn.
    imprimante.textePanne = u"panne"_s;
    TravailImpression travail;
    travail.nom = u"Annorama Paul"_s;
    std::optional<Police> policeDuTravail;
    travail.dessine = [&](PageImprimee& p) {
        // Copied out during the drawing, since the frame puts the canvas back afterwards. It must
        // equal the saved font, as these settings name no font of their own.
        policeDuTravail = p.canvas.Font;
        EXPECT_EQ(p.canvas.Pen.largeur, 5);
        EXPECT_EQ(p.couleurPied, QColor(184, 134, 11));
        // Changed by the drawing itself, so the final check shows that the frame restores the
        // brush too.
        p.canvas.Brush.couleur = QColor(184, 134, 11);
        p.canvas.TextOut(1, 2, u"avant"_s);
        p.canvas.TextOut(1, 2, u"panne"_s);
        p.canvas.TextOut(1, 2, u"après"_s);
    };
    // No command is passed, so there is nothing to disable.
    CadreImpression(&f(), {}, ImpressionAnnee, travail);
    ASSERT_EQ(imprimante.travaux.size(), 1);
    // With these settings an error closes the job as finished and shows no message, where the
    // chart and affinity printouts drop it and report.
    EXPECT_TRUE(imprimante.travaux[0].termine);
    EXPECT_EQ(imprimante.travaux[0].orientation, Orientation::Portrait);
    ASSERT_TRUE(policeDuTravail.has_value());
    EXPECT_EQ(*policeDuTravail, PoliceAvant);
    EXPECT_TRUE(texte(imprimante.travaux[0].operations, u"avant"_s).has_value());
    EXPECT_FALSE(texte(imprimante.travaux[0].operations, u"après"_s).has_value());
    EXPECT_TRUE(messages.erreurs.isEmpty());
    etatIntact();
}

TEST_F(Impressions, SetUpCommandRunsThePrintersDialog)
{
    Controle<QAction>(f(), QStringLiteral("configurationImprimante")).trigger();
    Controle<QToolButton>(f(), QStringLiteral("boutonConfigurationImprimante")).click();
    // One run from the menu item and one from the tool button; neither may open a job.
    EXPECT_EQ(imprimante.configurations, 2);
    EXPECT_TRUE(imprimante.travaux.isEmpty());
}

} // namespace
} // namespace cyc::test
