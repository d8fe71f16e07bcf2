// The person dialogs and the period dialog driven through their handlers and
// real widgets: the checks and their messages, what the master list and the
// affinity lists become, the current calculation, and a whole first session.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Infobulles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the person and period dialogs by queuing a script with puis and then clicking the button
// that opens a dialog, so that the script acts on the real widgets while the dialog is up.
// Outcomes such as "still open" are read inside the script, and the rest is checked after the
// click returns: the master list, both affinity lists, the current calculation, the recorded
// messages and the bytes on disk. Persons are handled as whole entries, "name né(e) le
// dd/mm/yyyy". A test writes its files first, then calls demarre, and calls arrete before it looks
// at what the exit saved.
const QString Anne = u"Anne né(e) le 01/02/1990"_s;
const QString Paul = u"Paul né(e) le 03/11/1975"_s;
const QString Zoe = u"Zoé né(e) le 12/07/2001"_s;
const QString ChampVide = u"__/__/____"_s;

// Gives the texts in display order, so that comparing the result with entrees() checks order and
// count as well as content.
QStringList elements(const QComboBox& liste)
{
    QStringList textes;
    for (int i = 0; i < liste.count(); ++i)
        textes.append(liste.itemText(i));
    return textes;
}

// The helpers look their widgets up through app on each call and keep no widget reference between
// calls, which is why they still work after a test stops the program and starts it again. They
// need demarre to have run.
class Dialogues : public ApplicationTest
{
protected:
    cyc::ListeDeroulantePersonnes& liste()
    {
        return Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s);
    }
    QStringList entrees() { return liste().Items().entrees(); }
    const TCalculCourant& calcul() { return app->ctx.calcul.CalculCourant; }

    // The user picks an entry in the drop-down list.
    void choisit(int index)
    {
        // Qt does not emit activated when the index is set from code, so the next line emits it by
        // hand. Without it the handlers that answer a user's pick would not run.
        liste().setCurrentIndex(index);
        emit liste().activated(index);
    }

    // QLineEdit::setText does not consult the validator, so this can put in a name that typing
    // would refuse. The date may be partial, as in "1_/05/1990", or empty.
    void remplit(DialoguePersonne& dialogue, const QString& prenom, const QString& date)
    {
        Controle<QLineEdit>(dialogue, u"prenom"_s).setText(prenom);
        Controle<MaskEdit>(dialogue, u"dateNaissance"_s).setTexte(date);
    }

    // Opens the dialog from the selection dialog, fills it and presses
    // "Valider"; returns whether the dialog is still open afterwards.
    bool valide(DialoguePersonne& dialogue, QPushButton& bouton, const QString& prenom, const QString& date)
    {
        // Both flags are written by the script, which captures them by reference. They have to
        // outlive the click below, during which the script runs.
        bool ouvert = false;
        bool montre = false;
        puis([&](QDialog&) {
            montre = true;
            remplit(dialogue, prenom, date);
            Controle<QPushButton>(dialogue, u"valider"_s).click();
            ouvert = dialogue.isVisible();
            // QWidget::focusWidget gives the child the dialog last gave focus to, even when the
            // window is not active, so callers can check which field a refusal points at without
            // waiting for activation.
            focusApresValider = dialogue.focusWidget();
        });
        bouton.click();
        // Without this check, a click that opened nothing would leave ouvert false, which callers
        // read as an accepted entry.
        EXPECT_TRUE(montre);
        return ouvert;
    }
    bool ajoute(const QString& prenom, const QString& date)
    {
        // Adding needs no selection, unlike modifie, which has to pick its entry first.
        return valide(*app->dialogueAjout, Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s),
                      prenom, date);
    }
    bool modifie(int index, const QString& prenom, const QString& date)
    {
        // The pick comes before the click because the modify button is disabled while nothing is
        // selected, and click() on a disabled button does nothing.
        choisit(index);
        return valide(*app->dialogueModification,
                      Controle<QPushButton>(*app->dialogueSelection, u"modifier"_s), prenom, date);
    }

    // The month is stepped with its arrows, so that the month field follows as
    // it does for the user; the year spin shows its position by itself.
    void choisitPeriode(int mois, int annee)
    {
        // The steps go upwards only and rely on the wrap from 12 to 1: going from May (5) to April
        // (4) takes eleven steps. mois must lie in 1 to 12, otherwise the loop never ends.
        UpDown& flechesMois = Controle<UpDown>(*app->dialoguePeriode, u"flechesMois"_s);
        while (flechesMois.Position() != mois)
            flechesMois.pas(true);
        Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(annee);
    }

    // "Calculer le biorythme..." for the entry at index, then "Calculer" in the
    // period dialog; returns whether the period dialog is still open.
    bool calcule(int index, int mois, int annee)
    {
        choisit(index);
        bool ouvert = false;
        puis([&](QDialog&) {
            choisitPeriode(mois, annee);
            Controle<QPushButton>(*app->dialoguePeriode, u"calculer"_s).click();
            ouvert = app->dialoguePeriode->isVisible();
        });
        Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();
        // A script still waiting here means that no dialog took it. ouvert would then be false,
        // just as after a successful calculation.
        EXPECT_TRUE(scripts.empty()) << "the period dialog did not open";
        return ouvert;
    }

    // Written by valide at each showing. It is meant for comparing addresses, and it stays null
    // until a script has pressed "Valider".
    QWidget* focusApresValider = nullptr;

    // The three buttons that act on a selected person have to change state together: enabled with
    // a selection, disabled without one.
    void attendBoutons(bool actifs)
    {
        EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).isEnabled(), actifs);
        EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"modifier"_s).isEnabled(), actifs);
        EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).isEnabled(), actifs);
    }

    // Both affinity lists must mirror the master list entry for entry and in the same order, so a
    // change that refreshed only one of them fails here.
    void attendListesAffinite()
    {
        EXPECT_EQ(elements(Controle<QComboBox>(*app->fenetreAffinites, u"premierePersonne"_s)), entrees());
        EXPECT_EQ(elements(Controle<QComboBox>(*app->fenetreAffinites, u"secondePersonne"_s)), entrees());
    }
};

// --- Checks common to the add and modify dialogs ---------------------------

enum class Genre { Ajout, Modif };

// One row serves both dialogs. nom becomes the end of a GoogleTest test name, so it may hold only
// letters and digits here, and it must be unique in the table. When message is null, stockee must
// be set, because the test converts it to the expected entry.
struct CasSaisie
{
    const char* nom;
    const char16_t* prenom;
    const char16_t* date;
    const char16_t* message; // nullptr: accepted
    const char16_t* stockee; // the entry stored when accepted
};

// The rows sit on either side of each limit: 31/12/1799 is refused and 01/01/1800 accepted,
// 29/02/1991 refused and 29/02/1992 accepted. The second row has both fields wrong and still
// expects one message, which fixes the order of the checks. The last row shows that blanks are cut
// at both ends of the name but kept inside it.
const CasSaisie CasSaisies[] = {
    {"BlankName", u"   ", u"12/05/1990", u"La zone prénom est vide.", nullptr},
    {"BlankNameIsCheckedBeforeTheDate", u" \t", u"", u"La zone prénom est vide.", nullptr},
    {"NoDate", u"Paul", u"", u"La date est erronée ou absente.", nullptr},
    {"UntypedDayPosition", u"Paul", u"1_/05/1990", u"La date est erronée ou absente.", nullptr},
    {"UntypedYearPositions", u"Paul", u"12/05/19", u"La date est erronée ou absente.", nullptr},
    {"YearBefore1800", u"Paul", u"31/12/1799", u"La date est erronée ou absente.", nullptr},
    {"ThirtyFirstOfApril", u"Paul", u"31/04/1990", u"La date est erronée ou absente.", nullptr},
    {"LeapDayOfACommonYear", u"Paul", u"29/02/1991", u"La date est erronée ou absente.", nullptr},
    {"LeapDayOfALeapYear", u"Paul", u"29/02/1992", nullptr, u"Paul né(e) le 29/02/1992"},
    {"FirstDayOf1800", u"Paul", u"01/01/1800", nullptr, u"Paul né(e) le 01/01/1800"},
    {"BlanksAroundTheName", u"  Lou Anne \t", u"05/06/1970", nullptr, u"Lou Anne né(e) le 05/06/1970"},
};

