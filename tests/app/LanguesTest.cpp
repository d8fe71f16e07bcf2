// The languages: French with no choice (nothing written, nothing loaded), a
// choice from the Options menu taken at once by every open window, kept in
// its own section after [Form1] and read back; complete catalogues; no French
// text left where a translation exists; every label and button holding its
// text in every language, French keeping its designed geometry.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "AppFixture.h"
#include "Attente.h"
#include "Commande.h"
#include "Executable.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/calculs/Affinites.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/commun/Langues.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/Verrou.h"
#include "noyau/personnes/Synchronisation.h"
#include "noyau/personnes/VerificationPersonne.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/ImageVue.h"
#include "plateforme/Traduction.h"
#include "rappels/DialogueRappels.h"
#include "synchro/DialogueSynchro.h"
#include "synchro/ModuleReseau.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// French is absent because it is the source language of the texts and has no catalogue to load.
// Loops over this list therefore test French apart, where they need it.
const QStringList Codes{u"en"_s, u"de"_s, u"es"_s, u"it"_s};

// One shipped catalogue as its source file holds it.
struct Entree
{
    // Taken from the last context name read before the message; it serves to tell where a faulty
    // entry stands.
    QString contexte;
    QString source;
    QString traduction;
    // The type attribute of the translation, empty for a finished entry; Qt's tools write words
    // such as "unfinished" or "vanished" there.
    QString type;
};

// Reads the file in one pass and relies on its order: a context's name comes before its messages,
// and a message opens an entry that its source and translation then complete. A file that cannot
// be opened or parsed is reported but does not stop the caller, which receives the entries read so
// far.
QList<Entree> litCatalogue(const QString& code)
{
    QFile fichier(QStringLiteral(CYC_DOSSIER_TRADUCTIONS "/cyclorelle_") + code + u".ts"_s);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << code.toStdString();
    QXmlStreamReader xml(&fichier);
    QList<Entree> entrees;
    QString contexte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s)
            contexte = xml.readElementText();
        else if (xml.name() == u"message"_s)
            entrees.append({contexte, {}, {}, {}});
        else if (xml.name() == u"source"_s)
            entrees.last().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation"_s) {
            // The attribute must be read before the text, since reading the text moves the reader
            // on to the closing tag, where the attributes are gone.
            entrees.last().type = xml.attributes().value(u"type"_s).toString();
            // Child elements are folded into the text; without this option the reader would treat
            // one as an error and stop.
            entrees.last().traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entrees;
}

// Inside this fixture the bare name Langues means the fixture itself, so the program's own type
// has to be written cyc::Langues.
class Langues : public ApplicationTest
{
protected:
    // The language belongs to the process, not to the application object, so it outlives the run.
    // French is put back after the windows are gone; without it the next test would begin in the
    // last language chosen here.
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Traduction::Applique(u"fr"_s);
    }
    // Every window of the program, its reminders and synchronisation dialogs included.
    QList<QWidget*> fenetres()
    {
        // Valid only while an application runs. The first call also creates and shows the
        // synchronisation dialog, so the list is not a plain read: a test that calls it changes
        // which windows exist.
        return {app->fenetrePrincipale,    app->dialogueSelection, app->dialogueAjout,
                app->dialogueModification, app->dialoguePeriode,   app->fenetreAffinites,
                app->dialogueAPropos,      app->fenetreJour,       app->fenetreAnnorama,
                app->dialoguePreferences,  app->dialogueRappels(), synchronisation()};
    }
    // The synchronisation dialog as the Fichier menu shows it (a child of the
    // main window, which destroys it).
    DialogueSynchro* synchronisation()
    {
        // Created once per run and then reused, so the same dialog goes through every change of
        // language and has to retranslate itself.
        if (!synchronisation_) {
            synchronisation_ = new DialogueSynchro(app->ctx, app->fenetrePrincipale);
            synchronisation_->montre();
        }
        return synchronisation_;
    }
    // The pointer clears itself when the main window destroys the dialog, so a later run in the
    // same test makes a new one instead of using a dead one.
    QPointer<DialogueSynchro> synchronisation_;
    // The texts a user reads on a window's labels, buttons, menus and titles.
    static QStringList textes(QWidget* fenetre)
    {
        // The search goes through objects rather than widgets because actions are not widgets.
        // Joined texts are added line by line next to the whole, so that one French line inside a
        // translated label is still found. That loop runs over a copy, as appending to the list
        // being walked would invalidate the walk.
        QStringList liste{fenetre->windowTitle()};
        for (QObject* o : fenetre->findChildren<QObject*>()) {
            if (auto* l = qobject_cast<QLabel*>(o))
                liste << l->text() << l->toolTip();
            else if (auto* b = qobject_cast<QAbstractButton*>(o))
                liste << b->text() << b->toolTip();
            else if (auto* a = qobject_cast<QAction*>(o))
                liste << a->text() << a->toolTip();
            else if (auto* m = qobject_cast<QMenu*>(o))
                liste << m->title();
        }
        // A label may join texts of its own on several lines.
        for (const QString& texte : QStringList(liste))
            if (texte.contains(u'\n'))
                for (const QString& ligne : texte.split(u'\n'))
                    liste << QString(ligne).remove(u'\r');
        // Empty texts go, since they say nothing about the language; a null string compares equal
        // to an empty one, so both kinds are removed.
        liste.removeAll(QString());
        return liste;
    }
};

