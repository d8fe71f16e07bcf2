// The printouts written for real by the PDF printer of a machine without a
// printer: one page each, in the printout's orientation, in the documents
// folder (or the home folder) or wherever the set-up dialog chose, never over
// an earlier file. pdfinfo and pdftoppm (poppler-utils) read the files back.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

#include "AppFixture.h"
#include "Commande.h"
#include "DonneesImpression.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/fichiers/NomDeFichier.h"
#include "plateforme/Controles.h"
#include "plateforme/Impression.h"
#include "plateforme/Imprimante.h"
#include "plateforme/ModuleImpression.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Prints through the real PDF printer into a temporary home, then has outside tools read the page
// count, the size and the colours back from the file. Each fixture test follows one path: set the
// data, trigger a command, take the file's name from the last information box, and inspect that
// file. The environment, the printer supplier and the application are shared state, so SetUp puts
// the home and the printer in place before it starts the application, and TearDown gives the
// environment back last. The final test needs none of this and checks file names alone.
const QString DebutMessage = u"L'impression a été enregistrée dans le fichier :\r\n"_s;

// The zeros stand for "not read": when the tool fails or a line is missing, the callers' page
// count and size checks fail as well.
struct InfosPdf
{
    int pages = 0;
    double largeur = 0; // points
    double hauteur = 0;
};

// Returns a value, so it cannot use ASSERT, which needs a void function; it records a failure and
// returns the zeros instead.
InfosPdf LitInfos(const QString& chemin)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {chemin});
    InfosPdf infos;
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo: " << pdfinfo.readAllStandardError().toStdString();
        return infos;
    }
    const QString sortie = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Multiline mode lets ^ match at the start of each output line. From "Page size: 842 x 595
    // pts" the second expression captures 842 and 595, a landscape page.
    const auto pages =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(sortie);
    const auto taille =
        QRegularExpression(u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s, QRegularExpression::MultilineOption)
            .match(sortie);
    if (pages.hasMatch())
        infos.pages = pages.captured(1).toInt();
    if (taille.hasMatch()) {
        infos.largeur = taille.captured(1).toDouble();
        infos.hauteur = taille.captured(2).toDouble();
    }
    return infos;
}

// The page as an image, at a low resolution and without smoothing, so that
// the thin lines keep their colour.
QImage Rendu(const QString& chemin, const QString& dossier)
{
    // pdftoppm adds ".png" to this base itself, and -singlefile keeps it from adding a page
    // number. completeBaseName drops only the last suffix, so "ma page (2).pdf" becomes "ma page
    // (2)".
    const QString base = QDir(dossier).filePath(QFileInfo(chemin).completeBaseName());
    QProcess pdftoppm;
    // At 75 dpi a page 842 points wide comes out about 842 * 75 / 72 = 877 pixels wide. Smoothing
    // would blend thin lines with the paper, and the exact colour counts would miss them.
    pdftoppm.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"75"_s, u"-aa"_s, u"no"_s, u"-aaVector"_s, u"no"_s,
                                   u"-singlefile"_s, chemin, base});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm: " << pdftoppm.readAllStandardError().toStdString();
        return {};
    }
    return QImage(base + u".png"_s);
}

// Pixels of exactly this colour.
int Pixels(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == couleur.rgb())
                ++n;
    return n;
}

