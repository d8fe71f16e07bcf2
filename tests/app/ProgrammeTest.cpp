// The real executable, started beside its own files: it restores the last
// chart, and a request to stop (as at the end of a session) ends it within two
// seconds in every situation, with its person file safe, never waiting for
// anyone to answer a box.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "Executable.h"
#include "Fixture.h"
#include "TailleFichierImage.h"
#include "noyau/fichiers/Verrou.h"
#include "noyau/fichiers/Windows1252.h"
#include "plateforme/ImageVue.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QByteArray Personnes = "Zo\xE9 n\xE9(e) le 03/11/1975\r\nAnne n\xE9(e) le 01/02/1990\r\n";
const QByteArray PersonnesTriees = "Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 03/11/1975\r\n";
const QByteArray Reglages =
    "[Fperiode]\r\nPrenom=Zo\xE9\r\nDateIndividu=03/11/1975\r\nDateCalcul=01/05/2004\r\n"
    "LeMois=de mai 2004\r\nMois=5\r\nAnnee=2004\r\n[Fselect]\r\nItIndex=1\r\n";

class Programme : public DossierTemporaire
{
protected:
    void SetUp() override
    {
        executable = chemin(QStringLiteral("cyclorelle"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
        // The printing module beside it, as in the build and a portable copy.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_MODULE_IMPRESSION),
                                chemin(QStringLiteral("cyclorelle-impression.so"))));
    }

    QString dat() const { return chemin(QStringLiteral("cyclorelle.DAT")); }
    QString ini() const { return chemin(QStringLiteral("cyclorelle.ini")); }

    // Starts the program (as an ordinary user when asked and when run as the
    // super-user, so that permissions mean something).
    void lance(QProcess& programme, bool utilisateurOrdinaire = false, const QString& donnees = QString())
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!donnees.isEmpty())
            environnement.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
        programme.setProcessEnvironment(environnement);
        if (utilisateurOrdinaire && ::geteuid() == 0)
            programme.start(QStringLiteral("setpriv"),
                            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), executable});
        else
            programme.start(executable, {});
        ASSERT_TRUE(programme.waitForStarted(10000));
    }

    // Sends SIGTERM once the program has settled and returns how long it took
    // to end, in milliseconds.
    qint64 arreteParSignal(QProcess& programme)
    {
        // Still running after a moment: nothing ended it before.
        EXPECT_FALSE(programme.waitForFinished(1500));
        QElapsedTimer chrono;
        chrono.start();
        programme.terminate();
        EXPECT_TRUE(programme.waitForFinished(10000));
        return chrono.elapsed();
    }

    QString executable;
};

TEST_F(Programme, StopRequestEndsNormallyAndSavesEverything)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);

    const QByteArray reglages = litOctets(ini());
    EXPECT_TRUE(reglages.contains("Prenom=Zo\xE9\r\n"));
    EXPECT_TRUE(reglages.contains("DateCalcul=01/05/2004\r\n"));
    EXPECT_TRUE(reglages.contains("ItIndex=1\r\n"));
    EXPECT_TRUE(reglages.contains("[Form1]\r\n"));
    // Saved sorted, CR LF, Windows-1252.
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

TEST_F(Programme, StopRequestWithAReadOnlySettingsFileTellsStandardErrorInsteadOfABox)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    ASSERT_EQ(::chmod(QFile::encodeName(ini()).constData(), 0444), 0);
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitCode(), 0);
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    // The two windows that report a failed write said so where it can be read.
    EXPECT_EQ(erreurs.count(QStringLiteral("Impossible d'écrire dans")), 2) << erreurs.toStdString();
    EXPECT_EQ(litOctets(ini()), Reglages);
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

TEST_F(Programme, StopRequestWhileAnErrorBoxIsOpenEndsAtOnce)
{
    // A folder where the person file should be: the start shows an error box.
    ASSERT_TRUE(QDir().mkpath(dat()));
    QProcess programme;
    lance(programme);
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    EXPECT_TRUE(erreurs.contains(QStringLiteral("laissé tel quel"))) << erreurs.toStdString();
    EXPECT_TRUE(QFileInfo(dat()).isDir());
}