// GoogleTest finds this function through the namespace of the type. Without it a failing case
// would be printed as the raw bytes of the structure.
void PrintTo(const CasSaisie& cas, std::ostream* os)
{
    *os << cas.nom;
}

// The parameter pairs a dialog with a row of the table, so a rule that held in just one of the two
// dialogs would show as a failure of the other's cases.
class Saisie : public Dialogues, public ::testing::WithParamInterface<std::tuple<Genre, CasSaisie>>
{
};

// The list starts with Zoé alone. A refused entry must leave it so; an accepted one gives two
// entries when adding and one when modifying, since index 0 is then replaced. The 11 rows run in
// both dialogs, which makes 22 tests.
TEST_P(Saisie, ChecksTheNameThenTheDate)
{
    const auto& [genre, cas] = GetParam();
    ecritPersonnes({Zoe});
    demarre();
    const bool ouvert = genre == Genre::Ajout
                            ? ajoute(QString::fromUtf16(cas.prenom), QString::fromUtf16(cas.date))
                            : modifie(0, QString::fromUtf16(cas.prenom), QString::fromUtf16(cas.date));
    // The two dialogs have different types, so each branch is cast to their common base for the
    // conditional expression to have one type.
    DialoguePersonne& dialogue = genre == Genre::Ajout
                                     ? static_cast<DialoguePersonne&>(*app->dialogueAjout)
                                     : static_cast<DialoguePersonne&>(*app->dialogueModification);
    if (cas.message) {
        EXPECT_EQ(messages.informations, QStringList{QString::fromUtf16(cas.message)});
        EXPECT_TRUE(ouvert);
        EXPECT_EQ(entrees(), QStringList{Zoe});
        // The expected focus follows from the message: the name field for an empty name, the date
        // field for the other refusal. The text is compared through a string view because
        // comparing the pointers would compare addresses.
        const bool surPrenom = std::u16string_view(cas.message) == u"La zone prénom est vide.";
        EXPECT_EQ(focusApresValider,
                  surPrenom ? static_cast<QWidget*>(&Controle<QLineEdit>(dialogue, u"prenom"_s))
                            : static_cast<QWidget*>(&Controle<MaskEdit>(dialogue, u"dateNaissance"_s)));
    } else {
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_FALSE(ouvert);
        const QString stockee = QString::fromUtf16(cas.stockee);
        // The new entry is expected first because "Paul" and "Lou Anne" both sort before "Zoé".
        // Modifying replaces Zoé, so the new entry then stands alone.
        EXPECT_EQ(entrees(), genre == Genre::Ajout ? QStringList({stockee, Zoe}) : QStringList{stockee});
        // The entry just stored must also be the selected one, which is what keeps the three
        // buttons enabled.
        EXPECT_EQ(liste().TexteSelectionne(), stockee);
        attendBoutons(true);
        attendListesAffinite();
    }
}

// The test name joins the dialog and the row, for instance "AddNoDate" and "ModifyNoDate". Both
// parts are needed, because names within one suite must differ.
INSTANTIATE_TEST_SUITE_P(Cas, Saisie,
                         ::testing::Combine(::testing::Values(Genre::Ajout, Genre::Modif),
                                            ::testing::ValuesIn(CasSaisies)),
                         [](const auto& cas) {
                             return std::string(std::get<0>(cas.param) == Genre::Ajout ? "Add" : "Modify") +
                                    std::get<1>(cas.param).nom;
                         });

// The validator is asked directly first, then through the field. Characters of Windows-1252 such
// as Œ and ’ pass, while Ł, which it lacks, does not. Line breaks are refused because the file
// holds one person per line, so a break would cut an entry in two.
TEST_F(Dialogues, FirstNameFieldTakesOnlyWhatThePersonFileCanHold)
{
    demarre();
    QLineEdit& ednom = Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s);
    const QValidator& validateur = *ednom.validator();
    const struct
    {
        QString texte;
        QValidator::State etat;
    } cas[] = {
        {u"Zoé-Œdipe d’Arc"_s, QValidator::Acceptable}, {u"Łukasz"_s, QValidator::Invalid},
        {u"Anne\r\nMarie"_s, QValidator::Invalid},      {u"Anne\tMarie"_s, QValidator::Invalid},
        {u"Anne\x85"_s, QValidator::Invalid},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        QString texte = c.texte;
        // validate takes its text and its position by non-const reference, so it is given a copy
        // and the table stays as written.
        int position = 0;
        EXPECT_EQ(validateur.validate(texte, position), c.etat);
    }

    // Typed and pasted input goes through the same check.
    QTest::keyClicks(&ednom, u"Zo"_s);
    // QTest::keyClicks converts each character to Latin-1, which has no ł. Sending the key event
    // with its own text delivers the real character.
    QTest::sendKeyEvent(QTest::Click, &ednom, Qt::Key_unknown, u"ł"_s, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, &ednom, Qt::Key_unknown, u"é"_s, Qt::NoModifier);
    // The insertion is refused as a whole: the field keeps "Zoé" and does not take the valid part
    // before the line break.
    ednom.insert(u" Anne\r\nMarie"_s);
    EXPECT_EQ(ednom.text(), u"Zoé"_s);
    ednom.clear();
    // Of 35 typed letters the first 30 stay, which is the length limit of the field. The field is
    // cleared first because the text already in it would count towards the 30.
    QTest::keyClicks(&ednom, QString(35, u'a'));
    EXPECT_EQ(ednom.text(), QString(30, u'a'));
}

