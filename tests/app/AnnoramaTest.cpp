// The year overview window: the check of person and year with its messages,
// the scoring it shows (the worked examples), the diagram in its off-screen
// image, its commands and its always-on-top option.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "AppFixture.h"
#include "Commande.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Imprimante.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

using Niveaux = std::array<int32_t, NombreMois>;

// Opens the year overview with a person from the shared list and a year from the period dialog,
// then compares title, scores, messages and pixels. The expected scores are written out for two
// people; elsewhere they come from the same core functions the window relies on, called directly
// with the default weights. Person and year have to be set before a command is triggered, since
// the command reads them at that moment. A refused choice must leave the previous scoring, image
// and title as they were.
const QString Aucun =
    u"Aucun prénom  n'est sélectionné dans la liste des prénoms,\r\nou cette liste est vide..."_s;

class Annorama : public ApplicationTest
{
protected:
    // The printer configuration is static and outlives a test. The function one test puts there
    // refers to that test's local variables, so it is taken out before the next test can reach it.
    void TearDown() override
    {
        Imprimante::Configuration.remplace({});
        ApplicationTest::TearDown();
    }

    FenetreAnnorama& a() { return *app->fenetreAnnorama; }
    // What the window shows: its choice and its last scoring.
    const EtatAnnorama& etat() { return app->ctx.annorama; }
    // Changes the selection shared by the whole application, not something in this window; an open
    // window keeps its scoring until a command asks for a new one.
    void choisit(int index) { app->ctx.personnes.setItemIndex(index); }
    // The year is taken from the period dialog's control even while that dialog is closed.
    void annee(int valeur) { Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(valeur); }

    // The main window's Annorama command for the entry at index and a year.
    void ouvre(int index, int valeur)
    {
        choisit(index);
        annee(valeur);
        Declenche(*app->fenetrePrincipale, QStringLiteral("annorama"));
    }

    // The core's scoring with the default weights.
    static ResultatAnnee attendu(const QString& prenom, Date naissance, int valeur)
    {
        // A year is scored from its first of January. The default weights are used, so the result
        // matches the window as long as the test has not changed the preferences.
        return CalculeAnnee(prenom, naissance, Date{valeur, 1, 1}, PoidsAnnee::ParDefaut);
    }

    // The diagram the core draws for this result on the window's client area.
    QImage dessinAttendu(const ResultatAnnee& resultat)
    {
        // The size of the drawing surface and not of the window, which also holds the menu bar.
        const QSize taille = Controle<QWidget>(a(), u"surface"_s).size();
        QImage image(taille, QImage::Format_RGB32);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is returned.
            QPainter peintre(&image);
            CanvasPeintre canvas(peintre);
            DessineAnnee(canvas, taille.width(), taille.height(), resultat,
                         a().palette().color(QPalette::Button));
        }
        return image;
    }
};

// One birth date against one year. An empty message stands for a choice that is accepted, and the
// test branches on it.
struct CasNaissance
{
    const char* nom;
    const char16_t* entree;
    int annee;
    const char16_t* message; // empty: accepted
};

