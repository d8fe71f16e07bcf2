// The scoring preferences: the rows and their defaults, ranges kept also for
// hand-edited settings, typed values, and what "Valeurs par défaut",
// "Appliquer" and "Fermer" do to an open year overview.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "Commande.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/calculs/Annee.h"
#include "plateforme/Controles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

using Valeurs = std::array<int, PoidsAnnee::Nombre>;

// Checks the eleven scoring values from the settings file to the year overview. They are read into
// the dialog's spins at the start, and the context's weights follow the spins, but an open
// overview keeps its levels until it is scored again by applying, closing with the button or
// Escape, or refreshing. Expected levels mostly come from score(), which calls the calculation
// directly with the same values. Rows, weights and this array share one order: ten weights, then
// the scale at index 10.
const Valeurs Defauts{-18, -9, -8, -3, -2, -1, 6, 7, 8, 9, 7};
// Must agree with the entry "Paul né(e) le 01/01/2000" that the tests write, since score() uses
// this date while the application reads the entry.
const Date NaissancePaul{2000, 1, 1};

class Preferences : public ApplicationTest
{
protected:
    // This and the next accessor go through the application, so demarre() must have been called.
    DialoguePreferences& p() { return *app->dialoguePreferences; }
    FenetreAnnorama& a() { return *app->fenetreAnnorama; }

    // Each row named for what it weighs: "libelle", "champ" and "fleches"
    // followed by this name are its label, field and spin.
    static QString nomLigne(size_t ligne)
    {
        // The order is that of the weights, so a row number also indexes Defauts and
        // PoidsAnnee::Plages. A row past the last one throws in at() instead of reading beyond the
        // array.
        static const std::array<QString, DialoguePreferences::NombreLignes> noms{
            u"TroisCritiques"_s,
            u"UneBasseDeuxCritiques"_s,
            u"UneHauteDeuxCritiques"_s,
            u"DeuxBassesUneCritique"_s,
            u"UneHauteUneBasseUneCritique"_s,
            u"DeuxHautesUneCritique"_s,
            u"TroisBasses"_s,
            u"UneHauteDeuxBasses"_s,
            u"DeuxHautesUneBasse"_s,
            u"TroisHautes"_s,
            u"Echelle"_s};
        return noms.at(ligne);
    }
    // The control is found by its composed name: row 0 gives "champTroisCritiques", row 10
    // "champEchelle".
    QLineEdit& champ(size_t ligne) { return Controle<QLineEdit>(p(), u"champ"_s + nomLigne(ligne)); }
    UpDown& fleches(size_t ligne) { return Controle<UpDown>(p(), u"fleches"_s + nomLigne(ligne)); }
    QPushButton& bouton(const QString& nom) { return Controle<QPushButton>(p(), nom); }

    QStringList textes()
    {
        QStringList t;
        for (size_t ligne = 0; ligne < DialoguePreferences::NombreLignes; ++ligne)
            t << champ(ligne).text();
        return t;
    }

    // Paul, born on 01/01/2000, in 2001: the overview is open and scored.
    void ouvreAnnorama(int index = 0)
    {
        // The person and the year must be set before the action is triggered, because the scoring
        // takes both from there.
        app->ctx.personnes.setItemIndex(index);
        Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(2001);
        Declenche(*app->fenetrePrincipale, QStringLiteral("annorama"));
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(a().isVisible());
    }

    // The user types into a row's field.
    void tape(size_t ligne, const QString& texte)
    {
        QLineEdit* e = &champ(ligne);
        // With the old text selected, the first key replaces it. The keys then arrive one by one,
        // so the field passes through every intermediate text: "-45" is first "-", then "-4".
        e->selectAll();
        QTest::keyClicks(e, texte);
    }

    // Gives the expected result without passing through the dialog, the settings or the context.
    // The date only has to lie in the wanted year; its first day is used.
    static ResultatAnnee score(const Valeurs& v, int annee = 2001)
    {
        return CalculeAnnee(u"Paul"_s, NaissancePaul, Date{annee, 1, 1}, v);
    }
};