// A refused character does not vanish without a word: each refused key or
// paste gives one notice at the field, through the platform's tool tips;
// accepted input and a full field give none.
TEST_F(Dialogues, RefusedCharacterIsNoticedOncePerAttempt)
{
    demarre();
    // Records where a notice was shown as well as its words, so a notice attached to the wrong
    // widget is caught too.
    struct Notice
    {
        QWidget* controle;
        QString texte;
    };
    QList<Notice> notices;
    // The replacement writes into notices, a local of this test, so it must not stay installed
    // after the test has ended.
    Infobulles::Signale.remplace([&](QWidget* controle, const QString& texte) {
        notices.append({controle, texte});
    });
    // Serves as a scope guard. The pointer is never dereferenced, but it has to be non-null,
    // because unique_ptr does not call its deleter on null. Being declared after notices, it is
    // destroyed before it, and so the replacement is gone before the list it writes to.
    const std::unique_ptr<void, void (*)(void*)> restaure(&notices,
                                                          [](void*) { Infobulles::Signale.remplace({}); });
    const QString refus = u"Ce caractère ne peut pas être enregistré dans le fichier des personnes."_s;
    const auto frappe = [](QLineEdit& champ, const QString& texte) {
        QTest::sendKeyEvent(QTest::Click, &champ, Qt::Key_unknown, texte, Qt::NoModifier);
    };
    // Goes through the real clipboard and paste(), the same path as a paste by the user, so the
    // validator is consulted. setText would bypass it.
    const auto colle = [](QLineEdit& champ, const QString& texte) {
        QApplication::clipboard()->setText(texte);
        champ.paste();
    };
    // notices is the number expected from one attempt, not from one character: the pasted "Łukasz"
    // gives one, two separate keys give two. In the full field, "Zo" leaves room for 28 of the 30
    // typed letters, and the two that are dropped give no notice.
    const struct
    {
        const char* nom;
        std::function<void(QLineEdit&)> saisie;
        int notices;
        QString texte;
    } cas[] = {
        {"typed Ł", [&](QLineEdit& c) { frappe(c, u"Ł"_s); }, 1, u"Zo"_s},
        {"typed α", [&](QLineEdit& c) { frappe(c, u"α"_s); }, 1, u"Zo"_s},
        {"pasted Łukasz", [&](QLineEdit& c) { colle(c, u"Łukasz"_s); }, 1, u"Zo"_s},
        {"two refused keys",
         [&](QLineEdit& c) {
             frappe(c, u"Ł"_s);
             // Lets the event loop run between the two keys, so that they count as two attempts,
             // as they would for a user typing.
             QCoreApplication::processEvents();
             frappe(c, u"ł"_s);
         },
         2, u"Zo"_s},
        {"typed é", [&](QLineEdit& c) { frappe(c, u"é"_s); }, 0, u"Zoé"_s},
        {"pasted Zoë", [&](QLineEdit& c) { colle(c, u"ë"_s); }, 0, u"Zoë"_s},
        {"field full", [&](QLineEdit& c) { QTest::keyClicks(&c, QString(30, u'a')); }, 0,
         u"Zo"_s + QString(28, u'a')},
    };
    // Both pointers are cast to the base so that the braced list has a single element type.
    for (DialoguePersonne* dialogue : {static_cast<DialoguePersonne*>(app->dialogueAjout),
                                       static_cast<DialoguePersonne*>(app->dialogueModification)}) {
        QLineEdit& ednom = Controle<QLineEdit>(*dialogue, u"prenom"_s);
        for (const auto& c : cas) {
            SCOPED_TRACE(dialogue->windowTitle().toStdString() + " " + c.nom);
            // The list is emptied and the text set back to "Zo" for each case, so that neither
            // count nor text carries over. Cases that are refused must end on that same "Zo".
            notices.clear();
            ednom.setText(u"Zo"_s);
            c.saisie(ednom);
            // Lets posted events be handled before counting, so a notice that came late or twice
            // would still be seen.
            QCoreApplication::processEvents();
            EXPECT_EQ(ednom.text(), c.texte);
            EXPECT_EQ(notices.size(), c.notices);
            for (const Notice& n : notices) {
                EXPECT_EQ(n.controle, &ednom);
                EXPECT_EQ(n.texte, refus);
            }
        }
    }
}

// Leaving the date field with a year position untyped is the field's own
// error; pressing Enter without leaving it is the dialog's.
TEST_F(Dialogues, UnfinishedYearIsStoppedByTheFieldWhenLeftAndByTheDialogOnEnter)
{
    // This text is expected among the errors, while the dialog's own refusal below is expected
    // among the informations. The two lists show which of the two checks spoke.
    const QString erreurChamp =
        u"Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"_s;
    const QString erreurDate = u"La date est erronée ou absente."_s;
    // "120519" fills the mask up to "12/05/19__", and "12051990" completes it. The first two rows
    // type the same digits and differ only in how the field is left, so the difference in message
    // comes from that alone.
    const struct
    {
        const char* nom;
        QString frappe;
        bool parLaSouris;
        QStringList erreurs;
        QStringList informations;
        bool ouvert;
    } cas[] = {
        {"mouse click leaves the field", u"120519"_s, true, {erreurChamp}, {}, true},
        {"enter stays in the field", u"120519"_s, false, {}, {erreurDate}, true},
        {"complete year", u"12051990"_s, true, {}, {}, false},
    };
    demarre();
    // The three cases share one run of the program. The add dialog opens with empty fields each
    // time, so the typing starts clean, and only the last case adds a person.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.vide();
        bool ouvert = false;
        puis([&](QDialog& d) {
            // Focus events reach the widgets only in an active window, and the field's check
            // depends on losing focus. A failed ASSERT in this lambda leaves the lambda only; the
            // test goes on after the click.
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QLineEdit& prenom = Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s);
            MaskEdit& date = Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s);
            QPushButton& valider = Controle<QPushButton>(*app->dialogueAjout, u"valider"_s);
            QTest::keyClicks(&prenom, u"Paul"_s);
            date.setFocus();
            // Home puts the cursor on the first position of the mask, so that the digits fill the
            // date from the day onwards.
            QTest::keyClick(&date, Qt::Key_Home);
            QTest::keyClicks(&date, c.frappe);
            // The mouse press moves focus to the button and so makes the date field check itself.
            // Return is sent to the date field, which keeps the focus, and the check falls to the
            // dialog.
            if (c.parLaSouris)
                QTest::mouseClick(&valider, Qt::LeftButton);
            else
                QTest::keyClick(&date, Qt::Key_Return);
            QCoreApplication::processEvents();
            ouvert = d.isVisible();
            if (ouvert) {
                // Both refusals must leave the user where the mistake is, with the digits already
                // typed still there.
                EXPECT_EQ(QApplication::focusWidget(), &date);
                EXPECT_EQ(date.texteAffiche(), u"12/05/19__"_s);
            }
        });
        Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
        EXPECT_EQ(ouvert, c.ouvert);
        EXPECT_EQ(messages.erreurs, c.erreurs);
        EXPECT_EQ(messages.informations, c.informations);
    }
    EXPECT_EQ(entrees(), QStringList{u"Paul né(e) le 12/05/1990"_s});
}

// A real click lets the event loop run between press and release: the box that
// refuses to leave the field comes up in between. That click must not count,
// and once the year is completed without a key (pasted from the context
// menu), the next click on "Valider" must.
TEST_F(Dialogues, AfterARefusalAYearPastedWithoutTypingLetsTheNextClickValidate)
{
    const QString erreurChamp =
        u"Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"_s;
    demarre();
    // Each of the three variables starts at a value that fails the checks at the end, so a script
    // that stopped early cannot pass for a success. In particular, -1 differs from the expected 0
    // clicks.
    int clicsRefuses = -1;
    bool ouvertApresRefus = false;
    bool ouvertALaFin = true;
    puis([&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit& prenom = Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s);
        MaskEdit& date = Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s);
        QPushButton& valider = Controle<QPushButton>(*app->dialogueAjout, u"valider"_s);
        // The spy lives only as long as the script, so its count is copied out before the script
        // returns.
        QSignalSpy clics(&valider, &QPushButton::clicked);
        QTest::keyClicks(&prenom, u"Paul"_s);
        date.setFocus();
        QTest::keyClick(&date, Qt::Key_Home);
        QTest::keyClicks(&date, u"120519"_s);
        // Press and release are sent apart, with a wait between them, because QTest::mouseClick
        // would give the event loop no such pause. The refusal appears during that wait, and the
        // release arrives after it.
        QTest::mousePress(&valider, Qt::LeftButton);
        QTest::qWait(50);
        QTest::mouseRelease(&valider, Qt::LeftButton);
        QTest::qWait(20);
        clicsRefuses = static_cast<int>(clics.count());
        ouvertApresRefus = d.isVisible();
        // The refusal interrupts a press that had already begun, so the button could be left drawn
        // as pressed. It must be up again, with the focus back in the date field.
        EXPECT_FALSE(valider.isDown());
        EXPECT_EQ(QApplication::focusWidget(), &date);

        // In "12/05/19__" the positions count from 0, so 8 is the first untyped digit of the year.
        // Pasting "90" there gives 1990 without any key event.
        date.setCursorPosition(8);
        QGuiApplication::clipboard()->setText(u"90"_s);
        date.paste();
        EXPECT_EQ(date.texteAffiche(), u"12/05/1990"_s);
        QTest::mousePress(&valider, Qt::LeftButton);
        QTest::qWait(50);
        QTest::mouseRelease(&valider, Qt::LeftButton);
        QTest::qWait(20);
        ouvertALaFin = d.isVisible();
    });
    Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
    EXPECT_EQ(clicsRefuses, 0);
    EXPECT_TRUE(ouvertApresRefus);
    EXPECT_FALSE(ouvertALaFin);
    // A single error over both clicks shows that the second one passed the field's check without
    // another refusal.
    EXPECT_EQ(messages.erreurs, QStringList{erreurChamp});
    EXPECT_EQ(entrees(), QStringList{u"Paul né(e) le 12/05/1990"_s});
}