// Application fixture whose print commands reach the PDF printer instead of the recording one. It
// changes the process environment, which outlives a test, so what SetUp saves TearDown must
// restore.
class ImpressionsPdf : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // A fatal failure here skips the test body but not TearDown, which then finds nothing
        // saved and leaves the environment alone.
        ASSERT_FALSE(QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            << "pdfinfo and pdftoppm come with poppler-utils (scripts/install-deps.sh)";
        // A home of our own: the documents folder is looked for there.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME"}) {
            // The presence flag is kept apart because qgetenv returns an empty array both for an
            // unset variable and for an empty one.
            sauves.append({variable, qgetenv(variable), qEnvironmentVariableIsSet(variable)});
        }
        maison = chemin(u"maison"_s);
        ASSERT_TRUE(QDir().mkpath(maison));
        qputenv("HOME", QFile::encodeName(maison));
        // Without this variable Qt falls back to the .config folder under HOME, so the user's own
        // folder settings cannot lead the files out of the test's home.
        qunsetenv("XDG_CONFIG_HOME");
        // Done before demarre(), so that the application has this printer from its start. The
        // lambda holds the fixture's address and hands out a reference; the fixture keeps
        // ownership.
        ImprimanteCourante.remplace([this]() -> Imprimante& { return pdf; });
        demarre();
        f().show();
    }
    void TearDown() override
    {
        // The application is taken down while HOME still names the temporary folder; only then do
        // the real values return.
        ApplicationTest::TearDown();
        for (const auto& s : sauves) {
            if (s.present)
                qputenv(s.nom, s.valeur);
            else
                qunsetenv(s.nom);
        }
    }

    FenetrePrincipale& f() { return *app->fenetrePrincipale; }

    void calculDePaul() { app->ctx.calcul.fixe(CalculDePaul()); }

    void resultatsAffiches() { AfficheResultats(app->ctx.affinites); }

    // The file the last information box names; it must exist.
    QString fichierAnnonce()
    {
        // The empty check comes first because last() needs an element. The failure is not fatal
        // here, so callers whose later checks depend on the file test for an empty name.
        if (messages.informations.isEmpty() || !messages.informations.last().startsWith(DebutMessage)) {
            ADD_FAILURE() << "no message names a file: " << messages.informations.join(u" | "_s).toStdString()
                          << messages.erreurs.join(u" | "_s).toStdString();
            return {};
        }
        const QString fichier = messages.informations.last().mid(DebutMessage.size());
        EXPECT_TRUE(QFileInfo(fichier).isFile()) << fichier.toStdString();
        garde(fichier);
        return fichier;
    }

    // CYC_GARDE_IMPRESSIONS=folder keeps a copy of each page to look at.
    static void garde(const QString& fichier)
    {
        const QString dossier = qEnvironmentVariable("CYC_GARDE_IMPRESSIONS");
        // QFile::copy does not replace an existing file, so a copy of the same name already in the
        // folder stays as it is.
        if (!dossier.isEmpty())
            QFile::copy(fichier, QDir(dossier).filePath(QFileInfo(fichier).fileName()));
    }

    // The set-up dialog scripted: the file field set to fichier (left as
    // suggested when empty), then its accept button pressed.
    void configure(const QString& fichier, QString* libelleValidation = nullptr)
    {
        // The script is registered before the command that opens the dialog. An ASSERT failing
        // inside it leaves only the lambda, not configure() or the test.
        puis([fichier, libelleValidation](QDialog& dialogue) {
            auto* champ = dialogue.findChild<QLineEdit*>(u"filename"_s);
            ASSERT_NE(champ, nullptr);
            if (!fichier.isEmpty())
                champ->setText(fichier);
            // Only a direct child will do: the search goes by type without a name and could
            // otherwise return a button box nested deeper in the dialog.
            auto* boutons = dialogue.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(boutons, nullptr);
            QPushButton* ok = boutons->button(QDialogButtonBox::Ok);
            ASSERT_NE(ok, nullptr);
            // The label is read before the click closes the dialog.
            if (libelleValidation)
                *libelleValidation = ok->text();
            ok->click();
        });
        Declenche(f(), QStringLiteral("configurationImprimante"));
    }

    // One environment variable as it was before the test; valeur counts only when present is true.
    struct Variable
    {
        const char* nom;
        QByteArray valeur;
        bool present;
    };
    QList<Variable> sauves;
    QString maison;
    // The printer of the printing module, every job to a PDF file.
    std::unique_ptr<Imprimante> imprimante{ModuleImpression()->creeImprimante(true)};
    // Declared after the pointer it dereferences, since members are initialised in declaration
    // order. The pointer's name hides the recording printer inherited from ApplicationTest, so
    // tests here use pdf.
    Imprimante& pdf = *imprimante;
};

TEST_F(ImpressionsPdf, ChartIsOneLandscapePageInTheHomeFolderWithoutDocuments)
{
    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u" | "_s).toStdString();
    const QString fichier = fichierAnnonce();
    ASSERT_FALSE(fichier.isEmpty());
    // SetUp creates the home empty, so there is no documents folder and the file must fall back to
    // the home itself.
    EXPECT_EQ(QFileInfo(fichier).absolutePath(), maison);
    EXPECT_TRUE(QFileInfo(fichier).fileName().startsWith(u"Biorythme Paul "_s));
    EXPECT_TRUE(fichier.endsWith(u".pdf"_s));

    const InfosPdf infos = LitInfos(fichier);
    EXPECT_EQ(infos.pages, 1);
    // Wider than high is what proves landscape; no exact paper size is required.
    EXPECT_GT(infos.largeur, infos.hauteur);
    // The printer is in portrait again for what comes next.
    EXPECT_EQ(pdf.orientation(), Orientation::Portrait);

    // The three curves across the frame (a good 500 pixels each at 75 dpi)
    // and the black title, frame, axis, numbers and footer.
    const QImage page = Rendu(fichier, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    EXPECT_GT(Pixels(page, QColor(255, 0, 0)), 500);
    EXPECT_GT(Pixels(page, QColor(0, 0, 255)), 500);
    EXPECT_GT(Pixels(page, QColor(0, 128, 0)), 500);
    EXPECT_GT(Pixels(page, QColor(0, 0, 0)), 1000);
}

