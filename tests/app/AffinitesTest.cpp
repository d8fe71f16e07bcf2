// The affinity window driven through its real controls: the results shown as
// texts and kept across runs, a hand-edited entry whose date is not a date,
// when its two buttons can be used, and the lists following the master list.
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "application/FenetrePrincipale.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the affinity window through its own buttons and lists and compares the nine result labels
// with fixed texts. A test writes its persons and settings first and starts the application after
// that, since a() and the control helpers need a running one. Actions inside the window are passed
// to ouvre as a script, which runs while the dialog is open. The labels can also be read outside
// it, so several tests compare them before and after a restart, a refused calculation or a change
// of the master list.
const QString Paul = u"Paul né(e) le 01/02/1980"_s;
// 1000 days after Paul.
const QString Julie = u"Julie né(e) le 28/10/1982"_s;

// Fixture for the window's tests. Its helpers look the window and its controls up again at each
// call, so they can be used after a restart as well; a reference kept from before a restart must
// not be.
class Affinites : public ApplicationTest
{
protected:
    FenetreAffinites& a() { return *app->fenetreAffinites; }

    // The user opens the window with "Affinités..." and the script acts in it.
    void ouvre(Script script)
    {
        // Queued before the command is triggered, because the script has to be waiting when the
        // dialog opens. If no dialog comes up the script stays in the queue, and the check after
        // the command turns that into a failure instead of a test that silently did nothing.
        puis(std::move(script));
        Declenche(*app->fenetrePrincipale, QStringLiteral("affinites"));
        EXPECT_TRUE(scripts.empty()) << "the affinity window did not open";
    }

    // The user picks an entry in a list.
    static void choisit(QComboBox& liste, int index)
    {
        // Two steps, as Qt emits activated for a choice made by the user and not for
        // setCurrentIndex. The index is set first so that whatever listens to activated already
        // reads the new selection.
        liste.setCurrentIndex(index);
        emit liste.activated(index);
    }

    QComboBox& liste1() { return Controle<QComboBox>(a(), u"premierePersonne"_s); }
    QComboBox& liste2() { return Controle<QComboBox>(a(), u"secondePersonne"_s); }
    QPushButton& calculer() { return Controle<QPushButton>(a(), u"calculer"_s); }
    QPushButton& imprimer() { return Controle<QPushButton>(a(), u"imprimer"_s); }

    // In the order of the settings keys Phy, emo, intel, moy, prenom1,
    // prenom2, phy_emo, Phy_intel, Emo_intel.
    QStringList resultats()
    {
        // Read from the labels and not from the calculation, so rounding, comma and percent sign
        // are part of what is compared. Positions 4 and 5 are the two names; the others are
        // percentages, or "0" before any result.
        QStringList textes;
        for (const QString& nom : {u"physique"_s, u"emotionnelle"_s, u"intellectuelle"_s, u"moyenne"_s,
                                   u"premierPrenom"_s, u"secondPrenom"_s, u"physiqueEmotionnelle"_s,
                                   u"physiqueIntellectuelle"_s, u"emotionnelleIntellectuelle"_s})
            textes.append(Controle<QLabel>(a(), nom).text());
        return textes;
    }
};

// The figures fit cycles of 23, 28 and 33 days for 1000 days between the births. Physical: 1000
// mod 23 = 11, and 1 - 2*11/23 = 4,35 %. Emotional: 1000 mod 28 = 20, so 8 days the short way
// round, and 1 - 16/28 = 42,86 %. Intellectual: 1000 mod 33 = 10, and 1 - 20/33 = 39,39 %. The
// means come from the unrounded values: the first pair gives 23,6025, shown as 23,60, where the
// rounded ones would give 23,605.
const QStringList PaulEtJulie{u"4,35 %"_s,  u"42,86 %"_s,           u"39,39 %"_s,
                              u"28,87 %"_s, u"Paul : 01/02/1980"_s, u"Julie : 28/10/1982"_s,
                              u"23,60 %"_s, u"21,87 %"_s,           u"41,13 %"_s};

