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
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "AppFixture.h"
#include "affinities/Uaffinit.h"
#include "app/Uaprop.h"
#include "app/Uprincipal.h"
#include "chart/Uperiode.h"
#include "chart/Uquota.h"
#include "core/calculs/Affinites.h"
#include "core/commun/Langues.h"
#include "core/etat/Contexte.h"
#include "persons/ListeNoms.h"
#include "persons/Uajout.h"
#include "persons/Umodif.h"
#include "persons/Uselect.h"
#include "platform/Traduction.h"
#include "reminders/Urappels.h"
#include "yearview/Uannoscop.h"
#include "yearview/Uprefer.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QStringList Codes{u"en"_s, u"de"_s, u"es"_s, u"it"_s};

// One shipped catalogue as its source file holds it.
struct Entree
{
    QString contexte;
    QString source;
    QString traduction;
    QString type;
};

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
            entrees.last().type = xml.attributes().value(u"type"_s).toString();
            entrees.last().traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entrees;
}

class Langues : public ApplicationTest
{
protected:
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Traduction::Applique(u"fr"_s);
    }
    void choisit(const QString& code)
    {
        for (QAction* a : std::as_const(app->Form1->MnuLangues))
            if (a->data().toString() == code)
                a->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Every window of the program, its reminders dialog included.
    QList<QWidget*> fenetres()
    {
        return {app->Form1,  app->Fselect, app->FAjout,   app->Fmodif, app->Fperiode, app->Faffinite,
                app->Faprop, app->Fquota,  app->Annoscop, app->Prefer, app->Rappels()};
    }
    // The texts a user reads on a window's labels, buttons, menus and titles.
    static QStringList textes(QWidget* fenetre)
    {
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
        liste.removeAll(QString());
        return liste;
    }
};

TEST_F(Langues, WithoutAChoiceNothingIsWrittenAndFrenchIsInUse)
{
    demarre();
    EXPECT_EQ(app->Form1->Fichier1->title(), u"&Fichier"_s);
    EXPECT_EQ(QLatin1String(cyc::Langues::EnCours().code), u"fr"_s);
    arrete();
    EXPECT_FALSE(litIni().contains(u"[Langue]"_s));
}

TEST_F(Langues, AFrenchStartLoadsNoCatalogueAndAnotherLoadsOnlyItsOwn)
{
    demarre();
    EXPECT_TRUE(Traduction::CatalogueCharge().isEmpty());
    choisit(u"it"_s);
    EXPECT_EQ(Traduction::CatalogueCharge(), u"it"_s);
    arrete();
    demarre();
    EXPECT_EQ(Traduction::CatalogueCharge(), u"it"_s);
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    choisit(u"fr"_s);
    EXPECT_TRUE(Traduction::CatalogueCharge().isEmpty());
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

TEST_F(Langues, TheHelpFileIsTheLanguagesOwnWhenThereIsOne)
{
    const QString francais = chemin(u"cyclorelle.HLP"_s);
    const QString anglais = chemin(u"cyclorelle-en.HLP"_s);
    QFile(anglais).open(QIODevice::WriteOnly);
    demarre();
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), francais);
    choisit(u"en"_s);
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), anglais);
    // No German help file: the French one.
    choisit(u"de"_s);
    EXPECT_EQ(Aide::FichierDeLaLangue(francais), francais);
}