TEST_F(ImpressionsPdf, AffinitiesAreOnePortraitPageInTheDocumentsFolder)
{
    // Created after SetUp has started the application, so the printout has to notice the folder
    // when it prints, not at start.
    const QString documents = QDir(maison).filePath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(documents));
    // The opposite of what this page needs: a portrait file proves the job forced its orientation,
    // and landscape afterwards proves it was put back.
    pdf.fixeOrientation(Orientation::Paysage);
    resultatsAffiches();
    app->imprimeAffinites();
    EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u" | "_s).toStdString();
    const QString fichier = fichierAnnonce();
    ASSERT_FALSE(fichier.isEmpty());
    EXPECT_EQ(QFileInfo(fichier).absolutePath(), documents);
    EXPECT_TRUE(QFileInfo(fichier).fileName().startsWith(u"Affinités Paul et Julie "_s));

    const InfosPdf infos = LitInfos(fichier);
    EXPECT_EQ(infos.pages, 1);
    EXPECT_LT(infos.largeur, infos.hauteur);
    EXPECT_EQ(pdf.orientation(), Orientation::Paysage);

    const QImage page = Rendu(fichier, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
    // The coloured rows of the three boxes.
    EXPECT_GT(Pixels(page, QColor(128, 0, 128)), 200);
    EXPECT_GT(Pixels(page, QColor(255, 0, 0)), 50);
    EXPECT_GT(Pixels(page, QColor(0, 0, 255)), 50);
    EXPECT_GT(Pixels(page, QColor(0, 128, 0)), 50);
}

// A user without a printer: the year diagram comes out as one portrait page
// holding the wedges in dark gold and the letters in magenta.
TEST_F(ImpressionsPdf, YearDiagramIsOnePortraitPage)
{
    // The list is filled directly, not from a file, and the index is set once there is an entry to
    // select. The year comes from the period dialog's arrows.
    app->ctx.personnes.remplace({u"Paul né(e) le 01/01/2000"_s});
    app->ctx.personnes.setItemIndex(0);
    Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).setPosition(2001);
    FenetreAnnorama& annee = *app->fenetreAnnorama;
    // The choice is checked before scoring, and the scoring comes before printing because the page
    // shows the last scoring.
    ASSERT_TRUE(annee.VerifieChoix());
    annee.CalculeAnnee();
    Controle<QAction>(annee, u"imprimer"_s).trigger();
    EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u" | "_s).toStdString();
    const QString fichier = fichierAnnonce();
    ASSERT_FALSE(fichier.isEmpty());
    EXPECT_TRUE(QFileInfo(fichier).fileName().startsWith(u"Annorama Paul "_s));
    const InfosPdf infos = LitInfos(fichier);
    EXPECT_EQ(infos.pages, 1);
    EXPECT_LT(infos.largeur, infos.hauteur);

    const QImage page = Rendu(fichier, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
    EXPECT_GT(Pixels(page, QColor(184, 134, 11)), 1000);
    EXPECT_GT(Pixels(page, QColor(199, 21, 133)), 20);
}

