// What assistive technologies and keyboard users get: every control that
// takes input or shows a result has a name in the accessibility tree of every
// window; the spin buttons present themselves as one spin button each; the
// icon-only tool buttons are named by their hint and take the focus; the
// period dialog's fields answer the arrow and page keys; the chart has a day
// marker moved by the arrow keys, and Enter opens that day.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/dessin/BandesJours.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "plateforme/Controles.h"
#include "rappels/DialogueRappels.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// April 2004 for Julie, born on 3 November 1975.
const QString AvrilJulie = u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=03/11/1975\nPrenom=Julie\n"
                           u"LeMois=d'avril 2004\ndernier_jour=30\nMois=4\nAnnee=2004\n"_s;
// The first entry is the person AvrilJulie describes; SetUp selects index 0 so that the list and
// the saved calculation agree.
const QStringList Personnes{u"Julie né(e) le 03/11/1975"_s, u"Paul né(e) le 01/02/1990"_s};

// Roles of the elements a user acts on or reads a result from.
bool estInteractif(QAccessibleInterface* element)
{
    switch (element->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::Chart:
    case QAccessible::Graphic:
        return true;
    default:
        break;
    }
    // Any other widget the keyboard can reach.
    const auto* controle = qobject_cast<const QWidget*>(element->object());
    // Catches custom widgets whose role is not in the list. Windows are left out: they are the
    // containers being walked, not controls.
    return controle && !controle->isWindow() && controle->focusPolicy() != Qt::NoFocus;
}

// Names a faulty element in a failure message by class, object name and role; an element with no
// QObject behind it shows as "?".
QString designation(QAccessibleInterface* element)
{
    const QObject* objet = element->object();
    return (objet ? QString::fromLatin1(objet->metaObject()->className()) + u' ' + objet->objectName()
                  : u"?"_s) +
           u" (role "_s + QString::number(element->role()) + u')';
}

// Walks the tree below a window and lists the visible interactive elements
// without a name.
void sansNom(QAccessibleInterface* element, QStringList& manquants, int& vus)
{
    // An invisible element ends the walk for its whole subtree, so a window must be shown before
    // it is examined.
    if (!element || element->state().invisible)
        return;
    if (estInteractif(element)) {
        // Counted whether or not it has a name: the tests use the count to prove that the walk met
        // something.
        ++vus;
        // A name made only of spaces counts as missing.
        if (element->text(QAccessible::Name).trimmed().isEmpty())
            manquants << designation(element);
    }
    for (int i = 0; i < element->childCount(); ++i)
        sansNom(element->child(i), manquants, vus);
}

// Starts the application with two known persons, Julie's saved month and Julie selected. The files
// are written before demarre, so that the application finds them when it starts, and the selection
// is made afterwards, because app has to exist.
class Accessibilite : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        ecritPersonnes(Personnes);
        ecritIni(AvrilJulie);
        demarre();
        app->ctx.personnes.setItemIndex(0);
    }

    // The windows the general tests go through. The reminders dialog and the help viewer are not
    // among them and have tests of their own.
    QList<QWidget*> fenetres()
    {
        return {app->fenetrePrincipale,    app->dialogueSelection, app->dialogueAjout,
                app->dialogueModification, app->dialoguePeriode,   app->fenetreAffinites,
                app->dialogueAPropos,      app->fenetreJour,       app->fenetreAnnorama,
                app->dialoguePreferences};
    }

    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    // The chart surface, found by its name.
    QWidget& courbes() { return Controle<QWidget>(f(), QStringLiteral("courbes")); }
};