TEST_F(Affinites, ResultsShownWithCommasAndAgainAfterARestart)
{
    // Written before demarre, so that the lists are filled from it at the start.
    ecritPersonnes({Paul, Julie});
    demarre();
    ouvre([&](QDialog&) {
        choisit(liste1(), 1); // Paul, after Julie in the sorted list
        choisit(liste2(), 0);
        calculer().click();
        EXPECT_TRUE(a().isVisible());
    });
    EXPECT_EQ(resultats(), PaulEtJulie);
    EXPECT_TRUE(messages.erreurs.isEmpty());

    // No calculation is made after this restart: the texts and both selections can come only from
    // what the previous run saved.
    redemarre();
    EXPECT_EQ(resultats(), PaulEtJulie);
    EXPECT_EQ(liste1().currentIndex(), 1);
    EXPECT_EQ(liste2().currentIndex(), 0);
    ouvre([&](QDialog&) {
        // Both buttons are usable straight away: the restored selections allow calculating and the
        // restored first name allows printing.
        EXPECT_TRUE(calculer().isEnabled());
        EXPECT_TRUE(imprimer().isEnabled());
    });

    // The persons gone, the results stay on display.
    arrete();
    // Read after the stop, when the run's settings are in the file. The name is saved with its
    // date, just as the label shows it.
    EXPECT_TRUE(litIni().contains(u"prenom2=Julie : 28/10/1982\r\n"_s));
    // The saved indexes 1 and 0 now point into an empty list. They must end as -1, no selection,
    // without taking the saved results with them.
    ecritPersonnes({});
    demarre();
    EXPECT_EQ(resultats(), PaulEtJulie);
    EXPECT_EQ(liste1().count(), 0);
    EXPECT_EQ(liste1().currentIndex(), -1);
}

// Index 0 is Julie in both sorted lists. With no days between the two births each cycle agrees
// fully, so the means are 100 too, and both name labels carry the same text.
TEST_F(Affinites, SamePersonTwiceIsAHundredPerCentEverywhere)
{
    ecritPersonnes({Paul, Julie});
    demarre();
    ouvre([&](QDialog&) {
        choisit(liste1(), 0);
        choisit(liste2(), 0);
        calculer().click();
    });
    const QString cent = u"100,00 %"_s;
    const QString julie = u"Julie : 28/10/1982"_s;
    EXPECT_EQ(resultats(), (QStringList{cent, cent, cent, cent, julie, julie, cent, cent, cent}));
}