TEST_F(Programme, WritableFilesInAReadOnlyFolderAreWrittenInPlace)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    for (const QString& f : {dat(), ini()})
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    QProcess programme;
    lance(programme, true);
    EXPECT_LT(arreteParSignal(programme), 2000);
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    EXPECT_TRUE(litOctets(ini()).contains("[Form1]\r\n"));
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

// Installed where the user cannot write (and no files of its own there): the
// files go to the user's data folder, under the same names.
TEST_F(Programme, InstalledInAFolderTheUserCannotWriteKeepsItsFilesInTheUsersDataFolder)
{
    QTemporaryDir donnees;
    ASSERT_EQ(::chmod(QFile::encodeName(donnees.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    QProcess programme;
    lance(programme, true, donnees.path());
    EXPECT_LT(arreteParSignal(programme), 2000);
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(ini()));
    const QDir propre(QDir(donnees.path()).filePath(QStringLiteral("Cyclorelle")));
    EXPECT_TRUE(litOctets(propre.filePath(QStringLiteral("cyclorelle.ini"))).contains("[Form1]\r\n"));
    EXPECT_TRUE(QFileInfo::exists(propre.filePath(QStringLiteral("cyclorelle.DAT"))));
}

// The program on a display of its own (Xvfb) instead of the headless platform.
class ProgrammeAffiche : public Programme
{
protected:
    void SetUp() override
    {
        Programme::SetUp();
        xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it): "
                            "no real display to take away from the program";
    }

    // Starts a virtual display; false when it did not come up.
    bool ouvreEcran(QProcess& serveur, QString& ecran)
    {
        // -displayfd: the server picks a free number and says which once ready.
        serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24")});
        if (!serveur.waitForStarted(10000))
            return false;
        QByteArray numero;
        QElapsedTimer chrono;
        chrono.start();
        while (!numero.contains('\n') && chrono.elapsed() < 10000 && serveur.waitForReadyRead(10000))
            numero += serveur.readAllStandardOutput();
        ecran = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
        return numero.contains('\n');
    }

    // Runs the program from the same files on a fresh display until it is
    // settled, ends it with fin, and returns the settings file it left.
    QByteArray reglagesApres(const std::function<void(QProcess& programme, QProcess& serveur)>& fin)
    {
        ecritOctets(dat(), Personnes);
        ecritOctets(ini(), Reglages);
        QProcess serveur;
        QString ecran;
        if (!ouvreEcran(serveur, ecran)) {
            ADD_FAILURE() << "Xvfb did not start";
            return {};
        }
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environnement.insert(QStringLiteral("DISPLAY"), ecran);
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(executable, {});
        EXPECT_TRUE(programme.waitForStarted(10000));
        // Still running after a moment: the start is over and nothing ended it.
        EXPECT_FALSE(programme.waitForFinished(2000)) << programme.readAllStandardError().toStdString();
        fin(programme, serveur);
        EXPECT_TRUE(programme.state() == QProcess::NotRunning || programme.waitForFinished(10000));
        erreurs = QString::fromUtf8(programme.readAllStandardError());
        serveur.kill();
        serveur.waitForFinished(10000);
        return litOctets(ini());
    }

    QString xvfb;
    // What the last run said on its standard error.
    QString erreurs;
};

TEST_F(ProgrammeAffiche, AbruptEndsLeaveTheSettingsANormalEndWrites)
{
    // A stop request ends the loop as "&Quitter" does: the windows go in
    // reverse order, each writing its section.
    const QByteArray normale =
        reglagesApres([this](QProcess& programme, QProcess&) { arreteParSignal(programme); });
    ASSERT_TRUE(normale.contains("[Form1]\r\n")) << normale.toStdString();
    ASSERT_TRUE(normale.contains("[Faffinite]\r\n")) << normale.toStdString();

    const struct
    {
        const char* nom;
        std::function<void(QProcess& programme, QProcess& serveur)> fin;
    } cas[] = {
        {"display killed",
         [](QProcess&, QProcess& serveur) {
             serveur.kill();
             serveur.waitForFinished(10000);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(reglagesApres(c.fin).toStdString(), normale.toStdString()) << erreurs.toStdString();
        // The persons are safe too.
        EXPECT_EQ(litOctets(dat()), PersonnesTriees);
    }
}

// libical is opened by a calendar export only (the command line's export
// with the real program is tested below): a start does not map it.
TEST_F(Programme, TheStartDoesNotLoadTheCalendarLibrary)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    QProcess programme;
    lance(programme);
    ASSERT_FALSE(programme.waitForFinished(1500)) << programme.readAllStandardError().toStdString();
    const QByteArray carte = litOctets(QStringLiteral("/proc/%1/maps").arg(programme.processId()));
    EXPECT_TRUE(carte.contains("libQt6Widgets")) << "the map was not read";
    EXPECT_FALSE(carte.contains("libical")) << carte.toStdString();
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitCode(), 0);
}

TEST_F(Programme, ASecondRunWithTheSameFilesHandsOverToTheFirstAndTouchesNothing)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    QProcess premier;
    lance(premier);
    ASSERT_FALSE(premier.waitForFinished(1500));
    const QByteArray reglagesDuPremier = litOctets(ini());

    QProcess second;
    lance(second);
    // No box to dismiss: the first shows its window and the second ends.
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(litOctets(ini()), reglagesDuPremier);
    EXPECT_EQ(litOctets(dat()), Personnes);
    EXPECT_EQ(premier.state(), QProcess::Running);

    EXPECT_LT(arreteParSignal(premier), 2000);
    EXPECT_EQ(premier.exitCode(), 0);
    EXPECT_EQ(litOctets(dat()), PersonnesTriees);
}

