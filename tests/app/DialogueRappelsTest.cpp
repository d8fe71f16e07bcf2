// The reminders dialog through its real widgets: opened from the Options menu
// after the existing items, the register shown with the followed persons
// ticked, the choice taken on OK (and the session's start entry written or
// removed), nothing changed on Annuler, F1 on its own topic.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QUrl>

#include "AppFixture.h"
#include "Commande.h"
#include "application/FenetrePrincipale.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/DemarrageSession.h"
#include "rappels/DialogueRappels.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Entries in the exact text the register, the list and the settings share. The tests write them to
// disk, look them up by full match and compare them with the ticked items, so a change to the
// wording or the date form must be made everywhere at once.
const QString Anne = u"Anne né(e) le 01/02/1990"_s;
const QString Paul = u"Paul né(e) le 03/11/1975"_s;
const QString Zoe = u"Zoé né(e) le 12/07/2001"_s;

class DialogueRappels : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The session's start entry is written under this folder, which keeps the entry of the
        // user running the tests out of reach. It is set before any test calls demarre().
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(chemin(u"config"_s)));
    }
    void TearDown() override
    {
        // The base class tears down first, while the variable still names the test's folder, so
        // whatever runs there does not turn to the user's own configuration.
        ApplicationTest::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Opens the dialog from the menu and runs the script in it.
    void ouvre(const std::function<void(cyc::DialogueRappels&)>& script)
    {
        // Set from inside the script: without the check at the end, an action that opened no
        // dialog would skip every expectation of the script and the test would still pass.
        bool montre = false;
        puis([&](QDialog& d) {
            montre = true;
            // A reference cast throws if some other dialog opened, so the script does not run on
            // the wrong one. The cyc:: prefix is needed because the fixture bears the same name
            // and hides the dialog's class.
            script(dynamic_cast<cyc::DialogueRappels&>(d));
        });
        Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("rappels")).trigger();
        EXPECT_TRUE(montre);
    }
    // Texts come out in list order, so comparing the result with a QStringList checks the order as
    // well as the ticks.
    static QStringList cochees(const cyc::DialogueRappels& d)
    {
        QStringList liste;
        const QListWidget& personnes = Controle<QListWidget>(d, u"personnes"_s);
        for (int i = 0; i < personnes.count(); ++i)
            if (personnes.item(i)->checkState() == Qt::Checked)
                liste.append(personnes.item(i)->text());
        return liste;
    }
    // The entry must be in the list: at(0) has nothing to return when the exact match finds no
    // item.
    static void coche(cyc::DialogueRappels& d, const QString& entree, bool oui)
    {
        Controle<QListWidget>(d, u"personnes"_s)
            .findItems(entree, Qt::MatchExactly)
            .at(0)
            ->setCheckState(oui ? Qt::Checked : Qt::Unchecked);
    }
    // Found by its standard role, not by its label, so the tests hold whatever text or language
    // the buttons show.
    static QPushButton* bouton(cyc::DialogueRappels& d, QDialogButtonBox::StandardButton b)
    {
        return d.findChild<QDialogButtonBox*>()->button(b);
    }
};

