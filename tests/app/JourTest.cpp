// A click on the chart: which presses open the day information window, the
// day they pick through the real chart surface and its real font, the texts
// shown, and the window's own controls.
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <functional>

#include "AppFixture.h"
#include "Commande.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "courbes/FenetreJour.h"
#include "noyau/calculs/InfosJour.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// April 2004 (30 days) for Julie, born on 3 November 1975: 10377 days before
// the first of the month.
const QString AvrilJulie = u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=03/11/1975\nPrenom=Julie\n"
                           u"LeMois=d'avril 2004\ndernier_jour=30\n"_s;
// Léa is born on the first day of the calculated month.
const QString AvrilLea = u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=01/04/2004\nPrenom=Léa\n"
                         u"LeMois=d'avril 2004\ndernier_jour=30\n"_s;
// The doubled space before "naissance" belongs to the expected text: the labels are compared
// whole, so tidying it here would fail the checks on elapsed days.
const QString Ecoules = u"Nombre de jour(s) écoulé(s) depuis la  naissance : "_s;
const QString Indice = u"Indice général de forme pour la journée (de 1 à 10) : "_s;
// Mid-height of the chart area, away from the tool bar's buttons.
constexpr int Milieu = 150;

// The accessors dereference the windows of the running application, so they hold only between
// demarre() and arrete(). The chart surface and a frame of the day window share the name
// "courbes"; the window handed to the search tells them apart.
class Jour : public ApplicationTest
{
protected:
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    // The chart surface, found by its name.
    QWidget& courbes() { return Controle<QWidget>(f(), QStringLiteral("courbes")); }
    FenetreJour& quota() { return *app->fenetreJour; }
    // The text the day window's label of that name shows.
    QString texte(const QString& nom) { return Controle<QLabel>(quota(), nom).text(); }

    // The settings are written before the start, which takes the person and the month from them.
    // The wait matters because the margin and the day width are measured on the laid-out surface.
    // A failed assertion here leaves only this helper, not the test that called it.
    void demarreAvec(const QString& ini)
    {
        ecritIni(ini);
        demarre();
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    }

    // The margin measured independently of the main window: the tool bar and
    // half the bold "1" in the chart's face, on the surface itself.
    int marge()
    {
        // The metrics are taken for the surface itself, as the width of an 8-point "1" in pixels
        // depends on the resolution of the device it is drawn on. The half is an integer division:
        // a 7-pixel digit adds 3.
        QFont gras(u"MS Sans Serif"_s);
        gras.setPointSize(8);
        gras.setBold(true);
        return Controle<QToolBar>(f(), QStringLiteral("barreOutils")).width() +
               QFontMetrics(gras, &courbes()).horizontalAdvance(u"1"_s) / 2;
    }
    // The divisor stays 31 whatever the month, so April too has a 31st strip, which one case
    // presses. The division drops the remainder: 800 pixels right of the margin give strips of 25.
    int pas() { return (courbes().width() - marge()) / 31; }

    void presse(int x, int y = Milieu, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(&courbes(), bouton, {}, QPoint(x, y));
        QTest::mouseRelease(&courbes(), bouton, {}, QPoint(x, y));
    }

    // Hidden and blank, as before the first click of a run.
    void efface()
    {
        // Both steps are needed: a window left open would pass for one just shown, and texts left
        // from an earlier case would hide a press that filled nothing in.
        quota().hide();
        quota().Remplit(TextesJour{});
    }
};

// One press, given relative to the measured margin and strip width, so that the cases hold
// whatever size the surface has.
struct CasClic
{
    const char* quoi;
    int jours; // X = M + jours × PasJour + pixels
    int pixels;
    int y;
    const char16_t* date; // nullptr: nothing is shown
    int n;
};