// GoogleTest finds this by its name and prints the case's name on a failure, instead of the bytes
// of the structure.
void PrintTo(const CasNaissance& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Naissance : public Annorama, public ::testing::WithParamInterface<CasNaissance>
{
};

// An accepted case ends after the title check. A refused one goes on with the window already open,
// to see that the refusal closes it but does not touch what it held.
TEST_P(Naissance, BirthAfterFirstJanuaryIsRefusedWithBothDates)
{
    const CasNaissance& cas = GetParam();
    ecritPersonnes({QString::fromUtf16(cas.entree)});
    demarre();
    app->fenetrePrincipale->show();
    ouvre(0, cas.annee);
    const QString message = QString::fromUtf16(cas.message);
    if (message.isEmpty()) {
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_TRUE(a().isVisible());
        EXPECT_EQ(a().windowTitle(), u"Annorama de Lou pour l'année %1"_s.arg(cas.annee));
        return;
    }
    EXPECT_EQ(messages.informations, QStringList{message});
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(a().windowTitle(), u"Annorama"_s);

    // The window open on an earlier choice closes, and keeps that choice.
    annee(cas.annee + 1);
    Declenche(*app->fenetrePrincipale, QStringLiteral("annorama"));
    ASSERT_TRUE(a().isVisible());
    const Niveaux avant = etat().MoisAnnee();
    // The second refusal must bring its own message, so the first is cleared away.
    messages.vide();
    annee(cas.annee);
    Controle<QAction>(a(), u"reactualiser"_s).trigger();
    // Lets a close that was left to the event loop take place before the window is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.informations, QStringList{message});
    EXPECT_FALSE(a().isVisible());
    // The refused year was never stored: the choice, the levels and the title all still belong to
    // the following year.
    EXPECT_EQ(etat().ChoixAnnee().premierJanvier, (Date{cas.annee + 1, 1, 1}));
    EXPECT_EQ(etat().MoisAnnee(), avant);
    EXPECT_EQ(a().windowTitle(), u"Annorama de Lou pour l'année %1"_s.arg(cas.annee + 1));
}

// The limit from both sides: born on 01/01/2001, the year 2001 is accepted; born one day later, it
// is refused. The message gives the calculation date first and the birth date second. The last
// argument names the cases in the test report.
INSTANTIATE_TEST_SUITE_P(
    Cas, Naissance,
    ::testing::Values(
        CasNaissance{"FirstJanuary", u"Lou né(e) le 01/01/2001", 2001, u""},
        CasNaissance{"SecondJanuary", u"Lou né(e) le 02/01/2001", 2001,
                     u"La date de calcul de Annorama est antérieure\r\nà la date de naissance : "
                     u"\r\n01/01/2001\r\n02/01/2001"},
        CasNaissance{"LaterInTheYear", u"Lou né(e) le 31/12/1999", 1999,
                     u"La date de calcul de Annorama est antérieure\r\nà la date de naissance : "
                     u"\r\n01/01/1999\r\n31/12/1999"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A person with the twelve monthly levels expected for 2001, January first. The index is the
// entry's place in the sorted list.
struct Exemple
{
    const char* nom;
    int index;
    const char16_t* prenom;
    Date naissance;
    Niveaux niveaux;
};

const Exemple Exemples[] = {
    {"BornFirstJanuary2000", 0, u"Paul", {2000, 1, 1}, {5, 7, 3, 4, 7, 1, 5, 7, 2, 4, 5, 1}},
    {"BornFifteenthJune1970", 1, u"Zita", {1970, 6, 15}, {4, 1, 3, 7, 1, 4, 3, 7, 4, 4, 1, 3}},
};

// The levels are compared with written-out numbers, so a change in the core's scoring is noticed
// here even though attendu would follow it.
TEST_F(Annorama, ShownWindowScoresTheWorkedExamples)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s, u"Zita né(e) le 15/06/1970"_s});
    demarre();
    for (const Exemple& e : Exemples) {
        SCOPED_TRACE(e.nom);
        const QString prenom = QString::fromUtf16(e.prenom);
        // Closed first, so that the second person is scored by a new showing and not by an update
        // of the open window.
        a().close();
        ouvre(e.index, 2001);
        ASSERT_TRUE(a().isVisible());
        EXPECT_EQ(a().windowTitle(), u"Annorama de %1 pour l'année 2001"_s.arg(prenom));
        EXPECT_EQ(etat().Echelle(), 7);
        EXPECT_EQ(etat().MoisAnnee(), e.niveaux);
        EXPECT_EQ(etat().NoteMois(), attendu(prenom, e.naissance, 2001).NoteMois);
        // Another entry selected: "Réactualise" scores it, a showing again too.
        choisit(1 - e.index);
        Controle<QAction>(a(), u"reactualiser"_s).trigger();
        EXPECT_NE(etat().MoisAnnee(), e.niveaux);
    }
}

TEST_F(Annorama, ImageHoldsTheDiagramOfTheLastScoringAndPaintingCopiesIt)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvre(0, 2001);
    ASSERT_TRUE(a().isVisible());
    const ResultatAnnee r = attendu(u"Paul"_s, {2000, 1, 1}, 2001);
    // A first start gives a client area of 300 x 300.
    const QSize client = Controle<QWidget>(a(), u"surface"_s).size();
    // Also fixes the measures used below: the centre is at 150, 150.
    EXPECT_EQ(client, QSize(300, 300));
    EXPECT_EQ(a().image().size(), client);
    EXPECT_EQ(a().image(), dessinAttendu(r));

    // February and May reach the top level, June the lowest: at 60 pixels
    // from the centre the first are inside their wedge, the last is not.
    const int cx = client.width() / 2;
    const int cy = client.height() / 2;
    const auto couleur = [&](int mois, int rayon) {
        // Five steps a month make sixty for the full circle: February is at 10, May at 25 and June
        // at 30.
        return a().image().pixelColor(PointCadran(cx, cy, 5 * mois, rayon));
    };
    EXPECT_EQ(couleur(2, 60), OrFonce);
    EXPECT_EQ(couleur(5, 60), OrFonce);
    EXPECT_EQ(couleur(6, 60), OrPale);
    EXPECT_EQ(a().image().pixelColor(cx, cy), OrFonce);
    // The corner lies outside the diagram and shows the window's background colour.
    EXPECT_EQ(a().image().pixelColor(0, 0), a().palette().color(QPalette::Button));

    // Painting shows the image as it is; it neither scores nor draws.
    app->ctx.annorama.fixeChoix(TChoixAnnee{u"Paul"_s, {2000, 1, 1}, {2005, 1, 1}});
    app->ctx.annorama.calcule(PoidsAnnee::ParDefaut);
    // Makes sure the two years do differ; with equal levels the comparisons below would pass
    // whatever painting does.
    ASSERT_NE(etat().MoisAnnee(), r.MoisAnnee);
    // Brought to the format of the window's image, because QImage does not treat images of
    // different formats as equal.
    QImage peint =
        Controle<QWidget>(a(), u"surface"_s).grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(peint, a().image());
    EXPECT_EQ(a().image(), dessinAttendu(r));
}