TEST_F(ImpressionsPdf, NeverWritesOverAnEarlierFile)
{
    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    const QString premier = fichierAnnonce();
    // The bytes are taken before the second printout, so a rewrite under the same name would show
    // as a change, not only as equal names.
    const QByteArray contenu = litOctets(premier);
    Declenche(f(), QStringLiteral("imprimer"));
    const QString second = fichierAnnonce();
    ASSERT_FALSE(premier.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(premier, second);
    EXPECT_EQ(litOctets(premier), contenu);
    EXPECT_EQ(LitInfos(second).pages, 1);
}

TEST_F(ImpressionsPdf, SetUpChoosesTheFolderAndTheName)
{
    const QString choix = chemin(u"choix"_s);
    ASSERT_TRUE(QDir().mkpath(choix));
    QString libelle;
    configure(QDir(choix).filePath(u"ma page.pdf"_s), &libelle);
    // It prints nothing: its accept button does not say so.
    EXPECT_FALSE(libelle.isEmpty());
    EXPECT_FALSE(libelle.contains(u"Imprimer"_s, Qt::CaseInsensitive));
    EXPECT_FALSE(libelle.contains(u"Print"_s, Qt::CaseInsensitive));
    // Accepting the dialog must only record the choice; the file appears with the first printout.
    EXPECT_EQ(QDir(choix).entryList(QDir::Files), QStringList{});

    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    const QString fichier = fichierAnnonce();
    EXPECT_EQ(fichier, QDir(choix).filePath(u"ma page.pdf"_s));
    const InfosPdf infos = LitInfos(fichier);
    EXPECT_EQ(infos.pages, 1);
    EXPECT_GT(infos.largeur, infos.hauteur);

    Declenche(f(), QStringLiteral("imprimer"));
    // The choice stays in force for later printouts. Since "ma page.pdf" now exists, the number
    // goes before the extension, giving "ma page (2).pdf".
    EXPECT_EQ(fichierAnnonce(), QDir(choix).filePath(u"ma page (2).pdf"_s));
}

TEST_F(ImpressionsPdf, SetUpLeftAsSuggestedKeepsEachPrintoutsOwnName)
{
    // An empty argument leaves the suggested name in the field. Accepting it must not fix that
    // name for later jobs, or this chart would lose its "Biorythme Paul" name.
    configure(QString());
    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    const QString fichier = fichierAnnonce();
    EXPECT_EQ(QFileInfo(fichier).absolutePath(), maison);
    EXPECT_TRUE(QFileInfo(fichier).fileName().startsWith(u"Biorythme Paul "_s));
}

TEST_F(ImpressionsPdf, AFolderThatIsGoneIsReportedAndLeavesThePrinterAsBefore)
{
    // The folder "parti" is never created, so opening the file fails when the job starts.
    pdf.fixeFichierPdf(chemin(u"parti/page.pdf"_s));
    const Police avant = pdf.canvas().Font;
    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    EXPECT_TRUE(messages.informations.isEmpty());
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_EQ(messages.erreurs[0], u"Impossible de créer un fichier PDF dans le dossier %1."_s.arg(
                                       QDir::toNativeSeparators(chemin(u"parti"_s))));
    // The failure comes early, yet font, orientation and command must still be back as they were.
    EXPECT_EQ(pdf.canvas().Font, avant);
    EXPECT_EQ(pdf.orientation(), Orientation::Portrait);
    EXPECT_TRUE(Controle<QAction>(f(), QStringLiteral("imprimer")).isEnabled());
}

TEST_F(ImpressionsPdf, APageCutShortByAnErrorLeavesNoFile)
{
    // Calls the print frame directly with its own drawing function, so the error can be raised at
    // a chosen point. Text is drawn first, so the page has content when the exception leaves the
    // function.
    TravailImpression travail;
    travail.nom = u"Biorythme Paul"_s;
    travail.dessine = [](PageImprimee& p) {
        p.canvas.TextOut(10, 10, u"début"_s);
        throw std::runtime_error("Mémoire insuffisante");
    };
    // The frame must catch the exception and show its text; the exception does not reach the test.
    CadreImpression(&f(), {&Controle<QAction>(f(), QStringLiteral("imprimer"))}, ImpressionCourbes, travail);
    EXPECT_EQ(messages.erreurs, QStringList{u"Mémoire insuffisante"_s});
    EXPECT_TRUE(messages.informations.isEmpty());
    // The home is where this job's file would have gone, so an empty list means no partial page
    // was left behind.
    EXPECT_EQ(QDir(maison).entryList({u"*.pdf"_s}, QDir::Files), QStringList{});
    EXPECT_FALSE(pdf.Printing());
    EXPECT_EQ(pdf.orientation(), Orientation::Portrait);
    EXPECT_TRUE(Controle<QAction>(f(), QStringLiteral("imprimer")).isEnabled());

    // The printer takes the next job as usual.
    calculDePaul();
    Declenche(f(), QStringLiteral("imprimer"));
    EXPECT_EQ(LitInfos(fichierAnnonce()).pages, 1);
}

// Slashes and colons each become an underscore, leading dots go, and a name of blanks alone falls
// back to "Cyclorelle". Accented letters stay.
TEST(NomDeFichier, KeepsLettersDropsWhatAFileNameCannotHold)
{
    EXPECT_EQ(NomDeFichierSur(u"Biorythme Zoé"_s), u"Biorythme Zoé"_s);
    EXPECT_EQ(NomDeFichierSur(u"Biorythme a/b:c"_s), u"Biorythme a_b_c"_s);
    EXPECT_EQ(NomDeFichierSur(u"..cache"_s), u"cache"_s);
    EXPECT_EQ(NomDeFichierSur(u"  "_s), u"Cyclorelle"_s);
}

} // namespace
} // namespace cyc::test