TEST_F(Langues, TheCommandLineSpeaksTheLanguageOfTheSettings)
{
    const QString executable = chemin(u"cyclorelle"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    const auto lance = [&executable](const QStringList& arguments) {
        QProcess programme;
        programme.start(executable, arguments);
        EXPECT_TRUE(programme.waitForFinished(30000));
        return QString::fromUtf8(programme.readAllStandardOutput() + programme.readAllStandardError());
    };
    EXPECT_TRUE(lance({u"--help"_s}).startsWith(u"Utilisation : cyclorelle [OPTION...]\n"_s));
    ecritIni(u"[Langue]\nCode=de\n"_s);
    EXPECT_TRUE(lance({u"--help"_s}).startsWith(u"Aufruf: cyclorelle [OPTION...]\n"_s));
    EXPECT_EQ(lance({u"--inconnue"_s}),
              u"cyclorelle : Unbekannte Option: --inconnue (siehe cyclorelle --help).\n"_s);
    ecritIni(u"[Langue]\nCode=xx\n"_s);
    EXPECT_EQ(lance({u"--inconnue"_s}),
              u"cyclorelle : Option inconnue : --inconnue (voir cyclorelle --help).\n"_s);
}

TEST_F(Langues, TheMenuListsEachLanguageInItsOwnNameAfterTheReminders)
{
    demarre();
    const QList<QAction*> items = app->Form1->MnuOptions->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last()->menu(), app->Form1->MnuLangue);
    EXPECT_EQ(items[items.size() - 2], app->Form1->MnuRappels);
    QStringList noms;
    for (QAction* a : std::as_const(app->Form1->MnuLangues))
        noms << a->text();
    EXPECT_EQ(noms, (QStringList{u"Français"_s, u"English"_s, u"Deutsch"_s, u"Español"_s, u"Italiano"_s}));
    EXPECT_TRUE(app->Form1->MnuLangues[0]->isChecked());
    choisit(u"de"_s);
    EXPECT_TRUE(app->Form1->MnuLangues[2]->isChecked());
    EXPECT_FALSE(app->Form1->MnuLangues[0]->isChecked());
}

TEST_F(Langues, TheChoiceIsWrittenAfterForm1AndReadBackAtTheNextStart)
{
    demarre();
    choisit(u"es"_s);
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(u"[Langue]\r\nCode=es\r\n"_s)) << ini.toStdString();
    EXPECT_GT(ini.indexOf(u"[Langue]"_s), ini.indexOf(u"[Form1]"_s));
    demarre();
    EXPECT_EQ(app->ctx.langue.code(), u"es"_s);
    EXPECT_EQ(app->Form1->Fichier1->title(), u"&Archivo"_s);
    EXPECT_EQ(app->Fselect->Ajout->text(), u"&Añadir..."_s);
}

TEST_F(Langues, AMissingOrUnknownCodeIsFrenchAndTheFileKeepsIt)
{
    for (const QString& section : {u"[Langue]\n"_s, u"[Langue]\nCode=xx\n"_s, u"[Langue]\nCode=EN\n"_s}) {
        ecritIni(section);
        demarre();
        EXPECT_EQ(app->ctx.langue.code(), u"fr"_s) << section.toStdString();
        EXPECT_EQ(app->Fselect->Ajout->text(), u"&Ajouter..."_s);
        arrete();
        EXPECT_TRUE(litIni().contains(QString(section).replace(u"\n"_s, u"\r\n"_s)))
            << litIni().toStdString();
    }
}

TEST_F(Langues, ChoosingRetranslatesTheOpenWindowsAtOnceAndTheComputedTexts)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s, u"Anne né(e) le 01/02/1990"_s});
    demarre();
    app->Fselect->show();
    choisit(u"en"_s);
    EXPECT_EQ(app->Fselect->Ajout->text(), u"&Add..."_s);
    EXPECT_EQ(app->Fselect->Annuler->text(), u"Cl&ose"_s);
    EXPECT_EQ(app->Form1->Quitter1->text(), u"&Quit"_s);
    EXPECT_EQ(app->Fselect->windowTitle(), u"Cyclorelle - Biorhythm"_s);
    // The month of the period dialog, made from its state.
    EXPECT_EQ(app->Fperiode->Edit1->text(),
              QLocale(QLocale::English).standaloneMonthName(app->ctx.periode.Mois(), QLocale::LongFormat));
    choisit(u"it"_s);
    EXPECT_EQ(app->Fselect->Ajout->text(), u"&Aggiungi..."_s);
    EXPECT_EQ(app->Form1->MnuLangue->title(), u"&Lingua"_s);
    choisit(u"fr"_s);
    EXPECT_EQ(app->Fselect->Ajout->text(), u"&Ajouter..."_s);
    EXPECT_EQ(app->Form1->Quitter1->text(), u"&Quitter"_s);
    // The person list shows the entries as stored, in every language.
    choisit(u"de"_s);
    EXPECT_GE(app->Fselect->ListeNoms->findText(u"Anne né(e) le 01/02/1990"_s), 0);
}

