// A person is shown in the reader's language (words and date form, four-digit
// year) wherever the windows, pictures and printouts show one; French shows
// the stored entry byte for byte, and nothing stored or searched changes.
// Without a choice the program speaks the desktop's language when it has it.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>

#include "AppFixture.h"
#include "Commande.h"
#include "Executable.h"
#include "affinites/FenetreAffinites.h"
#include "application/FenetrePrincipale.h"
#include "noyau/calculs/Affinites.h"
#include "noyau/commun/Langues.h"
#include "noyau/dessin/Courbes.h"
#include "noyau/etat/Contexte.h"
#include "noyau/personnes/PersonneAffichee.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/ImageVue.h"
#include "plateforme/Traduction.h"
#include "rappels/DialogueRappels.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Compares, for five languages, what the program displays with what it stores. A test picks a
// language or lets the desktop's apply, then reads the displayed text, which must follow it, and
// the register entry or settings title, which must stay French. The language in force and the
// source of the desktop's languages belong to the whole process, so the fixture resets both after
// each test. The command line is checked in a separate process, where the language comes from
// environment variables.
const QString Julie = u"Julie né(e) le 15/07/1985"_s;
const QString Paul = u"Paul né(e) le 03/11/1975"_s;

class PersonnesAffichees : public ApplicationTest
{
protected:
    // Both resets concern state that outlives the fixture: left in place, a German desktop or
    // translation from one test would carry over into the next.
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Langues::DuBureauDemandees.remplace({});
        Traduction::Applique(u"fr"_s);
    }
    // Goes back to the desktop's language through the menu action. Language change events still in
    // the queue are delivered at once, so that titles read right afterwards are already
    // translated.
    void suitLeBureau()
    {
        Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Sets the languages the desktop is said to ask for, in order of preference. The list is
    // captured by copy, since the function is called again later, when the caller's list may be
    // gone. Call it before demarre() for the start to use it.
    void bureau(const QStringList& langues)
    {
        Langues::DuBureauDemandees.remplace([langues] { return langues; });
    }
    // Looks up the row by the stored French entry, whatever language is displayed.
    int indexDe(const QString& entree) const { return app->ctx.personnes.IndexOf(entree); }
};

// One language and the texts expected in it. The title stops before the month because the month's
// wording changes too: "de décembre 2026" becomes "Dezember 2026" in German.
struct Cas
{
    const char16_t* code;
    const char16_t* personne;   // Julie as shown
    const char16_t* affinite;   // the affinity window's "prenom1"
    const char16_t* titreDebut; // the month chart's title, up to the month
};

// French leads with the stored entry itself. Only German changes the date's separators, from
// 15/07/1985 to 15.07.1985; the others change just the words around the date.
const Cas Table[] = {
    {u"fr", u"Julie né(e) le 15/07/1985", u"Julie : 15/07/1985",
     u"Biorythme de Julie né(e) le 15/07/1985 pour le mois "},
    {u"en", u"Julie, born 15/07/1985", u"Julie : 15/07/1985", u"Biorhythm of Julie, born 15/07/1985, for "},
    {u"de", u"Julie, geboren am 15.07.1985", u"Julie : 15.07.1985",
     u"Biorhythmus von Julie, geboren am 15.07.1985, für "},
    {u"es", u"Julie, nacido/a el 15/07/1985", u"Julie : 15/07/1985",
     u"Biorritmo de Julie, nacido/a el 15/07/1985, para "},
    {u"it", u"Julie, nato/a il 15/07/1985", u"Julie : 15/07/1985",
     u"Bioritmo di Julie, nato/a il 15/07/1985, per "},
};