// The settings are read after the run has ended, so that whatever is written on closing is covered
// as well.
TEST_F(Langues, WithoutAChoiceNothingIsWrittenAndFrenchIsInUse)
{
    demarre();
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuFichier")).title(), u"&Fichier"_s);
    EXPECT_EQ(QLatin1String(cyc::Langues::EnCours().code), u"fr"_s);
    arrete();
    EXPECT_FALSE(litIni().contains(u"[Langue]"_s));
}

// The Italian choice is checked twice, when it is made and after a restart, where it can come only
// from the settings. Returning to French has to unload the catalogue and also bring back the
// default locale, which dates and numbers follow.
TEST_F(Langues, AFrenchStartLoadsNoCatalogueAndAnotherLoadsOnlyItsOwn)
{
    demarre();
    EXPECT_TRUE(Traduction::CatalogueCharge().isEmpty());
    choisitLangue(u"it"_s);
    EXPECT_EQ(Traduction::CatalogueCharge(), u"it"_s);
    arrete();
    demarre();
    EXPECT_EQ(Traduction::CatalogueCharge(), u"it"_s);
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    choisitLangue(u"fr"_s);
    EXPECT_TRUE(Traduction::CatalogueCharge().isEmpty());
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

// An empty file is enough, as only the choice of the path is tested. German comes after English on
// purpose: the fallback must be the French path passed in, not the file of the language used
// before.
TEST_F(Langues, TheHelpFileIsTheLanguagesOwnWhenThereIsOne)
{
    const QString francais = chemin(u"cyclorelle.HLP"_s);
    const QString anglais = chemin(u"cyclorelle-en.HLP"_s);
    QFile(anglais).open(QIODevice::WriteOnly);
    demarre();
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), francais);
    choisitLangue(u"en"_s);
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), anglais);
    // No German help file: the French one.
    choisitLangue(u"de"_s);
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), francais);
}

// The program is copied into the test folder, where the settings written by ecritIni() stand, so
// the copy speaks the language they name. Nothing is drawn here: the texts come from its output.
TEST_F(Langues, TheCommandLineSpeaksTheLanguageOfTheSettings)
{
    const QString executable = chemin(u"cyclorelle"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    // Both output streams are joined, so where the whole text is compared, an extra line on either
    // of them fails the test.
    const auto lance = [&executable](const QStringList& arguments) {
        const SortieProgramme s = LanceProgramme(executable, arguments);
        return s.sortie + s.erreurs;
    };
    EXPECT_TRUE(lance({u"--help"_s}).startsWith(u"Utilisation : cyclorelle [OPTION...]\n"_s));
    ecritIni(u"[Langue]\nCode=de\n"_s);
    EXPECT_TRUE(lance({u"--help"_s}).startsWith(u"Aufruf: cyclorelle [OPTION...]\n"_s));
    EXPECT_EQ(lance({u"--inconnue"_s}),
              u"cyclorelle : Unbekannte Option: --inconnue (siehe cyclorelle --help).\n"_s);
    // Without a graphical session, the window's refusal.
    const SortieProgramme sansSession = LanceProgramme(executable, {}, VariablesAffichage);
    EXPECT_TRUE(sansSession.erreurs.startsWith(
        u"cyclorelle : das Fenster von Cyclorelle benötigt eine grafische Sitzung ("_s));
    EXPECT_EQ(sansSession.statut, 1);
    // The synchronisation's own messages too.
    EXPECT_EQ(lance({u"--synchronise"_s}),
              u"cyclorelle : kein Synchronisierungskonto: Geben Sie --serveur und --utilisateur an (oder "
              u"richten Sie es unter Datei, Synchronisierung ein)\n"_s);
    // The account is complete this time, so the refusal comes from the plain http scheme of a host
    // that is not this machine. The address is quoted back as it was typed.
    EXPECT_EQ(
        lance({u"--synchronise"_s, u"--serveur"_s, u"http://dav.exemple.fr"_s, u"--utilisateur"_s, u"u"_s}),
        u"cyclorelle : eine http-Adresse wird nur für diesen Rechner angenommen: "
        u"Verwenden Sie https: http://dav.exemple.fr\n"_s);
    // A code with no language behind it gives the French message, just as the first call did with
    // no settings at all.
    ecritIni(u"[Langue]\nCode=xx\n"_s);
    EXPECT_EQ(lance({u"--inconnue"_s}),
              u"cyclorelle : Option inconnue : --inconnue (voir cyclorelle --help).\n"_s);
}

// The positions are counted from the end of the Options menu, so entries added before the
// reminders do not disturb the check.
TEST_F(Langues, TheMenuListsEachLanguageInItsOwnNameAfterTheReminders)
{
    demarre();
    const QList<QAction*> items =
        Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuOptions")).actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last()->menu(), &Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")));
    EXPECT_EQ(items[items.size() - 2],
              &Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("rappels")));
    QList<QAction*> langues = Controle<QMenu>(*app->fenetrePrincipale, u"menuLangue"_s).actions();
    // Without the separators the positions are fixed: 0 is French, 2 is German and 5 is the
    // desktop's language. The checks below use them as indices.
    langues.removeIf([](const QAction* a) { return a->isSeparator(); });
    // The keyboard letters are dropped before comparing, as it is the names that matter here and
    // not which letter is underlined.
    QStringList noms;
    for (QAction* a : std::as_const(langues))
        noms << QString(a->text()).remove(u'&');
    EXPECT_EQ(noms, (QStringList{u"Français"_s, u"English"_s, u"Deutsch"_s, u"Español"_s, u"Italiano"_s,
                                 u"Langue du bureau"_s}));
    // No choice yet: the desktop's language is followed.
    EXPECT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).isChecked());
    // French is not ticked although its texts are in use: following the desktop and choosing
    // French are two different states.
    EXPECT_FALSE(langues[0]->isChecked());
    // An explicit choice moves the tick: German gains it and the desktop's entry loses it, so the
    // two kinds of choice exclude each other.
    choisitLangue(u"de"_s);
    EXPECT_TRUE(langues[2]->isChecked());
    EXPECT_FALSE(langues[0]->isChecked());
    EXPECT_FALSE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("langueBureau")).isChecked());
}