// --- Duplicates -------------------------------------------------------------

TEST_F(Dialogues, AddingACaseOnlyDuplicateSelectsTheExistingEntryAndStaysOpen)
{
    // The entries are given out of order; the program shows them sorted as Anne, Paul, Zoé, which
    // makes Paul index 1 below.
    ecritPersonnes({Zoe, Paul, Anne});
    demarre();
    // Nothing is selected at the start, so the index 1 found later can only come from the refused
    // duplicate.
    ASSERT_EQ(liste().ItemIndex(), -1);
    // Counts how often an affinity list is refilled. A refused duplicate changes no person, so no
    // reset is expected.
    QSignalSpy remplissages(Controle<QComboBox>(*app->fenetreAffinites, u"premierePersonne"_s).model(),
                            &QAbstractItemModel::modelReset);

    bool ouvert = false;
    puis([&](QDialog&) {
        remplit(*app->dialogueAjout, u"PAUL"_s, u"03/11/1975"_s);
        Controle<QPushButton>(*app->dialogueAjout, u"valider"_s).click();
        ouvert = app->dialogueAjout->isVisible();
        // The refused text stays in the fields, in the capitals it was typed with, for the user to
        // correct.
        EXPECT_EQ(Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s).text(), u"PAUL"_s);
        EXPECT_EQ(Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s).texteAffiche(),
                  u"03/11/1975"_s);
    });
    Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(messages.informations, QStringList{u"Cette entrée existe déjà."_s});
    EXPECT_EQ(entrees(), (QStringList{Anne, Paul, Zoe}));
    EXPECT_EQ(liste().ItemIndex(), 1);
    attendBoutons(true);
    EXPECT_EQ(remplissages.count(), 0);
}

// Each attempt takes two showings: the first fills the fields and ends without adding anything,
// the second only checks that they are blank. ChampVide is the bare mask that an empty date shows.
TEST_F(Dialogues, AddDialogOpensWithEmptyFieldsAfterARefusedOrCancelledAttempt)
{
    ecritPersonnes({Paul});
    demarre();
    const std::function<void()> tentatives[] = {
        [&] {
            Controle<QPushButton>(*app->dialogueAjout, u"valider"_s).click();
        }, // refused as a duplicate, left open
        [&] { Controle<QPushButton>(*app->dialogueAjout, u"annuler"_s).click(); }, // cancelled
    };
    for (const auto& tentative : tentatives) {
        puis([&](QDialog&) {
            remplit(*app->dialogueAjout, u"Paul"_s, u"03/11/1975"_s);
            tentative();
        });
        Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
        puis([&](QDialog&) {
            EXPECT_TRUE(Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s).text().isEmpty());
            EXPECT_EQ(Controle<MaskEdit>(*app->dialogueAjout, u"dateNaissance"_s).texteAffiche(), ChampVide);
        });
        Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
    }
    EXPECT_EQ(entrees(), QStringList{Paul});
}

// Unlike the add dialog, which stays open on a duplicate, this one closes. The entry being
// modified counts as existing too, so pressing "Valider" with nothing changed gives the same
// message.
TEST_F(Dialogues, ModifyIntoAnExistingEntryChangesNothingAndSelectsThatEntry)
{
    ecritPersonnes({Anne, Paul, Zoe});
    demarre();
    QSignalSpy remplissages(Controle<QComboBox>(*app->fenetreAffinites, u"secondePersonne"_s).model(),
                            &QAbstractItemModel::modelReset);
    // All three rows modify index 1, Paul. The first two run into Paul himself and leave index 1
    // selected; the third runs into Zoé, ignoring case, and moves the selection to 2.
    const struct
    {
        const char* nom;
        QString prenom;
        QString date;
        int selectionnee;
    } cas[] = {
        {"unchanged", u"Paul"_s, u"03/11/1975"_s, 1},
        {"case only", u"pAUL"_s, u"03/11/1975"_s, 1},
        {"another entry", u"zoé"_s, u"12/07/2001"_s, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.vide();
        EXPECT_FALSE(modifie(1, c.prenom, c.date));
        EXPECT_EQ(messages.informations, QStringList{u"Cette entrée existe déjà."_s});
        EXPECT_EQ(entrees(), (QStringList{Anne, Paul, Zoe}));
        EXPECT_EQ(liste().ItemIndex(), c.selectionnee);
        attendBoutons(true);
        EXPECT_EQ(remplissages.count(), 0);
    }
}

// --- Successful changes -----------------------------------------------------

TEST_F(Dialogues, ModifyMovesTheEntryToItsSortedPlaceAndKeepsTheCurrentChart)
{
    ecritPersonnes({Anne, Paul, Zoe});
    demarre();
    // Calculates Anne for April 2004 before she is renamed, so there is a chart and a title that
    // the renaming could disturb.
    ASSERT_FALSE(calcule(0, 4, 2004));
    const TCalculCourant avant = calcul();
    const QString titre = app->fenetrePrincipale->windowTitle();

    // Yves sorts between Paul and Zoé, so the entry moves from index 0 to 1 and the selection has
    // to follow it.
    EXPECT_FALSE(modifie(0, u"Yves"_s, u"01/02/1990"_s));
    const QString yves = u"Yves né(e) le 01/02/1990"_s;
    EXPECT_TRUE(messages.informations.isEmpty());
    EXPECT_EQ(entrees(), (QStringList{Paul, yves, Zoe}));
    EXPECT_EQ(liste().ItemIndex(), 1);
    attendBoutons(true);
    attendListesAffinite();
    // The current calculation holds its own name and dates. Renaming the person in the list leaves
    // it, and the window title made from it, on Anne.
    EXPECT_EQ(calcul(), avant);
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), titre);
}

// The file is compared twice, before and after arrete: the first shows that the deletion was
// written by itself, the second that the save at exit gives the same bytes.
TEST_F(Dialogues, DeleteLeavesNoSelectionAndReachesTheFileAtOnce)
{
    ecritPersonnes({Anne, Paul, Zoe});
    demarre();
    choisit(1);
    attendBoutons(true);
    // The answer is set before the click because the question is asked, and answered, while the
    // click is being handled.
    messages.repondra(Messages::Reponse::Oui);
    Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
    EXPECT_EQ(messages.questions, QStringList{u"Supprimer « Paul né(e) le 03/11/1975 » de la liste ?"_s});
    EXPECT_EQ(entrees(), (QStringList{Anne, Zoe}));
    EXPECT_EQ(liste().ItemIndex(), -1);
    attendBoutons(false);
    attendListesAffinite();
    // A confirmed deletion is on disk before the program ends.
    const QByteArray attendu = Windows1252::encode(Anne + u"\r\n"_s + Zoe + u"\r\n"_s);
    EXPECT_EQ(litOctets(cheminDat()), attendu);

    arrete();
    EXPECT_EQ(litOctets(cheminDat()), attendu);
}