TEST_F(Accessibilite, EveryInteractiveElementOfEveryWindowHasAName)
{
    for (QWidget* fenetre : fenetres()) {
        fenetre->show();
        // Visibility decides what sansNom looks at, so the walk waits until the window is really
        // on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre)) << fenetre->objectName().toStdString();
        QStringList manquants;
        int vus = 0;
        sansNom(QAccessible::queryAccessibleInterface(fenetre), manquants, vus);
        EXPECT_TRUE(manquants.isEmpty())
            << fenetre->windowTitle().toStdString() << ": " << manquants.join(u", "_s).toStdString();
        // Without this, a window with an empty accessibility tree would pass, having no unnamed
        // element to report.
        EXPECT_GT(vus, 0) << fenetre->windowTitle().toStdString();
        fenetre->hide();
    }
}

// The reminders dialog, its calendar's address shown: the list of persons
// too has its name.
TEST_F(Accessibilite, EveryInteractiveElementOfTheRemindersDialogHasAName)
{
    // Set inside the block given to puis and checked at the end: if the dialog never opened, none
    // of the checks in the block would run, and the test would pass without having tested
    // anything.
    bool montre = false;
    puis([&](QDialog& d) {
        montre = true;
        auto& rappels = dynamic_cast<DialogueRappels&>(d);
        // Ticked before the walk, so that the controls this option reveals are visible and get
        // examined too.
        Controle<QCheckBox>(rappels, u"calendriers"_s).setChecked(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rappels));
        QStringList manquants;
        int vus = 0;
        sansNom(QAccessible::queryAccessibleInterface(&rappels), manquants, vus);
        EXPECT_TRUE(manquants.isEmpty()) << manquants.join(u", "_s).toStdString();
        // A lower bound and not an exact count: a new control does not break the test, but a tree
        // that has lost many of its elements does.
        EXPECT_GE(vus, 8);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&Controle<QListWidget>(rappels, u"personnes"_s))
                      ->text(QAccessible::Name),
                  u"Personnes suivies"_s);
    });
    Controle<QAction>(f(), QStringLiteral("rappels")).trigger();
    EXPECT_TRUE(montre);
}

class AccessibiliteAide : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The real viewer on the real help file.
        Aide::Visionneuse.remplace({});
        // The help file is copied under the name expected in the test's folder before the
        // application starts.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_FICHIER_AIDE), chemin(QStringLiteral("cyclorelle.HLP"))));
        demarre();
    }
};

TEST_F(AccessibiliteAide, EveryInteractiveElementOfTheHelpViewerHasAName)
{
    Aide::commande(Aide::CommandeSommaire, 0);
    QWidget* visionneuse = nullptr;
    // The help command returns no window, so the viewer is looked up by object name among the
    // top-level windows, and only if visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"VisionneuseAide"_s && w->isVisible())
            visionneuse = w;
    ASSERT_NE(visionneuse, nullptr);
    QStringList manquants;
    int vus = 0;
    sansNom(QAccessible::queryAccessibleInterface(visionneuse), manquants, vus);
    EXPECT_TRUE(manquants.isEmpty()) << manquants.join(u", "_s).toStdString();
    EXPECT_GT(vus, 0);
    visionneuse->hide();
}