// The second start has nothing but the file to learn the choice from. The state, a menu and a
// dialog's button are then checked, so a code read back without its texts being applied would be
// noticed.
TEST_F(Langues, TheChoiceIsWrittenAfterForm1AndReadBackAtTheNextStart)
{
    demarre();
    choisitLangue(u"es"_s);
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(u"[Langue]\r\nCode=es\r\n"_s)) << ini.toStdString();
    EXPECT_GT(ini.indexOf(u"[Langue]"_s), ini.indexOf(u"[Form1]"_s));
    demarre();
    EXPECT_EQ(app->ctx.langue.code(), u"es"_s);
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuFichier")).title(), u"&Archivo"_s);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).text(), u"&Añadir..."_s);
}

// Three ways to name no known language: no code, an unknown one, and "EN", which fails because
// codes are compared with their case. The run works in French but must not correct the file, or
// the user's line would be lost.
TEST_F(Langues, AMissingOrUnknownCodeIsFrenchAndTheFileKeepsIt)
{
    for (const QString& section : {u"[Langue]\n"_s, u"[Langue]\nCode=xx\n"_s, u"[Langue]\nCode=EN\n"_s}) {
        ecritIni(section);
        demarre();
        EXPECT_EQ(app->ctx.langue.code(), u"fr"_s) << section.toStdString();
        EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).text(), u"&Ajouter..."_s);
        arrete();
        // The section is written with bare line feeds and found again with CR LF, so the expected
        // text is converted before the search.
        EXPECT_TRUE(litIni().contains(QString(section).replace(u"\n"_s, u"\r\n"_s)))
            << litIni().toStdString();
    }
}

// The languages follow one another without going back to French, so the texts must be made from
// their source each time; translating what is currently shown would fail from English to Italian.
TEST_F(Langues, ChoosingRetranslatesTheOpenWindowsAtOnceAndTheComputedTexts)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s, u"Anne né(e) le 01/02/1990"_s});
    demarre();
    app->dialogueSelection->show();
    choisitLangue(u"en"_s);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).text(), u"&Add..."_s);
    // The dialog and the main window both have a control named "quitter", translated "Cl&ose" in
    // one and "&Quit" in the other: each window must keep its own wording.
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"quitter"_s).text(), u"Cl&ose"_s);
    EXPECT_EQ(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("quitter")).text(), u"&Quit"_s);
    EXPECT_EQ(app->dialogueSelection->windowTitle(), u"Cyclorelle - Biorhythm"_s);
    // The month of the period dialog, made from its state.
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).text(),
              QLocale(QLocale::English).standaloneMonthName(app->ctx.periode.Mois(), QLocale::LongFormat));
    // The main window's menu is checked along with the dialog's button, so a change that reached
    // only one of the two would fail.
    choisitLangue(u"it"_s);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).text(), u"&Aggiungi..."_s);
    EXPECT_EQ(Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).title(), u"&Lingua"_s);
    choisitLangue(u"fr"_s);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).text(), u"&Ajouter..."_s);
    EXPECT_EQ(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("quitter")).text(), u"&Quitter"_s);
    // The person list shows the persons in the language's words; the entries
    // stay as stored.
    choisitLangue(u"de"_s);
    // The search goes by the text shown, with the German words and the date as 01.02.1990, while
    // Texte() gives back the stored entry with its French words and slashes. Code that identifies
    // a person must use the latter, or it would depend on the language.
    const int anne = Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s)
                         .findText(u"Anne, geboren am 01.02.1990"_s);
    // Stops here when nothing is found, since the -1 would otherwise be used as an index below.
    ASSERT_GE(anne, 0);
    EXPECT_EQ(Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).Texte(anne),
              u"Anne né(e) le 01/02/1990"_s);
}