// "Non", like Escape, leaves everything as it was: list, selection, buttons,
// affinity lists and file.
TEST_F(Dialogues, DeleteAnsweredNonChangesNothing)
{
    ecritPersonnes({Anne, Paul, Zoe});
    demarre();
    // Read after the start, so the comparison covers only what the refused deletion did.
    const QByteArray fichier = litOctets(cheminDat());
    choisit(2);
    messages.repondra(Messages::Reponse::Non);
    Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
    EXPECT_EQ(messages.questions, QStringList{u"Supprimer « Zoé né(e) le 12/07/2001 » de la liste ?"_s});
    EXPECT_EQ(entrees(), (QStringList{Anne, Paul, Zoe}));
    EXPECT_EQ(liste().ItemIndex(), 2);
    attendBoutons(true);
    attendListesAffinite();
    EXPECT_EQ(litOctets(cheminDat()), fichier);
}

// The real question box: "Non" is the default button and Escape answers it,
// so neither Escape nor Enter deletes; only "Oui" does.
TEST_F(Dialogues, TheDeleteQuestionDefaultsToNon)
{
    ecritPersonnes({Anne, Paul, Zoe});
    demarre();
    Messages::Question.remplace({});
    // The order of the rows matters, since they share one list. The first three must leave all 3
    // persons, and only the last brings the count to 2.
    const struct
    {
        const char* nom;
        std::function<void(QMessageBox&)> repond;
        int restants;
    } cas[] = {
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 3},
        {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, 3},
        {"Non", [](QMessageBox& b) { b.findChild<QPushButton*>(u"Non"_s)->click(); }, 3},
        {"Oui", [](QMessageBox& b) { b.findChild<QPushButton*>(u"Oui"_s)->click(); }, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        choisit(0);
        bool vue = false;
        // The timer is set before the click because the click blocks in the box's own event loop.
        // It fires inside that loop, when the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            // Tells a box that was seen and answered from one that never appeared. In the latter
            // case the count of 3 would still be right for the first three rows.
            vue = true;
            EXPECT_EQ(boite->windowTitle(), u"Cyclorelle"_s);
            EXPECT_EQ(boite->text(), u"Supprimer « Anne né(e) le 01/02/1990 » de la liste ?"_s);
            EXPECT_EQ(boite->findChild<QPushButton*>(u"Oui"_s)->text(), u"&Oui"_s);
            EXPECT_EQ(boite->defaultButton(), boite->findChild<QPushButton*>(u"Non"_s));
            c.repond(*boite);
            // A box that did not close would hang the test: close it as Escape would.
            if (boite->isVisible())
                boite->reject();
        });
        Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
        EXPECT_TRUE(vue);
        EXPECT_EQ(liste().Count(), c.restants);
    }
    EXPECT_EQ(entrees(), (QStringList{Paul, Zoe}));
}

// Nothing runs between the confirmation and the file: a kill or a power cut
// right after "Valider" cannot lose the person.
TEST_F(Dialogues, AConfirmedAddIsOnDiskBeforeControlReturnsToTheUser)
{
    ecritPersonnes({Paul});
    demarre();
    QByteArray pendant;
    EXPECT_FALSE(valide(*app->dialogueAjout, Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s),
                        u"Zoé"_s, u"12/07/2001"_s));
    // The program is still running here, so the bytes can come only from the save made by the
    // confirmation, not from the one at exit.
    pendant = litOctets(cheminDat());
    EXPECT_EQ(pendant, Windows1252::encode(Paul + u"\r\n"_s + Zoe + u"\r\n"_s));
    puis([&](QDialog&) {
        Controle<QLineEdit>(*app->dialogueModification, u"prenom"_s).setText(u"Zoë"_s);
        Controle<QPushButton>(*app->dialogueModification, u"valider"_s).click();
    });
    // No entry is picked first: the person just added is still selected. The script changes only
    // the name, and the file then shows the date that the dialog had filled in.
    Controle<QPushButton>(*app->dialogueSelection, u"modifier"_s).click();
    EXPECT_EQ(litOctets(cheminDat()),
              Windows1252::encode(Paul + u"\r\n"_s + u"Zoë né(e) le 12/07/2001\r\n"_s));
}

// --- Period dialog ----------------------------------------------------------

TEST_F(Dialogues, SpinsWrapAtTheirEndsAndTheMonthFieldShowsItsName)
{
    demarre();
    DialoguePeriode& periode = *app->dialoguePeriode;
    UpDown& flechesMois = Controle<UpDown>(periode, u"flechesMois"_s);
    UpDown& flechesAnnee = Controle<UpDown>(periode, u"flechesAnnee"_s);
    const QLineEdit& mois = Controle<QLineEdit>(periode, u"mois"_s);
    const QLineEdit& annee = Controle<QLineEdit>(periode, u"annee"_s);
    QToolButton* flecheHaut = nullptr;
    // The up arrow is found by its arrow type. Clicking the real button checks its connection as
    // well as the stepping that pas() does.
    for (QToolButton* b : flechesMois.findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow)
            flecheHaut = b;
    ASSERT_NE(flecheHaut, nullptr);

    // With no settings written beforehand the month starts at 5. Seven clicks therefore reach 12,
    // and the eighth wraps to 1.
    ASSERT_EQ(flechesMois.Position(), 5);
    EXPECT_EQ(mois.text(), u"mai"_s);
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(flecheHaut, Qt::LeftButton);
    EXPECT_EQ(flechesMois.Position(), 12);
    EXPECT_EQ(mois.text(), u"décembre"_s);
    QTest::mouseClick(flecheHaut, Qt::LeftButton);
    EXPECT_EQ(flechesMois.Position(), 1);
    EXPECT_EQ(mois.text(), u"janvier"_s);
    flechesMois.pas(false);
    EXPECT_EQ(mois.text(), u"décembre"_s);
    EXPECT_EQ(flechesAnnee.Position(), 2004);

    // The year wraps between its two ends in the same way: up from 3000 gives 1800, and down from
    // 1800 gives 3000.
    flechesAnnee.setPosition(3000);
    flechesAnnee.pas(true);
    EXPECT_EQ(flechesAnnee.Position(), 1800);
    EXPECT_EQ(annee.text(), u"1800"_s);
    flechesAnnee.pas(false);
    EXPECT_EQ(flechesAnnee.Position(), 3000);
    EXPECT_EQ(annee.text(), u"3000"_s);
}