TEST_F(Accessibilite, SpinButtonIsOneSpinButtonWithValueAndRange)
{
    UpDown* spin = &Controle<UpDown>(*app->dialoguePreferences, u"flechesTroisCritiques"_s);
    QLineEdit* champ = &Controle<QLineEdit>(*app->dialoguePreferences, u"champTroisCritiques"_s);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::SpinBox);
    // The two arrows must not appear as children: a screen reader would announce them as separate
    // controls beside the spin.
    EXPECT_EQ(element->childCount(), 0);
    // The spin takes the name of the field it drives. The next check is needed as well, because
    // two empty names would also be equal.
    EXPECT_EQ(element->text(QAccessible::Name), NomAccessible(champ));
    EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
    QAccessibleValueInterface* valeur = element->valueInterface();
    ASSERT_NE(valeur, nullptr);
    EXPECT_EQ(valeur->currentValue().toInt(), spin->Position());
    EXPECT_EQ(valeur->minimumValue().toInt(), spin->Min());
    EXPECT_EQ(valeur->maximumValue().toInt(), spin->Max());
    // It controls its field.
    const auto relations = element->relations(QAccessible::Controlled);
    // Exactly one relation is required before the first is read, since front() on an empty list is
    // undefined.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), champ);
    // Its actions are its arrows.
    const int avant = spin->Position();
    element->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    // One step down, unless the spin is already at its minimum; std::max keeps the expectation
    // right for whatever value the preferences start with.
    EXPECT_EQ(spin->Position(), std::max(spin->Min(), avant - 1));
    // A value five above the maximum must end at the maximum, so the accessibility interface
    // cannot push the spin out of its range.
    valeur->setCurrentValue(spin->Max() + 5);
    EXPECT_EQ(spin->Position(), spin->Max());

    // The month spin of the period dialog is named after the month field,
    // which is named by its hint.
    QAccessibleInterface* mois =
        QAccessible::queryAccessibleInterface(&Controle<UpDown>(*app->dialoguePeriode, u"flechesMois"_s));
    EXPECT_EQ(mois->text(QAccessible::Name), u"Mois"_s);
    EXPECT_EQ(mois->valueInterface()->maximumValue().toInt(), 12);
    // A value set through it is shown as one set with the arrows.
    mois->valueInterface()->setCurrentValue(7);
    // Month 7 is at index 6, because the list of names starts at 0. Reading the field shows that
    // the value went through the spin and reached the text.
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).text(),
              DialoguePeriode::NomsMois().at(6));
}

TEST_F(Accessibilite, FieldsAreNamedByTheirLabels)
{
    struct Cas
    {
        QWidget* champ;
        QString nom;
    };
    // The expected names are written out, except for the preferences field, whose name is compared
    // with the text of its own label; rewording that label does not break the test.
    const Cas cas[] = {{&Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s), u"Prénom"_s},
                       {&Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s), u"Date de naissance"_s},
                       {&Controle<QLineEdit>(*app->dialogueModification, u"prenom"_s), u"Prénom"_s},
                       {&Controle<QLineEdit>(*app->dialoguePreferences, u"champTroisCritiques"_s),
                        Controle<QLabel>(*app->dialoguePreferences, u"libelleTroisCritiques"_s).text()},
                       {&Controle<QLineEdit>(*app->dialoguePeriode, u"annee"_s), u"Année"_s}};
    for (const Cas& c : cas)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.champ)->text(QAccessible::Name), c.nom)
            << c.champ->objectName().toStdString();
}

TEST_F(Accessibilite, AffinityFiguresAreLabelledByTheirCaptions)
{
    const FenetreAffinites& a = *app->fenetreAffinites;
    const auto etiquette = [&a](const QString& nom) { return &Controle<QLabel>(a, nom); };
    for (const auto& [valeur, libelle] :
         {std::pair{etiquette(u"physique"_s), etiquette(u"libellePhysique"_s)},
          {etiquette(u"moyenne"_s), etiquette(u"libelleMoyenne"_s)},
          {etiquette(u"emotionnelleIntellectuelle"_s), etiquette(u"libelleEmotionnelleIntellectuelle"_s)}}) {
        // Asks the figure which objects label it. Any match is enough, so further relations would
        // do no harm; a figure without its caption would be read out as a bare number.
        const auto relations = QAccessible::queryAccessibleInterface(valeur)->relations(QAccessible::Label);
        EXPECT_TRUE(std::any_of(relations.begin(), relations.end(), [libelle](const auto& r) {
            return r.first->object() == libelle;
        })) << valeur->objectName().toStdString();
    }
}

TEST_F(Accessibilite, ToolButtonsAreNamedByTheirHintAndTakeTheFocus)
{
    // Only the direct children, so buttons nested inside another widget of the tool bar are not
    // counted.
    const auto boutons = Controle<QToolBar>(f(), QStringLiteral("barreOutils"))
                             .findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    int nommes = 0;
    for (QToolButton* bouton : boutons) {
        if (bouton->toolTip().isEmpty())
            continue; // the tool bar's own extension button
        ++nommes;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(bouton)->text(QAccessible::Name), bouton->toolTip());
        EXPECT_TRUE(bouton->focusPolicy() & Qt::TabFocus) << bouton->objectName().toStdString();
    }
    // Buttons without a hint are skipped above, so a button that lost its hint would go unnoticed
    // there; the fixed count is what reveals it. Adding or removing a tool button means changing
    // this number.
    EXPECT_EQ(nommes, 9);
}