// The state keeps French forms and the screens translate them as they display. The month is stored
// as "de mai 2004", yet the English title says "May 2004" and the German one "Mai 2004"; the files
// must go on receiving the stored form.
TEST_F(Langues, ScreensFollowTheLanguageAndTheFilesKeepTheirFrenchForms)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s, u"Julie né(e) le 28/10/1982"_s});
    demarre();
    choisitLangue(u"en"_s);
    TCalculCourant calcul;
    calcul.DateCalcul = {2004, 5, 1};
    calcul.DateIndividu = {1975, 11, 3};
    calcul.fixePrenom(u"Paul"_s);
    calcul.fixeLeMois(u"de mai 2004"_s);
    app->ctx.calcul.fixe(calcul);
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), u"Biorhythm of Paul, born 03/11/1975, for May 2004"_s);
    // The two births are 1000 days apart, that is 43 × 23 + 11, so the physical cycles are nearly
    // opposed, which fits the low 4.35 % expected below.
    const ResultatAffinites resultat =
        CalculeTextesAffinites(Personne::depuisEntree(u"Paul né(e) le 01/02/1980"_s),
                               Personne::depuisEntree(u"Julie né(e) le 28/10/1982"_s));
    // The texts are optional and are dereferenced on the next line, so a calculation that gave
    // none must end the test here.
    ASSERT_TRUE(resultat.textes);
    app->ctx.affinites.fixeTextes(*resultat.textes);
    EXPECT_EQ(Controle<QLabel>(*app->fenetreAffinites, u"physique"_s).text(), u"4.35 %"_s);
    choisitLangue(u"de"_s);
    // The affinities are not calculated again: the same stored value changes only its decimal sign
    // and follows the language like a label.
    EXPECT_EQ(Controle<QLabel>(*app->fenetreAffinites, u"physique"_s).text(), u"4,35 %"_s);
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
              u"Biorhythmus von Paul, geboren am 03.11.1975, für Mai 2004"_s);
    arrete();
    // The run ends in German, so French wording in the title, month and percentage cannot come
    // from the screens. Only the language section records the choice.
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(u"Titre=Biorythme de Paul né(e) le 03/11/1975 pour le mois de mai 2004\r\n"_s))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"LeMois=de mai 2004\r\n"_s));
    EXPECT_TRUE(ini.contains(u"Phy=4,35 %\r\n"_s));
    EXPECT_TRUE(ini.contains(u"[Langue]\r\nCode=de\r\n"_s));
    // The person file keeps its entries as they are.
    QFile dat(cheminDat());
    // The entry is compared as bytes: é must be the single byte E9, as in Latin-1. Text rewritten
    // as UTF-8 would hold C3 A9 and fail.
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dat.readAll().contains("Paul n\xe9(e) le 03/11/1975\r\n"));
}

TEST_F(Langues, ShippedCataloguesHaveNoUnfinishedOrObsoleteEntry)
{
    // Matches a percent sign and one digit, the places where values are inserted at run time.
    const QRegularExpression marque(u"%\\d"_s);
    for (const QString& code : Codes) {
        const QList<Entree> entrees = litCatalogue(code);
        // A floor well above zero: the loop below would pass without checking anything if the
        // catalogue came back empty or cut short.
        EXPECT_GT(entrees.size(), 200) << code.toStdString();
        for (const Entree& e : entrees) {
            // Language, context and source together, so that a failure among hundreds of entries
            // can be found at once.
            const std::string ou = (code + u" "_s + e.contexte + u": "_s + e.source).toStdString();
            EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << " " << ou;
            EXPECT_FALSE(e.traduction.isEmpty()) << ou;
            // The same place markers, and a keyboard letter where the source has one.
            QStringList a, b;
            // The markers are collected with their repeats. A translation that lost %2 would drop
            // a value, and one that added a marker would show it raw to the user.
            for (const auto& m : marque.globalMatch(e.source))
                a << m.captured();
            for (const auto& m : marque.globalMatch(e.traduction))
                b << m.captured();
            // Sorted before comparing, because another language may need another word order: "%2
            // ... %1" is a good translation of "%1 ... %2", while "%1 ... %1" is not.
            a.sort();
            b.sort();
            EXPECT_EQ(a, b) << ou;
            // Only the presence of the letter is compared, not which one it is: "Ca&lendrier :"
            // becomes "&Kalender:".
            EXPECT_EQ(e.source.contains(u'&'), e.traduction.contains(u'&')) << ou;
        }
    }
}

// The table maps a French source to its translation and leaves out words that are the same in both
// languages, which would raise false alarms. It ignores the context, so a text translated in one
// window is expected to be translated in all of them.
TEST_F(Langues, NoWindowKeepsAFrenchTextThatHasATranslation)
{
    demarre();
    for (const QString& code : Codes) {
        QHash<QString, QString> aTraduire;
        for (const Entree& e : litCatalogue(code))
            if (e.traduction != e.source)
                aTraduire.insert(e.source, e.traduction);
        // The same application goes through the four languages in turn, so a text that changes
        // only the first time is caught as well.
        choisitLangue(code);
        for (QWidget* fenetre : fenetres())
            for (const QString& texte : textes(fenetre))
                EXPECT_FALSE(aTraduire.contains(texte))
                    << code.toStdString() << " " << fenetre->metaObject()->className() << ": "
                    << texte.toStdString();
    }
}

// Measures the French places first, then checks in each language that the text fits its control,
// and finally returns to French. Controls may be widened for a longer text, but the widening has
// to be undone exactly.
TEST_F(Langues, LabelsAndButtonsHoldTheirTextsInEveryLanguageAndFrenchKeepsItsGeometry)
{
    demarre();
    QHash<QWidget*, QRect> francais;
    // Keeps labels and buttons placed by hand, whose parent has no layout to make room for them.
    // Dialogs can be children of the main window, so a control is counted only under the window it
    // really belongs to. isHidden() is true for what was hidden itself; isVisible() would also
    // reject all the controls of a window not yet shown.
    const auto controles = [this] {
        QList<QWidget*> liste;
        for (QWidget* fenetre : fenetres())
            for (QWidget* w : fenetre->findChildren<QWidget*>())
                if ((qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) && w->parentWidget() &&
                    !w->parentWidget()->layout() && !w->isHidden() && w->window() == fenetre)
                    liste << w;
        return liste;
    };
    for (QWidget* w : controles())
        francais.insert(w, w->geometry());
    // The list is gathered again in each language, because a change may show or hide controls. The
    // preferred width is compared with the real one: a text needing 90 pixels in a control of 80
    // fails.
    for (const QString& code : Codes) {
        choisitLangue(code);
        for (QWidget* w : controles())
            EXPECT_LE(w->sizeHint().width(), w->width())
                << code.toStdString() << " " << w->window()->metaObject()->className() << " "
                << w->objectName().toStdString() << ": "
                << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                             : qobject_cast<QAbstractButton*>(w)->text())
                       .toStdString();
    }
    // The places are compared after the four languages, so a widening left behind by any of them
    // shows up here. Both position and size must match.
    choisitLangue(u"fr"_s);
    for (auto i = francais.cbegin(); i != francais.cend(); ++i)
        EXPECT_EQ(i.key()->geometry(), i.value()) << i.key()->objectName().toStdString();
}