// The person is born on 01/01/1800, the earliest date the dialogs accept, so none of the months in
// the table starts before the birth.
TEST_F(Dialogues, CalculationTakesTheMonthLengthAndTheMonthLabel)
{
    ecritPersonnes({u"Ancêtre né(e) le 01/01/1800"_s});
    demarre();
    // February covers the century rule: 2000 divides by 400 and has 29 days, 1900 and 2100 do not
    // and have 28. The labels cover the French elision, "d'" before avril, août and octobre and
    // "de" before the others.
    const struct
    {
        int mois;
        int annee;
        int dernierJour;
        QString leMois;
    } cas[] = {
        {2, 2000, 29, u"de février 2000"_s}, {2, 1900, 28, u"de février 1900"_s},
        {2, 2100, 28, u"de février 2100"_s}, {4, 2004, 30, u"d'avril 2004"_s},
        {8, 1999, 31, u"d'août 1999"_s},     {10, 2005, 31, u"d'octobre 2005"_s},
        {3, 2005, 31, u"de mars 2005"_s},    {12, 2010, 31, u"de décembre 2010"_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.leMois.toStdString());
        EXPECT_FALSE(calcule(0, c.mois, c.annee));
        EXPECT_EQ(calcul().dernier_jour, c.dernierJour);
        EXPECT_EQ(calcul().LeMois, c.leMois);
        // The calculation date is the first day of the chosen month, and the fields of Date run
        // year, month, day.
        EXPECT_EQ(calcul().DateCalcul, (Date{c.annee, c.mois, 1}));
        EXPECT_EQ(calcul().DateIndividu, (Date{1800, 1, 1}));
        EXPECT_EQ(calcul().Prenom, u"Ancêtre"_s);
        EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
                  u"Biorythme de Ancêtre né(e) le 01/01/1800 pour le mois "_s + c.leMois);
    }
    EXPECT_TRUE(messages.informations.isEmpty());
}

// The first day of the month is what is compared with the birth. For 15/05/2004, May 2004 starts
// on the 1st and is refused, although the birth falls within it, and June is accepted. A birth on
// 01/05/2004 equals the first day and passes. Once sorted, the indexes are Bébé 0, Mai 1 and Paul
// 2.
TEST_F(Dialogues, MonthStartingBeforeTheBirthIsRefusedAndEverythingStays)
{
    const QString bebe = u"Bébé né(e) le 15/05/2004"_s;
    const QString mai = u"Mai né(e) le 01/05/2004"_s;
    ecritPersonnes({Paul, bebe, mai});
    demarre();
    ASSERT_FALSE(calcule(2, 4, 2004)); // Paul, April 2004
    const TCalculCourant avant = calcul();
    const QString titre = u"Biorythme de Paul né(e) le 03/11/1975 pour le mois d'avril 2004"_s;
    ASSERT_EQ(app->fenetrePrincipale->windowTitle(), titre);

    // A stale acceptance must not pass for this showing's outcome.
    app->dialoguePeriode->setResult(QDialog::Accepted);
    EXPECT_TRUE(calcule(0, 5, 2004)); // Bébé, May 2004: refused
    EXPECT_EQ(messages.informations,
              QStringList{u"La date de naissance est postérieure à la date de calcul."_s});
    // A refusal must leave the previous calculation whole, not partly overwritten with the new
    // person or month.
    EXPECT_EQ(calcul(), avant);
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), titre);
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Rejected);

    messages.vide();
    EXPECT_FALSE(calcule(0, 6, 2004)); // June is after the birth
    EXPECT_EQ(calcul().Prenom, u"Bébé"_s);
    EXPECT_EQ(calcul().DateCalcul, (Date{2004, 6, 1}));
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
              u"Biorythme de Bébé né(e) le 15/05/2004 pour le mois de juin 2004"_s);

    EXPECT_FALSE(calcule(1, 5, 2004)); // born on the first day of the month
    EXPECT_EQ(calcul().Prenom, u"Mai"_s);
    EXPECT_EQ(calcul().LeMois, u"de mai 2004"_s);
    EXPECT_TRUE(messages.informations.isEmpty());
}

// The date is the end of the entry, and the name is what precedes the last separator. In the
// fourth row the separator stands twice: only the last one is removed, and trimming what remains
// gives "Lou né(e) le". An entry too short to hold a date, "abc", is quoted whole in the error.
TEST_F(Dialogues, HandEditedEntriesAreTakenApartFromTheEnd)
{
    const struct
    {
        QString entree;
        QString erreur; // empty: accepted
        QString prenom;
    } cas[] = {
        {u"Jean né(e) le 31/02/1990"_s, u"'31/02/1990' n'est pas une date correcte"_s, {}},
        {u"Jean né(e) le 1990-02-01"_s, u"'1990-02-01' n'est pas une date correcte"_s, {}},
        {u"abc"_s, u"'abc' n'est pas une date correcte"_s, {}},
        {u"  Lou né(e) le  né(e) le 01/02/1990"_s, {}, u"Lou né(e) le"_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree.toStdString());
        ecritPersonnes({c.entree});
        // Gives the program a calculation to start with, so that "unchanged" in the refused cases
        // is compared with real values and not with an empty calculation.
        ecritIni(u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=03/11/1975\nPrenom=Paul\n"
                 u"LeMois=d'avril 2004\ndernier_jour=30\n"_s);
        demarre();
        // Drops whatever was said during the start, so that the lists hold only the messages of
        // the calculation.
        messages.vide();
        const TCalculCourant avant = calcul();
        const bool ouvert = calcule(0, 5, 2004);
        if (c.erreur.isEmpty()) {
            EXPECT_FALSE(ouvert);
            EXPECT_TRUE(messages.erreurs.isEmpty());
            EXPECT_EQ(calcul().Prenom, c.prenom);
            EXPECT_EQ(calcul().DateIndividu, (Date{1990, 2, 1}));
        } else {
            EXPECT_TRUE(ouvert);
            EXPECT_EQ(messages.erreurs, QStringList{c.erreur});
            EXPECT_EQ(calcul(), avant);
            EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Rejected);
        }
        // Each row needs its own start, because the person file is read when the program starts.
        arrete();
    }
}

// The spins and the calculation are separate state. After "Quitter" the spins stand on August 1999
// while the calculation remains April 2004, and the settings file must hold both.
TEST_F(Dialogues, QuitLeavesTheCalculationButKeepsAndSavesTheSpins)
{
    ecritPersonnes({Paul});
    demarre();
    ASSERT_FALSE(calcule(0, 4, 2004));
    const TCalculCourant avant = calcul();

    choisit(0);
    puis([&](QDialog&) {
        choisitPeriode(8, 1999);
        Controle<QPushButton>(*app->dialoguePeriode, u"quitter"_s).click();
    });
    Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();
    EXPECT_EQ(calcul(), avant);
    EXPECT_EQ(app->dialoguePeriode->result(), QDialog::Rejected);
    // Printing stays available because leaving the period dialog does not discard the chart
    // already calculated.
    EXPECT_TRUE(Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonImprimer")).isEnabled());
    // This second showing only reads the fields; it checks that the positions were kept from one
    // opening to the next.
    puis([&](QDialog&) {
        EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesMois"_s).Position(), 8);
        EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).text(), u"août"_s);
        EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"annee"_s).text(), u"1999"_s);
    });
    Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();

    arrete();
    const QString ini = litIni();
    // "Mois" and "Annee" come from the spins, the other three lines from the calculation, so the
    // two groups name different months on purpose.
    for (const QString& ligne : {u"Mois=8\r\n"_s, u"Annee=1999\r\n"_s, u"DateCalcul=01/04/2004\r\n"_s,
                                 u"LeMois=d'avril 2004\r\n"_s, u"dernier_jour=30\r\n"_s})
        EXPECT_TRUE(ini.contains(ligne)) << ligne.toStdString();
}

// --- A first session --------------------------------------------------------