// A first run that is ending (here: this test) still holds the files and no
// longer answers: a start waits for them and then runs as usual; a start
// that waits in vain says so and ends without touching them.
TEST_F(Programme, AStartWhileAnotherRunIsEndingWaitsForItsFiles)
{
    ecritOctets(dat(), Personnes);
    ecritOctets(ini(), Reglages);
    const struct
    {
        const char* nom;
        int tenuMs; // how long the ending run keeps the files
        int statut;
    } cas[] = {{"ends within the wait", 1000, 0}, {"never ends", -1, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QByteArray reglages = litOctets(ini());
        auto finissant = std::make_unique<Verrou>(ini() + u".lock"_s);
        ASSERT_EQ(finissant->prend(), Verrou::Resultat::Pris);
        QProcess programme;
        lance(programme);
        if (c.tenuMs >= 0) {
            EXPECT_FALSE(programme.waitForFinished(c.tenuMs));
            finissant.reset();
            EXPECT_FALSE(programme.waitForFinished(1500)) << programme.readAllStandardError().toStdString();
        } else {
            // It waits some three seconds before its message; here a stop
            // request answers the message.
            EXPECT_FALSE(programme.waitForFinished(4000));
        }
        EXPECT_LT(arreteParSignal(programme), 2000);
        EXPECT_EQ(programme.exitCode(), c.statut);
        if (c.statut != 0) {
            EXPECT_EQ(litOctets(dat()), Personnes);
            EXPECT_EQ(litOctets(ini()), reglages);
        } else {
            // It ran as usual: its windows wrote their settings at the end.
            EXPECT_TRUE(litOctets(ini()).contains("[Form1]\r\n"));
            EXPECT_EQ(litOctets(dat()), PersonnesTriees);
            ecritOctets(dat(), Personnes);
        }
    }
}

// The disk fills up while the program runs: the exit writes nothing over the
// files it cannot replace whole, says so, and a later run with space again
// keeps every person.
TEST_F(Programme, AFullDiskAtTheExitLeavesBothFilesAsTheyWere)
{
    DisqueMinuscule disque;
    // Room for the program's copy (a sanitizer build is larger) and its files.
    constexpr qint64 MegaOctet = 1024 * 1024;
    const int taille = 64 + static_cast<int>(QFileInfo(QStringLiteral(CYC_EXECUTABLE)).size() / MegaOctet);
    if (const QString refus = disque.monte(dossier.path(), taille); !refus.isEmpty())
        GTEST_SKIP() << refus.toStdString();
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), executable));
    QByteArray personnes;
    for (int i = 0; i < 200; ++i)
        personnes += "Personne " + QByteArray::number(1000 + i) + " n\xE9(e) le 01/02/1990\r\n";
    ecritOctets(dat(), personnes);
    ecritOctets(ini(), Reglages);

    QProcess programme;
    lance(programme);
    ASSERT_FALSE(programme.waitForFinished(1500));
    disque.remplit();
    EXPECT_LT(arreteParSignal(programme), 2000);
    EXPECT_EQ(programme.exitCode(), 0);
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Le disque est plein."))) << erreurs.toStdString();
    EXPECT_EQ(litOctets(dat()), personnes);
    EXPECT_EQ(litOctets(ini()), Reglages);
    // No half-written file is left beside them.
    const QStringList restes =
        QDir(dossier.path())
            .entryList({QStringLiteral("cyclorelle.DAT.*"), QStringLiteral("cyclorelle.ini.??????")},
                       QDir::Files);
    EXPECT_TRUE(restes.isEmpty()) << restes.join(u' ').toStdString();

    disque.libere();
    QProcess suivant;
    lance(suivant);
    EXPECT_LT(arreteParSignal(suivant), 2000);
    EXPECT_EQ(suivant.exitCode(), 0);
    EXPECT_EQ(litOctets(dat()), personnes);
    EXPECT_TRUE(litOctets(ini()).contains("[Form1]\r\n"));
}