// The controls of one panel (a window, a group, a plain frame) whose places
// overlap, as "window: a / b". Qt's compound controls place their own parts.
QStringList Chevauchements(QWidget* fenetre)
{
    // Finds something readable for the report: the object's name, else its text, else its class,
    // so that unnamed labels can still be recognised.
    const auto nom = [](const QWidget* w) {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (const auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        return QString::fromLatin1(w->metaObject()->className());
    };
    QList<QWidget*> panneaux{fenetre};
    panneaux += fenetre->findChildren<QWidget*>();
    // Places laid out now, outer layouts first, as a showing would.
    for (QWidget* w : std::as_const(panneaux))
        if (w->layout())
            w->layout()->activate();
    // Each panel is examined on its own, as the places of two controls can be compared directly
    // only when they share a parent. A control is therefore not checked against those of another
    // panel.
    QStringList trouves;
    for (QWidget* panneau : std::as_const(panneaux)) {
        // A window not shown yet is hidden; a panel of it only when hidden itself.
        if (panneau->window() != fenetre || (panneau != fenetre && panneau->isHidden()))
            continue;
        // The type is compared exactly for plain frames and widgets. A cast would accept far too
        // much: a label is a QFrame and every control is a QWidget. Group boxes are accepted with
        // their derived types.
        if (panneau != fenetre && !qobject_cast<QGroupBox*>(panneau) &&
            panneau->metaObject() != &QFrame::staticMetaObject &&
            panneau->metaObject() != &QWidget::staticMetaObject)
            continue;
        // Direct children only, without windows, whose places are on the screen rather than in the
        // panel, and without hidden controls, which cover nothing.
        QList<QWidget*> enfants;
        for (QWidget* w : panneau->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !w->isHidden())
                enfants << w;
        // The second index starts after the first, so a pair is reported once and no control is
        // compared with itself. Controls that merely touch do not count: one covering x from 0 to
        // 9 and the next starting at 10 do not intersect.
        for (qsizetype i = 0; i < enfants.size(); ++i)
            for (qsizetype j = i + 1; j < enfants.size(); ++j)
                if (enfants[i]->geometry().intersects(enfants[j]->geometry()))
                    trouves << QStringLiteral("%1: %2 / %3")
                                   .arg(QString::fromLatin1(fenetre->metaObject()->className()),
                                        nom(enfants[i]), nom(enfants[j]));
    }
    return trouves;
}

// The search is tried first on an overlap made for the purpose, since a detector that found
// nothing would make the rest of the test pass. Then French has to be free of overlaps, and the
// other languages may add none.
TEST_F(Langues, LabelsAndButtonsAndTheOtherControlsOfAPanelNeverOverlap)
{
    demarre();
    // Shown, as the user sees them: a showing gives a label never sized its text's size.
    for (QWidget* fenetre : fenetres())
        fenetre->show();
    // Gathers the overlaps of all the windows afresh at each call, so it must be called after the
    // language has changed.
    const auto tous = [this] {
        QStringList liste;
        for (QWidget* fenetre : fenetres())
            liste += Chevauchements(fenetre);
        return liste;
    };
    // A button moved onto its neighbour is seen.
    QPushButton& supprimer = Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s);
    const QRect place = supprimer.geometry();
    // Takes the size of the neighbour and sits 4 pixels to its right, so the two overlap almost
    // entirely. The exact list expected below also shows that no other pair of this dialog is
    // reported.
    supprimer.setGeometry(
        Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s).geometry().translated(4, 0));
    EXPECT_EQ(Chevauchements(app->dialogueSelection),
              QStringList{u"cyc::DialogueSelection: ajouter / supprimer"_s});
    // Put back before the French measure, which would otherwise count the overlap just made.
    supprimer.setGeometry(place);
    // French keeps its designed places, none over another.
    const QStringList francais = tous();
    EXPECT_TRUE(francais.isEmpty()) << francais.join(u"\n"_s).toStdString();
    for (const QString& code : Codes) {
        choisitLangue(code);
        for (const QString& chevauchement : tous())
            EXPECT_TRUE(francais.contains(chevauchement))
                << code.toStdString() << " " << chevauchement.toStdString();
    }
}