TEST_F(Preferences, FirstStartShowsTheElevenRowsWithTheirDefaults)
{
    demarre();
    const QStringList libelles{
        u"1) - 3 courbes critiques :"_s,
        u"2)  - 1 courbe basse + 2 courbes critiques :"_s,
        u"3) - 1 courbe haute + 2 courbes critiques :"_s,
        u"4) - 2 courbes basses + 1 courbe critique :"_s,
        u"5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :"_s,
        u"6)  - 2 courbes hautes + 1 courbe critique :"_s,
        u"7) - 3 courbes basses :"_s,
        u"8) - 1 courbe haute + 2 courbes basses :"_s,
        u"9) - 2 courbes hautes + 1 courbe basse :"_s,
        u"10) - 3 courbes hautes :"_s,
        u"Echelle : 3 à 10 :"_s,
    };
    // Tops of the labels, in row order. The last row's label also starts further right than the
    // ten others.
    const int hauts[] = {48, 80, 113, 146, 179, 212, 244, 277, 310, 343, 380};
    for (size_t i = 0; i < DialoguePreferences::NombreLignes; ++i) {
        SCOPED_TRACE(i + 1);
        // Searched by pointer, so that a missing label stops the test here before it is
        // dereferenced.
        const auto* label = p().findChild<QLabel*>(u"libelle"_s + nomLigne(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), libelles[static_cast<qsizetype>(i)]);
        EXPECT_EQ(label->pos(), QPoint(i == 10 ? 244 : 14, hauts[i]));
        // The label names its field.
        EXPECT_EQ(label->buddy(), &champ(i));
        EXPECT_EQ(champ(i).geometry().left(), 376);
        EXPECT_EQ(fleches(i).geometry().left(), 426);
        // The spins must have the same bounds as the scoring's own table, otherwise the dialog
        // could offer a value the scoring does not accept.
        EXPECT_EQ(fleches(i).Min(), PoidsAnnee::Plages[i].min);
        EXPECT_EQ(fleches(i).Max(), PoidsAnnee::Plages[i].max);
    }
    // The same values are read in three places: the dialog's spins, the context used by the
    // scoring, and the text of the fields.
    EXPECT_EQ(p().valeurs(), Defauts);
    EXPECT_EQ(app->ctx.poids.valeurs(), Defauts);
    EXPECT_EQ(textes(), (QStringList{u"-18"_s, u"-9"_s, u"-8"_s, u"-3"_s, u"-2"_s, u"-1"_s, u"6"_s, u"7"_s,
                                     u"8"_s, u"9"_s, u"7"_s}));
    const struct
    {
        QPushButton* bouton;
        const char16_t* texte;
        const char16_t* conseil;
        QRect place;
    } boutons[] = {
        {&bouton(u"fermer"_s), u"&Fermer", u"Fermer la fenêtre", {80, 432, 81, 25}},
        {&bouton(u"valeursParDefaut"_s), u"&Valeurs par défaut", u"Valeurs d'origine", {178, 432, 110, 25}},
        {&bouton(u"appliquer"_s), u"&Appliquer", u"Actualiser Annorama", {304, 432, 81, 25}},
    };
    for (const auto& b : boutons) {
        EXPECT_EQ(b.bouton->text(), QString::fromUtf16(b.texte));
        EXPECT_EQ(b.bouton->toolTip(), QString::fromUtf16(b.conseil));
        EXPECT_EQ(b.bouton->geometry(), b.place);
    }
    EXPECT_EQ(p().windowTitle(), u"Préférences"_s);
    EXPECT_EQ(p().size(), QSize(465, 477));
    EXPECT_EQ(Aide::contexteDe(&p()), 950);
}