// Goes through all the languages in one run of the application, so every pass also shows that
// switching from the previous language refreshes windows that already exist.
TEST_F(PersonnesAffichees, EveryPlaceShowsThePersonInTheLanguageAndKeepsTheStoredEntry)
{
    ecritPersonnes({Paul, Julie});
    demarre();
    for (const Cas& cas : Table) {
        const QString code = QString::fromUtf16(cas.code);
        SCOPED_TRACE(code.toStdString());
        choisitLangue(code);
        const QString attendue = QString::fromUtf16(cas.personne);
        // The row is looked up instead of assumed, since nothing here fixes the register's order.
        // The same row then serves for the selection, affinity and reminder lists.
        const int julie = indexDe(Julie);
        ASSERT_GE(julie, 0);

        // The selection list shows it; what it selects and finds is the entry.
        EXPECT_EQ(Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).itemText(julie),
                  attendue);
        // The same row gives two texts: itemText() the displayed one, Texte() the stored one.
        EXPECT_EQ(Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).Texte(julie),
                  Julie);
        EXPECT_EQ(app->ctx.personnes.data(app->ctx.personnes.index(julie), Qt::EditRole).toString(), Julie);

        // The affinity window's lists (same order as the register) and its
        // names line; the settings keep the French form.
        for (const QString& liste : {u"premierePersonne"_s, u"secondePersonne"_s})
            EXPECT_EQ(Controle<QComboBox>(*app->fenetreAffinites, liste).itemText(julie), attendue)
                << liste.toStdString();
        const ResultatAffinites r = CalculeTextesAffinites(app->ctx.personnes.personne(julie),
                                                           app->ctx.personnes.personne(indexDe(Paul)));
        // The texts are optional, so they must be present before being dereferenced below.
        ASSERT_TRUE(r.textes);
        app->ctx.affinites.fixeTextes(*r.textes);
        // Storing the texts in the context is enough to update the label. In the German pass the
        // label reads "Julie : 15.07.1985" while the context still holds "Julie : 15/07/1985".
        EXPECT_EQ(Controle<QLabel>(*app->fenetreAffinites, u"premierPrenom"_s).text(),
                  QString::fromUtf16(cas.affinite));
        EXPECT_EQ(app->ctx.affinites.textes().prenom1, u"Julie : 15/07/1985"_s);

        // The reminders' list shows it and keeps the entry as its choice.
        DialogueRappels* rappels = app->dialogueRappels();
        // The list is read only after the dialog has been shown in the language of this pass.
        rappels->montre();
        QListWidgetItem* item = Controle<QListWidget>(*rappels, u"personnes"_s).item(julie);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), attendue);
        // The user role carries the French entry, so a choice can be matched with the register
        // whatever the row displays.
        EXPECT_EQ(item->data(Qt::UserRole).toString(), Julie);

        // The month chart: window title, picture title and the printout's
        // title are one text.
        TCalculCourant calcul;
        calcul.DateCalcul = {2026, 12, 1};
        calcul.DateIndividu = {1985, 7, 15};
        calcul.fixePrenom(u"Julie"_s);
        // The month is handed over in French in every pass; translating it is left to the display.
        calcul.fixeLeMois(u"de décembre 2026"_s);
        app->ctx.calcul.fixe(calcul);
        EXPECT_TRUE(app->fenetrePrincipale->windowTitle().startsWith(QString::fromUtf16(cas.titreDebut)))
            << app->fenetrePrincipale->windowTitle().toStdString();
        // The drawing and the printout's title are compared with the window's whole title, which
        // also covers the month that the table leaves out.
        EXPECT_EQ(DessinCourbes(calcul, {400, 300}, 0, {2026, 12, 18}).titre,
                  app->fenetrePrincipale->windowTitle());
        EXPECT_EQ(TitreCourbesAffiche(calcul), app->fenetrePrincipale->windowTitle());
        // The settings keep the French title.
        EXPECT_EQ(app->ctx.principal.Titre(),
                  u"Biorythme de Julie né(e) le 15/07/1985 pour le mois de décembre 2026"_s);
    }
}

// Needs no started application: the displayed form is worked out from the person and the language
// in force.
TEST_F(PersonnesAffichees, FrenchIsTheEntryByteForByteAndADamagedLineIsShownAsItIs)
{
    // The second entry has spaces before the name and several after it: French keeps them all,
    // German rebuilds the text with the bare name and keeps the year as 0999. From the third on,
    // both languages give back the entry, since 31/02/1990 is no date and the others lack the
    // exact separator or a clean date.
    struct
    {
        const char16_t* entree;
        const char16_t* allemand;
    } const cas[] = {
        {u"Julie né(e) le 15/07/1985", u"Julie, geboren am 15.07.1985"},
        {u"  Jean-Luc   né(e) le 01/01/0999", u"Jean-Luc, geboren am 01.01.0999"},
        // Not a date, or not the separator: left as it is.
        {u"Marc né(e) le 31/02/1990", u"Marc né(e) le 31/02/1990"},
        {u"Anne née le 12/03/1990xx", u"Anne née le 12/03/1990xx"},
        {u"Zoé 12/03/1990", u"Zoé 12/03/1990"},
        {u"court", u"court"},
    };
    for (const auto& c : cas) {
        // One person object serves both languages, so the text cannot have been fixed when the
        // entry was read.
        const Personne p = Personne::depuisEntree(QString::fromUtf16(c.entree));
        Traduction::Applique(u"fr"_s);
        EXPECT_EQ(PersonneAffichee(p), QString::fromUtf16(c.entree));
        Traduction::Applique(u"de"_s);
        EXPECT_EQ(PersonneAffichee(p), QString::fromUtf16(c.allemand));
    }
}

TEST_F(PersonnesAffichees, AfterARestartInAnotherLanguageTheTitleIsInThatLanguage)
{
    ecritPersonnes({Julie});
    demarre();
    choisitLangue(u"de"_s);
    TCalculCourant calcul;
    calcul.DateCalcul = {2026, 12, 1};
    calcul.DateIndividu = {1985, 7, 15};
    calcul.fixePrenom(u"Julie"_s);
    calcul.fixeLeMois(u"de décembre 2026"_s);
    app->ctx.calcul.fixe(calcul);
    const QString allemand = u"Biorhythmus von Julie, geboren am 15.07.1985, für Dezember 2026"_s;
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), allemand);
    // No calculation is set after the restart: the German title has to come from what the previous
    // run saved, although that is in French.
    redemarre();
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), allemand);
    // The application is stopped before its settings file is read, so that what it writes on
    // leaving is there.
    arrete();
    EXPECT_TRUE(litIni().contains(
        u"Titre=Biorythme de Julie né(e) le 15/07/1985 pour le mois de décembre 2026\r\n"_s))
        << litIni().toStdString();
}

