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
const QString Ecoules = u"Nombre de jour(s) écoulé(s) depuis la  naissance : "_s;
const QString Indice = u"Indice général de forme pour la journée (de 1 à 10) : "_s;
// Mid-height of the chart area, away from the tool bar's buttons.
constexpr int Milieu = 150;

class Jour : public ApplicationTest
{
protected:
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    // The chart surface, found by its name.
    QWidget& courbes() { return Controle<QWidget>(f(), QStringLiteral("courbes")); }
    FenetreJour& quota() { return *app->fenetreJour; }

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
        QFont gras(u"MS Sans Serif"_s);
        gras.setPointSize(8);
        gras.setBold(true);
        return Controle<QToolBar>(f(), QStringLiteral("barreOutils")).width() +
               QFontMetrics(gras, &courbes()).horizontalAdvance(u"1"_s) / 2;
    }
    int pas() { return (courbes().width() - marge()) / 31; }

    void presse(int x, int y = Milieu, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(&courbes(), bouton, {}, QPoint(x, y));
        QTest::mouseRelease(&courbes(), bouton, {}, QPoint(x, y));
    }

    // Hidden and blank, as before the first click of a run.
    void efface()
    {
        quota().hide();
        quota().Remplit(TextesJour{});
    }
};

struct CasClic
{
    const char* quoi;
    int jours; // X = M + jours × PasJour + pixels
    int pixels;
    int y;
    const char16_t* date; // nullptr: nothing is shown
    int n;
};

TEST_F(Jour, PressPicksTheDayWhoseStripHoldsIt)
{
    demarreAvec(AvrilJulie);
    const int M = marge();
    const int P = pas();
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
        f().pasJour = -7;
        const int x = M + c.jours * P + c.pixels;
        presse(x, c.y);
        // Recomputed by every press right of the margin.
        EXPECT_EQ(f().pasJour, x < M ? -7 : P);
        if (!c.date) {
            EXPECT_FALSE(quota().isVisible());
            EXPECT_EQ(quota().LblNom->text(), QString());
            continue;
        }
        EXPECT_TRUE(quota().isVisible());
        EXPECT_FALSE(quota().isModal());
        EXPECT_EQ(quota().LblNom->text(), u"Julie"_s);
        EXPECT_EQ(quota().LblDate->text(), u"Journée du "_s + QString::fromUtf16(c.date));
        EXPECT_EQ(quota().LblJour->text(), Ecoules + QString::number(c.n));
    }
}

TEST_F(Jour, BornOnTheFirstDayOfTheMonthDayOneIsCriticalThrice)
{
    demarreAvec(AvrilLea);
    presse(marge());
    ASSERT_TRUE(quota().isVisible());
    EXPECT_EQ(quota().Label1->text(), u"Biorythme de"_s);
    EXPECT_EQ(quota().LblNom->text(), u"Léa"_s);
    EXPECT_EQ(quota().LblDate->text(), u"Journée du jeudi 1 avril 2004"_s);
    EXPECT_EQ(quota().LblJour->text(), Ecoules + u"0"_s);
    EXPECT_EQ(quota().LblPhy->text(), u"Courbe physique : jour critique."_s);
    EXPECT_EQ(quota().LblEmo->text(), u"Courbe émotionnelle : jour critique."_s);
    EXPECT_EQ(quota().LblIntel->text(), u"Courbe intellectuelle : jour critique."_s);
    EXPECT_EQ(quota().PnlQuota->text(), Indice + u"1/10"_s);
}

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
        EXPECT_EQ(quota().LblNom->text(), QString());
        EXPECT_EQ(f().pasJour, -7);
        Controle<QMenu>(f(), QStringLiteral("menuContextuel")).hide();
        arrete();
    }
}

TEST_F(Jour, AnotherClickReplacesEveryTextAndFocusesTheWindow)
{
    demarreAvec(AvrilJulie);
    // Day 1: 10377 = 451 × 23 + 4, 370 × 28 + 17, 314 × 33 + 15.
    presse(marge());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quota()));
    EXPECT_EQ(quota().LblPhy->text(), u"Courbe physique : position haute."_s);
    EXPECT_EQ(quota().LblEmo->text(), u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(quota().LblIntel->text(), u"Courbe intellectuelle : position haute."_s);
    EXPECT_EQ(quota().PnlQuota->text(), Indice + u"9/10"_s);

    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    // Day 4: 10380 = 451 × 23 + 7, 370 × 28 + 20, 314 × 33 + 18.
    presse(marge() + 3 * pas());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&quota()));
    EXPECT_TRUE(quota().isVisible());
    EXPECT_EQ(quota().LblDate->text(), u"Journée du dimanche 4 avril 2004"_s);
    EXPECT_EQ(quota().LblJour->text(), Ecoules + u"10380"_s);
    EXPECT_EQ(quota().LblPhy->text(), u"Courbe physique : position haute."_s);
    EXPECT_EQ(quota().LblEmo->text(), u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(quota().LblIntel->text(), u"Courbe intellectuelle : position basse."_s);
    EXPECT_EQ(quota().PnlQuota->text(), Indice + u"8/10"_s);
}

TEST_F(Jour, OkAndEscapeHideTheWindowAndTheNextClickShowsItAgain)
{
    demarreAvec(AvrilJulie);
    const std::function<void()> fermetures[] = {
        [&] { quota().Button1->click(); },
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
    EXPECT_EQ(quota().LblDate->text(), u"Journée du vendredi 2 avril 2004"_s);
}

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
        {"Panel2", nullptr, {8, 8, 385, 73}, {}},
        {"Label1", "Panel2", {12, 4, 361, 16}, pourpre},
        {"LblNom", "Panel2", {12, 20, 361, 16}, pourpre},
        {"LblDate", "Panel2", {12, 37, 361, 16}, pourpre},
        {"LblJour", "Panel2", {12, 53, 361, 16}, bleu},
        {"Panel1", nullptr, {8, 88, 385, 65}, {}},
        {"LblPhy", "Panel1", {8, 9, 369, 16}, rouge},
        {"LblEmo", "Panel1", {8, 25, 369, 16}, bleu},
        {"LblIntel", "Panel1", {8, 41, 369, 16}, vert},
        {"PnlQuota", nullptr, {8, 160, 385, 25}, QColor(128, 0, 0)},
        {"Button1", nullptr, {163, 192, 75, 25}, {}},
    };
    for (const auto& c : controles) {
        SCOPED_TRACE(c.nom);
        auto* w = quota().findChild<QWidget*>(QString::fromLatin1(c.nom));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(w->parentWidget(),
                  c.parent ? quota().findChild<QWidget*>(QString::fromLatin1(c.parent)) : &quota());
        if (!c.couleur.isValid())
            continue;
        auto* l = qobject_cast<QLabel*>(w);
        ASSERT_NE(l, nullptr);
        l->ensurePolished();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.couleur);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->font().pointSize(), 8);
        EXPECT_FALSE(l->wordWrap());
    }
    EXPECT_EQ(quota().LblNom->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(quota().LblPhy->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(quota().Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(quota().Button1->text(), u"&Ok"_s);
    EXPECT_EQ(quota().Button1->toolTip(), u"Fermer"_s);
}

} // namespace
} // namespace cyc::test