// The row counts from 0 while the settings' keys count from 1: UpDown11 is row 10. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores and must be
// unique.
struct CasLu
{
    const char* nom;
    const char16_t* ini;
    size_t ligne;
    int attendu;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the structure.
void PrintTo(const CasLu& cas, std::ostream* os)
{
    *os << cas.nom;
}

class ValeurLue : public Preferences, public ::testing::WithParamInterface<CasLu>
{
};

TEST_P(ValeurLue, HandEditedValuesAreKeptWithinTheirRowsRange)
{
    const CasLu& cas = GetParam();
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    // Written before the start, since the values are read then.
    ecritIni(QString::fromUtf16(cas.ini));
    demarre();
    // Only the edited row may differ; the ten others must keep their defaults.
    Valeurs attendues = Defauts;
    attendues[cas.ligne] = cas.attendu;
    EXPECT_EQ(p().valeurs(), attendues);
    EXPECT_EQ(champ(cas.ligne).text(), QString::number(cas.attendu));
    // The scoring takes the spins' values, without the dialog ever shown.
    EXPECT_EQ(app->ctx.poids.valeurs(), attendues);
    ouvreAnnorama();
    EXPECT_EQ(app->ctx.annorama.Echelle(), attendues[PoidsAnnee::IndiceEchelle]);
    EXPECT_EQ(app->ctx.annorama.MoisAnnee(), score(attendues).MoisAnnee);
    // The arrows do not wrap past a bound.
    const PoidsAnnee::Plage plage = PoidsAnnee::Plages[cas.ligne];
    // At a bound, the step goes outwards: up at the maximum, down at the minimum. For the scale
    // read as 99 and kept at 10, one step up must leave it at 10.
    if (cas.attendu == plage.min || cas.attendu == plage.max) {
        fleches(cas.ligne).pas(cas.attendu == plage.max);
        EXPECT_EQ(fleches(cas.ligne).Position(), cas.attendu);
    }
}

// Numbers out of range go to the nearest bound: 99 becomes 10 and 1 becomes 3 for the scale, and a
// critical weight of 0 becomes -1. Hexadecimal is read, 0x1E being 30. A text that is no number
// leaves the row's default, here -3.
INSTANTIATE_TEST_SUITE_P(Cas, ValeurLue,
                         ::testing::Values(CasLu{"ScaleAboveTen", u"[Prefer]\nUpDown11=99\n", 10, 10},
                                           CasLu{"ScaleBelowThree", u"[Prefer]\nUpDown11=1\n", 10, 3},
                                           CasLu{"CriticalWeightZero", u"[Prefer]\nUpDown1=0\n", 0, -1},
                                           CasLu{"CriticalWeightTooLow", u"[Prefer]\nUpDown2=-99\n", 1, -30},
                                           CasLu{"OneCriticalTooLow", u"[Prefer]\nUpDown5=-21\n", 4, -20},
                                           CasLu{"HighWeightZero", u"[Prefer]\nUpDown7=0\n", 6, 1},
                                           CasLu{"HexWithinRange", u"[Prefer]\nUpDown10=0x1E\n", 9, 30},
                                           CasLu{"NotANumber", u"[prefer]\nupdown4=beaucoup\n", 3, -3}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Preferences, TypedTextMovesTheSpinOnlyWhenItIsAWholeNumberWithinRange)
{
    demarre();
    // The lone "-" on the way is no number and moves nothing; "-5" is the first text to count.
    tape(0, u"-5"_s);
    EXPECT_EQ(fleches(0).Position(), -5);
    EXPECT_EQ(app->ctx.poids.valeur(0), -5);
    // "-4" was valid on the way to "-45": the last valid value stays.
    tape(0, u"-45"_s);
    EXPECT_EQ(fleches(0).Position(), -4);
    tape(0, u"abc"_s);
    // None of "a", "ab" and "abc" is a number, so the position left by the previous entry holds,
    // in the spin and in the context.
    EXPECT_EQ(fleches(0).Position(), -4);
    EXPECT_EQ(app->ctx.poids.valeur(0), -4);
    // Leaving the field shows the value in force again.
    QTest::keyClick(&champ(0), Qt::Key_Return);
    EXPECT_EQ(champ(0).text(), u"-4"_s);
    // Up and down in the field step the spin, within its range.
    tape(10, u"10"_s);
    // The scale is already at its maximum of 10, so the up key changes nothing and the down key
    // then gives 9.
    QTest::keyClick(&champ(10), Qt::Key_Up);
    EXPECT_EQ(fleches(10).Position(), 10);
    QTest::keyClick(&champ(10), Qt::Key_Down);
    EXPECT_EQ(fleches(10).Position(), 9);
    EXPECT_EQ(app->ctx.poids.Echelle(), 9);
}

TEST_F(Preferences, DefaultValuesTakeEffectAtTheNextScoringOnly)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    // Both values differ from the defaults, 7 and 6, so the return to the defaults can be seen.
    // UpDown7 is row 6, hence lues[6] below.
    ecritIni(u"[Prefer]\nUpDown11=3\nUpDown7=30\n"_s);
    demarre();
    ouvreAnnorama();
    Valeurs lues = Defauts;
    lues[10] = 3;
    lues[6] = 30;
    const ResultatAnnee avant = score(lues);
    ASSERT_EQ(app->ctx.annorama.MoisAnnee(), avant.MoisAnnee);
    // The file's bytes are kept to show that restoring the defaults writes nothing to the settings
    // while the application runs.
    const QByteArray ini = litOctets(cheminIni());

    // "Valeurs par défaut", then the title bar's close box.
    puis([&](QDialog&) { bouton(u"valeursParDefaut"_s).click(); });
    // What happens in the dialog is handed to puis() beforehand, because it has run and the dialog
    // is closed when trigger() returns.
    Controle<QAction>(a(), u"preferences"_s).trigger();
    EXPECT_FALSE(p().isVisible());
    EXPECT_EQ(p().valeurs(), Defauts);
    EXPECT_EQ(textes()[10], u"7"_s);
    // The dialog is back at 7, but the overview still stands at the scale of 3 it was scored with.
    EXPECT_EQ(app->ctx.annorama.Echelle(), 3);
    EXPECT_EQ(app->ctx.annorama.MoisAnnee(), avant.MoisAnnee);
    EXPECT_EQ(litOctets(cheminIni()), ini);

    Controle<QAction>(a(), u"reactualiser"_s).trigger();
    EXPECT_EQ(app->ctx.annorama.Echelle(), 7);
    // These levels are written out, not taken from score(): an error in the calculation itself
    // would change both sides of the other comparisons alike and go unseen there.
    EXPECT_EQ(app->ctx.annorama.MoisAnnee(),
              (std::array<int32_t, NombreMois>{5, 7, 3, 4, 7, 1, 5, 7, 2, 4, 5, 1}));
}

TEST_F(Preferences, ApplyScoresAndDrawsTheOpenOverviewAndStaysOpen)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvreAnnorama();
    // A copy of the picture before the change, to compare with the one drawn afterwards.
    const QImage avant = a().image();
    bool ouvert = false;
    puis([&](QDialog&) {
        tape(10, u"3"_s);
        // One step up takes this weight from its default 6 to 7, the value expected in v[6] below.
        fleches(6).pas(true);
        // Changed, not yet applied: the overview has not moved.
        EXPECT_EQ(app->ctx.annorama.Echelle(), 7);
        bouton(u"appliquer"_s).click();
        // Noted inside the callback, as the dialog no longer has to be open once trigger() has
        // returned.
        ouvert = p().isVisible();
    });
    Controle<QAction>(a(), u"preferences"_s).trigger();
    EXPECT_TRUE(ouvert);
    Valeurs v = Defauts;
    v[10] = 3;
    v[6] = 7;
    EXPECT_EQ(app->ctx.annorama.Echelle(), 3);
    EXPECT_EQ(app->ctx.annorama.MoisAnnee(), score(v).MoisAnnee);
    EXPECT_NE(a().image(), avant);
    EXPECT_TRUE(a().isVisible());