// Day d owns the pixels from M + (d - 1) × P up to, but not including, M + d × P. The elapsed days
// follow: day 4 gives 10377 + 3 = 10380 and day 30 gives 10377 + 29 = 10406.
TEST_F(Jour, PressPicksTheDayWhoseStripHoldsIt)
{
    demarreAvec(AvrilJulie);
    const int M = marge();
    const int P = pas();
    // The table relies on both: the margin must lie right of the tool bar, and a strip must be
    // wider than one pixel, or the press one pixel past the tick of day 4 would land on day 5.
    ASSERT_GT(M, Controle<QToolBar>(f(), QStringLiteral("barreOutils")).width());
    ASSERT_GT(P, 1);
    const CasClic cas[] = {
        {"on the tick of day 1", 0, 0, Milieu, u"jeudi 1 avril 2004", 10377},
        {"one pixel left of it", 0, -1, Milieu, nullptr, 0},
        {"last pixel of day 1's strip", 1, -1, Milieu, u"jeudi 1 avril 2004", 10377},
        {"in the legend row", 3, 1, 12, u"dimanche 4 avril 2004", 10380},
        {"on the tick of day 30", 29, 0, Milieu, u"vendredi 30 avril 2004", 10406},
        {"day 31's strip of a 30-day month", 30, 0, Milieu, nullptr, 0},
        {"on the tool bar", 0, -M + 2, Milieu, nullptr, 0},
    };
    for (const CasClic& c : cas) {
        SCOPED_TRACE(c.quoi);
        efface();
        // A measured width cannot be -7, so finding it again after the press proves that nothing
        // was recomputed. The press in day 31's strip does recompute it, although no window opens.
        f().pasJour = -7;
        // For the tool bar case the margin cancels out: M + 0 × P - M + 2 leaves x = 2, inside the
        // bar whatever its width.
        const int x = M + c.jours * P + c.pixels;
        presse(x, c.y);
        // Recomputed by every press right of the margin.
        EXPECT_EQ(f().pasJour, x < M ? -7 : P);
        // The empty first name adds to the hidden window: it shows that the texts were not filled
        // in behind the scenes either.
        if (!c.date) {
            EXPECT_FALSE(quota().isVisible());
            EXPECT_EQ(texte(u"prenom"_s), QString());
            continue;
        }
        EXPECT_TRUE(quota().isVisible());
        EXPECT_FALSE(quota().isModal());
        EXPECT_EQ(texte(u"prenom"_s), u"Julie"_s);
        EXPECT_EQ(texte(u"date"_s), u"Journée du "_s + QString::fromUtf16(c.date));
        EXPECT_EQ(texte(u"joursEcoules"_s), Ecoules + QString::number(c.n));
    }
}

// With 0 days elapsed the three cycles of 23, 28 and 33 days all stand at their starting point,
// which counts as critical, and the index falls to its lowest value, 1.
TEST_F(Jour, BornOnTheFirstDayOfTheMonthDayOneIsCriticalThrice)
{
    demarreAvec(AvrilLea);
    presse(marge());
    ASSERT_TRUE(quota().isVisible());
    EXPECT_EQ(texte(u"titre"_s), u"Biorythme de"_s);
    EXPECT_EQ(texte(u"prenom"_s), u"Léa"_s);
    EXPECT_EQ(texte(u"date"_s), u"Journée du jeudi 1 avril 2004"_s);
    EXPECT_EQ(texte(u"joursEcoules"_s), Ecoules + u"0"_s);
    EXPECT_EQ(texte(u"physique"_s), u"Courbe physique : jour critique."_s);
    EXPECT_EQ(texte(u"emotionnelle"_s), u"Courbe émotionnelle : jour critique."_s);
    EXPECT_EQ(texte(u"intellectuelle"_s), u"Courbe intellectuelle : jour critique."_s);
    EXPECT_EQ(texte(u"indiceForme"_s), Indice + u"1/10"_s);
}

// The press aims at the tick of day 3, where a left press with a person would open the window, so
// the button or the missing person alone explains that nothing appears. Each case runs an
// application of its own, hence the arrete() that closes the loop body.
TEST_F(Jour, RightButtonOrNoPersonShowsNothing)
{
    const struct
    {
        const char* quoi;
        QString ini;
        Qt::MouseButton bouton;
    } cas[] = {
        {"right button", AvrilJulie, Qt::RightButton},
        {"no person", u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=03/11/1975\nPrenom=NoName\n"_s,
         Qt::LeftButton},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        demarreAvec(c.ini);
        f().pasJour = -7;
        presse(marge() + 2 * pas(), Milieu, c.bouton);
        EXPECT_FALSE(quota().isVisible());
        EXPECT_EQ(texte(u"prenom"_s), QString());
        EXPECT_EQ(f().pasJour, -7);
        // Put away before the run ends, in case the press opened it; hiding a menu that is not
        // shown changes nothing.
        Controle<QMenu>(f(), QStringLiteral("menuContextuel")).hide();
        arrete();
    }
}

// Between the two days the physical cycle stays in its first half (4, then 7 of 23) and the
// emotional one in its second (17, then 20 of 28), while the intellectual one passes its middle,
// 16.5, going from 15 to 18. One text therefore has to change while two stay.
TEST_F(Jour, AnotherClickReplacesEveryTextAndFocusesTheWindow)
{
    demarreAvec(AvrilJulie);
    // Day 1: 10377 = 451 × 23 + 4, 370 × 28 + 17, 314 × 33 + 15.
    presse(marge());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quota()));
    EXPECT_EQ(texte(u"physique"_s), u"Courbe physique : position haute."_s);
    EXPECT_EQ(texte(u"emotionnelle"_s), u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(texte(u"intellectuelle"_s), u"Courbe intellectuelle : position haute."_s);
    EXPECT_EQ(texte(u"indiceForme"_s), Indice + u"9/10"_s);

    // The focus is first given back to the main window; otherwise the day window would still hold
    // it from the first click and the second wait would prove nothing.
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    // Day 4: 10380 = 451 × 23 + 7, 370 × 28 + 20, 314 × 33 + 18.
    presse(marge() + 3 * pas());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&quota()));
    EXPECT_TRUE(quota().isVisible());
    EXPECT_EQ(texte(u"date"_s), u"Journée du dimanche 4 avril 2004"_s);
    EXPECT_EQ(texte(u"joursEcoules"_s), Ecoules + u"10380"_s);
    EXPECT_EQ(texte(u"physique"_s), u"Courbe physique : position haute."_s);
    EXPECT_EQ(texte(u"emotionnelle"_s), u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(texte(u"intellectuelle"_s), u"Courbe intellectuelle : position basse."_s);
    EXPECT_EQ(texte(u"indiceForme"_s), Indice + u"8/10"_s);
}