TEST_F(Langues, ScreensFollowTheLanguageAndTheFilesKeepTheirFrenchForms)
{
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s, u"Julie né(e) le 28/10/1982"_s});
    demarre();
    choisit(u"en"_s);
    TCalculCourant calcul;
    calcul.DateCalcul = {2004, 5, 1};
    calcul.DateIndividu = {1975, 11, 3};
    calcul.fixePrenom(u"Paul"_s);
    calcul.fixeLeMois(u"de mai 2004"_s);
    app->ctx.calcul.fixe(calcul);
    EXPECT_EQ(app->Form1->windowTitle(), u"Biorhythm of Paul, born 03/11/1975, for May 2004"_s);
    const ResultatAffinites resultat =
        CalculeTextesAffinites(u"Paul né(e) le 01/02/1980"_s, u"Julie né(e) le 28/10/1982"_s);
    ASSERT_TRUE(resultat.textes);
    app->ctx.affinites.fixeTextes(*resultat.textes);
    EXPECT_EQ(app->Faffinite->Phy->text(), u"4.35 %"_s);
    choisit(u"de"_s);
    EXPECT_EQ(app->Faffinite->Phy->text(), u"4,35 %"_s);
    EXPECT_EQ(app->Form1->windowTitle(), u"Biorhythmus von Paul, geboren am 03/11/1975, für Mai 2004"_s);
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(u"Titre=Biorythme de Paul né(e) le 03/11/1975 pour le mois de mai 2004\r\n"_s))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"LeMois=de mai 2004\r\n"_s));
    EXPECT_TRUE(ini.contains(u"Phy=4,35 %\r\n"_s));
    EXPECT_TRUE(ini.contains(u"[Langue]\r\nCode=de\r\n"_s));
    // The person file keeps its entries as they are.
    QFile dat(cheminDat());
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dat.readAll().contains("Paul n\xe9(e) le 03/11/1975\r\n"));
}

TEST_F(Langues, ShippedCataloguesHaveNoUnfinishedOrObsoleteEntry)
{
    const QRegularExpression marque(u"%\\d"_s);
    for (const QString& code : Codes) {
        const QList<Entree> entrees = litCatalogue(code);
        EXPECT_GT(entrees.size(), 200) << code.toStdString();
        for (const Entree& e : entrees) {
            const std::string ou = (code + u" "_s + e.contexte + u": "_s + e.source).toStdString();
            EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << " " << ou;
            EXPECT_FALSE(e.traduction.isEmpty()) << ou;
            // The same place markers, and a keyboard letter where the source has one.
            QStringList a, b;
            for (const auto& m : marque.globalMatch(e.source))
                a << m.captured();
            for (const auto& m : marque.globalMatch(e.traduction))
                b << m.captured();
            a.sort();
            b.sort();
            EXPECT_EQ(a, b) << ou;
            EXPECT_EQ(e.source.contains(u'&'), e.traduction.contains(u'&')) << ou;
        }
    }
}

TEST_F(Langues, NoWindowKeepsAFrenchTextThatHasATranslation)
{
    demarre();
    for (const QString& code : Codes) {
        QHash<QString, QString> aTraduire;
        for (const Entree& e : litCatalogue(code))
            if (e.traduction != e.source)
                aTraduire.insert(e.source, e.traduction);
        choisit(code);
        for (QWidget* fenetre : fenetres())
            for (const QString& texte : textes(fenetre))
                EXPECT_FALSE(aTraduire.contains(texte))
                    << code.toStdString() << " " << fenetre->metaObject()->className() << ": "
                    << texte.toStdString();
    }
}

TEST_F(Langues, LabelsAndButtonsHoldTheirTextsInEveryLanguageAndFrenchKeepsItsGeometry)
{
    demarre();
    QHash<QWidget*, QRect> francais;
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
    for (const QString& code : Codes) {
        choisit(code);
        for (QWidget* w : controles())
            EXPECT_LE(w->sizeHint().width(), w->width())
                << code.toStdString() << " " << w->window()->metaObject()->className() << " "
                << w->objectName().toStdString() << ": "
                << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                             : qobject_cast<QAbstractButton*>(w)->text())
                       .toStdString();
    }
    choisit(u"fr"_s);
    for (auto i = francais.cbegin(); i != francais.cend(); ++i)
        EXPECT_EQ(i.key()->geometry(), i.value()) << i.key()->objectName().toStdString();
}

} // namespace
} // namespace cyc::test