TEST_F(Annorama, ResizingDrawsTheDiagramAgainAtTheNewSize)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvre(0, 2001);
    const ResultatAnnee r = attendu(u"Paul"_s, {2000, 1, 1}, 2001);
    // One wide and one tall area, neither of them square, so that a mix-up of width and height
    // changes the picture.
    for (const QSize taille : {QSize(520, 260), QSize(240, 410)}) {
        // resize() sets the whole window, so the menu bar's height is added to leave exactly the
        // wanted surface below it.
        a().resize(taille.width(), taille.height() + a().menuBar()->height());
        QCoreApplication::processEvents();
        SCOPED_TRACE(taille.width());
        ASSERT_EQ(Controle<QWidget>(a(), u"surface"_s).size(), taille);
        EXPECT_EQ(a().image().size(), taille);
        EXPECT_EQ(a().image(), dessinAttendu(r));
    }
}

TEST_F(Annorama, MenusHaveTheirTextsAndHelpNumbers)
{
    demarre();
    const struct
    {
        const char* nom;
        const char16_t* texte;
        int aide;
    } items[] = {
        {"autreAnnee", u"&Autre année...", 975},
        {"reactualiser", u"&Réactualise", 975},
        {"fermer", u"&Fermer", 975},
        {"preferences", u"&Préférences...", 950},
        {"toujoursVisible", u"&Fenêtre toujours visible", 950},
        {"configurationImprimante", u"&Configuration de l'imprimante...", 985},
        {"imprimer", u"&Imprimer...", 985},
        // The pop-up items take the window's number.
        {"autreAnneeContextuel", u"&Autre année...", 900},
        {"reactualiserContextuel", u"&Réactualise", 900},
        {"preferencesContextuel", u"&Préférences...", 900},
        {"imprimerContextuel", u"Imprimer...", 900},
        {"fermerContextuel", u"&Fermer", 900},
        // The picture has the command's own page, from either menu.
        {"enregistrerImage", u"&Enregistrer l'image...", 1030},
        {"enregistrerImageContextuel", u"&Enregistrer l'image...", 1030},
    };
    for (const auto& item : items) {
        QAction* action = a().findChild<QAction*>(QString::fromLatin1(item.nom));
        ASSERT_NE(action, nullptr) << item.nom;
        EXPECT_EQ(action->text(), QString::fromUtf16(item.texte)) << item.nom;
        // The number the help would use, whether it is the item's own or taken from what the item
        // belongs to.
        EXPECT_EQ(Aide::contexteDe(action), item.aide) << item.nom;
    }
    QStringList menus;
    for (QAction* menu : a().menuBar()->actions())
        menus << menu->text() + u' ' + QString::number(Aide::contexteDe(menu->menu()));
    EXPECT_EQ(menus, (QStringList{u"&Fichier 975"_s, u"&Options 950"_s, u"&Impression 985"_s}));
    QStringList popup;
    // Compared as a list, which fixes the order of the items and the place of both separators.
    for (QAction* item : Controle<QMenu>(a(), u"menuContextuel"_s).actions())
        popup << (item->isSeparator() ? u"-"_s : item->objectName());
    EXPECT_EQ(popup, (QStringList{u"autreAnneeContextuel"_s, u"reactualiserContextuel"_s,
                                  u"preferencesContextuel"_s, u"imprimerContextuel"_s, u"-"_s,
                                  u"fermerContextuel"_s, u"-"_s, u"enregistrerImageContextuel"_s}));
    EXPECT_EQ(Aide::contexteDe(&a()), 900);
    EXPECT_EQ(a().windowTitle(), u"Annorama"_s);
}