    // Written at exit, shown again at the next start.
    redemarre();
    EXPECT_EQ(p().valeurs(), v);
}

// Records the windows brought to the front, in order.
class Empilement : public QObject
{
public:
    // Watches the given windows from now on. Qt drops the filter by itself when this object is
    // destroyed, so nothing has to be removed.
    explicit Empilement(std::initializer_list<QWidget*> fenetres)
    {
        for (QWidget* f : fenetres)
            f->installEventFilter(this);
    }
    QStringList devant;

protected:
    // Notes the object's name and lets the event go on to the window. A window without an object
    // name would leave an empty entry in the list.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::ZOrderChange)
            devant.append(objet->objectName());
        return QObject::eventFilter(objet, evenement);
    }
};

TEST_F(Preferences, ApplyBringsTheOverviewInFrontOfTheMainWindowStillBehindThePreferences)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    // The name is what the recorder would note if the main window were raised.
    app->fenetrePrincipale->setObjectName(u"fenetrePrincipale"_s);
    app->fenetrePrincipale->show();
    ouvreAnnorama();
    // The user went back to the main window: the overview is behind it.
    app->fenetrePrincipale->raise();
    Empilement empilement{app->fenetrePrincipale, &a(), &p()};
    QStringList pendant;
    puis([&](QDialog&) {
        // Opening the dialog may itself change the order, so only what the button causes is kept.
        // The copy taken right after the click leaves out what closing the dialog adds.
        empilement.devant.clear();
        bouton(u"appliquer"_s).click();
        pendant = empilement.devant;
    });
    Controle<QAction>(a(), u"preferences"_s).trigger();
    // The order matters: the overview is raised first and the preferences after it, so they end up
    // in front. The main window must not appear at all.
    EXPECT_EQ(pendant, (QStringList{u"fenetreAnnorama"_s, u"dialoguePreferences"_s}));
}