TEST_F(DialogueRappels, ComesAfterTheExistingItemsOfTheOptionsMenu)
{
    demarre();
    const QList<QAction*> items =
        Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuOptions")).actions();
    // Four items and two separators. It is an ASSERT because the indexes below would run past the
    // end of a shorter list.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0], &Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("aideVisible")));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], &Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("toujoursVisible")));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), u"&Rappels..."_s);
    EXPECT_EQ(items[5]->menu(), &Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")));
}

TEST_F(DialogueRappels, OkTakesTheChoiceAndWritesTheSessionEntryAnnulerChangesNothing)
{
    ecritPersonnes({Anne, Paul, Zoe});
    // Zoé is followed and there is no Session line, which is why the session box is expected to be
    // off when the dialog opens.
    ecritIni(u"[Rappels]\nPersonne1=Zoé né(e) le 12/07/2001\nJours=2\nHeure=09:15\n"_s);
    demarre();
    ouvre([&](cyc::DialogueRappels& d) {
        EXPECT_EQ(Controle<QListWidget>(d, u"personnes"_s).count(), 3);
        EXPECT_EQ(cochees(d), QStringList{Zoe});
        EXPECT_EQ(Controle<QSpinBox>(d, u"jours"_s).value(), 2);
        EXPECT_EQ(Controle<QTimeEdit>(d, u"heure"_s).time(), QTime(9, 15));
        EXPECT_FALSE(Controle<QCheckBox>(d, u"session"_s).isChecked());
        // One person is added and another removed, so a dialog that only added ticks, or only
        // cleared them, would fail the comparison with attendu.
        coche(d, Paul, true);
        coche(d, Zoe, false);
        Controle<QSpinBox>(d, u"jours"_s).setValue(7);
        Controle<QTimeEdit>(d, u"heure"_s).setTime(QTime(7, 30));
        Controle<QCheckBox>(d, u"session"_s).setChecked(true);
        bouton(d, QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Compared twice: after OK, as the choice just taken, and after Annuler, where it must be the
    // same in spite of Anne's tick and the cleared session box.
    const EtatRappels::Choix attendu{{Paul}, 7, QTime(7, 30), true, false};
    EXPECT_EQ(app->ctx.rappels.choix(), attendu);
    EXPECT_TRUE(QFileInfo::exists(CheminEntreeDemarrage()));

    // Annuler: nothing changes, the entry stays.
    ouvre([&](cyc::DialogueRappels& d) {
        EXPECT_EQ(cochees(d), QStringList{Paul});
        coche(d, Anne, true);
        Controle<QCheckBox>(d, u"session"_s).setChecked(false);
        bouton(d, QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(app->ctx.rappels.choix(), attendu);
    EXPECT_TRUE(QFileInfo::exists(CheminEntreeDemarrage()));

    // Unticked: the entry goes.
    ouvre([&](cyc::DialogueRappels& d) {
        Controle<QCheckBox>(d, u"session"_s).setChecked(false);
        bouton(d, QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(QFileInfo::exists(CheminEntreeDemarrage()));
    arrete();
    // One unbroken run of lines: it also proves that no Personne2 stands between Personne1 and
    // Jours, so Zoé, who was unticked, has left the file.
    EXPECT_TRUE(
        litIni().contains(u"[Rappels]\r\nPersonne1=Paul né(e) le 03/11/1975\r\nJours=7\r\nHeure=07:30\r\n"
                          u"Session=False\r\n"_s))
        << litIni().toStdString();
}

// A session entry that cannot be written: said, the dialog stays open and the
// choice is not taken.
TEST_F(DialogueRappels, AnEntryThatCannotBeWrittenIsSaidAndTheDialogStaysOpen)
{
    ecritPersonnes({Anne});
    // A file where the configuration folder should be.
    ecritOctets(chemin(u"config"_s), "x");
    demarre();
    ouvre([&](cyc::DialogueRappels& d) {
        coche(d, Anne, true);
        Controle<QCheckBox>(d, u"session"_s).setChecked(true);
        bouton(d, QDialogButtonBox::Ok)->click();
        // Checked in the script, right after the click has run its handler and before ouvre() goes
        // on to its own check.
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_FALSE(app->ctx.rappels.choisi());
}

// Digits typed in the time field after an arrow key, which leaves the cursor
// in a full section without selecting it, replace that section.
TEST_F(DialogueRappels, TheTimeFieldTakesDigitsTypedAfterAnArrowKey)
{
    ecritIni(u"[Rappels]\nHeure=09:15\n"_s);
    demarre();
    // Each case starts from 09:15. End goes to the minutes, so 4 then 5 gives 09:45; Home goes
    // back to the hours, so 1 then 7 gives 17:15. After Up the minutes are full again, and 3 then
    // 0 replaces them: 09:30.
    const struct
    {
        const char* nom;
        QList<Qt::Key> touches;
        QTime attendue;
    } cas[] = {
        {"End", {Qt::Key_End, Qt::Key_4, Qt::Key_5}, QTime(9, 45)},
        {"End, Left", {Qt::Key_End, Qt::Key_Left, Qt::Key_4, Qt::Key_5}, QTime(9, 45)},
        {"End, Home", {Qt::Key_End, Qt::Key_Home, Qt::Key_1, Qt::Key_7}, QTime(17, 15)},
        {"End, Up", {Qt::Key_End, Qt::Key_Up, Qt::Key_3, Qt::Key_0}, QTime(9, 30)},
        {"End, Down", {Qt::Key_End, Qt::Key_Down, Qt::Key_2, Qt::Key_0}, QTime(9, 20)},
        {"a digit, then Right", {Qt::Key_1, Qt::Key_Right, Qt::Key_0, Qt::Key_5}, QTime(1, 5)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A dialog of its own for each case. None clicks OK, so the time typed is not kept, and
        // the first check proves that the next case starts from 09:15 again.
        ouvre([&](cyc::DialogueRappels& d) {
            ASSERT_EQ(Controle<QTimeEdit>(d, u"heure"_s).time(), QTime(9, 15));
            Controle<QTimeEdit>(d, u"heure"_s).setFocus();
            for (const Qt::Key touche : c.touches)
                QTest::keyClick(&Controle<QTimeEdit>(d, u"heure"_s), touche);
            EXPECT_EQ(Controle<QTimeEdit>(d, u"heure"_s).time(), c.attendue);
        });
    }
}

TEST_F(DialogueRappels, HelpOpensItsOwnTopic)
{
    ecritOctets(chemin(u"cyclorelle.HLP"_s), QByteArray("aide"));
    demarre();
    ouvre([&](cyc::DialogueRappels& d) { bouton(d, QDialogButtonBox::Help)->click(); });
    EXPECT_EQ(demandesAide, QList<int>{AideRappels});
}

// The calendar box: off at first; ticked, it shows the folder's address to
// subscribe to (copied on a click), and OK keeps the calendar, written at
// once; the choice is in the settings and in the box at the next start.
TEST_F(DialogueRappels, TheCalendarBoxShowsTheAddressAndIsKeptAcrossRuns)
{
    ecritPersonnes({Anne, Paul});
    demarre();
    // The folder's address ends with a slash. An absolute path after an empty host gives the three
    // slashes checked below.
    const QString adresse = QUrl::fromLocalFile(chemin(u"calendriers"_s) + u'/').toString();
    ASSERT_TRUE(adresse.startsWith(u"file:///"_s));
    ouvre([&](cyc::DialogueRappels& d) {
        EXPECT_FALSE(Controle<QCheckBox>(d, u"calendriers"_s).isChecked());
        EXPECT_FALSE(Controle<QWidget>(d, u"abonnement"_s).isVisible());
        coche(d, Paul, true);
        Controle<QCheckBox>(d, u"calendriers"_s).setChecked(true);
        // isVisible() is true only while the dialog itself is shown too, so this can be checked
        // only inside the script.
        EXPECT_TRUE(Controle<QWidget>(d, u"abonnement"_s).isVisible());
        EXPECT_EQ(Controle<QLineEdit>(d, u"adresse"_s).text(), adresse);
        EXPECT_TRUE(Controle<QLineEdit>(d, u"adresse"_s).isReadOnly());
        EXPECT_EQ(Controle<QPushButton>(d, u"copierAdresse"_s).text(), u"Copier l'&adresse"_s);
        Controle<QPushButton>(d, u"copierAdresse"_s).click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), adresse);
        bouton(d, QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(app->ctx.rappels.choix().calendriers);
    // Named after the first name and the birth date, year first: Paul, born 03/11/1975, gives
    // "Paul 1975-11-03.ics". Looked for before arrete(), so writing it at exit would be too late.
    EXPECT_TRUE(QFileInfo::exists(chemin(u"calendriers/Paul 1975-11-03.ics"_s)));
    arrete();
    EXPECT_TRUE(litIni().contains(u"Session=False\r\nCalendriers=True\r\n"_s)) << litIni().toStdString();
    demarre();
    ouvre([&](cyc::DialogueRappels& d) {
        EXPECT_TRUE(Controle<QCheckBox>(d, u"calendriers"_s).isChecked());
        EXPECT_TRUE(Controle<QWidget>(d, u"abonnement"_s).isVisible());
        Controle<QCheckBox>(d, u"calendriers"_s).setChecked(false);
        EXPECT_FALSE(Controle<QWidget>(d, u"abonnement"_s).isVisible());
        bouton(d, QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(app->ctx.rappels.choix().calendriers);
    // Unticking the box removes the whole folder, not just Paul's file.
    EXPECT_FALSE(QFileInfo::exists(chemin(u"calendriers"_s)));
}

} // namespace
} // namespace cyc::test
