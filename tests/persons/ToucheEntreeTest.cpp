// Enter presses the button that has the focus, else the dialog's default
// button; a name from a hand-edited file is shown and kept whole.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeNoms.h"
#include "plateforme/Controles.h"

namespace cyc::test {
namespace {

class ToucheEntree : public ApplicationTest
{
};

TEST_F(ToucheEntree, EnterOnTheFocusedQuitButtonQuitsWithoutCalculating)
{
    ecritPersonnes({QStringLiteral("Paul né(e) le 03/11/1975")});
    demarre();
    app->dialogueSelection->ListeNoms->setItemIndex(0);
    const TCalculCourant avant = app->ctx.calcul.CalculCourant;

    app->dialoguePeriode->show();
    app->dialoguePeriode->Annuler->setFocus();
    QTest::keyClick(app->dialoguePeriode->Annuler, Qt::Key_Return);
    EXPECT_FALSE(app->dialoguePeriode->isVisible());
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Rejected);
    EXPECT_EQ(app->ctx.calcul.CalculCourant, avant);

    // From the month field, Enter is the default "Calculer".
    app->dialoguePeriode->show();
    app->dialoguePeriode->Edit1->setFocus();
    QTest::keyClick(app->dialoguePeriode->Edit1, Qt::Key_Return);
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Accepted);
    EXPECT_EQ(app->ctx.calcul.CalculCourant.Prenom, QStringLiteral("Paul"));
}

TEST_F(ToucheEntree, EnterOnTheFocusedCancelButtonOfTheAddDialogAddsNothing)
{
    demarre();
    app->dialogueAjout->show();
    QTest::keyClicks(app->dialogueAjout->Ednom, QStringLiteral("Lea"));
    app->dialogueAjout->MaskAjout->setTexte(QStringLiteral("01/02/1990"));
    app->dialogueAjout->Annuler->setFocus();
    QTest::keyClick(app->dialogueAjout->Annuler, Qt::Key_Return);
    EXPECT_FALSE(app->dialogueAjout->isVisible());
    EXPECT_EQ(app->dialogueSelection->ListeNoms->Count(), 0);
}

TEST_F(ToucheEntree, HandEditedLongOrOddNameIsKeptWholeByTheModifyDialog)
{
    const QString longPrenom = QString(40, QLatin1Char('x'));
    const QString avecTab = QStringLiteral("Jean\tLuc");
    ecritPersonnes({longPrenom + QStringLiteral(" né(e) le 01/02/1990"),
                    avecTab + QStringLiteral(" né(e) le 05/06/1970")});
    demarre();
    const QStringList avant = app->dialogueSelection->ListeNoms->Items().entrees();

    for (int i = 0; i < 2; ++i) {
        app->dialogueSelection->ListeNoms->setItemIndex(i);
        const QString entree = app->dialogueSelection->ListeNoms->Texte(i);
        app->dialogueModification->show();
        EXPECT_EQ(ComposeEntree(app->dialogueModification->Ednom->text(),
                                app->dialogueModification->MaskAjout->texteAffiche()),
                  entree);
        app->dialogueModification->ValiderClick();
        EXPECT_EQ(messages.informations.value(i), QStringLiteral("Cette entrée existe déjà."));
        EXPECT_EQ(app->dialogueSelection->ListeNoms->Items().entrees(), avant);
    }

    // The odd name can still be corrected: typing is not refused because of
    // the tab that was already there.
    app->dialogueSelection->ListeNoms->setItemIndex(
        app->dialogueSelection->ListeNoms->IndexOf(avant.filter(QStringLiteral("Jean")).first()));
    app->dialogueModification->show();
    app->dialogueModification->Ednom->setFocus();
    app->dialogueModification->Ednom->end(false);
    QTest::keyClicks(app->dialogueModification->Ednom, QStringLiteral("ien"));
    EXPECT_EQ(app->dialogueModification->Ednom->text(), avecTab + QStringLiteral("ien"));
    app->dialogueModification->hide();

    // And the add dialog is back to its plain rules afterwards.
    app->dialogueAjout->show();
    EXPECT_EQ(app->dialogueAjout->Ednom->maxLength(), 30);
    app->dialogueAjout->Ednom->insert(QStringLiteral("A\tB"));
    EXPECT_EQ(app->dialogueAjout->Ednom->text(), QString());
}

} // namespace
} // namespace cyc::test