// One dialog and one transport, both made before the loop, go through the five languages; a text
// fixed when they were created would stay French and fail in the second case. French comes first
// and serves as the reference.
TEST_F(Langues, TheSynchronisationSpeaksTheLanguageChosenAndFrenchStaysAsItWas)
{
    demarre();
    PlanSynchro plan;
    // One person to add gives the counts expected in the result, 1 change in the list and 0 on the
    // server. The person left on the server gives its second line.
    plan.actions.resize(1);
    plan.actions[0].genre = ActionSynchro::Genre::AjoutePersonne;
    plan.laissees.emplace_back(u"Zoé"_s, TexteMotif(VerdictPersonne::Motif::DateErronee));
    const struct
    {
        const char* code;
        const char16_t* titre;
        const char16_t* calendrier;
        const char16_t* aucune;
        const char16_t* refus;
        const char16_t* module;
        const char16_t* resultat;
        const char16_t* exemple;
    } cas[] = {
        {"fr", u"Cyclorelle - Synchronisation", u"Ca&lendrier :",
         u"Aucune synchronisation depuis l'ouverture de Cyclorelle.",
         u"l'adresse du serveur doit commencer par https://",
         u"adresse refusée : https://autre.exemple.fr n'est pas le serveur du compte",
         u"1 changement(s) dans la liste des prénoms, 0 sur le serveur.\n"
         u"Zoé : laissée sur le serveur (La date est erronée ou absente.).",
         u"https://dav.exemple.fr/"},
        {"en", u"Cyclorelle - Synchronisation", u"Ca&lendar:",
         u"No synchronisation since Cyclorelle was opened.", u"the server's address must begin with https://",
         u"address refused: https://autre.exemple.fr is not the account's server",
         u"Changes in the list of first names: 1, on the server: 0.\n"
         u"Zoé: left on the server (The date is wrong or missing.).",
         u"https://dav.example.com/"},
        {"de", u"Cyclorelle - Synchronisierung", u"&Kalender:",
         u"Keine Synchronisierung seit dem Öffnen von Cyclorelle.",
         u"die Adresse des Servers muss mit https:// beginnen",
         u"Adresse abgelehnt: https://autre.exemple.fr ist nicht der Server des Kontos",
         u"Änderungen in der Liste der Vornamen: 1, auf dem Server: 0.\n"
         u"Zoé: auf dem Server belassen (Das Datum ist falsch oder fehlt.).",
         u"https://dav.beispiel.de/"},
        {"es", u"Cyclorelle - Sincronización", u"Cal&endario:",
         u"Ninguna sincronización desde que se abrió Cyclorelle.",
         u"la dirección del servidor debe empezar por https://",
         u"dirección rechazada: https://autre.exemple.fr no es el servidor de la cuenta",
         u"Cambios en la lista de nombres: 1, en el servidor: 0.\n"
         u"Zoé: se deja en el servidor (La fecha es incorrecta o falta.).",
         u"https://dav.ejemplo.es/"},
        {"it", u"Cyclorelle - Sincronizzazione", u"&Calendario:",
         u"Nessuna sincronizzazione dall'apertura di Cyclorelle.",
         u"l'indirizzo del server deve iniziare con https://",
         u"indirizzo rifiutato: https://autre.exemple.fr non è il server dell'account",
         u"Modifiche nell'elenco dei nomi: 1, sul server: 0.\n"
         u"Zoé: lasciata sul server (La data è errata o mancante.).",
         u"https://dav.esempio.it/"},
    };
    QString raison;
    const std::unique_ptr<Transport> transport = OuvreTransport(&raison);
    // The reason is printed on failure, as the transport comes from a module that may fail to
    // open; the test cannot go on without it.
    ASSERT_TRUE(transport) << raison.toStdString();
    // The account's host is what later requests are compared with. The request in the loop goes to
    // autre.exemple.fr and is refused for that difference, so the expected error is a text of the
    // module and not a network failure.
    transport->fixeCompte(QUrl(u"https://dav.exemple.fr"_s), u"paul"_s, u"secret"_s);
    DialogueSynchro* dialogue = synchronisation();
    dialogue->show();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        choisitLangue(QString::fromLatin1(c.code));
        EXPECT_EQ(dialogue->windowTitle(), QString::fromUtf16(c.titre));
        // The label whose letter leads to the calendar list.
        QString etiquette;
        // The label is found through the control it leads to and not by a name, so the check also
        // covers that link: without it the keyboard letter would lead nowhere and the text would
        // stay empty.
        for (const QLabel* l : dialogue->findChildren<QLabel*>())
            if (l->buddy() == &Controle<QComboBox>(*dialogue, u"calendrier"_s))
                etiquette = l->text();
        EXPECT_EQ(etiquette, QString::fromUtf16(c.calendrier));
        // The example in the empty address field, in the language's own form.
        EXPECT_EQ(Controle<QLineEdit>(*dialogue, u"serveur"_s).placeholderText(),
                  QString::fromUtf16(c.exemple));
        // Shown again after the change: the lists as wide as their texts.
        dialogue->montre();
        // Layouts normally wait for the event loop; activating this one now gives the lists their
        // final width before it is measured.
        dialogue->layout()->activate();
        for (const QComboBox* liste : {&Controle<QComboBox>(*dialogue, u"carnet"_s),
                                       &Controle<QComboBox>(*dialogue, u"calendrier"_s)}) {
            // A fresh list with the same font and that single entry tells the width the text
            // needs, arrow and frame included. The real list must be at least as wide, or its text
            // would be cut.
            QComboBox mesure;
            mesure.setFont(liste->font());
            mesure.addItem(liste->itemText(0));
            EXPECT_GE(liste->width(), mesure.sizeHint().width()) << liste->itemText(0).toStdString();
        }
        // The result made again from the state in the new language.
        EXPECT_EQ(Controle<QPlainTextEdit>(*dialogue, u"resultat"_s).toPlainText(),
                  QString::fromUtf16(c.aucune));
        // An ftp address is refused for its scheme. Should it be accepted, the empty fallback
        // makes the comparison fail with a readable message instead of reading a missing value.
        EXPECT_EQ(RefusAdresse(QUrl(u"ftp://dav.exemple.fr"_s)).value_or(QString()),
                  QString::fromUtf16(c.refus));
        // The network module's own words reach the user in the program's language.
        EXPECT_EQ(
            test::Envoie(*transport, {"GET", QUrl(u"https://autre.exemple.fr/carnet/"_s), {}, {}}).erreur,
            QString::fromUtf16(c.module));
        // The reason is stored in the plan as finished text, so it must be made again after each
        // change of language. TexteResultat() translates the words around it but takes the reason
        // as it is.
        plan.laissees[0].second = TexteMotif(VerdictPersonne::Motif::DateErronee);
        EXPECT_EQ(TexteResultat(plan), QString::fromUtf16(c.resultat));
    }
}