TEST_F(Dialogues, NewUserAddsPersonsCalculatesAMonthAndFindsItAllAfterRestart)
{
    demarre();
    app->fenetrePrincipale->show();
    const QString elodie = u"Élodie né(e) le 15/08/1985"_s;
    // This script runs inside the selection dialog, and the helpers it calls queue further scripts
    // for the dialogs opened on top of it.
    puis([&](QDialog&) {
        const struct
        {
            QString prenom;
            QString date;
        } saisies[] = {{u"Paul"_s, u"03/11/1975"_s},
                       {u"  Élodie "_s, u"15/08/1985"_s},
                       {u"PAUL"_s, u"03/11/1975"_s},
                       {u"Anne"_s, u"01/02/1990"_s}};
        // The results are not looked at here. The third entry repeats the first in capitals and
        // accounts for the single message checked below; the blanks around Élodie have to
        // disappear.
        for (const auto& s : saisies)
            ajoute(s.prenom, s.date);
        // Paul is looked up by his text because the list sorts itself, so his index depends on the
        // other persons added.
        choisit(liste().IndexOf(Paul));
        puis([&](QDialog&) {
            choisitPeriode(5, 2004);
            Controle<QPushButton>(*app->dialoguePeriode, u"calculer"_s).click();
        });
        Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();
        // A successful calculation closes the selection dialog as well as the period dialog, which
        // brings the user back to the main window.
        EXPECT_FALSE(app->dialogueSelection->isVisible());
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("biorythme"));
    EXPECT_EQ(dialoguesSansScript, 0);
    EXPECT_EQ(messages.informations, QStringList{u"Cette entrée existe déjà."_s});
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
              u"Biorythme de Paul né(e) le 03/11/1975 pour le mois de mai 2004"_s);
    const TCalculCourant avant = calcul();

    arrete();
    // One byte per accented letter, with CRLF after each person. Élodie stands between Anne and
    // Paul, which an order by byte would not give, since C9 is greater than the code of "P".
    EXPECT_EQ(litOctets(cheminDat()), QByteArray("Anne n\xE9(e) le 01/02/1990\r\n"
                                                 "\xC9lodie n\xE9(e) le 15/08/1985\r\n"
                                                 "Paul n\xE9(e) le 03/11/1975\r\n"));

    // The second start has only the files to go by, so the calculation, title, list and selection
    // checked below were all saved and read back.
    demarre();
    EXPECT_EQ(calcul(), avant);
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
              u"Biorythme de Paul né(e) le 03/11/1975 pour le mois de mai 2004"_s);
    EXPECT_EQ(entrees(), (QStringList{Anne, elodie, Paul}));
    EXPECT_EQ(liste().TexteSelectionne(), Paul);
}

// --- Person file that cannot be read or written -------------------------------

class FichierIllisible : public Dialogues, public ::testing::WithParamInterface<bool>
{
};

// The parameter says whether a person is added during the run. Only then is there something to
// save, and so a file is expected beside the unreadable one.
TEST_P(FichierIllisible, IsLeftAloneAndTheRunsPersonsGoBesideIt)
{
    const bool ajouts = GetParam();
    // A folder under the file's name cannot be read as a file by any user, the super-user
    // included, whereas removed permissions would not stop the super-user.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"cyclorelle.DAT"_s));
    demarre();
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_TRUE(messages.erreurs[0].contains(QDir::toNativeSeparators(cheminDat())));
    EXPECT_EQ(liste().Count(), 0);
    // The rest of the selection dialog's start-up does not take place.
    EXPECT_EQ(app->dialogueSelection->pos(), QPoint(301, 276));
    messages.vide();
    if (ajouts)
        ajoute(u"Paul"_s, u"03/11/1975"_s);

    arrete();
    EXPECT_TRUE(QFileInfo(cheminDat()).isDir());
    // The exit reports through an information and not an error, in both cases: the original is
    // left alone, and any persons added have found another place.
    EXPECT_TRUE(messages.erreurs.isEmpty());
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_TRUE(messages.informations[0].contains(QDir::toNativeSeparators(cheminDat())));
    // The pattern requires the hyphen, so the folder "cyclorelle.DAT" does not match it, and the
    // filter takes files only.
    const QStringList copies =
        QDir(dossier.path()).entryList({u"cyclorelle-*.DAT"_s}, QDir::Files | QDir::NoDotAndDotDot);
    if (!ajouts) {
        EXPECT_TRUE(copies.isEmpty());
        return;
    }
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(litOctets(chemin(copies[0])), QByteArray("Paul n\xE9(e) le 03/11/1975\r\n"));
    // The message must give the path of the copy as well as that of the original, or the user
    // could not find the persons added.
    EXPECT_TRUE(messages.informations[0].contains(QDir::toNativeSeparators(chemin(copies[0]))));
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierIllisible, ::testing::Bool(),
                         [](const auto& cas) { return cas.param ? "WithPersonsAdded" : "NothingAdded"; });