TEST_F(Accessibilite, TabOrderFollowsTheLayout)
{
    // Within each window, the focusable controls in the order Tab visits them
    // are in reading order: by rows from the top, left to right in a row.
    constexpr int Rangee = 12; // controls less apart than this share a row
    for (QWidget* fenetre : fenetres()) {
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        QList<QWidget*> ordre;
        // The focus chain is a ring that passes through the window itself, so coming back to the
        // window marks the end of the walk.
        QWidget* w = fenetre->nextInFocusChain();
        while (w != fenetre) {
            // Keeps only what Tab really stops on. A widget with a focus proxy is left out because
            // the proxy receives the focus in its place.
            if (w->window() == fenetre && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                ordre << w;
            w = w->nextInFocusChain();
        }
        for (qsizetype i = 1; i < ordre.size(); ++i) {
            // Both corners are converted to the window's coordinates; positions relative to
            // different parents could not be compared.
            const QPoint a = ordre[i - 1]->mapTo(fenetre, QPoint(0, 0));
            const QPoint b = ordre[i]->mapTo(fenetre, QPoint(0, 0));
            // Accepts a clearly lower row, or the same row further right. From (300, 16) to (10,
            // 52) is right, being 36 lower; from (10, 20) to (200, 26) is right, since 6 is under
            // 12 and x grows; from (10, 52) to (300, 16) is wrong, being 36 higher.
            const bool enOrdre =
                b.y() - a.y() >= Rangee || (std::abs(b.y() - a.y()) < Rangee && b.x() > a.x());
            EXPECT_TRUE(enOrdre) << fenetre->windowTitle().toStdString() << ": "
                                 << ordre[i - 1]->objectName().toStdString() << " before "
                                 << ordre[i]->objectName().toStdString();
        }
        fenetre->hide();
    }
}

TEST_F(Accessibilite, PeriodFieldsAnswerArrowAndPageKeys)
{
    DialoguePeriode& p = *app->dialoguePeriode;
    QLineEdit& champMois = Controle<QLineEdit>(p, u"mois"_s);
    QLineEdit& champAnnee = Controle<QLineEdit>(p, u"annee"_s);
    UpDown& flechesMois = Controle<UpDown>(p, u"flechesMois"_s);
    UpDown& flechesAnnee = Controle<UpDown>(p, u"flechesAnnee"_s);
    struct Cas
    {
        const char* quoi;
        QLineEdit* champ;
        Qt::Key touche;
        int mois; // from April 2004
        int annee;
    };
    const Cas cas[] = {
        {"Up in the month field: next month", &champMois, Qt::Key_Up, 5, 2004},
        {"Down in the month field: previous month", &champMois, Qt::Key_Down, 3, 2004},
        {"Page Up in the month field: ten years on", &champMois, Qt::Key_PageUp, 4, 2014},
        {"Page Down in the month field: ten years back", &champMois, Qt::Key_PageDown, 4, 1994},
        {"Up in the year field: next year", &champAnnee, Qt::Key_Up, 4, 2005},
        {"Page Up in the year field: ten years on", &champAnnee, Qt::Key_PageUp, 4, 2014},
        {"Page Down in the year field: ten years back", &champAnnee, Qt::Key_PageDown, 4, 1994},
    };
    for (const Cas& c : cas) {
        // Each case starts again from April 2004, so one case's result does not shift the next.
        flechesMois.setPosition(4);
        flechesAnnee.setPosition(2004);
        QTest::keyClick(c.champ, c.touche);
        EXPECT_EQ(flechesMois.Position(), c.mois) << c.quoi;
        // The spin's position and the field's text are checked separately, since a key could move
        // one without refreshing the other.
        EXPECT_EQ(champMois.text(), DialoguePeriode::NomsMois().at(c.mois - 1)) << c.quoi;
        EXPECT_EQ(flechesAnnee.Position(), c.annee) << c.quoi;
        EXPECT_EQ(champAnnee.text(), QString::number(c.annee)) << c.quoi;
        // The field has to handle these keys while staying read-only; making it editable would let
        // free text in.
        EXPECT_TRUE(c.champ->isReadOnly()) << c.quoi;
    }
    // The month wraps as with the spin's arrows; the year stops at its ends.
    flechesMois.setPosition(12);
    // From December, one step up gives January, the first name in the list.
    QTest::keyClick(&champMois, Qt::Key_Up);
    EXPECT_EQ(champMois.text(), DialoguePeriode::NomsMois().at(0));
    // Ten years after 2995 would be 3005, so the step is cut short at the maximum, 3000, and is
    // not refused as a whole.
    flechesAnnee.setPosition(2995);
    QTest::keyClick(&champAnnee, Qt::Key_PageUp);
    EXPECT_EQ(flechesAnnee.Position(), 3000);
    // Typing still changes nothing.
    QTest::keyClicks(&champAnnee, u"12"_s);
    EXPECT_EQ(champAnnee.text(), u"3000"_s);
}

// Adds the shown main window and the keyboard focus on the chart; the tests then send their keys
// to the chart and compare pictures of it.
class ClavierCourbes : public Accessibilite
{
protected:
    void SetUp() override
    {
        Accessibilite::SetUp();
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
        courbes().setFocus();
    }
    // A picture of the chart as drawn: two equal pictures mean that no marker has appeared, moved
    // or vanished between them.
    QImage image() { return courbes().grab().toImage(); }
    QString description()
    {
        return QAccessible::queryAccessibleInterface(&courbes())->text(QAccessible::Description);
    }
};

TEST_F(ClavierCourbes, ChartNamesItselfAndDescribesPersonAndMonth)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&courbes());
    EXPECT_EQ(element->role(), QAccessible::Chart);
    EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(description().contains(u"Julie"_s)) << description().toStdString();
    EXPECT_TRUE(description().contains(u"avril 2004"_s)) << description().toStdString();
    EXPECT_TRUE(courbes().focusPolicy() & Qt::TabFocus);
}