// Leaving the period dialog with "Quitter" rejects it and "Calculer" accepts it, yet the overview
// takes the dialog's year in both cases. The two cases use different years, so a year left over
// from the first cannot pass for the second.
TEST_F(Annorama, OtherYearRescoresWithTheYearThePeriodDialogShowsHoweverItCloses)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvre(0, 2001);
    const struct
    {
        int annee;
        QString bouton;
    } cas[] = {{2002, u"quitter"_s}, {2003, u"calculer"_s}};
    for (const auto& c : cas) {
        bool montre = false;
        puis([&](QDialog& d) {
            // Tells that the dialog opened is the application's own period dialog, whose year
            // control the script then sets.
            montre = &d == app->dialoguePeriode;
            annee(c.annee);
            Controle<QPushButton>(*app->dialoguePeriode, c.bouton).click();
        });
        Controle<QAction>(a(), u"autreAnneeContextuel"_s).trigger();
        EXPECT_TRUE(montre);
        EXPECT_EQ(app->dialoguePeriode->result(),
                  c.bouton == u"calculer"_s ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(a().isVisible());
        EXPECT_EQ(a().windowTitle(), u"Annorama de Paul pour l'année %1"_s.arg(c.annee));
        EXPECT_EQ(etat().MoisAnnee(), attendu(u"Paul"_s, {2000, 1, 1}, c.annee).MoisAnnee);
        EXPECT_EQ(a().image(), dessinAttendu(attendu(u"Paul"_s, {2000, 1, 1}, c.annee)));
    }
    // The monthly chart followed the accepted calculation only.
    EXPECT_EQ(app->ctx.calcul.CalculCourant.DateCalcul.annee, 2003);

    // A year before the birth: the message, and the window closes.
    puis([&](QDialog&) {
        annee(1999);
        Controle<QPushButton>(*app->dialoguePeriode, u"quitter"_s).click();
    });
    Controle<QAction>(a(), u"autreAnnee"_s).trigger();
    EXPECT_EQ(messages.informations.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(a().isVisible());
}

TEST_F(Annorama, OtherYearWithoutASelectedEntrySaysSoAndCloses)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvre(0, 2001);
    // The selection is taken away while the window is open, so the check has to be made again by
    // the command.
    choisit(-1);
    Controle<QAction>(a(), u"autreAnnee"_s).trigger();
    EXPECT_EQ(messages.informations, QStringList{Aucun});
    // No dialog came up without a script: the missing selection is reported before anyone is asked
    // for a year.
    EXPECT_EQ(dialoguesSansScript, 0);
    EXPECT_FALSE(a().isVisible());
}

// Shown by another way than the main window's command, which checks first.
TEST_F(Annorama, ShownWithoutAnAcceptableChoiceSaysWhyAndClosesAgain)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    // Nothing has been checked beforehand on this way in, so the window has to find out for itself
    // that no entry is selected. The message is there when show() returns; the closing is looked
    // at after the events have run.
    a().show();
    EXPECT_EQ(messages.informations, QStringList{Aucun});
    QCoreApplication::processEvents();
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(a().windowTitle(), u"Annorama"_s);
}

