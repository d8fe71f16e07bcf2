// Enter presses the button that has the focus, else the dialog's default
// button; a name from a hand-edited file is shown and kept whole.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "app/Uprincipal.h"
#include "chart/Uperiode.h"
#include "persons/ListeNoms.h"
#include "persons/Uajout.h"
#include "persons/Umodif.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"

namespace cyc::test {
namespace {

class ToucheEntree : public ApplicationTest
{
};

TEST_F(ToucheEntree, EnterOnTheFocusedQuitButtonQuitsWithoutCalculating)
{
    ecritPersonnes({QStringLiteral("Paul né(e) le 03/11/1975")});
    demarre();
    app->Fselect->ListeNoms->setItemIndex(0);
    const TCalculCourant avant = app->Form1->CalculCourant;

    app->Fperiode->show();
    app->Fperiode->Annuler->setFocus();
    QTest::keyClick(app->Fperiode->Annuler, Qt::Key_Return);
    EXPECT_FALSE(app->Fperiode->isVisible());
    EXPECT_EQ(app->Fperiode->result(), QDialog::Rejected);
    EXPECT_EQ(app->Form1->CalculCourant, avant);

    // From the month field, Enter is the default "Calculer".
    app->Fperiode->show();
    app->Fperiode->Edit1->setFocus();
    QTest::keyClick(app->Fperiode->Edit1, Qt::Key_Return);
    EXPECT_EQ(app->Fperiode->result(), QDialog::Accepted);
    EXPECT_EQ(app->Form1->CalculCourant.Prenom, QStringLiteral("Paul"));
}

TEST_F(ToucheEntree, EnterOnTheFocusedCancelButtonOfTheAddDialogAddsNothing)
{
    demarre();
    app->FAjout->show();
    QTest::keyClicks(app->FAjout->Ednom, QStringLiteral("Lea"));
    app->FAjout->MaskAjout->setTexte(QStringLiteral("01/02/1990"));
    app->FAjout->Annuler->setFocus();
    QTest::keyClick(app->FAjout->Annuler, Qt::Key_Return);
    EXPECT_FALSE(app->FAjout->isVisible());
    EXPECT_EQ(app->Fselect->ListeNoms->Count(), 0);
}

TEST_F(ToucheEntree, HandEditedLongOrOddNameIsKeptWholeByTheModifyDialog)
{
    const QString longPrenom = QString(40, QLatin1Char('x'));
    const QString avecTab = QStringLiteral("Jean\tLuc");
    ecritPersonnes({longPrenom + QStringLiteral(" né(e) le 01/02/1990"),
                    avecTab + QStringLiteral(" né(e) le 05/06/1970")});
    demarre();
    const QStringList avant = app->Fselect->ListeNoms->Items().entrees();

    for (int i = 0; i < 2; ++i) {
        app->Fselect->ListeNoms->setItemIndex(i);
        const QString entree = app->Fselect->ListeNoms->Texte(i);
        app->Fmodif->show();
        EXPECT_EQ(ComposeEntree(app->Fmodif->Ednom->text(), app->Fmodif->MaskAjout->texteAffiche()), entree);
        app->Fmodif->ValiderClick();
        EXPECT_EQ(messages.informations.value(i), QStringLiteral("Cette entrée existe déjà."));
        EXPECT_EQ(app->Fselect->ListeNoms->Items().entrees(), avant);
    }

    // The odd name can still be corrected: typing is not refused because of
    // the tab that was already there.
    app->Fselect->ListeNoms->setItemIndex(
        app->Fselect->ListeNoms->IndexOf(avant.filter(QStringLiteral("Jean")).first()));
    app->Fmodif->show();
    app->Fmodif->Ednom->setFocus();
    app->Fmodif->Ednom->end(false);
    QTest::keyClicks(app->Fmodif->Ednom, QStringLiteral("ien"));
    EXPECT_EQ(app->Fmodif->Ednom->text(), avecTab + QStringLiteral("ien"));
    app->Fmodif->hide();

    // And the add dialog is back to its plain rules afterwards.
    app->FAjout->show();
    EXPECT_EQ(app->FAjout->Ednom->maxLength(), 30);
    app->FAjout->Ednom->insert(QStringLiteral("A\tB"));
    EXPECT_EQ(app->FAjout->Ednom->text(), QString());
}

} // namespace
} // namespace cyc::test