TEST_F(Dialogues, ReadOnlyPersonFileKeepsItsBytesAndTheUserIsTold)
{
    ecritPersonnes({Zoe, Anne});
    // Taken before the program starts, so that a rewrite during the start would be noticed as well
    // as one after the addition.
    const QByteArray octets = litOctets(cheminDat());
    ASSERT_TRUE(QFile::setPermissions(cheminDat(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    demarre();
    EXPECT_EQ(entrees(), (QStringList{Anne, Zoe}));
    ajoute(u"Paul"_s, u"03/11/1975"_s);
    // Told when the add dialog closes, and again at the exit that tried once more.
    ASSERT_EQ(messages.erreurs.size(), 1);
    arrete();
    ASSERT_EQ(messages.erreurs.size(), 2);
    for (const QString& erreur : messages.erreurs)
        EXPECT_TRUE(erreur.contains(QDir::toNativeSeparators(cheminDat())));
    EXPECT_EQ(litOctets(cheminDat()), octets);
}

// The disk is full while the user adds, modifies and deletes persons: the
// person file keeps its bytes at each change, and once space is freed the
// exit writes the whole list, the changes made on the full disk included.
TEST_F(Dialogues, ChangesMadeOnAFullDiskAreSavedOnceSpaceIsFreed)
{
    DisqueMinuscule disque;
    // monte returns the reason when the small disk cannot be mounted and an empty text on success.
    // It runs before the files are written, so that they lie on that disk.
    if (const QString refus = disque.monte(dossier.path(), 1); !refus.isEmpty())
        GTEST_SKIP() << refus.toStdString();
    QStringList deux_cents;
    for (int i = 0; i < 200; ++i)
        deux_cents.append(u"Personne %1 né(e) le 01/02/1990"_s.arg(1000 + i));
    ecritPersonnes(deux_cents);
    const QByteArray avant = litOctets(cheminDat());
    demarre();
    // Filled only after the start, so the program reads its list normally and meets the full disk
    // at the first change.
    disque.remplit();

    // "Personne 0999" still sorts first, so this entry stays at index 0, and index 1 below is
    // still "Personne 1001".
    EXPECT_FALSE(modifie(0, u"Personne 0999"_s, u"01/02/1990"_s));
    EXPECT_EQ(litOctets(cheminDat()), avant);
    choisit(1);
    messages.repondra(Messages::Reponse::Oui);
    Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
    EXPECT_EQ(litOctets(cheminDat()), avant);
    EXPECT_FALSE(ajoute(u"Paul"_s, u"03/11/1975"_s));
    EXPECT_EQ(litOctets(cheminDat()), avant);
    // One entry changed, one deleted and one added leave 200. The window follows the user although
    // the file has not moved.
    EXPECT_EQ(entrees().size(), 200);

    // The first failure was told when it happened; the two after it, in a
    // row, were not.
    EXPECT_EQ(messages.erreurs.size(), 1) << messages.erreurs.join(u'\n').toStdString();

    // Space has to be freed before arrete, since it is the save at exit that is expected to catch
    // up.
    disque.libere();
    arrete();
    EXPECT_EQ(messages.erreurs.size(), 1) << messages.erreurs.join(u'\n').toStdString();
    // The expected list repeats the three changes on the original: 1000 becomes 0999, 1001 goes
    // and Paul is added. ListePersonnes then puts it in the program's own order, so the test does
    // not depend on a sort rule written here.
    QStringList attendues = deux_cents;
    attendues[0] = u"Personne 0999 né(e) le 01/02/1990"_s;
    attendues.removeAt(1);
    attendues.append(Paul);
    ListePersonnes triees;
    triees.remplace(attendues);
    EXPECT_EQ(DecoupeLignes(litOctets(cheminDat())).join(u'|').toStdString(),
              triees.entrees().join(u'|').toStdString());
}

// The exit itself on a full disk: both files stay as they were, and the user
// is told which file and why.
TEST_F(Dialogues, AnExitOnAFullDiskKeepsBothFilesAndSaysWhy)
{
    DisqueMinuscule disque;
    if (const QString refus = disque.monte(dossier.path(), 1); !refus.isEmpty())
        GTEST_SKIP() << refus.toStdString();
    ecritPersonnes({Anne, Zoe});
    // Gives the settings file known content, so there is something the exit could damage there
    // too.
    ecritIni(u"[Form1]\r\nGauche=3\r\n[Fselect]\r\nItIndex=1\r\n"_s);
    const QByteArray personnes = litOctets(cheminDat());
    const QByteArray reglages = litOctets(cheminIni());
    demarre();
    disque.remplit();
    // The dialog closes although the save fails: the entry is accepted in the window, and the
    // failure is told separately.
    EXPECT_FALSE(ajoute(u"Paul"_s, u"03/11/1975"_s));
    arrete();
    EXPECT_EQ(litOctets(cheminDat()), personnes);
    EXPECT_EQ(litOctets(cheminIni()), reglages);
    const QString attendu = u"Impossible d'enregistrer la liste des personnes dans %1."_s.arg(
        QDir::toNativeSeparators(cheminDat()));
    ASSERT_FALSE(messages.erreurs.isEmpty());
    // One match is enough because the exit may add messages, about the settings for instance. The
    // one looked for names the person file at its start and gives the reason at its end.
    EXPECT_TRUE(std::any_of(messages.erreurs.cbegin(), messages.erreurs.cend(), [&](const QString& m) {
        return m.startsWith(attendu) && m.endsWith(u"Le disque est plein."_s);
    })) << messages.erreurs.join(u'\n').toStdString();
}

// The person file refuses every save while plein holds, as a full disk
// would; every other file is written as usual.
class DisquePersonnesPlein : public Disque
{
public:
    // Can be switched during a test, so that failing and working saves alternate in one run.
    bool plein = true;
    // Refuses at the step that puts the finished file in place. Nothing is passed on to the real
    // disk for that name, so the existing file keeps its bytes.
    int renomme(const QByteArray& de, const QByteArray& vers) override
    {
        if (plein && vers.endsWith(".DAT")) {
            // errno carries the reason, as after a failed POSIX rename, and the user's message is
            // expected to end with "Le disque est plein."
            errno = ENOSPC;
            return -1;
        }
        return Disque::renomme(de, vers);
    }
};

class SauvegardeEnEchec : public Dialogues
{
protected:
    void SetUp() override
    {
        Dialogues::SetUp();
        // The program gets its disk through this function, which hands out a reference to a member
        // of the fixture.
        DisqueCourant.remplace([this]() -> Disque& { return disque; });
    }
    void TearDown() override
    {
        // The base is torn down first, so that whatever it still saves goes through disque. The
        // function is then removed, because it refers to this fixture, which is about to be
        // destroyed.
        Dialogues::TearDown();
        DisqueCourant.remplace({});
    }
    // Checks the three parts of the message: the first line with the file, the assurance that the
    // change is kept in the window, and the reason on the last line.
    void attendMessage(const QString& message)
    {
        EXPECT_TRUE(message.startsWith(u"Impossible d'enregistrer la liste des personnes dans %1.\r\n"_s.arg(
            QDir::toNativeSeparators(cheminDat()))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(u"gardée dans la fenêtre"_s)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(u"\r\nLe disque est plein."_s)) << message.toStdString();
    }
    DisquePersonnesPlein disque;
};

// A confirmed change that cannot reach the disk is told at once, after the
// confirming dialog closes, not only at the exit; the change stays in the
// window; a second failure in a row is not told again until a save worked.
TEST_F(SauvegardeEnEchec, IsToldOnceWhenTheConfirmingDialogClosesAndAgainAfterASuccess)
{
    ecritPersonnes({Zoe});
    const QByteArray avant = litOctets(cheminDat());
    demarre();
    // -1 shows that the script did not run; the expected 0 shows that it ran and that nothing had
    // been told by then.
    int pendantLeDialogue = -1;
    puis([&](QDialog&) {
        remplit(*app->dialogueAjout, u"Paul"_s, u"03/11/1975"_s);
        Controle<QPushButton>(*app->dialogueAjout, u"valider"_s).click();
        // Counted inside the script, just after the save failed, to show that the message waits
        // until the add dialog has closed.
        pendantLeDialogue = static_cast<int>(messages.erreurs.size());
    });
    Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).click();
    EXPECT_EQ(pendantLeDialogue, 0);
    ASSERT_EQ(messages.erreurs.size(), 1);
    attendMessage(messages.erreurs[0]);
    EXPECT_EQ(entrees(), (QStringList{Paul, Zoe}));
    EXPECT_EQ(litOctets(cheminDat()), avant);

    // Failing again: not told again.
    choisit(0);
    // Index 0 is Paul, who was never written to the file. The list then matches the disk again,
    // but the save was still attempted and failed.
    messages.repondra(Messages::Reponse::Oui);
    Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
    EXPECT_EQ(entrees(), QStringList{Zoe});
    EXPECT_EQ(messages.erreurs.size(), 1);

    // A save that works, then a failure: told again.
    disque.plein = false;
    EXPECT_FALSE(ajoute(u"Anne"_s, u"01/02/1990"_s));
    // The working save writes the whole list as it stands, so it also covers the two changes that
    // failed before it.
    EXPECT_EQ(litOctets(cheminDat()), Windows1252::encode(Anne + u"\r\n"_s + Zoe + u"\r\n"_s));
    EXPECT_EQ(messages.erreurs.size(), 1);
    // The save that worked has ended the run of failures, so the next failure counts as a first
    // one and brings the messages to 2.
    disque.plein = true;
    EXPECT_FALSE(modifie(0, u"Annie"_s, u"01/02/1990"_s));
    ASSERT_EQ(messages.erreurs.size(), 2);
    attendMessage(messages.erreurs[1]);
}

// A deletion has no dialog of its own to wait for: told as soon as it failed.
TEST_F(SauvegardeEnEchec, AFailedDeletionIsToldAtOnce)
{
    ecritPersonnes({Anne, Zoe});
    demarre();
    choisit(1);
    messages.repondra(Messages::Reponse::Oui);
    Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
    ASSERT_EQ(messages.erreurs.size(), 1);
    attendMessage(messages.erreurs[0]);
    // Zoé stays deleted in the window although the file could not be changed.
    EXPECT_EQ(entrees(), QStringList{Anne});
}

} // namespace
} // namespace cyc::test