// The command line, run by the real executable with no display at all: no
// DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM in its environment.
class LigneDeCommande : public Programme
{
protected:
    using Sortie = SortieProgramme;

    Sortie lance(const QStringList& arguments)
    {
        return LanceProgramme(executable, arguments, VariablesAffichage);
    }

    void prepare()
    {
        ecritOctets(dat(), Personnes + "Jean n\xE9(e) le 15/03/1975\r\nJean n\xE9(e) le 02/11/1980\r\n");
        ecritOctets(ini(), Reglages);
    }
};

TEST_F(LigneDeCommande, VersionAndHelpPrintAndEndWithoutADisplay)
{
    const Sortie version = lance({QStringLiteral("--version")});
    EXPECT_EQ(version.statut, 0);
    EXPECT_EQ(version.sortie, QStringLiteral("Cyclorelle 2.0\n"));
    EXPECT_TRUE(version.erreurs.isEmpty()) << version.erreurs.toStdString();

    const Sortie aide = lance({QStringLiteral("--help")});
    EXPECT_EQ(aide.statut, 0);
    EXPECT_TRUE(aide.erreurs.isEmpty()) << aide.erreurs.toStdString();
    for (const char* option :
         {"--help", "--version", "--jours-critiques", "--image", "courbes", "annorama", "affinites",
          "--importe", "--personne", "--avec", "--depuis", "--annee", "--mois", "--sortie", "--taille"})
        EXPECT_TRUE(aide.sortie.contains(QString::fromLatin1(option))) << option;
    // The options of the synchronisation are listed among the options, each
    // with the command it belongs to.
    const QString options = aide.sortie.section(u"Options :\n"_s, 1).section(u"\n\n"_s, 0, 0);
    for (const char* option : {"--serveur", "--utilisateur", "--mot-de-passe-fichier"}) {
        const QString debut = u"  "_s + QLatin1String(option) + u' ';
        const qsizetype ligne = options.indexOf(debut);
        ASSERT_GE(ligne, 0) << option;
        // The option's text: up to the next option.
        const QString texte = options.mid(ligne + debut.size()).section(u"\n  --"_s, 0, 0);
        EXPECT_TRUE(texte.contains(u"--synchronise"_s)) << option;
    }
    // Neither wrote anything beside the executable.
    EXPECT_FALSE(QFile::exists(dat()));
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(LigneDeCommande, ShortOptionsAndAStartWithoutADisplay)
{
    const QString aide = lance({u"--help"_s}).sortie;
    ASSERT_FALSE(aide.isEmpty());
    const struct
    {
        const char* nom;
        QStringList arguments;
        int statut;
        QString sortie;
        const char* erreur; // a part of the one line on the error output
    } cas[] = {
        {"-h", {u"-h"_s}, 0, aide, nullptr},
        {"--help", {u"--help"_s}, 0, aide, nullptr},
        {"-v", {u"-v"_s}, 0, u"Cyclorelle 2.0\n"_s, nullptr},
        {"--version", {u"--version"_s}, 0, u"Cyclorelle 2.0\n"_s, nullptr},
        {"-h twice", {u"-h"_s, u"--help"_s}, 2, QString(), "L'option --help est donnée deux fois."},
        {"no option", {}, 1, QString(), "demande une session graphique"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Sortie s = lance(c.arguments);
        EXPECT_EQ(s.statut, c.statut);
        EXPECT_EQ(s.sortie, c.sortie);
        if (c.erreur) {
            EXPECT_TRUE(s.erreurs.startsWith(u"cyclorelle : "_s)) << s.erreurs.toStdString();
            EXPECT_TRUE(s.erreurs.contains(QString::fromUtf8(c.erreur))) << s.erreurs.toStdString();
            EXPECT_EQ(s.erreurs.count(u'\n'), 1) << s.erreurs.toStdString();
        } else {
            EXPECT_TRUE(s.erreurs.isEmpty()) << s.erreurs.toStdString();
        }
    }
    // Without a display the line names what works without one: every
    // command the help lists.
    const QString erreurs = lance({}).erreurs;
    const QString commandes = aide.section(u"Commandes :\n"_s, 1).section(u"\n\n"_s, 0, 0);
    static const QRegularExpression commande(u"^  (?:-., )?(--[a-z-]+)"_s,
                                             QRegularExpression::MultilineOption);
    QStringList nommees;
    for (const auto& m : commande.globalMatch(commandes))
        nommees.append(m.captured(1));
    EXPECT_EQ(nommees, (QStringList{u"--jours-critiques"_s, u"--image"_s, u"--importe"_s, u"--rappels"_s,
                                    u"--synchronise"_s, u"--help"_s, u"--version"_s}));
    for (const QString& option : nommees)
        EXPECT_TRUE(erreurs.contains(option)) << option.toStdString();
    EXPECT_FALSE(QFile::exists(dat()));
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(LigneDeCommande, EachExportWritesItsFileAndLeavesTheSettingsAlone)
{
    prepare();
    const struct
    {
        const char* nom;
        QStringList arguments;
        QByteArray debut;
    } exports[] = {
        {"jours.ics",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--depuis"_s, u"2024-01"_s, u"--mois"_s,
          u"12"_s},
         "BEGIN:VCALENDAR\r\n"},
        {"courbes.svg",
         {u"--image"_s, u"courbes"_s, u"--personne"_s, u"Anne"_s, u"--depuis"_s, u"2004-05"_s},
         "<?xml"},
        {"courbes.png",
         {u"--image"_s, u"courbes"_s, u"--personne"_s, u"Jean né(e) le 15/03/1975"_s, u"--depuis=2004-05"_s,
          u"--taille"_s, u"800x400"_s},
         "\x89PNG"},
        {"annee.png",
         {u"--image"_s, u"annorama"_s, u"--personne"_s, u"anne"_s, u"--annee"_s, u"2004"_s},
         "\x89PNG"},
        {"affinites.pdf",
         {u"--image"_s, u"affinites"_s, u"--personne"_s, u"Zoé"_s, u"--avec"_s, u"Anne"_s},
         "%PDF"},
    };
    const QByteArray reglages = litOctets(ini());
    const QByteArray personnes = litOctets(dat());
    for (const auto& e : exports) {
        const QString sortie = chemin(QString::fromLatin1(e.nom));
        const Sortie s = lance(e.arguments + QStringList{u"--sortie"_s, sortie});
        EXPECT_EQ(s.statut, 0) << e.nom << " " << s.erreurs.toStdString();
        EXPECT_TRUE(litOctets(sortie).startsWith(e.debut)) << e.nom;
    }
    // --taille sizes the whole picture, its title band included; without it
    // the picture has the window's size.
    EXPECT_EQ(QImage(chemin(u"courbes.png"_s)).size(), QSize(800, 400));
    EXPECT_EQ(QImage(chemin(u"annee.png"_s)).size(), TailleAnneeParDefaut);
    EXPECT_TRUE(litOctets(chemin(u"courbes.svg"_s)).contains("Biorythme de Anne n"));
    // The picture names the drawing's font, not the face that stands for it here.
    EXPECT_TRUE(litOctets(chemin(u"courbes.svg"_s)).contains("font-family=\"MS Sans Serif\""));
    EXPECT_EQ(litOctets(ini()), reglages);
    EXPECT_EQ(litOctets(dat()), personnes);
    EXPECT_FALSE(QFile::exists(ini() + u".lock"_s));
}

TEST_F(LigneDeCommande, EveryViewInEveryFormatHasTheSizeAsked)
{
    prepare();
    const struct
    {
        const char* vue;
        QStringList arguments;
    } vues[] = {
        {"courbes", {u"--personne"_s, u"Anne"_s, u"--depuis"_s, u"2004-05"_s}},
        {"annorama", {u"--personne"_s, u"Anne"_s, u"--annee"_s, u"2004"_s}},
        {"affinites", {u"--personne"_s, u"Zoé"_s, u"--avec"_s, u"Anne"_s}},
    };
    const struct
    {
        FormatImage format;
        const char* suffixe;
    } formats[] = {{FormatImage::Png, "png"}, {FormatImage::Svg, "svg"}, {FormatImage::Pdf, "pdf"}};
    for (const auto& v : vues)
        for (const auto& f : formats) {
            const QString vue = QString::fromLatin1(v.vue);
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(vue, QLatin1String(f.suffixe)).toStdString());
            const QString sortie = chemin(vue + u'.' + QLatin1String(f.suffixe));
            const Sortie s = lance(QStringList{u"--image"_s, vue} + v.arguments +
                                   QStringList{u"--taille"_s, u"800x400"_s, u"--sortie"_s, sortie});
            ASSERT_EQ(s.statut, 0) << s.erreurs.toStdString();
            const QSizeF taille = TailleFichierImage(f.format, litOctets(sortie));
            EXPECT_NEAR(taille.width(), 800, 0.5);
            EXPECT_NEAR(taille.height(), 400, 0.5);
        }
}

// The SVG picture comes from the printing module, opened at its first use:
// without it the picture is refused with the reason, and the other formats
// are still written.
TEST_F(LigneDeCommande, WithoutThePrintingModuleAnSvgPictureIsRefusedWithTheReason)
{
    prepare();
    ASSERT_TRUE(QFile::remove(chemin(u"cyclorelle-impression.so"_s)));
    const QStringList courbes{u"--image"_s, u"courbes"_s,  u"--personne"_s,
                              u"Anne"_s,    u"--depuis"_s, u"2004-05"_s};
    const Sortie svg = lance(courbes + QStringList{u"--sortie"_s, chemin(u"courbes.svg"_s)});
    EXPECT_EQ(svg.statut, 1);
    EXPECT_TRUE(
        svg.erreurs.contains(u"Le module cyclorelle-impression.so est introuvable à côté du programme."_s))
        << svg.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(chemin(u"courbes.svg"_s)));
    const Sortie png = lance(courbes + QStringList{u"--sortie"_s, chemin(u"courbes.png"_s)});
    EXPECT_EQ(png.statut, 0) << png.erreurs.toStdString();
    EXPECT_TRUE(litOctets(chemin(u"courbes.png"_s)).startsWith("\x89PNG"));
}