// What leaves the program is checked here: calendar titles, reminder lines and file names. They
// follow the language, but the identifiers must not: calendar programs recognise an event by its
// UID, and a changed one would give the user every event twice after a second import.
TEST_F(Langues, CalendarTitlesAndRemindersTakeTheLanguageAndTheUidsNeverChange)
{
    demarre();
    // 4 May 2004 for a person born 3 November 1975: physical and intellectual critical.
    JourCritique jour;
    // The states are set directly, in the order physical, emotional, intellectual, so the titles
    // depend on nothing but the wording.
    jour.date = {2004, 5, 4};
    jour.etats = {EtatCourbe::Critique, EtatCourbe::Haute, EtatCourbe::Critique};
    // The cycles stay empty here because they are words, not states; each language fills them into
    // its own copy inside the loop.
    const LigneRappel ligne{jour.date, u"Paul"_s, {}};
    const struct
    {
        const char* code;
        const char16_t* resume;
        const char16_t* rappel;
        const char16_t* titreRappel;
        const char16_t* fichier;
        const char16_t* image;
        const char16_t* nomCalendrier;
    } cas[] = {
        {"fr", u"Jour critique physique et intellectuel : Paul",
         u"mardi 04/05 : Paul — physique et intellectuel", u"Jours critiques", u"Jours critiques Paul.ics",
         u"Biorythme Paul 2004-05", u"Jours critiques de Paul"},
        {"en", u"Critical day (physical and intellectual): Paul",
         u"Tuesday 04/05: Paul — physical and intellectual", u"Critical Days", u"Critical days Paul.ics",
         u"Biorhythm Paul 2004-05", u"Critical days for Paul"},
        {"de", u"Kritischer Tag (körperlich und geistig): Paul",
         u"Dienstag 04.05.: Paul — körperlich und geistig", u"Kritische Tage", u"Kritische Tage Paul.ics",
         u"Biorhythmus Paul 2004-05", u"Kritische Tage von Paul"},
        {"es", u"Día crítico físico e intelectual: Paul", u"martes 04/05: Paul — físico e intelectual",
         u"Días críticos", u"Días críticos Paul.ics", u"Biorritmo Paul 2004-05", u"Días críticos de Paul"},
        {"it", u"Giorno critico fisico e intellettuale: Paul",
         u"martedì 04/05: Paul — fisico e intellettuale", u"Giorni critici", u"Giorni critici Paul.ics",
         u"Bioritmo Paul 2004-05", u"Giorni critici di Paul"},
    };
    // The lines of a field in the calendar of May 2004 ("UID", "SUMMARY"...).
    const DemandeJoursCritiques demande{u"Paul"_s, {1975, 11, 3}, 2004, 5, 1};
    // A fixed time in UTC, so that neither the clock nor the time zone of the machine enters the
    // calendars compared.
    const QDateTime horodatage(QDate(2004, 5, 1), QTime(12, 0), Qt::UTC);
    // Builds the calendar anew at each call, in the language of the moment. The colon is part of
    // the match, so a longer field name with the same beginning is not taken; the carriage return
    // left by the split is removed from the value.
    const auto champs = [&](const QByteArray& nom) {
        QStringList valeurs;
        for (const QByteArray& l : CalendrierJoursCritiques(demande, horodatage).split('\n'))
            if (l.startsWith(nom + ':'))
                valeurs << QString::fromUtf8(l.mid(nom.size() + 1)).remove(u'\r');
        return valeurs;
    };
    // Taken before the loop makes its first choice: this is the reference every language must
    // reproduce, in the same order.
    const QStringList uids = champs("UID");
    ASSERT_FALSE(uids.isEmpty());
    // The request's own birth date and month are used, so this is the first event of the calendar
    // and its title can be compared with the first SUMMARY line.
    const JourCritique premier = JoursCritiques(demande.naissance, 2004, 5, 1).front();
    // Collects the first title of each language. Comparing with the program's own function would
    // pass even if the language had no effect; finding no repeat in this list shows that it had
    // one.
    QStringList resumesVus;
    TCalculCourant calcul;
    calcul.Prenom = u"Paul"_s;
    calcul.DateCalcul = {2004, 5, 1};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        choisitLangue(QString::fromLatin1(c.code));
        EXPECT_EQ(ResumeJourCritique(jour, u"Paul"_s), QString::fromUtf16(c.resume));
        LigneRappel l = ligne;
        l.cycles = CyclesCritiques(jour);
        EXPECT_EQ(TexteLigneRappel(l), QString::fromUtf16(c.rappel));
        EXPECT_EQ(TitreRappel(), QString::fromUtf16(c.titreRappel));
        EXPECT_EQ(NomFichierJoursCritiques(u"Paul"_s), QString::fromUtf16(c.fichier));
        EXPECT_EQ(NomImageCourbes(calcul), QString::fromUtf16(c.image));
        // The calendar: its name and titles in the language, the same UIDs.
        EXPECT_EQ(champs("X-WR-CALNAME"), QStringList{QString::fromUtf16(c.nomCalendrier)});
        EXPECT_EQ(champs("UID"), uids);
        const QStringList resumes = champs("SUMMARY");
        // One title per identifier. The assertion also guards the reading of the first title just
        // below, as the identifiers are known not to be empty.
        ASSERT_EQ(resumes.size(), uids.size());
        EXPECT_EQ(resumes[0], ResumeJourCritique(premier, u"Paul"_s));
        EXPECT_FALSE(resumesVus.contains(resumes[0])) << resumes[0].toStdString();
        resumesVus << resumes[0];
    }
}