TEST_F(PersonnesAffichees, WithoutAChoiceTheDesktopsLanguageIsSpokenWhenTheProgramHasIt)
{
    // The first language in the list that the program has wins, whatever its region: "de-AT" gives
    // German, and "pt-BR" followed by "es-ES" gives Spanish. With "fr-CA" before "de", French is
    // taken as a match. An empty list, "C" or Portuguese alone ends in French.
    const struct
    {
        QStringList bureau;
        const char* code;
    } cas[] = {
        {{}, "fr"},
        {{u"C"_s}, "fr"},
        {{u"pt-BR"_s, u"pt"_s}, "fr"},
        {{u"en-US"_s, u"en"_s}, "en"},
        {{u"de-AT"_s}, "de"},
        {{u"pt-BR"_s, u"es-ES"_s}, "es"},
        {{u"it"_s}, "it"},
        {{u"fr-CA"_s, u"de"_s}, "fr"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bureau.join(u',').toStdString());
        bureau(c.bureau);
        EXPECT_STREQ(Langues::DuBureau().code, c.code);
    }

    // This German desktop stays in force for the three starts below.
    bureau({u"de-DE"_s, u"de"_s});
    demarre();
    EXPECT_EQ(app->ctx.langue.code(), u"de"_s);
    // The language is German, yet it does not count as chosen, so no section is written to the
    // settings on leaving.
    EXPECT_FALSE(app->ctx.langue.choisi());
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).title(), u"&Sprache"_s);
    EXPECT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).isChecked());
    arrete();
    EXPECT_FALSE(litIni().contains(u"[Langue]"_s)) << litIni().toStdString();

    // A choice is kept; following the desktop again removes it.
    demarre();
    choisitLangue(u"fr"_s);
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).title(), u"&Langue"_s);
    EXPECT_FALSE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).isChecked());
    arrete();
    EXPECT_TRUE(litIni().contains(u"[Langue]\r\nCode=fr\r\n"_s));
    demarre();
    // The saved choice wins over the desktop, which still asks for German.
    EXPECT_EQ(app->ctx.langue.code(), u"fr"_s);
    suitLeBureau();
    EXPECT_EQ(app->ctx.langue.code(), u"de"_s);
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).title(), u"&Sprache"_s);
    EXPECT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).isChecked());
    arrete();
    EXPECT_FALSE(litIni().contains(u"[Langue]"_s)) << litIni().toStdString();
}

TEST_F(PersonnesAffichees, TheCommandLineReadsTheDesktopsLanguageFromTheEnvironment)
{
    // The program is copied into the test's own folder, where it also finds the settings written
    // at the end of this test.
    const QString executable = chemin(u"cyclorelle"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    // Runs the copy with the given variables and returns the first line of its help, which is
    // enough to tell the languages apart.
    const auto aide = [&executable](const QList<std::pair<QString, QString>>& variables) {
        return LanceProgramme(executable, {u"--help"_s},
                              {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}, variables)
            .sortie.section(u'\n', 0, 0);
    };
    const QString francais = u"Utilisation : cyclorelle [OPTION...]"_s;
    const QString allemand = u"Aufruf: cyclorelle [OPTION...]"_s;
    EXPECT_EQ(aide({}), francais);
    EXPECT_EQ(aide({{u"LANG"_s, u"C.UTF-8"_s}}), francais);
    EXPECT_EQ(aide({{u"LANG"_s, u"pt_BR.UTF-8"_s}}), francais);
    EXPECT_EQ(aide({{u"LANG"_s, u"de_DE.UTF-8"_s}}), allemand);
    // LC_ALL goes before LANG. In the next check LANGUAGE, a list separated by colons, goes before
    // LANG too: "pt" is passed over and "de" taken.
    EXPECT_EQ(aide({{u"LC_ALL"_s, u"de_AT.UTF-8"_s}, {u"LANG"_s, u"fr_FR.UTF-8"_s}}), allemand);
    EXPECT_EQ(aide({{u"LANGUAGE"_s, u"pt:de"_s}, {u"LANG"_s, u"fr_FR.UTF-8"_s}}), allemand);
    EXPECT_NE(aide({{u"LANG"_s, u"en_GB.UTF-8"_s}}), francais);
    // A choice in the settings wins over the desktop.
    ecritIni(u"[Langue]\nCode=fr\n"_s);
    EXPECT_EQ(aide({{u"LANG"_s, u"de_DE.UTF-8"_s}}), francais);
}

} // namespace
} // namespace cyc::test