TEST_F(ClavierCourbes, MarkerAppearsOnlyAfterAnArrowAndEnterOpensItsDay)
{
    // Taken before any key, as the reference for a chart without a marker.
    const QImage avant = image();
    // Focus and Enter without a marker change nothing.
    QTest::keyClick(&courbes(), Qt::Key_Return);
    EXPECT_FALSE(app->fenetreJour->isVisible());
    EXPECT_EQ(image(), avant);

    // The first arrow only makes the marker appear, on day 1; it does not step past it.
    QTest::keyClick(&courbes(), Qt::Key_Right);
    EXPECT_NE(image(), avant);
    EXPECT_TRUE(description().contains(u"1 avril 2004"_s)) << description().toStdString();
    // From day 1, two steps right and one left give 2, 3, then 2, so the description and the
    // opened day must both say 2 April.
    QTest::keyClick(&courbes(), Qt::Key_Right);
    QTest::keyClick(&courbes(), Qt::Key_Right);
    QTest::keyClick(&courbes(), Qt::Key_Left);
    EXPECT_TRUE(description().contains(u"2 avril 2004"_s)) << description().toStdString();
    QTest::keyClick(&courbes(), Qt::Key_Return);
    ASSERT_TRUE(app->fenetreJour->isVisible());
    EXPECT_EQ(Controle<QLabel>(*app->fenetreJour, u"date"_s).text(), u"Journée du vendredi 2 avril 2004"_s);
}

