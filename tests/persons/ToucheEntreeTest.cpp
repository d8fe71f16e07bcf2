// Enter presses the button that has the focus, else the dialog's default
// button; a name from a hand-edited file is shown and kept whole.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the period, add and modify dialogs with synthetic key presses, on an application that
// ApplicationTest builds in a fresh folder. A person file is written before demarre(), since the
// list is loaded from it at start. The tests then reach controls by object name and judge the
// outcome from the dialog's result, the current calculation and the person list. Dialogs are
// opened with show() rather than as modal ones, so no script has to be queued with puis().
class ToucheEntree : public ApplicationTest
{
};

TEST_F(ToucheEntree, EnterOnTheFocusedQuitButtonQuitsWithoutCalculating)
{
    ecritPersonnes({QStringLiteral("Paul né(e) le 03/11/1975")});
    demarre();
    // Selects the only person in the file; the second half expects its name, without the birth
    // date, in the calculation.
    Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).setItemIndex(0);
    // A copy, not a reference, so that the later comparison is with the state before the key
    // press.
    const TCalculCourant avant = app->ctx.calcul.CalculCourant;

    app->dialoguePeriode->show();
    Controle<QPushButton>(*app->dialoguePeriode, u"quitter"_s).setFocus();
    QTest::keyClick(&Controle<QPushButton>(*app->dialoguePeriode, u"quitter"_s), Qt::Key_Return);
    EXPECT_FALSE(app->dialoguePeriode->isVisible());
    // Rejected is also a dialog's initial result, so the visibility check above is what shows that
    // the key closed it.
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Rejected);
    EXPECT_EQ(app->ctx.calcul.CalculCourant, avant);

    // From the month field, Enter is the default "Calculer".
    app->dialoguePeriode->show();
    Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).setFocus();
    QTest::keyClick(&Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s), Qt::Key_Return);
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Accepted);
    EXPECT_EQ(app->ctx.calcul.CalculCourant.Prenom, QStringLiteral("Paul"));
}

TEST_F(ToucheEntree, EnterOnTheFocusedCancelButtonOfTheAddDialogAddsNothing)
{
    demarre();
    app->dialogueAjout->show();
    QTest::keyClicks(&Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s), QStringLiteral("Lea"));
    // Name and date are both filled in, so that an Enter taken by the default button would have a
    // person to add.
    Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s).setTexte(QStringLiteral("01/02/1990"));
    Controle<QPushButton>(*app->dialogueAjout, u"annuler"_s).setFocus();
    QTest::keyClick(&Controle<QPushButton>(*app->dialogueAjout, u"annuler"_s), Qt::Key_Return);
    EXPECT_FALSE(app->dialogueAjout->isVisible());
    // No person file was written, so the list started at 0 as well.
    EXPECT_EQ(Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).Count(), 0);
}

TEST_F(ToucheEntree, HandEditedLongOrOddNameIsKeptWholeByTheModifyDialog)
{
    const QString longPrenom = QString(40, QLatin1Char('x'));
    const QString avecTab = QStringLiteral("Jean\tLuc");
    ecritPersonnes({longPrenom + QStringLiteral(" né(e) le 01/02/1990"),
                    avecTab + QStringLiteral(" né(e) le 05/06/1970")});
    demarre();
    ListeDeroulantePersonnes& liste = Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s);
    // The list as loaded is the reference for both passes and for the lookup after the loop.
    const QStringList avant = liste.Items().entrees();

    for (int i = 0; i < 2; ++i) {
        liste.setItemIndex(i);
        const QString entree = liste.Texte(i);
        app->dialogueModification->show();
        // Name and date are joined again and compared with the whole entry: a name cut to 30 of
        // its 40 characters, or one that lost its tab, would differ here.
        EXPECT_EQ(
            ComposeEntree(Controle<QLineEdit>(*app->dialogueModification, u"prenom"_s).text(),
                          Controle<MaskEdit>(*app->dialogueModification, u"dateNaissance"_s).texteAffiche()),
            entree);
        Controle<QPushButton>(*app->dialogueModification, u"valider"_s).click();
        // Validating without a change meets the entry itself as a duplicate. One message comes per
        // pass, so pass 0 reads the first and pass 1 the second; value() gives an empty string if
        // one is missing.
        EXPECT_EQ(messages.informations.value(i), QStringLiteral("Cette entrée existe déjà."));
        EXPECT_EQ(liste.Items().entrees(), avant);
    }

    // The odd name can still be corrected: typing is not refused because of
    // the tab that was already there.
    liste.setItemIndex(liste.IndexOf(avant.filter(QStringLiteral("Jean")).first()));
    app->dialogueModification->show();
    QLineEdit& prenomModifie = Controle<QLineEdit>(*app->dialogueModification, u"prenom"_s);
    prenomModifie.setFocus();
    // Puts the cursor at the end without selecting, so the keys append: "Jean\tLuc" becomes
    // "Jean\tLucien".
    prenomModifie.end(false);
    QTest::keyClicks(&prenomModifie, QStringLiteral("ien"));
    EXPECT_EQ(prenomModifie.text(), avecTab + QStringLiteral("ien"));
    app->dialogueModification->hide();

    // And the add dialog is back to its plain rules afterwards.
    app->dialogueAjout->show();
    QLineEdit& prenomAjoute = Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s);
    EXPECT_EQ(prenomAjoute.maxLength(), 30);
    // insert() validates the resulting text as a whole, so a refused tab leaves the field empty
    // rather than holding "AB".
    prenomAjoute.insert(QStringLiteral("A\tB"));
    EXPECT_EQ(prenomAjoute.text(), QString());
}

} // namespace
} // namespace cyc::test