TEST_F(Preferences, CloseAndEscapeScoreAgainEvenWithoutAChange)
{
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    ouvreAnnorama();
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap);
        // A new year in the period dialog, not yet scored.
        const int annee = echap ? 2003 : 2002;
        Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(annee);
        // Neither Accepted nor Rejected has this value, so a callback that never ran would show.
        int resultat = -1;
        puis([&](QDialog& d) {
            if (echap)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                bouton(u"fermer"_s).click();
            resultat = d.result();
        });
        Controle<QAction>(a(), u"preferences"_s).trigger();
        EXPECT_FALSE(p().isVisible());
        // Escape, which by default rejects a QDialog, must end here with the same result as the
        // button.
        EXPECT_EQ(resultat, QDialog::Accepted);
        EXPECT_EQ(a().windowTitle(), u"Annorama de Paul pour l'année %1"_s.arg(annee));
        EXPECT_EQ(app->ctx.annorama.MoisAnnee(), score(Defauts, annee).MoisAnnee);
    }
    // The close box runs no handler.
    Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(2004);
    puis([&](QDialog& d) { d.close(); });
    Controle<QAction>(a(), u"preferences"_s).trigger();
    // The year was set to 2004, yet the title keeps 2003 from the Escape pass: closing by the box
    // scores nothing.
    EXPECT_EQ(a().windowTitle(), u"Annorama de Paul pour l'année 2003"_s);
}

// One entry the scoring refuses, with the button pressed and whether an information message is
// expected. The entry must differ from Paul's, as the register needs two rows.
struct CasRefus
{
    const char* nom;
    const char16_t* entree; // selected while the dialog is open
    bool message;
    bool appliquer; // else "Fermer"
};

void PrintTo(const CasRefus& cas, std::ostream* os)
{
    *os << cas.nom;
}

class RefusPreferences : public Preferences, public ::testing::WithParamInterface<CasRefus>
{
};

TEST_P(RefusPreferences, ChoiceNoLongerAcceptedClosesTheDialogAndTheOverview)
{
    const CasRefus& cas = GetParam();
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s, QString::fromUtf16(cas.entree)});
    demarre();
    // The register's order is not assumed. With exactly two entries, 1 - paul below is the other
    // row: 1 when Paul is at 0, and 0 when he is at 1.
    const int paul = app->ctx.personnes.IndexOf(u"Paul né(e) le 01/01/2000"_s);
    ouvreAnnorama(paul);
    // Kept to show that a refused choice leaves the levels already scored as they were.
    const std::array<int32_t, NombreMois> niveaux = app->ctx.annorama.MoisAnnee();
    bool ouvert = true;
    puis([&](QDialog&) {
        // The selection changes while the dialog is open, after the overview was opened with an
        // accepted person.
        app->ctx.personnes.setItemIndex(1 - paul);
        bouton(cas.appliquer ? u"appliquer"_s : u"fermer"_s).click();
        ouvert = p().isVisible();
    });
    Controle<QAction>(a(), u"preferences"_s).trigger();
    // Pending events are handled before the windows are checked, so that closing the overview has
    // taken effect.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ouvert);
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(messages.informations.size(), cas.message ? 1 : 0);
    EXPECT_EQ(app->ctx.annorama.MoisAnnee(), niveaux);
    EXPECT_EQ(a().windowTitle(), u"Annorama de Paul pour l'année 2001"_s);
}

// Lou is born on 05/03/2001, within the year 2001 on display, and is refused with a message. Max
// has the impossible date 31/02/1990 and is refused without one. Each is tried with both buttons,
// since both score.
INSTANTIATE_TEST_SUITE_P(
    Cas, RefusPreferences,
    ::testing::Values(CasRefus{"ApplyBornLater", u"Lou né(e) le 05/03/2001", true, true},
                      CasRefus{"CloseBornLater", u"Lou né(e) le 05/03/2001", true, false},
                      CasRefus{"ApplyHandEditedEntry", u"Max né(e) le 31/02/1990", false, true},
                      CasRefus{"CloseHandEditedEntry", u"Max né(e) le 31/02/1990", false, false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace cyc::test