TEST_F(ClavierCourbes, MarkerStopsAtTheMonthsEnds)
{
    // Two presses, so that the marker is pushed against the first day whatever the first press
    // does by itself.
    QTest::keyClick(&courbes(), Qt::Key_Left);
    QTest::keyClick(&courbes(), Qt::Key_Left);
    QTest::keyClick(&courbes(), Qt::Key_Return);
    EXPECT_EQ(Controle<QLabel>(*app->fenetreJour, u"date"_s).text(), u"Journée du jeudi 1 avril 2004"_s);
    QTest::keyClick(&courbes(), Qt::Key_End);
    QTest::keyClick(&courbes(), Qt::Key_Right);
    // Key_Enter is the keypad's key and Key_Return the main one; using both in this test checks
    // that either opens the day. Moving right after End must have left the marker on the 30th.
    QTest::keyClick(&courbes(), Qt::Key_Enter);
    EXPECT_EQ(Controle<QLabel>(*app->fenetreJour, u"date"_s).text(), u"Journée du vendredi 30 avril 2004"_s);
}

TEST_F(ClavierCourbes, NewCalculationIsDrawnWithoutTheMarker)
{
    // Starts from a copy of the current calculation, so only the month changes; the date, its
    // wording and the last day are changed together to stay consistent.
    TCalculCourant mai = app->ctx.calcul.CalculCourant;
    mai.DateCalcul = Date{2004, 5, 1};
    mai.LeMois = u"de mai 2004"_s;
    mai.dernier_jour = 31;
    app->ctx.calcul.fixe(mai);
    const QImage sansMarque = image();
    QTest::keyClick(&courbes(), Qt::Key_End);
    EXPECT_NE(image(), sansMarque);
    // The same values are set a second time: the marker has to go even when the new calculation
    // equals the old one, and the picture must match the one taken before End.
    app->ctx.calcul.fixe(mai);
    EXPECT_EQ(image(), sansMarque);
    EXPECT_FALSE(description().contains(u"Journée"_s));
}

TEST_F(ClavierCourbes, MouseClickStillOpensTheDayUnderIt)
{
    // A click after keyboard moves opens the day under the pointer, not the
    // marked one.
    QTest::keyClick(&courbes(), Qt::Key_Right);
    QTest::keyClick(&courbes(), Qt::Key_Return);
    // Days count from 0 here: index 29 is the 30th. The position is computed from the margin and
    // the width, so the test does not depend on the size of the chart.
    const std::optional<int> x = MilieuDuJour(29, f().margeGaucheCourbes(), courbes().width());
    ASSERT_TRUE(x);
    // Only x selects the day; the marker is still on the 1st, so opening the 30th proves that the
    // pointer was followed.
    QTest::mouseClick(&courbes(), Qt::LeftButton, {}, QPoint(*x, 150));
    EXPECT_EQ(Controle<QLabel>(*app->fenetreJour, u"date"_s).text(), u"Journée du vendredi 30 avril 2004"_s);
}

TEST_F(Accessibilite, YearDiagramDescribesPersonAndYear)
{
    // The year is set before the command, so that the diagram opens on 2004 and not on whatever
    // year the period dialog started with.
    Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(2004);
    Declenche(f(), QStringLiteral("annorama"));
    ASSERT_TRUE(app->fenetreAnnorama->isVisible());
    QAccessibleInterface* element =
        QAccessible::queryAccessibleInterface(&Controle<QWidget>(*app->fenetreAnnorama, u"surface"_s));
    EXPECT_EQ(element->role(), QAccessible::Chart);
    EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
    // The diagram is a drawing with no text of its own for a screen reader, so its description has
    // to carry the person and the year.
    const QString d = element->text(QAccessible::Description);
    EXPECT_TRUE(d.contains(u"Julie"_s)) << d.toStdString();
    EXPECT_TRUE(d.contains(u"2004"_s)) << d.toStdString();
}

} // namespace
} // namespace cyc::test