TEST_F(LigneDeCommande, ImportAddsThePersonsToThePersonFileOnce)
{
    prepare();
    const QString contacts = chemin(u"contacts.vcf"_s);
    ecritOctets(contacts, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:L\xC3\xA9o\r\nBDAY:2001-06-21\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anne\r\nBDAY:1990-02-01\r\nEND:VCARD\r\n");
    const QByteArray reglages = litOctets(ini());
    const Sortie s = lance({u"--importe"_s, contacts});
    EXPECT_EQ(s.statut, 0) << s.erreurs.toStdString();
    EXPECT_TRUE(s.sortie.startsWith(u"1 personne ajoutée."_s)) << s.sortie.toStdString();
    EXPECT_TRUE(s.sortie.contains(u"Anne né(e) le 01/02/1990 : Cette entrée existe déjà."_s));
    EXPECT_TRUE(litOctets(dat()).contains("L\xE9o n\xE9(e) le 21/06/2001\r\n"));
    EXPECT_EQ(litOctets(ini()), reglages);
    // Again: nothing doubled.
    const QByteArray apres = litOctets(dat());
    EXPECT_EQ(lance({u"--importe"_s, contacts}).statut, 0);
    EXPECT_EQ(litOctets(dat()), apres);
}

TEST_F(LigneDeCommande, ErrorsGiveOneLineAndANonZeroStatusAndWriteNothing)
{
    prepare();
    const QString sortie = chemin(u"sortie.ics"_s);
    const QString image = chemin(u"sortie.png"_s);
    const QString binaire = chemin(u"binaire.vcf"_s);
    ecritOctets(binaire, QByteArray("\0\1\2\3BEGIN", 9));
    const struct
    {
        const char* nom;
        QStringList arguments;
        int statut;
        const char* message;
    } cas[] = {
        {"UnknownOption", {u"--inconnue"_s}, 2, "Option inconnue : --inconnue"},
        {"NoCommand", {u"--personne"_s, u"Zoé"_s}, 2, "Aucune commande"},
        {"TwoCommands", {u"--jours-critiques"_s, u"--importe"_s, binaire}, 2, "Une seule commande"},
        {"UnknownPerson",
         {u"--jours-critiques"_s, u"--personne"_s, u"Max"_s, u"--sortie"_s, sortie},
         2,
         "Personne inconnue"},
        {"AmbiguousPerson",
         {u"--jours-critiques"_s, u"--personne"_s, u"jean"_s, u"--sortie"_s, sortie},
         2,
         "Plusieurs personnes se prénomment"},
        {"BadMonth",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--depuis"_s, u"2024-13"_s, u"--sortie"_s,
          sortie},
         2,
         "Mois incorrect pour --depuis"},
        {"MonthBeforeBirth",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--depuis"_s, u"1975-10"_s, u"--sortie"_s,
          sortie},
         2,
         "La date de naissance est postérieure"},
        {"BadMonthCount",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--mois"_s, u"121"_s, u"--sortie"_s, sortie},
         2,
         "Nombre de mois incorrect"},
        {"MissingOutput",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s},
         2,
         "demande l'option --sortie"},
        {"BadYear",
         {u"--image"_s, u"annorama"_s, u"--personne"_s, u"Zoé"_s, u"--annee"_s, u"20x4"_s, u"--sortie"_s,
          image},
         2,
         "Année incorrecte"},
        {"BadView",
         {u"--image"_s, u"camembert"_s, u"--personne"_s, u"Zoé"_s, u"--sortie"_s, image},
         2,
         "Vue inconnue"},
        {"BadSize",
         {u"--image"_s, u"courbes"_s, u"--personne"_s, u"Zoé"_s, u"--taille"_s, u"0x10"_s, u"--sortie"_s,
          image},
         2,
         "Taille incorrecte"},
        {"BadSuffix",
         {u"--image"_s, u"courbes"_s, u"--personne"_s, u"Zoé"_s, u"--sortie"_s, chemin(u"a.gif"_s)},
         2,
         "Le fichier de --sortie doit finir"},
        {"OptionOfAnotherCommand",
         {u"--image"_s, u"courbes"_s, u"--personne"_s, u"Zoé"_s, u"--avec"_s, u"Anne"_s, u"--sortie"_s,
          image},
         2,
         "L'option --avec ne s'emploie pas avec --image"},
        {"UnwritableOutput",
         {u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--depuis"_s, u"2024-01"_s, u"--sortie"_s,
          chemin(u"absent/sortie.ics"_s)},
         1,
         "Impossible d'écrire le fichier"},
        {"UnreadableImport", {u"--importe"_s, chemin(u"absent.vcf"_s)}, 1, "Impossible de lire le fichier"},
        {"BinaryImport", {u"--importe"_s, binaire}, 1, "n'est ni un fichier vCard ni un tableau CSV"},
    };
    const QByteArray reglages = litOctets(ini());
    const QByteArray personnes = litOctets(dat());
    for (const auto& c : cas) {
        const Sortie s = lance(c.arguments);
        EXPECT_EQ(s.statut, c.statut) << c.nom;
        EXPECT_TRUE(s.sortie.isEmpty()) << c.nom;
        EXPECT_TRUE(s.erreurs.startsWith(u"cyclorelle : "_s)) << c.nom << ": " << s.erreurs.toStdString();
        EXPECT_TRUE(s.erreurs.contains(QString::fromUtf8(c.message)))
            << c.nom << ": " << s.erreurs.toStdString();
        EXPECT_EQ(s.erreurs.count(u'\n'), 1) << c.nom;
        EXPECT_FALSE(QFile::exists(sortie)) << c.nom;
        EXPECT_FALSE(QFile::exists(image)) << c.nom;
    }
    EXPECT_EQ(litOctets(ini()), reglages);
    EXPECT_EQ(litOctets(dat()), personnes);
}