// The name of the print job is made when printing starts, so the same state gives five names in
// turn. Unlike the name of the saved image it carries no month: "Biorythme Paul" against
// "Biorythme Paul 2004-05".
TEST_F(Langues, PrintJobsAreNamedInTheLanguageChosen)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s});
    demarre();
    TCalculCourant calcul;
    calcul.DateCalcul = {2004, 5, 1};
    calcul.DateIndividu = {1975, 11, 3};
    calcul.fixePrenom(u"Paul"_s);
    calcul.fixeLeMois(u"de mai 2004"_s);
    // The person has to be in the state before printing, since the name of the job is made from
    // it.
    app->ctx.calcul.fixe(calcul);
    const struct
    {
        const char* code;
        const char16_t* nom;
    } cas[] = {{"fr", u"Biorythme Paul"},
               {"en", u"Biorhythm Paul"},
               {"de", u"Biorhythmus Paul"},
               {"es", u"Biorritmo Paul"},
               {"it", u"Bioritmo Paul"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        choisitLangue(QString::fromLatin1(c.code));
        // Emptied each time, so that the count of one below speaks of this language's job and not
        // of those before it.
        imprimante.travaux.clear();
        Declenche(*app->fenetrePrincipale, QStringLiteral("imprimer"));
        ASSERT_EQ(imprimante.travaux.size(), 1);
        EXPECT_EQ(imprimante.travaux[0].nomDocument, QString::fromUtf16(c.nom));
    }
}

// A second start while the first holds the files and no longer answers: the
// message in the language the settings name, read once, and nothing written.
TEST_F(Langues, TheAlreadyOpenMessageIsInTheLanguageOfTheSettings)
{
    // The empty text stands for no settings file at all, which gives the French message.
    const struct
    {
        const char16_t* ini;
        const char16_t* debut;
    } cas[] = {
        {u"", u"Cyclorelle est déjà ouvert avec les mêmes fichiers ("},
        {u"[Langue]\nCode=de\n", u"Cyclorelle ist bereits mit denselben Dateien geöffnet ("},
        {u"[Langue]\nCode=it\n", u"Cyclorelle è già aperto con gli stessi file ("},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.ini).toStdString());
        // The file of the previous case would otherwise remain when the next one writes none, and
        // would lend it its language.
        QFile::remove(cheminIni());
        if (!QString::fromUtf16(c.ini).isEmpty())
            ecritIni(QString::fromUtf16(c.ini));
        // Read before the start and compared after the end, so the refused run is shown to leave
        // the settings byte for byte as they were.
        const QByteArray ini = litOctets(cheminIni());
        // Stands in for the first run: it holds the lock beside the settings but answers no
        // request to show a window. It must be taken before the application tries, and it is held
        // until the end of the pass.
        Verrou autre(cheminIni() + u".lock"_s);
        ASSERT_EQ(autre.prend(), Verrou::Resultat::Pris);
        messages.vide();
        // The application is built by hand, because the start has to stop at the refused lock; no
        // window is created.
        app = std::make_unique<Application>(dossier.path());
        EXPECT_EQ(app->verrouille(), Application::Demarrage::Refusee);
        ASSERT_EQ(messages.informations.size(), 1);
        // Only the beginning is compared, up to the bracket; what follows is left out of the
        // check.
        EXPECT_TRUE(messages.informations[0].startsWith(QString::fromUtf16(c.debut)))
            << messages.informations[0].toStdString();
        // Destroyed before the file is read again, so that anything written on the way out would
        // be noticed.
        app.reset();
        EXPECT_EQ(litOctets(cheminIni()), ini);
        // Each case starts from French again, so the language of the next message can come only
        // from its own settings.
        Traduction::Applique(u"fr"_s);
    }
}

// Calendars kept on disk must not stay in the old language after a choice. The path holds the name
// and the birth date but no translated word, so the same file is rewritten and no second one
// appears beside it.
TEST_F(Langues, TheKeptCalendarsAreWrittenAgainInTheLanguageChosen)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s});
    ecritIni(u"[Rappels]\nPersonne1=Paul né(e) le 03/11/1975\nJours=1\nHeure=08:00\nCalendriers=True\n"_s);
    demarre();
    // Gives work left in the queue by the start its turn, so the calendar is there before it is
    // read.
    QCoreApplication::processEvents();
    const QString fichier = chemin(u"calendriers/Paul 1975-11-03.ics"_s);
    const QByteArray francais = litOctets(fichier);
    // Without a French calendar to begin with, the absence of French at the end would prove
    // nothing, so the test stops here if it is missing.
    ASSERT_TRUE(francais.contains("SUMMARY:Jour critique ")) << francais.constData();
    choisitLangue(u"de"_s);
    const QByteArray allemand = litOctets(fichier);
    EXPECT_TRUE(allemand.contains("SUMMARY:Kritischer Tag (")) << allemand.constData();
    // The German title alone would not do: this also rules out a file where new events were added
    // after the French ones.
    EXPECT_FALSE(allemand.contains("Jour critique"));
}

} // namespace
} // namespace cyc::test