// Unlike a missing selection or a late birth, an entry whose date does not exist brings no
// message. The window stays closed, or closes if it was open, and keeps what it last scored.
TEST_F(Annorama, HandEditedEntryThatIsNoDateClosesTheWindowWithoutAWord)
{
    // Sorted: the unreadable entry comes first.
    ecritPersonnes({u"Max né(e) le 31/02/1990"_s, u"Paul né(e) le 01/01/2000"_s});
    demarre();
    app->fenetrePrincipale->show();
    ouvre(0, 2001);
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(a().windowTitle(), u"Annorama"_s);

    ouvre(1, 2001);
    ASSERT_TRUE(a().isVisible());
    // A copy, because etat() gives a reference to the state that the following commands work on.
    const TChoixAnnee choix = etat().ChoixAnnee();
    for (QAction* commande :
         {&Controle<QAction>(a(), u"reactualiser"_s), &Controle<QAction>(a(), u"autreAnnee"_s)}) {
        SCOPED_TRACE(commande->objectName().toStdString());
        // The window is closed by the command tried before, so each of the two starts again from
        // Paul's accepted choice.
        ouvre(1, 2001);
        ASSERT_TRUE(a().isVisible());
        choisit(0);
        commande->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(a().isVisible());
        EXPECT_EQ(etat().ChoixAnnee().prenom, choix.prenom);
        EXPECT_EQ(etat().MoisAnnee(), attendu(u"Paul"_s, {2000, 1, 1}, 2001).MoisAnnee);
        EXPECT_EQ(a().windowTitle(), u"Annorama de Paul pour l'année 2001"_s);
    }
    EXPECT_TRUE(messages.informations.isEmpty());
}

TEST_F(Annorama, CloseAndPreferencesAndPrintItems)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvre(0, 2001);
    // The window announces that printing is wanted through a signal; the test counts it, once for
    // each of the two menu items.
    QSignalSpy impressions(&a(), &FenetreAnnorama::impressionDemandee);
    Controle<QAction>(a(), u"imprimer"_s).trigger();
    Controle<QAction>(a(), u"imprimerContextuel"_s).trigger();
    EXPECT_EQ(impressions.size(), 2);
    EXPECT_TRUE(messages.informations.isEmpty());
    EXPECT_EQ(dialoguesSansScript, 0);

    QDialog* ouvert = nullptr;
    puis([&](QDialog& d) { ouvert = &d; });
    Controle<QAction>(a(), u"preferencesContextuel"_s).trigger();
    EXPECT_EQ(ouvert, app->dialoguePreferences);
    EXPECT_TRUE(a().isVisible());

    // Starts as true, so that the test also fails if the configuration function is never called.
    bool pendant = true;
    // The replacement runs in place of the printer dialog and notes the state of the menu item at
    // that moment: disabled while the configuration is open, usable again afterwards.
    Imprimante::Configuration.remplace(
        [&](QWidget*) { pendant = Controle<QAction>(a(), u"configurationImprimante"_s).isEnabled(); });
    Controle<QAction>(a(), u"configurationImprimante"_s).trigger();
    EXPECT_FALSE(pendant);
    EXPECT_TRUE(Controle<QAction>(a(), u"configurationImprimante"_s).isEnabled());

    const Niveaux niveaux = etat().MoisAnnee();
    for (QAction* fermer :
         {&Controle<QAction>(a(), u"fermer"_s), &Controle<QAction>(a(), u"fermerContextuel"_s)}) {
        // Shown again for each item, as the first one leaves the window closed.
        MontreDevant(&a());
        fermer->trigger();
        EXPECT_FALSE(a().isVisible());
        // The last scoring stays, for the printout.
        EXPECT_EQ(etat().MoisAnnee(), niveaux);
    }
}

TEST_F(Annorama, AlwaysOnTopIsAppliedWhenShownAndTakenOffAtOnce)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    // The setting is 2 and not 1, and the option still has to come up as checked.
    ecritIni(u"[Annoscop]\nTJV=2\n"_s);
    demarre();
    EXPECT_TRUE(Controle<QAction>(a(), u"toujoursVisible"_s).isChecked());
    // The option is read at the start, but the window flag waits until the window is shown.
    EXPECT_FALSE(a().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ouvre(0, 2001);
    QCoreApplication::processEvents();
    EXPECT_TRUE(a().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(a().isVisible());

    const QString titre = a().windowTitle();
    // Changing window flags hides a window in Qt, so it must be shown again for the option to be
    // switched off while the window stays visible.
    Controle<QAction>(a(), u"toujoursVisible"_s).trigger();
    EXPECT_FALSE(Controle<QAction>(a(), u"toujoursVisible"_s).isChecked());
    EXPECT_FALSE(a().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(a().isVisible());
    EXPECT_EQ(a().windowTitle(), titre);

    arrete();
    // Switched off, the option is saved as 0, so the 2 from the start is gone.
    EXPECT_TRUE(litIni().contains(u"TJV=0\r\n"_s));
}

} // namespace
} // namespace cyc::test