TEST_F(LigneDeCommande, PersonsAreFoundInAnUnsortedFileAndPeriodsStartNoEarlierThanTheBirth)
{
    // Out of order, as a file written by hand or another program may be.
    ecritOctets(dat(), "Jean n\xE9(e) le 15/03/1975\r\nL\xE9o n\xE9(e) le 01/03/2000\r\n"
                       "Lise n\xE9(e) le 02/03/2000\r\njean n\xE9(e) le 02/11/1980\r\n"
                       "Yves n\xE9(e) le 01/01/2000\r\nYann n\xE9(e) le 02/01/2000\r\n");
    ecritOctets(ini(), Reglages);
    const QString sortie = chemin(u"sortie.ics"_s);
    const Sortie plusieurs =
        lance({u"--jours-critiques"_s, u"--personne"_s, u"JEAN"_s, u"--sortie"_s, sortie});
    EXPECT_EQ(plusieurs.statut, 2);
    // The example is the first of them in the list's order.
    EXPECT_TRUE(plusieurs.erreurs.contains(u"par exemple « jean né(e) le 02/11/1980 »"_s))
        << plusieurs.erreurs.toStdString();

    const struct
    {
        QStringList arguments;
        int statut;
        const char* message;
    } cas[] = {
        // Born on the first day of the month: the month is computed; born the day after, it is refused.
        {{u"--jours-critiques"_s, u"--personne"_s, u"Léo"_s, u"--depuis"_s, u"2000-03"_s}, 0, ""},
        {{u"--jours-critiques"_s, u"--personne"_s, u"Lise"_s, u"--depuis"_s, u"2000-03"_s},
         2,
         "La date de naissance est postérieure à la date de calcul."},
        {{u"--jours-critiques"_s, u"--personne"_s, u"Lise"_s, u"--depuis"_s, u"2000-04"_s}, 0, ""},
        {{u"--image"_s, u"courbes"_s, u"--personne"_s, u"léo"_s, u"--depuis"_s, u"2000-03"_s}, 0, ""},
        {{u"--image"_s, u"courbes"_s, u"--personne"_s, u"lise"_s, u"--depuis"_s, u"2000-03"_s},
         2,
         "La date de naissance est postérieure à la date de calcul."},
        {{u"--image"_s, u"annorama"_s, u"--personne"_s, u"Yves"_s, u"--annee"_s, u"2000"_s}, 0, ""},
        {{u"--image"_s, u"annorama"_s, u"--personne"_s, u"Yann"_s, u"--annee"_s, u"2000"_s},
         2,
         "La date de calcul de Annorama est antérieure à la date de naissance : 01/01/2000, 02/01/2000."},
    };
    for (const auto& c : cas) {
        const QString fichier =
            chemin(c.arguments.contains(u"--image"_s) ? u"sortie.png"_s : u"sortie.ics"_s);
        QFile::remove(fichier);
        const Sortie s = lance(c.arguments + QStringList{u"--sortie"_s, fichier});
        const std::string trace = c.arguments.join(u' ').toStdString() + ": " + s.erreurs.toStdString();
        EXPECT_EQ(s.statut, c.statut) << trace;
        EXPECT_TRUE(s.erreurs.contains(QString::fromUtf8(c.message))) << trace;
        EXPECT_EQ(QFile::exists(fichier), c.statut == 0) << trace;
    }
}

TEST_F(LigneDeCommande, ImportIsRefusedWhileTheWindowRunsWithTheSameFiles)
{
    prepare();
    const QString contacts = chemin(u"contacts.csv"_s);
    ecritOctets(contacts, "Hugo;01/02/2003\n");
    // The running window holds this lock.
    Verrou verrou(ini() + u".lock"_s);
    ASSERT_EQ(verrou.prend(), Verrou::Resultat::Pris);
    const QByteArray personnes = litOctets(dat());
    const Sortie s = lance({u"--importe"_s, contacts});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreurs.contains(u"fermez-le avant d'importer"_s)) << s.erreurs.toStdString();
    EXPECT_EQ(litOctets(dat()), personnes);
    // The exports only read: they run beside the window.
    EXPECT_EQ(
        lance({u"--jours-critiques"_s, u"--personne"_s, u"Zoé"_s, u"--sortie"_s, chemin(u"z.ics"_s)}).statut,
        0);
}

} // namespace
} // namespace cyc::test