// Each way of closing starts from a fresh press, so the second one also shows that the first left
// the window usable. The last press picks another day, to tell a new filling from old texts shown
// again.
TEST_F(Jour, OkAndEscapeHideTheWindowAndTheNextClickShowsItAgain)
{
    demarreAvec(AvrilJulie);
    const std::function<void()> fermetures[] = {
        [&] { Controle<QPushButton>(quota(), u"ok"_s).click(); },
        [&] { QTest::keyClick(&quota(), Qt::Key_Escape); },
    };
    for (const auto& ferme : fermetures) {
        presse(marge());
        ASSERT_TRUE(quota().isVisible());
        ferme();
        EXPECT_FALSE(quota().isVisible());
    }
    presse(marge() + pas());
    EXPECT_TRUE(quota().isVisible());
    EXPECT_EQ(texte(u"date"_s), u"Journée du vendredi 2 avril 2004"_s);
}

// The places are relative to the parent, not to the window: "titre" at (12, 4) inside "entete" at
// (8, 8) stands at (20, 12) in the window. A null parent in the table means the window itself.
TEST_F(Jour, WindowControlsStandWhereTheyBelong)
{
    demarre();
    EXPECT_EQ(quota().size(), QSize(401, 221));
    EXPECT_EQ(quota().windowTitle(), u"Cyclorelle - Informations"_s);
    const QColor pourpre(128, 0, 128), bleu(0, 0, 255), rouge(255, 0, 0), vert(0, 128, 0);
    const struct
    {
        const char* nom;
        const char* parent;
        QRect place;
        QColor couleur; // of the text; invalid for frames
    } controles[] = {
        {"entete", nullptr, {8, 8, 385, 73}, {}},
        {"titre", "entete", {12, 4, 361, 16}, pourpre},
        {"prenom", "entete", {12, 20, 361, 16}, pourpre},
        {"date", "entete", {12, 37, 361, 16}, pourpre},
        {"joursEcoules", "entete", {12, 53, 361, 16}, bleu},
        {"courbes", nullptr, {8, 88, 385, 65}, {}},
        {"physique", "courbes", {8, 9, 369, 16}, rouge},
        {"emotionnelle", "courbes", {8, 25, 369, 16}, bleu},
        {"intellectuelle", "courbes", {8, 41, 369, 16}, vert},
        {"indiceForme", nullptr, {8, 160, 385, 25}, QColor(128, 0, 0)},
        {"ok", nullptr, {163, 192, 75, 25}, {}},
    };
    for (const auto& c : controles) {
        SCOPED_TRACE(c.nom);
        auto* w = quota().findChild<QWidget*>(QString::fromLatin1(c.nom));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(w->parentWidget(),
                  c.parent ? quota().findChild<QWidget*>(QString::fromLatin1(c.parent)) : &quota());
        // Rows without a colour are the two frames and the button; the label checks below would
        // fail on them.
        if (!c.couleur.isValid())
            continue;
        auto* l = qobject_cast<QLabel*>(w);
        ASSERT_NE(l, nullptr);
        // The window has not been shown in this test, so the style may not have been applied yet;
        // the font and palette are read only after this has settled them.
        l->ensurePolished();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.couleur);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->font().pointSize(), 8);
        EXPECT_FALSE(l->wordWrap());
    }
    // The mask drops the vertical flag that the alignment also carries, which would make a plain
    // comparison fail.
    EXPECT_EQ(Controle<QLabel>(quota(), u"prenom"_s).alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(Controle<QLabel>(quota(), u"physique"_s).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(Controle<QFrame>(quota(), u"courbes"_s).frameShadow(), QFrame::Sunken);
    EXPECT_EQ(Controle<QPushButton>(quota(), u"ok"_s).text(), u"&Ok"_s);
    EXPECT_EQ(Controle<QPushButton>(quota(), u"ok"_s).toolTip(), u"Fermer"_s);
}

} // namespace
} // namespace cyc::test