TEST_F(Affinites, EntryWhoseDateIsNotADateIsReportedAndChangesNothing)
{
    // Results put in by hand for two people who are not in the list. A calculation that wrote even
    // one label before finding the bad date would therefore show up in the comparison.
    const QString avant = u"[Faffinite]\nPhy=1,00 %\nemo=2,00 %\nintel=3,00 %\nmoy=2,00 %\n"
                          u"prenom1=Anne : 01/02/1990\nprenom2=Zoé : 12/07/2001\nphy_emo=1,50 %\n"
                          u"Phy_intel=2,00 %\nEmo_intel=2,50 %\n"_s;
    const QStringList resultatsAvant{
        u"1,00 %"_s,           u"2,00 %"_s, u"3,00 %"_s, u"2,00 %"_s, u"Anne : 01/02/1990"_s,
        u"Zoé : 12/07/2001"_s, u"1,50 %"_s, u"2,00 %"_s, u"2,50 %"_s};
    // Jean comes first in the sorted list, Paul second.
    const struct
    {
        const char* quoi;
        int index1;
        int index2;
    } cas[] = {
        {"in the first list", 0, 1},
        {"in the second list", 1, 0},
        {"in both lists", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // February has no 31st, yet the entry has the usual form and takes its place in the list;
        // the date is refused when calculating.
        ecritPersonnes({u"Jean né(e) le 31/02/1990"_s, Paul});
        ecritIni(avant);
        demarre();
        // Emptied after the start, so that the messages counted below come from the click alone.
        messages.vide();
        bool ouvert = false;
        ouvre([&](QDialog&) {
            choisit(liste1(), c.index1);
            choisit(liste2(), c.index2);
            calculer().click();
            // Noted while the script still runs, to tell that the error itself did not close the
            // window.
            ouvert = a().isVisible();
            // The first name on display is still Anne's, so the earlier results can be printed
            // after the refusal.
            EXPECT_TRUE(imprimer().isEnabled());
        });
        // The message quotes the date part of the entry, without the name. Comparing the whole
        // list also checks that it came once.
        EXPECT_EQ(messages.erreurs, QStringList{u"'31/02/1990' n'est pas une date correcte"_s});
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_EQ(resultats(), resultatsAvant);
        EXPECT_TRUE(ouvert);
        // The run ends before the next case writes its files; ecritIni then puts the same starting
        // results back.
        arrete();
    }
}

TEST_F(Affinites, CalculateNeedsBothSelectionsAndPrintAFirstNameOnDisplay)
{
    ecritPersonnes({Paul, Julie});
    demarre();
    // Taken before anything is calculated, as the reference for the click that must do nothing.
    const QStringList vides = resultats();
    QSignalSpy impressions(&a(), &FenetreAffinites::impressionDemandee);
    ouvre([&](QDialog&) {
        EXPECT_EQ(a().focusWidget(), &liste1());
        EXPECT_FALSE(calculer().isEnabled());
        EXPECT_FALSE(imprimer().isEnabled());
        // One selection is not enough, here the second list alone; the choice in the first one
        // then enables the button.
        choisit(liste2(), 1);
        EXPECT_FALSE(calculer().isEnabled());
        choisit(liste1(), 0);
        EXPECT_TRUE(calculer().isEnabled());
        EXPECT_FALSE(imprimer().isEnabled());

        // Asked for anyway with one list empty: nothing happens.
        liste2().setCurrentIndex(-1);
        // click() on a disabled button does nothing in Qt, so the button is enabled by hand to
        // reach the calculation itself. That has to check the selections on its own and leave the
        // labels alone.
        calculer().setEnabled(true);
        calculer().click();
        EXPECT_EQ(resultats(), vides);

        // Puts back the selection taken away above; the other list still holds index 0, so this
        // click does calculate.
        choisit(liste2(), 1);
        calculer().click();
        EXPECT_TRUE(imprimer().isEnabled());
        // Printing is asked for once; the results and the window stay.
        const QStringList affiches = resultats();
        imprimer().click();
        EXPECT_EQ(impressions.count(), 1);
        EXPECT_EQ(resultats(), affiches);
        EXPECT_TRUE(a().isVisible());
        Controle<QPushButton>(a(), u"quitter"_s).click();
        EXPECT_FALSE(a().isVisible());
    });
    // The empty name label holds five blanks, not an empty text. Whether printing is possible
    // therefore depends on more than the label having some text.
    EXPECT_EQ(vides[4], u"     "_s);
}

// The state is read as soon as the window opens, before any calculation, so it depends on the
// restored first name. The quotes keep the three blanks in the settings value, and such a name
// still counts as none.
TEST_F(Affinites, PrintIsEnabledAtShowByTheFirstNameOnDisplay)
{
    const struct
    {
        const char* quoi;
        QString ini;
        bool imprimer;
    } cas[] = {
        {"first run", u""_s, false},
        {"blanks kept in quotes", u"[Faffinite]\nprenom1=\"   \"\n"_s, false},
        {"a first name", u"[Faffinite]\nprenom1=Paul : 01/02/1980\n"_s, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ecritPersonnes({Paul});
        // The first case runs with no settings file at all, which is not the same as starting with
        // an empty one.
        if (!c.ini.isEmpty())
            ecritIni(c.ini);
        demarre();
        ouvre([&](QDialog&) { EXPECT_EQ(imprimer().isEnabled(), c.imprimer); });
        arrete();
        // Removed after the stop, so that what this run saved does not become the starting state
        // of the next case.
        QFile::remove(cheminIni());
    }
}

TEST_F(Affinites, PersonAddedMeanwhileIsInBothListsAndNeitherKeepsASelection)
{
    ecritPersonnes({Paul, Julie});
    // Saved selections: Paul at 1 in the first list, Julie at 0 in the second.
    ecritIni(u"[Faffinite]\nItIndex1=1\nItIndex2=0\nPhy=4,35 %\n"_s);
    demarre();
    // Checked first, because the -1 expected later proves nothing if the lists had no selection to
    // lose.
    ASSERT_EQ(liste1().currentIndex(), 1);
    ASSERT_EQ(liste2().currentIndex(), 0);
    const QStringList affiches = resultats();

    // Added straight to the register while the window exists. Anne sorts first and moves Julie
    // from 0 to 1 and Paul from 1 to 2, so keeping the old indexes would select Julie and Anne
    // without anyone having chosen them.
    app->ctx.registre.ajoute(u"Anne né(e) le 01/02/1990"_s);
    for (QComboBox* liste : {&liste1(), &liste2()}) {
        QStringList elements;
        for (int i = 0; i < liste->count(); ++i)
            elements.append(liste->itemText(i));
        EXPECT_EQ(elements, (QStringList{u"Anne né(e) le 01/02/1990"_s, Julie, Paul}));
        EXPECT_EQ(liste->currentIndex(), -1);
    }
    EXPECT_EQ(resultats(), affiches);
    EXPECT_EQ(a().cursor().shape(), Qt::ArrowCursor);
    // The lost selections count for the button as well, although the results are still on display.
    ouvre([&](QDialog&) { EXPECT_FALSE(calculer().isEnabled()); });
}

// Started without a settings file, so the result labels hold their first texts, "0" and five
// blanks. The expected sizes, colours and parents describe the layout; changing the form means
// changing these tables with it.
TEST_F(Affinites, ControlsWithTheirTextsHintsAndColours)
{
    demarre();
    EXPECT_EQ(a().size(), QSize(495, 316));
    EXPECT_EQ(a().windowTitle(), u"Cyclorelle - Affinités"_s);
    const QColor bleu(0, 0, 255), rouge(255, 0, 0), vert(0, 128, 0), pourpre(128, 0, 128);
    const struct
    {
        const char* nom;
        QString texte;
        QColor couleur; // invalid: the window's own
        bool gras;
    } etiquettes[] = {
        {"consigne", u"Choisissez un prénom dans chaque liste et cliquez sur calculer."_s, bleu, false},
        {"libellePhysique", u"Physique :"_s, rouge, false},
        {"physique", u"0"_s, rouge, false},
        {"libelleEmotionnelle", u"Emotionnelle :"_s, bleu, false},
        {"emotionnelle", u"0"_s, bleu, false},
        {"libelleIntellectuelle", u"Intellectuelle :"_s, vert, false},
        {"intellectuelle", u"0"_s, vert, false},
        {"libelleMoyenne", u"Moyenne :"_s, {}, true},
        {"moyenne", u"0"_s, {}, true},
        {"premierPrenom", u"     "_s, {}, false},
        {"secondPrenom", u"     "_s, {}, false},
        {"libellePhysiqueEmotionnelle", u"Physique + Emotionnelle :"_s, pourpre, false},
        {"physiqueEmotionnelle", u"0"_s, pourpre, false},
        {"libellePhysiqueIntellectuelle", u"Physique + Intellectuelle :"_s, pourpre, false},
        {"physiqueIntellectuelle", u"0"_s, pourpre, false},
        {"libelleEmotionnelleIntellectuelle", u"Emotionnelle + Intellectuelle :"_s, pourpre, false},
        {"emotionnelleIntellectuelle", u"0"_s, pourpre, false},
    };
    const QColor normale = a().palette().color(QPalette::WindowText);
    for (const auto& e : etiquettes) {
        SCOPED_TRACE(e.nom);
        auto* l = a().findChild<QLabel*>(QString::fromLatin1(e.nom));
        ASSERT_NE(l, nullptr);
        // The window is not shown in this test. Polishing applies the style to the label now, so
        // that palette, font and text widths are the final ones.
        l->ensurePolished();
        EXPECT_EQ(l->text(), e.texte);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), e.couleur.isValid() ? e.couleur : normale);
        EXPECT_EQ(l->font().bold(), e.gras);
        // Every text fits its label.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(e.texte), l->width());
    }
    for (const char* valeur :
         {"physique", "emotionnelle", "intellectuelle", "moyenne", "physiqueEmotionnelle",
          "physiqueIntellectuelle", "emotionnelleIntellectuelle"}) {
        // Used without a null check because these seven names are also in the table above, where a
        // missing label ends the test.
        auto* l = a().findChild<QLabel*>(QString::fromLatin1(valeur));
        // The mask drops the vertical bits of the alignment, which would otherwise make the
        // comparison fail.
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << valeur;
        // Room for the widest value.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(u"100,00 %"_s), l->width()) << valeur;
    }

    const struct
    {
        const char* nom;
        QString titre;
    } groupes[] = {
        {"affinitesDeBase", u"Affinités de base : "_s},
        {"affinitesCouplees", u"Affinités couplées : "_s},
        {"prenoms", u"Prénoms : "_s},
    };
    for (const auto& g : groupes) {
        auto* boite = a().findChild<QGroupBox*>(QString::fromLatin1(g.nom));
        ASSERT_NE(boite, nullptr) << g.nom;
        EXPECT_EQ(boite->title(), g.titre);
    }
    // One label stands for each of the three groups, enough to tell that the boxes really contain
    // their labels and do not just lie around them.
    const auto& deBase = Controle<QGroupBox>(a(), u"affinitesDeBase"_s);
    EXPECT_EQ(Controle<QLabel>(a(), u"physique"_s).parentWidget(), &deBase);
    EXPECT_EQ(Controle<QLabel>(a(), u"secondPrenom"_s).parentWidget(),
              &Controle<QGroupBox>(a(), u"prenoms"_s));
    EXPECT_EQ(Controle<QLabel>(a(), u"emotionnelleIntellectuelle"_s).parentWidget(),
              &Controle<QGroupBox>(a(), u"affinitesCouplees"_s));
    const auto& trait = Controle<QFrame>(a(), u"traitMoyenne"_s);
    EXPECT_EQ(trait.parentWidget(), &deBase);
    EXPECT_EQ(trait.height(), 1);
    const auto& panneau = Controle<QFrame>(a(), u"panneauChoix"_s);

    const struct
    {
        const char* nom;
        QString texte;
        QString conseil;
    } boutons[] = {
        {"calculer", u"&Calculer"_s, u"Calculer les affinités"_s},
        {"quitter", u"&Quitter"_s, u"Quitter"_s},
        {"imprimer", u"&Imprimer"_s, u"Imprimer les résultats affichés"_s},
    };
    for (const auto& b : boutons) {
        auto* bouton = a().findChild<QPushButton*>(QString::fromLatin1(b.nom));
        ASSERT_NE(bouton, nullptr) << b.nom;
        EXPECT_EQ(bouton->text(), b.texte);
        EXPECT_EQ(bouton->toolTip(), b.conseil);
        // Along the bottom with the two lists.
        EXPECT_EQ(bouton->parentWidget(), &panneau);
    }
    EXPECT_TRUE(calculer().isDefault());
    for (const char* nom : {"premierePersonne", "secondePersonne"}) {
        auto* liste = a().findChild<QComboBox*>(QString::fromLatin1(nom));
        ASSERT_NE(liste, nullptr) << nom;
        EXPECT_FALSE(liste->isEditable());
        EXPECT_EQ(liste->parentWidget(), &panneau);
    }
    // QRect::bottom() is top + height - 1, so a panel touching the lower edge of the 316 pixel
    // window ends at 315.
    EXPECT_EQ(panneau.geometry().bottom(), a().height() - 1);
}

} // namespace
} // namespace cyc::test
