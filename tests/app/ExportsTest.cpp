// The commands that take figures out and bring persons in, through the real
// windows: their place in the menus, the critical-day export, the import of
// contacts, and the pictures, compared with the recording canvas's drawing.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolBar>
#include <QXmlStreamReader>

#include <libical/ical.h>

#include "AppFixture.h"
#include "Commande.h"
#include "TailleFichierImage.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "noyau/calculs/Affinites.h"
#include "noyau/calculs/Annee.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"
#include "noyau/dessin/PageAffinites.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personnes.h"
#include "plateforme/ChoixFichier.h"
#include "plateforme/Exports.h"
#include "plateforme/ImageVue.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;
using Genre = OperationDessin::Genre;

// The recording canvas, measuring text as the painter of a 96-dpi picture
// does, so that its coordinates are the ones the picture was drawn at.
class EnregistreurMesureReelle : public CanvasEnregistreur
{
public:
    // The image is one pixel because nothing is drawn on it: it only gives the painter a device
    // whose resolution decides how wide and high a text is.
    EnregistreurMesureReelle() : image_(1, 1, QImage::Format_ARGB32_Premultiplied)
    {
        // Dots per inch turned into dots per metre, an inch being 0.0254 m: 96 gives 3779.5,
        // rounded to 3780. It is set before the painter opens on the image, since the painter
        // takes its font measures from the device.
        const int parMetre = qRound(ResolutionEcran / 0.0254);
        image_.setDotsPerMeterX(parMetre);
        image_.setDotsPerMeterY(parMetre);
        peintre_ = std::make_unique<QPainter>(&image_);
        reel_ = std::make_unique<CanvasPeintre>(*peintre_);
    }
    int TextWidth(const QString& texte) override
    {
        // The drawing changes Font on this canvas between texts. The measuring canvas has a Font
        // of its own, so it must be given the current one before each measure, or the text would
        // be measured in an earlier font and the coordinates would drift from the picture's.
        reel_->Font = Font;
        return reel_->TextWidth(texte);
    }
    int TextHeight(const QString& texte) override
    {
        reel_->Font = Font;
        return reel_->TextHeight(texte);
    }

private:
    // Declared in the order of use: members are destroyed in reverse, so the measuring canvas goes
    // before its painter, and the painter before the image it is open on.
    QImage image_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<CanvasPeintre> reel_;
};

// The same calculation as the program would hold for May 2004, filled in by hand. The fields must
// agree with each other: the month's text, the calculation date and the 31 days of dernier_jour
// all speak of May.
TCalculCourant CalculPaul()
{
    TCalculCourant calcul;
    calcul.fixePrenom(u"Paul"_s);
    calcul.DateIndividu = Date{1990, 2, 1};
    calcul.DateCalcul = Date{2004, 5, 1};
    calcul.fixeLeMois(u"de mai 2004"_s);
    calcul.dernier_jour = 31;
    return calcul;
}

const QSize Taille(600, 300);
// A day inside the month drawn, given explicitly so that the pictures do not depend on the date of
// the run.
const Date Aujourdhui{2004, 5, 4};

struct Svg
{
    // In document order, which is the order of drawing; the tests compare it with the recorded
    // order.
    QStringList textes;
    QList<QList<int>> lignes; // x1 y1 x2 y2 of every two-point polyline
};

// Reads the picture back as the texts and lines a viewer would find. Coordinates are rounded to
// whole numbers because the recording canvas keeps integers: points "10,20 30,40" become 10 20 30
// 40.
Svg LitSvg(const QByteArray& octets)
{
    Svg svg;
    QXmlStreamReader lecteur(octets);
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (lecteur.name() == u"text"_s) {
            // Child elements are read as part of the text, so a text split into spans still counts
            // as one. The call moves the reader to the closing tag, and the loop goes on from
            // there.
            svg.textes.append(lecteur.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (lecteur.name() == u"polyline"_s) {
            QList<int> valeurs;
            for (const QString& point :
                 lecteur.attributes().value(u"points"_s).toString().split(u' ', Qt::SkipEmptyParts))
                for (const QString& v : point.split(u','))
                    valeurs.append(qRound(v.toDouble()));
            svg.lignes.append(valeurs);
        }
    }
    // The reader also reports its end after an error, so malformed XML leaves the loop quietly
    // with what was read until then. This check is what makes it fail.
    EXPECT_FALSE(lecteur.hasError()) << lecteur.errorString().toStdString();
    return svg;
}

TEST(ImageVue, ChartAsSvgKeepsEveryTextAsTextAndEveryLineOfTheDrawing)
{
    // The drawing's surface is smaller than Taille by the title band. The recording below must use
    // that surface, not Taille, or its lines would be laid out for another height.
    const DessinImage dessin = DessinCourbes(CalculPaul(), Taille, 31, Aujourdhui);
    EnregistreurMesureReelle enregistreur;
    SortieCourbes sortie;
    TraceCourbes(enregistreur,
                 EntreeCourbes{CalculPaul(), dessin.surface.width(), dessin.surface.height(), 31, Aujourdhui},
                 sortie);
    const Svg svg = LitSvg(OctetsImage(FormatImage::Svg, Taille, dessin));

    // The title band first, then the chart's own texts.
    QStringList textes{TitreCourbes(CalculPaul())};
    for (const auto& op : enregistreur.operationsDe(Genre::Texte))
        textes.append(op.texte);
    EXPECT_EQ(svg.textes, textes);
    QList<QList<int>> lignes;
    for (const auto& op : enregistreur.operationsDe(Genre::Ligne))
        lignes.append(op.valeurs);
    // Compared whole and in order: a line missing, added, moved by a pixel or drawn in another
    // order fails.
    EXPECT_EQ(svg.lignes, lignes);
    // Two empty lists would be equal, so this makes sure that there was a drawing to compare.
    EXPECT_GT(lignes.size(), 100);
}

TEST(ImageVue, ChartAsPngHasEachCurvesColourWhereOnlyThatCurvePasses)
{
    QImage image;
    const DessinImage dessin = DessinCourbes(CalculPaul(), Taille, 31, Aujourdhui);
    ASSERT_TRUE(image.loadFromData(OctetsImage(FormatImage::Png, Taille, dessin), "PNG"));
    // The picture has the size asked for; the drawing is the rest under the
    // title band, unscaled.
    ASSERT_EQ(image.size(), Taille);
    // The zone starts where the title band ends, so its top is the band's height. Recorded
    // coordinates count from under the band, picture coordinates from the top: the band is added
    // to go from one to the other.
    const int bande = ZoneDessin(Taille, dessin).top();
    EXPECT_GT(bande, 0);
    EXPECT_EQ(ZoneDessin(Taille, dessin), QRect(0, bande, Taille.width(), Taille.height() - bande));
    ASSERT_EQ(dessin.surface, Taille - QSize(0, bande));
    const QSize surface = dessin.surface;
    EnregistreurMesureReelle enregistreur;
    SortieCourbes sortie;
    TraceCourbes(enregistreur, EntreeCourbes{CalculPaul(), surface.width(), surface.height(), 31, Aujourdhui},
                 sortie);

    // Every point a line of the drawing passes, with the colours that pass it.
    QMap<QPair<int, int>, QSet<QRgb>> couleurs;
    for (const auto& op : enregistreur.operationsDe(Genre::Ligne))
        for (int i = 0; i < 2; ++i)
            couleurs[{op.valeurs[2 * i], op.valeurs[2 * i + 1]}].insert(op.stylo.couleur.rgb());
    int verifies = 0;
    for (const QColor& couleur : {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0)}) {
        for (const auto& op : enregistreur.operationsDe(Genre::Ligne)) {
            if (op.stylo.couleur != couleur)
                continue;
            const QPoint p(op.valeurs[0], op.valeurs[1]);
            // Left out are the points outside the surface, where the picture has nothing, those
            // shared with another colour, where either may be on top, and the middle row, where
            // the axis runs.
            if (!QRect(QPoint(0, 0), surface).contains(p) || couleurs[{p.x(), p.y()}].size() != 1 ||
                p.y() == surface.height() / 2)
                continue;
            // A one-pixel line may fall on either side of a point that lies
            // between two pixels: the colour is at the point or beside it.
            bool trouve = false;
            // The nine pixels around the point, stopping at the first match. The band is added to
            // y for the picture, but the bounds are tested in the drawing's own coordinates.
            for (int dy = -1; dy <= 1 && !trouve; ++dy)
                for (int dx = -1; dx <= 1 && !trouve; ++dx)
                    trouve = QRect(QPoint(0, 0), surface).contains(p + QPoint(dx, dy)) &&
                             QColor(image.pixel(p + QPoint(dx, dy + bande))) == couleur;
            EXPECT_TRUE(trouve) << p.x() << "," << p.y();
            ++verifies;
        }
    }
    // Guards against filters that leave out too much: with no point checked, the loops would pass
    // without proving anything.
    EXPECT_GT(verifies, 60);
    // The background as the screen shows it.
    EXPECT_EQ(QColor(image.pixel(Taille.width() - 2, bande + 2)), QColor(Qt::white));
}

TEST(ImageVue, YearDiagramAndAffinityPageAsSvgKeepTheirTexts)
{
    ResultatAnnee resultat = CalculeAnnee(u"Paul"_s, {2000, 1, 1}, {2001, 1, 1}, PoidsAnnee::ParDefaut);
    // The year in the title comes from the second date, 2001, and not from the birth in 2000.
    const Svg annee =
        LitSvg(OctetsImage(FormatImage::Svg, QSize(300, 300), DessinAnnee(resultat, {300, 300}, Qt::gray)));
    // The title, then the initials of the twelve months from January to December. The list is
    // compared whole, so no other text may be in the picture.
    EXPECT_EQ(annee.textes,
              (QStringList{u"Annorama de Paul pour l'année 2001"_s, u"J"_s, u"F"_s, u"M"_s, u"A"_s, u"M"_s,
                           u"J"_s, u"J"_s, u"A"_s, u"S"_s, u"O"_s, u"N"_s, u"D"_s}));

    TextesPageAffinites textes;
    textes.Phy = u"4,35 %"_s;
    textes.prenom1 = u"Paul : 01/02/1990"_s;
    textes.prenom2 = u"Zoé : 03/11/1975"_s;
    const Svg page = LitSvg(OctetsImage(FormatImage::Svg, TailleAffinitesParDefaut, DessinAffinites(textes)));
    // Looked for one by one, as the page holds more texts than these; the headings and the footer
    // are there although only three fields were filled.
    for (const QString& attendu : {u"Biorythmes - Affinités"_s, u"Affinités de base :"_s, u"4,35 %"_s,
                                   u"Paul : 01/02/1990"_s, u"Zoé : 03/11/1975"_s, PiedDePage()})
        EXPECT_TRUE(page.textes.contains(attendu)) << attendu.toStdString();
}

// Every view in every format at sizes wide, tall, the windows' and too small
// for the title: the file says the size asked for, title band included, and
// the drawing has the rest of the picture.
TEST(ImageVue, EveryPictureHasTheSizeAskedForInEveryFormat)
{
    const ResultatAnnee annee = CalculeAnnee(u"Paul"_s, {2000, 1, 1}, {2001, 1, 1}, PoidsAnnee::ParDefaut);
    TextesPageAffinites textes;
    textes.prenom1 = u"Paul : 01/02/1990"_s;
    textes.prenom2 = u"Zoé : 03/11/1975"_s;
    // Each view is a function from the size asked for to a drawing. The affinity page ignores the
    // size, so its drawing is scaled to fit, and it has no title band: titre tells the two kinds
    // apart.
    const struct
    {
        const char* vue;
        std::function<DessinImage(QSize)> dessin;
        bool titre;
    } vues[] = {
        {"courbes", [](QSize t) { return DessinCourbes(CalculPaul(), t, 31, Aujourdhui); }, true},
        {"annee", [&](QSize t) { return DessinAnnee(annee, t, Qt::gray); }, true},
        {"affinites", [&](QSize) { return DessinAffinites(textes); }, false},
    };
    // The last size, 40 x 20, is too low for a title band. For the titled views it is tested only
    // for the file's size and for the zone reaching the picture's right and bottom edges.
    const QSize tailles[] = {{800, 400}, TailleCourbesParDefaut, {300, 300}, {1200, 150}, {150, 700},
                             {40, 20}};
    const struct
    {
        FormatImage format;
        const char* nom;
    } formats[] = {{FormatImage::Png, "png"}, {FormatImage::Svg, "svg"}, {FormatImage::Pdf, "pdf"}};
    for (const auto& vue : vues)
        for (const QSize taille : tailles) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                             .arg(QLatin1String(vue.vue))
                             .arg(taille.width())
                             .arg(taille.height())
                             .toStdString());
            const DessinImage dessin = vue.dessin(taille);
            const QRect zone = ZoneDessin(taille, dessin);
            EXPECT_EQ(zone.width(), taille.width());
            // QRect::bottom() is the last row inside the rectangle, one less than the height when
            // counting from 0.
            EXPECT_EQ(zone.bottom(), taille.height() - 1);
            // A drawing made at any size is drawn unscaled under its title,
            // when the picture leaves it room.
            if (vue.titre && taille.height() > 100) {
                EXPECT_GT(zone.top(), 0);
                EXPECT_EQ(zone.size(), dessin.surface);
            }
            if (!vue.titre) {
                EXPECT_EQ(zone.top(), 0);
            }
            for (const auto& f : formats) {
                SCOPED_TRACE(f.nom);
                const QSizeF lue = TailleFichierImage(f.format, OctetsImage(f.format, taille, dessin));
                // Half a pixel is allowed because the size read back from the file need not be a
                // whole number.
                EXPECT_NEAR(lue.width(), taille.width(), 0.5);
                EXPECT_NEAR(lue.height(), taille.height(), 0.5);
            }
        }
}

TEST(ImageVue, SuffixChoosesTheFormatAndAnOtherSuffixIsRefused)
{
    // The case of the suffix does not matter: "a.PNG" is a PNG picture.
    EXPECT_EQ(FormatParSuffixe(u"a.PNG"_s), FormatImage::Png);
    EXPECT_EQ(FormatParSuffixe(u"a.svg"_s), FormatImage::Svg);
    EXPECT_EQ(FormatParSuffixe(u"a.pdf"_s), FormatImage::Pdf);
    EXPECT_FALSE(FormatParSuffixe(u"a.gif"_s).has_value());
    QString raison;
    // The refusal shows in two ways, the false returned and a reason filled in for the message to
    // the user.
    EXPECT_FALSE(EnregistreImage(u"/tmp/x.gif"_s, Taille, DessinCourbes(CalculPaul(), Taille, 0, Aujourdhui),
                                 &raison));
    EXPECT_FALSE(raison.isEmpty());
}

class Exports : public ApplicationTest
{
protected:
    // A home of the test's own, without a documents folder: nothing is
    // offered in the user's own folders.
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Whether each variable was set is kept beside its value: one that was absent must be
        // removed again afterwards, not put back as an empty string.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME"})
            sauves.append({variable, qgetenv(variable), qEnvironmentVariableIsSet(variable)});
        maison = QDir::cleanPath(chemin(u"maison"_s));
        ASSERT_TRUE(QDir().mkpath(maison));
        qputenv("HOME", QFile::encodeName(maison));
        // Without it, Qt looks for the user's folders in .config under the new home, where no file
        // names a documents folder.
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        // The scripted choices capture the fixture or locals of a test and are held outside it.
        // Emptying them here keeps the next test from calling into objects that no longer exist.
        ChoixFichier::Enregistrement.remplace({});
        ChoixFichier::Ouverture.remplace({});
        ApplicationTest::TearDown();
        for (const auto& v : sauves) {
            if (v.present)
                qputenv(v.nom, v.valeur);
            else
                qunsetenv(v.nom);
        }
    }
    struct Variable
    {
        const char* nom;
        QByteArray valeur;
        bool present;
    };
    QList<Variable> sauves;
    QString maison;

    // The save dialog answers each name in turn, then cancels; the names it
    // was offered are kept.
    void enregistrera(const QStringList& reponses)
    {
        // Starting again from an empty list makes proposes tell of the last scripted choice only.
        // The topics in aides are not cleared, which is why a test reads the last one.
        proposes.clear();
        // The answers are captured by copy because the function is called long after this one has
        // returned.
        ChoixFichier::Enregistrement.remplace(
            [this, reponses](QWidget*, const QString&, const QString& propose, const QString&, int aide) {
                proposes.append(propose);
                aides.append(aide);
                // The name has just been appended, so the first call reads index 0. Past the end,
                // value() gives an empty string, which is the cancel: with one answer, the second
                // call cancels.
                return reponses.value(proposes.size() - 1);
            });
    }
    QStringList proposes;
    QList<int> aides;

    // The export dialog scripted: its fields set, "Exporter" clicked, and
    // what it shows afterwards kept.
    struct Apres
    {
        // Filled in while the dialog still exists. True after the click means that the export was
        // refused or failed and the dialog waits for another try.
        bool ouvert = false;
        QString focus; // the name of the control that has the focus
        QString selection;
        QString fichier;
        int nombreMois = 0;
    };
    // Sets the fields through regle, clicks "Exporter" and returns what the dialog showed right
    // after the click. If the command opens no dialog, the default values come back.
    Apres exporte(const std::function<void(DialogueJoursCritiques&)>& regle)
    {
        Apres apres;
        puis([&](QDialog& d) {
            auto& dialogue = static_cast<DialogueJoursCritiques&>(d);
            regle(dialogue);
            Controle<QPushButton>(dialogue, u"exporter"_s).click();
            apres.ouvert = dialogue.isVisible();
            // Asked of the dialog and not of the application: it gives the child that focus was
            // last set on, even when the window is not the active one.
            QWidget* focus = dialogue.focusWidget();
            apres.focus = focus ? focus->objectName() : QString();
            apres.fichier = Controle<QLineEdit>(dialogue, u"fichier"_s).text();
            apres.nombreMois = Controle<QSpinBox>(dialogue, u"nombreMois"_s).value();
            if (focus == &Controle<QLineEdit>(dialogue, u"fichier"_s))
                apres.selection = Controle<QLineEdit>(dialogue, u"fichier"_s).selectedText();
            else if (focus == &Controle<QSpinBox>(dialogue, u"annee"_s))
                apres.selection =
                    Controle<QSpinBox>(dialogue, u"annee"_s).findChild<QLineEdit*>()->selectedText();
        });
        Declenche(f(), QStringLiteral("exporterJoursCritiques"));
        return apres;
    }
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    // Files first, then the start, since the program reads them when it starts. The settings must
    // agree with the register: ItIndex counts from 0, so 1 is Zoé, the person whose name and birth
    // date stand in the [Fperiode] section.
    void avecCalcul()
    {
        ecritPersonnes({u"Anne né(e) le 01/02/1990"_s, u"Zoé né(e) le 03/11/1975"_s});
        ecritIni(
            u"[Fperiode]\nPrenom=Zoé\nDateIndividu=03/11/1975\nDateCalcul=01/05/2004\nLeMois=de mai 2004\n"
            u"Mois=5\nAnnee=2004\n[Fselect]\nItIndex=1\n"_s);
        demarre();
    }
    QStringList choisis; // the names the save dialog was offered
};

TEST_F(Exports, NewCommandsComeAfterTheExistingItemsOfTheFileMenu)
{
    demarre();
    QStringList items;
    // Object names and not labels, with "-" for a separator: this list is about the order alone,
    // and the wording is checked apart.
    for (QAction* a : Controle<QMenu>(f(), QStringLiteral("menuFichier")).actions())
        items << (a->isSeparator() ? u"-"_s : a->objectName());
    EXPECT_EQ(items, (QStringList{u"biorythme"_s, u"autrePeriode"_s, u"-"_s, u"affinites"_s, u"annorama"_s,
                                  u"-"_s, u"quitter"_s, u"-"_s, u"exporterJoursCritiques"_s,
                                  u"importerPersonnes"_s, u"enregistrerImage"_s, u"synchronisation"_s}));
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("exporterJoursCritiques")).text(),
              u"E&xporter les jours critiques..."_s);
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("synchronisation")).text(), u"S&ynchronisation..."_s);
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("importerPersonnes")).text(),
              u"&Importer des personnes..."_s);
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("enregistrerImage")).text(),
              u"&Enregistrer l'image..."_s);
    QStringList annee;
    for (QAction* a : Controle<QMenu>(*app->fenetreAnnorama, u"menuFichier"_s).actions())
        annee << (a->isSeparator() ? u"-"_s : a->objectName());
    EXPECT_EQ(annee, (QStringList{u"autreAnnee"_s, u"reactualiser"_s, u"-"_s, u"fermer"_s, u"-"_s,
                                  u"enregistrerImage"_s}));
    EXPECT_EQ(Controle<QAction>(*app->fenetreAffinites, u"enregistrerImage"_s).text(),
              u"&Enregistrer l'image..."_s);
}

TEST_F(Exports, CriticalDaysOfTheCurrentCalculationGoToTheChosenFile)
{
    avecCalcul();
    const QString fichier = chemin(u"zoe.ics"_s);
    puis([&](QDialog& d) {
        auto& dialogue = static_cast<DialogueJoursCritiques&>(d);
        // The month shown, twelve months, the documents folder.
        EXPECT_EQ(Controle<QSpinBox>(dialogue, u"mois"_s).value(), 5);
        EXPECT_EQ(Controle<QSpinBox>(dialogue, u"annee"_s).value(), 2004);
        EXPECT_EQ(Controle<QSpinBox>(dialogue, u"nombreMois"_s).value(), 12);
        EXPECT_EQ(Controle<QSpinBox>(dialogue, u"nombreMois"_s).minimum(), 1);
        EXPECT_EQ(Controle<QSpinBox>(dialogue, u"nombreMois"_s).maximum(), 120);
        // Only the end is compared, as the folder before it depends on the machine and is the
        // subject of another test.
        EXPECT_TRUE(
            Controle<QLineEdit>(dialogue, u"fichier"_s).text().endsWith(u"Jours critiques Zoé.ics"_s));
        Controle<QSpinBox>(dialogue, u"nombreMois"_s).setValue(3);
        Controle<QLineEdit>(dialogue, u"fichier"_s).setText(fichier);
        Controle<QPushButton>(dialogue, u"exporter"_s).click();
    });
    // The script above was only registered; it runs during this call, when the command opens the
    // dialog.
    Declenche(f(), QStringLiteral("exporterJoursCritiques"));
    const QByteArray texte = litOctets(fichier);
    // Read by libical and not by searching the text, so a file that a calendar could not parse
    // fails here.
    icalcomponent* calendrier = icalparser_parse_string(texte.constData());
    ASSERT_NE(calendrier, nullptr);
    const int evenements = icalcomponent_count_components(calendrier, ICAL_VEVENT_COMPONENT);
    // The parser hands over ownership of the component; freeing it also frees the events in it, so
    // they are counted before.
    icalcomponent_free(calendrier);
    // One event for each critical day of the three months from May 2004. The count comes from the
    // calculation itself and not from a figure written here.
    EXPECT_EQ(static_cast<size_t>(evenements), JoursCritiques({1975, 11, 3}, 2004, 5, 3).size());
    ASSERT_FALSE(messages.informations.isEmpty());
    EXPECT_TRUE(messages.informations.last().contains(u"zoe.ics"_s));
}

TEST_F(Exports, CriticalDaysWithoutACalculationOnlySaySo)
{
    demarre();
    Declenche(f(), QStringLiteral("exporterJoursCritiques"));
    // Counts the dialogs that opened with no script waiting: 0 shows that the message came in
    // place of the dialog and not on top of it.
    EXPECT_EQ(dialoguesSansScript, 0);
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_TRUE(messages.informations[0].startsWith(u"Aucun biorythme n'est calculé"_s));
}

TEST_F(Exports, ImportAddsCheckedPersonsSavesOnceAndSummarises)
{
    avecCalcul();
    const QString contacts = chemin(u"contacts.csv"_s);
    // One contact of each kind: Hugo is new, Anne is already in the register with the same date
    // and Marc has no date. Hence one added and two ignored in the summary, in the order of the
    // file.
    ecritOctets(contacts, "Pr\xC3\xA9nom;Date de naissance\nHugo;01/02/2003\nAnne;01/02/1990\nMarc;\n");
    ChoixFichier::Ouverture.remplace(
        [&](QWidget*, const QString&, const QString&, const QString&, int) { return contacts; });
    Declenche(f(), QStringLiteral("importerPersonnes"));
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_EQ(messages.informations[0], u"1 personne ajoutée.\r\n\r\n2 contacts ignorés :\r\n"
                                        u"- Anne né(e) le 01/02/1990 : Cette entrée existe déjà.\r\n"
                                        u"- Marc : sans date de naissance"_s);
    EXPECT_GE(app->ctx.personnes.IndexOf(u"Hugo né(e) le 01/02/2003"_s), 0);
    // On disk at once, and the selection still on Zoé.
    EXPECT_TRUE(litOctets(cheminDat()).contains("Hugo n\xE9(e) le 01/02/2003\r\n"));
    EXPECT_EQ(app->ctx.personnes.TexteSelectionne(), u"Zoé né(e) le 03/11/1975"_s);

    // A cancel adds nothing and says nothing.
    messages.vide();
    ChoixFichier::Ouverture.remplace(
        [](QWidget*, const QString&, const QString&, const QString&, int) { return QString(); });
    Declenche(f(), QStringLiteral("importerPersonnes"));
    EXPECT_TRUE(messages.informations.isEmpty());
    // The two persons of the start and Hugo, from the first import.
    EXPECT_EQ(app->ctx.personnes.count(), 3);
}

// The system's reason in French, not in the system's language.
TEST_F(Exports, AnImportThatCannotReadTheFileSaysWhyInFrench)
{
    demarre();
    // A folder whose name ends like a contacts file: it exists, so the reason given must differ
    // from the one for a missing file.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"dossier.vcf"_s));
    const struct
    {
        QString fichier;
        QString raison;
    } cas[] = {
        {chemin(u"absent.vcf"_s), u"Le fichier n'existe pas."_s},
        {chemin(u"dossier.vcf"_s), u"C'est un dossier, pas un fichier."_s},
    };
    for (const auto& c : cas) {
        messages.vide();
        // The choice opens again on the file after the error: the second time, the user cancels.
        int choix = 0;
        ChoixFichier::Ouverture.remplace([&](QWidget*, const QString&, const QString&, const QString&, int) {
            return choix++ == 0 ? c.fichier : QString();
        });
        Declenche(f(), QStringLiteral("importerPersonnes"));
        ASSERT_EQ(messages.erreurs.size(), 1);
        EXPECT_EQ(messages.erreurs[0], u"Impossible de lire le fichier %1 : %2"_s.arg(
                                           QDir::toNativeSeparators(c.fichier), c.raison));
    }
}

TEST_F(Exports, PicturesOfTheThreeWindowsAreWrittenInTheChosenFormat)
{
    avecCalcul();
    f().show();
    app->fenetreAnnorama->show();
    // One command for each window and one format for each, with the first bytes by which such a
    // file is known. A file of another format under the right name would fail.
    const struct
    {
        const char* fichier;
        std::function<void()> commande;
        QByteArray debut;
    } cas[] = {
        {"courbes.svg", [&] { Declenche(f(), QStringLiteral("enregistrerImage")); }, "<?xml"},
        {"annee.png", [&] { Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImage"_s).trigger(); },
         "\x89PNG"},
        {"affinites.pdf", [&] { Controle<QAction>(*app->fenetreAffinites, u"enregistrerImage"_s).trigger(); },
         "%PDF"},
    };
    for (const auto& c : cas) {
        const QString fichier = chemin(QString::fromLatin1(c.fichier));
        ChoixFichier::Enregistrement.remplace(
            [&](QWidget*, const QString&, const QString& propose, const QString&, int) {
                choisis.append(propose);
                return fichier;
            });
        c.commande();
        EXPECT_TRUE(litOctets(fichier).startsWith(c.debut)) << c.fichier;
    }
    // No box follows a picture that was written, unlike the export of the critical days, which
    // reports its file.
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();
    ASSERT_EQ(choisis.size(), 3);
    // Each name offered ends in .png although the files chosen are .svg, .png and .pdf: the format
    // follows the name given in the end. The year and month are those of the calculation shown.
    EXPECT_TRUE(choisis[0].endsWith(u"/Biorythme Zoé 2004-05.png"_s)) << choisis[0].toStdString();
    EXPECT_TRUE(choisis[1].endsWith(u"/Annorama Zoé 2004.png"_s)) << choisis[1].toStdString();
    EXPECT_TRUE(choisis[2].endsWith(u"/Affinités.png"_s)) << choisis[2].toStdString();
    // The chart's picture has the chart surface's size, its title band included.
    QImage image;
    ChoixFichier::Enregistrement.remplace(
        [&](QWidget*, const QString&, const QString&, const QString&, int) { return chemin(u"c.png"_s); });
    Declenche(f(), QStringLiteral("enregistrerImage"));
    ASSERT_TRUE(image.load(chemin(u"c.png"_s)));
    EXPECT_EQ(image.size(), Controle<QWidget>(f(), QStringLiteral("courbes")).size());
}

TEST_F(Exports, WithoutADocumentsFolderTheHomeFolderIsOfferedAndTheExportSucceeds)
{
    avecCalcul();
    EXPECT_EQ(ChoixFichier::DossierDocuments(), maison);
    QString propose;
    const Apres apres =
        exporte([&](DialogueJoursCritiques& d) { propose = Controle<QLineEdit>(d, u"fichier"_s).text(); });
    EXPECT_EQ(QDir::fromNativeSeparators(propose), maison + u"/Jours critiques Zoé.ics"_s);
    EXPECT_FALSE(apres.ouvert);
    EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u'|').toStdString();
    EXPECT_TRUE(litOctets(maison + u"/Jours critiques Zoé.ics"_s).startsWith("BEGIN:VCALENDAR"));
    // Once there is one, the documents folder is the default of every file.
    ASSERT_TRUE(QDir(maison).mkdir(u"Documents"_s));
    EXPECT_EQ(ChoixFichier::DossierDocuments(), maison + u"/Documents"_s);
}

TEST_F(Exports, ReplacingAnExistingFileIsAskedFirstAndNoKeepsTheDialogAndTheFile)
{
    avecCalcul();
    const QString fichier = chemin(u"contacts.vcf"_s);
    const struct
    {
        Messages::Reponse reponse;
        bool remplace;
    } cas[] = {{Messages::Reponse::Non, false}, {Messages::Reponse::Oui, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remplace);
        // Written again for each round, so that both start from the same contacts file whatever
        // the round before did to it.
        ecritOctets(fichier, "BEGIN:VCARD\r\nFN:Anne\r\nEND:VCARD\r\n");
        messages.vide();
        messages.repondra(c.reponse);
        const Apres apres = exporte([&](DialogueJoursCritiques& d) {
            Controle<QSpinBox>(d, u"nombreMois"_s).setValue(3);
            Controle<QLineEdit>(d, u"fichier"_s).setText(fichier);
        });
        // Exactly one question, with the full text for this file: not asking, or asking twice,
        // fails.
        EXPECT_EQ(messages.questions, QStringList{QuestionEcrasement(fichier)});
        EXPECT_EQ(apres.ouvert, !c.remplace);
        // The first bytes tell which file is there: a calendar after "Oui", still the contact card
        // after "Non".
        EXPECT_EQ(litOctets(fichier).startsWith("BEGIN:VCALENDAR"), c.remplace);
        if (!c.remplace) {
            EXPECT_EQ(litOctets(fichier), "BEGIN:VCARD\r\nFN:Anne\r\nEND:VCARD\r\n");
            // The 3 set by the script and not the 12 of a new dialog: the same dialog is still
            // open with its fields. The name is selected, so typing replaces it.
            EXPECT_EQ(apres.nombreMois, 3);
            EXPECT_EQ(apres.selection, fichier);
            EXPECT_TRUE(messages.informations.isEmpty());
        }
    }
    // The picture command asks the same question.
    EXPECT_EQ(QuestionEcrasement(fichier),
              QDir::toNativeSeparators(fichier) + u" existe déjà.\r\nVoulez-vous l'écraser ?"_s);
}

TEST_F(Exports, PictureOverAnExistingFileIsAskedFirstAndNoOpensTheChoiceAgain)
{
    avecCalcul();
    f().show();
    const QString fichier = chemin(u"courbes.png"_s);
    const struct
    {
        Messages::Reponse reponse;
        bool remplace;
    } cas[] = {{Messages::Reponse::Non, false}, {Messages::Reponse::Oui, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remplace);
        ecritOctets(fichier, "ancien");
        messages.vide();
        messages.repondra(c.reponse);
        // A single answer is scripted, so when "Non" opens the choice again, the second call gets
        // the cancel and the command ends.
        enregistrera({fichier});
        Declenche(f(), QStringLiteral("enregistrerImage"));
        EXPECT_EQ(messages.questions, QStringList{QuestionEcrasement(fichier)});
        // "Non": the choice opens again on the name given (then cancelled here).
        EXPECT_EQ(proposes.size(), c.remplace ? 1 : 2);
        if (!c.remplace) {
            EXPECT_EQ(proposes.value(1), fichier);
        }
        EXPECT_EQ(litOctets(fichier).startsWith("\x89PNG"), c.remplace);
    }
}

TEST_F(Exports, AnExportErrorIsAnErrorBoxAndKeepsTheChoicesWithTheFieldAtFaultSelected)
{
    avecCalcul();
    const QString absent = chemin(u"absent/zoe.ics"_s);
    // Three ways to fail, and the field each one points at. 1970 is before Zoé's birth in 1975, so
    // the year is at fault; for a missing folder or a name made of spaces it is the file field.
    const struct
    {
        const char* cas;
        QString fichier;
        int annee;
        QString message;
        bool surFichier;
    } cas[] = {
        {"FolderMissing", absent, 2004, u"Impossible d'écrire le fichier "_s, true},
        {"NoName", u"  "_s, 2004, u"Aucun nom de fichier n'est donné."_s, true},
        {"BeforeBirth", chemin(u"zoe.ics"_s), 1970, u"La date de naissance est postérieure"_s, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        messages.vide();
        const Apres apres = exporte([&](DialogueJoursCritiques& d) {
            Controle<QSpinBox>(d, u"nombreMois"_s).setValue(7);
            Controle<QSpinBox>(d, u"annee"_s).setValue(c.annee);
            Controle<QLineEdit>(d, u"fichier"_s).setText(c.fichier);
        });
        ASSERT_EQ(messages.erreurs.size(), 1);
        // Only the start is compared: the rest of the message may hold the path or the system's
        // reason.
        EXPECT_TRUE(messages.erreurs[0].startsWith(c.message)) << messages.erreurs[0].toStdString();
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_TRUE(apres.ouvert);
        EXPECT_EQ(apres.nombreMois, 7);
        EXPECT_EQ(apres.fichier, c.fichier);
        EXPECT_EQ(apres.focus, c.surFichier ? u"fichier"_s : u"annee"_s);
        // The field at fault has all its text selected, the two spaces of the blank name included:
        // what was typed is not trimmed in the field.
        EXPECT_EQ(apres.selection, c.surFichier ? c.fichier : QString::number(c.annee));
    }
    // The failed export does not create the missing folder, and the year before the birth leaves
    // no empty file behind.
    EXPECT_FALSE(QFileInfo::exists(absent));
    EXPECT_FALSE(QFileInfo::exists(chemin(u"zoe.ics"_s)));
}

TEST_F(Exports, APictureNameOfAnotherFormatIsAnErrorAndTheChoiceOpensAgainOnIt)
{
    avecCalcul();
    f().show();
    const QString jpg = chemin(u"courbes.jpg"_s);
    // Two answers for a single command: the refused name, then a good one when the choice opens
    // again.
    enregistrera({jpg, chemin(u"courbes.svg"_s)});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_TRUE(messages.erreurs[0].startsWith(u"Le nom du fichier doit finir par .png, .svg ou .pdf"_s));
    ASSERT_EQ(proposes.size(), 2);
    EXPECT_EQ(proposes[1], jpg);
    EXPECT_FALSE(QFileInfo::exists(jpg));
    EXPECT_TRUE(litOctets(chemin(u"courbes.svg"_s)).startsWith("<?xml"));
}

TEST_F(Exports, AnImportErrorIsAnErrorBoxAndTheChoiceOpensAgainOnTheFile)
{
    demarre();
    const QString binaire = chemin(u"binaire.vcf"_s);
    // The length is given because the data starts with a zero byte: without it, the constructor
    // would stop there and the file would be empty.
    ecritOctets(binaire, QByteArray("\0\1\2\3BEGIN", 9));
    QStringList ouverts;
    ChoixFichier::Ouverture.remplace(
        [&](QWidget*, const QString&, const QString& propose, const QString&, int) {
            ouverts.append(propose);
            return ouverts.size() == 1 ? binaire : QString();
        });
    Declenche(f(), QStringLiteral("importerPersonnes"));
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_TRUE(messages.erreurs[0].startsWith(QDir::toNativeSeparators(binaire)));
    EXPECT_TRUE(messages.informations.isEmpty());
    // The first choice opens in the default folder, the second on the file that failed, so the
    // user can see which one it was.
    EXPECT_EQ(ouverts, (QStringList{maison, binaire}));
    EXPECT_EQ(app->ctx.personnes.count(), 0);
}

TEST_F(Exports, EachKindOfFileOpensInTheFolderItLastUsed)
{
    avecCalcul();
    f().show();
    using Type = EtatDossiers::Genre;
    EtatDossiers& dossiers = app->ctx.dossiers;
    for (const char* nom : {"agenda", "carnet", "images"})
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QString::fromLatin1(nom)));
    // The folders are compared as text, so they are brought to the same clean form as the names
    // the program hands back.
    const QString agenda = QDir::cleanPath(chemin(u"agenda"_s));
    const QString carnet = QDir::cleanPath(chemin(u"carnet"_s));
    const QString images = QDir::cleanPath(chemin(u"images"_s));

    // Nothing used yet: every kind starts in the default folder.
    QString propose;
    exporte([&](DialogueJoursCritiques& d) {
        propose = Controle<QLineEdit>(d, u"fichier"_s).text();
        Controle<QLineEdit>(d, u"fichier"_s).setText(agenda + u"/zoe.ics"_s);
    });
    EXPECT_EQ(QDir::fromNativeSeparators(propose), maison + u"/Jours critiques Zoé.ics"_s);
    // Remembered from the name typed in the field, once the export has succeeded.
    EXPECT_EQ(dossiers.dossier(Type::Export), agenda);
    exporte([&](DialogueJoursCritiques& d) { propose = Controle<QLineEdit>(d, u"fichier"_s).text(); });
    EXPECT_EQ(QDir::fromNativeSeparators(propose), agenda + u"/Jours critiques Zoé.ics"_s);

    const QString contacts = carnet + u"/contacts.csv"_s;
    ecritOctets(contacts, "Hugo;01/02/2003\n");
    QStringList ouverts;
    ChoixFichier::Ouverture.remplace(
        [&](QWidget*, const QString&, const QString& dossierPropose, const QString&, int) {
            ouverts.append(dossierPropose);
            // The first command imports the contacts, the second cancels: it is run only to see in
            // which folder the choice opens.
            return ouverts.size() == 1 ? contacts : QString();
        });
    Declenche(f(), QStringLiteral("importerPersonnes"));
    Declenche(f(), QStringLiteral("importerPersonnes"));
    EXPECT_EQ(ouverts, (QStringList{maison, carnet}));
    EXPECT_EQ(dossiers.dossier(Type::Import), carnet);

    // The first scripted choice saves into the images folder. The second starts a new list, so
    // proposes.value(0) is what the second command offers, and it cancels.
    enregistrera({images + u"/a.png"_s});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    enregistrera({});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    EXPECT_EQ(QFileInfo(proposes.value(0)).absolutePath(), images);
    EXPECT_EQ(dossiers.dossier(Type::Image), images);

    // The folders the settings file holds are the ones offered; one that is
    // gone gives the default again.
    ecritOctets(
        chemin(u"reglages.ini"_s),
        (u"[Dossiers]\r\nImage="_s + agenda + u"\r\nExport="_s + chemin(u"parti"_s) + u"\r\n"_s).toUtf8());
    // Read straight into the running program's state, in place of the folders used above, with no
    // restart.
    dossiers.lit(IniFile(chemin(u"reglages.ini"_s)));
    enregistrera({});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    EXPECT_EQ(proposes.value(0), agenda + u"/Biorythme Zoé 2004-05.png"_s);
    exporte([&](DialogueJoursCritiques& d) { propose = Controle<QLineEdit>(d, u"fichier"_s).text(); });
    EXPECT_EQ(QDir::fromNativeSeparators(propose), maison + u"/Jours critiques Zoé.ics"_s);
}

TEST_F(Exports, DefaultNamesMadeFromAFirstNameStayInTheFolderOffered)
{
    // A first name that would climb two folders if it went into a path unchanged. The register and
    // the settings both hold it, so the person is selected and calculated as usual.
    ecritPersonnes({u"../../x né(e) le 01/02/1990"_s});
    ecritIni(u"[Fperiode]\nPrenom=../../x\nDateIndividu=01/02/1990\nDateCalcul=01/12/2003\n"
             u"LeMois=de décembre 2003\nMois=12\nAnnee=2003\n[Fselect]\nItIndex=0\n"_s);
    demarre();
    f().show();
    enregistrera({});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    ASSERT_EQ(proposes.size(), 1);
    // Each slash becomes an underscore and the dots stay: "../../x" gives ".._.._x", a plain file
    // name. The month is written with its number, 2003-12.
    EXPECT_EQ(proposes[0], maison + u"/Biorythme .._.._x 2003-12.png"_s);
    QString propose;
    exporte([&](DialogueJoursCritiques& d) {
        propose = QDir::fromNativeSeparators(Controle<QLineEdit>(d, u"fichier"_s).text());
    });
    // The folder is checked apart from the name: it must be the one offered and not a parent of
    // it.
    EXPECT_EQ(QFileInfo(propose).absolutePath(), maison);
    EXPECT_EQ(QFileInfo(propose).fileName(), u"Jours critiques .._.._x.ics"_s);
    EXPECT_EQ(NomImageAnnee(u"Paul"_s, 2027), u"Annorama Paul 2027"_s);
}

TEST_F(Exports, ChartAndYearPicturesCarryTheirPrintoutsTitleAbove)
{
    avecCalcul();
    f().show();
    app->fenetreAnnorama->show();
    enregistrera({chemin(u"courbes.svg"_s)});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    enregistrera({chemin(u"annee.svg"_s)});
    Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImage"_s).trigger();
    const struct
    {
        const char* fichier;
        QString titre;
    } cas[] = {
        {"courbes.svg", u"Biorythme de Zoé né(e) le 03/11/1975 pour le mois de mai 2004"_s},
        {"annee.svg", u"Annorama de Zoé pour l'année 2004"_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const Svg svg = LitSvg(litOctets(chemin(QString::fromLatin1(c.fichier))));
        ASSERT_FALSE(svg.textes.isEmpty());
        // The band is drawn before the picture, so its title is the first text of the file,
        // whatever the view writes after it.
        EXPECT_EQ(svg.textes.first(), c.titre);
    }
    // The year picture has the client area's size, the band within it.
    enregistrera({chemin(u"annee.png"_s)});
    Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImage"_s).trigger();
    QImage image;
    ASSERT_TRUE(image.load(chemin(u"annee.png"_s)));
    // The band takes its height from the picture and does not add to it, so the saved size equals
    // the surface on the screen.
    EXPECT_EQ(image.size(), Controle<QWidget>(*app->fenetreAnnorama, u"surface"_s).size());
}

TEST_F(Exports, AffinityPictureHoldsTheResultsBlockWithoutTheBlankPage)
{
    avecCalcul();
    const ResultatAffinites resultat =
        CalculeTextesAffinites(Personne::depuisEntree(u"Anne né(e) le 01/02/1990"_s),
                               Personne::depuisEntree(u"Zoé né(e) le 03/11/1975"_s));
    // The result may hold no texts, and the next line dereferences them.
    ASSERT_TRUE(resultat.textes);
    app->ctx.affinites.fixeTextes(*resultat.textes);
    enregistrera({chemin(u"affinites.png"_s)});
    // The same command is used for both files; the suffix of the name given is all that changes
    // the format.
    QAction& enregistrerImage = Controle<QAction>(*app->fenetreAffinites, u"enregistrerImage"_s);
    enregistrerImage.trigger();
    enregistrera({chemin(u"affinites.pdf"_s)});
    enregistrerImage.trigger();

    QImage image;
    ASSERT_TRUE(image.load(chemin(u"affinites.png"_s)));
    EXPECT_EQ(image.size(), TailleAffinitesParDefaut);
    // Wider than high: a block, not a portrait page.
    EXPECT_GT(image.width(), image.height() * 3 / 2);
    // Drawn from near its top to near its bottom.
    int premiere = -1;
    int derniere = -1;
    // One pixel that is not white is enough to count a row as drawn, hence the break. The first
    // such row is kept once, the last is overwritten until the end.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white)) {
                if (premiere < 0)
                    premiere = y;
                derniere = y;
                break;
            }
    // Near the edges but not on them: the first and last rows must stay white, which shows that
    // the block was not cut.
    EXPECT_GE(premiere, 1);
    EXPECT_LT(premiere, image.height() / 8);
    EXPECT_GT(derniere, image.height() * 7 / 8);
    EXPECT_LT(derniere, image.height() - 1);

    // The PDF page: the picture at screen resolution, and its margins.
    const QByteArray pdf = litOctets(chemin(u"affinites.pdf"_s));
    const QRegularExpression boite(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s);
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot spoil the
    // search.
    const auto m = boite.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(m.hasMatch());
    // A PDF measures in points, 72 to the inch of 25.4 mm; the margin counts on both sides. Below,
    // a pixel at 96 to the inch is 72 / 96 = 0.75 point, so 800 pixels take 600 points before the
    // margins.
    const double marge = 2 * MargePdfMillimetres * 72 / 25.4;
    EXPECT_NEAR(m.captured(1).toDouble(), image.width() * 0.75 + marge, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), image.height() * 0.75 + marge, 1.0);
}

TEST_F(Exports, ChartPictureWaitsForAPersonAndBothRightClickMenusOfferIt)
{
    demarre();
    f().show();
    // Menus send this signal as they open. Sending it by hand brings their items up to date
    // without a menu really opening and waiting for a click.
    emit Controle<QMenu>(f(), QStringLiteral("menuFichier")).aboutToShow();
    emit Controle<QMenu>(f(), QStringLiteral("menuContextuel")).aboutToShow();
    EXPECT_FALSE(Controle<QAction>(f(), QStringLiteral("enregistrerImage")).isEnabled());
    // Reached by its place, the last one; the list below shows that the item there is
    // enregistrerImage.
    EXPECT_FALSE(Controle<QMenu>(f(), QStringLiteral("menuContextuel")).actions().last()->isEnabled());
    // Even reached another way, nothing is offered: there is no chart.
    enregistrera({chemin(u"vide.png"_s)});
    Declenche(f(), QStringLiteral("enregistrerImage"));
    EXPECT_TRUE(proposes.isEmpty());

    QStringList popup;
    for (QAction* a : Controle<QMenu>(f(), QStringLiteral("menuContextuel")).actions())
        popup << (a->isSeparator() ? u"-"_s : a->objectName());
    EXPECT_EQ(popup,
              (QStringList{u"biorythme"_s, u"autrePeriode"_s, u"-"_s, u"affinites"_s, u"annoramaContextuel"_s,
                           u"-"_s, u"quitter"_s, u"-"_s, u"enregistrerImage"_s}));

    // The program is stopped before the new register and settings are written, as it reads them at
    // its start. Widgets of the first run are not used again: f() looks up the window at each
    // call.
    arrete();
    avecCalcul();
    f().show();
    app->fenetreAnnorama->show();
    emit Controle<QMenu>(f(), QStringLiteral("menuFichier")).aboutToShow();
    emit Controle<QMenu>(f(), QStringLiteral("menuContextuel")).aboutToShow();
    EXPECT_TRUE(Controle<QAction>(f(), QStringLiteral("enregistrerImage")).isEnabled());
    EXPECT_TRUE(Controle<QMenu>(f(), QStringLiteral("menuContextuel")).actions().last()->isEnabled());
    const struct
    {
        QAction* item;
        const char* fichier;
    } cas[] = {{Controle<QMenu>(f(), QStringLiteral("menuContextuel")).actions().last(), "courbes.png"},
               {&Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImageContextuel"_s), "annee.png"}};
    for (const auto& c : cas) {
        const QString fichier = chemin(QString::fromLatin1(c.fichier));
        enregistrera({fichier});
        c.item->trigger();
        EXPECT_TRUE(litOctets(fichier).startsWith("\x89PNG")) << c.fichier;
        // The save dialog is given the help topic for pictures from both pop-up menus.
        EXPECT_EQ(aides.last(), AideImage);
    }
    EXPECT_EQ(Controle<QMenu>(*app->fenetreAnnorama, u"menuContextuel"_s).actions().last(),
              &Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImageContextuel"_s));
}

// The letter after "&" in an item's text, in lower case; none without one.
QChar LettreSoulignee(const QString& texte)
{
    // Stops one short of the end, since an "&" in last place has no letter after it.
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != u'&')
            continue;
        if (texte[i + 1] != u'&')
            return texte[i + 1].toLower();
        // A doubled "&" shows as a plain one and underlines nothing. Both are skipped, this step
        // and the loop's own: "A && &B" gives b.
        ++i;
    }
    return {};
}

TEST_F(Exports, EveryMenuHasEachUnderlinedLetterOnceAndTheNewItemsHaveOne)
{
    demarre();
    int menus = 0;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        // Three sources of menus for each window: its menus with their submenus, its menu bars,
        // and the window's own actions when they serve as its right-click menu.
        QList<QPair<QString, QList<QAction*>>> listes;
        for (QMenu* menu : fenetre->findChildren<QMenu*>())
            listes.append({menu->objectName() + u' ' + menu->title(), menu->actions()});
        for (QMenuBar* barre : fenetre->findChildren<QMenuBar*>())
            listes.append({u"barre"_s, barre->actions()});
        if (fenetre->contextMenuPolicy() == Qt::ActionsContextMenu)
            listes.append({fenetre->objectName(), fenetre->actions()});
        for (const auto& [nom, actions] : listes) {
            if (actions.isEmpty())
                continue;
            ++menus;
            // A new map for each menu: the same letter in two menus is no clash, as only one of
            // them is open to the keyboard at a time.
            QMap<QChar, QString> vues;
            for (QAction* a : actions) {
                const QChar lettre = LettreSoulignee(a->text());
                if (lettre.isNull())
                    continue;
                // The message names the menu and both items, the one met now and the one that took
                // the letter before.
                EXPECT_FALSE(vues.contains(lettre)) << nom.toStdString() << ": " << a->text().toStdString()
                                                    << " / " << vues.value(lettre).toStdString();
                vues.insert(lettre, a->text());
            }
        }
    }
    // The main window's four menus, its pop-up and bar, the year overview's
    // three, its pop-up and bar, the affinity window's.
    EXPECT_GE(menus, 12);
    // Items with no underlined letter are passed over in the loop above, so the new ones are
    // checked here by name.
    for (QAction* a : {&Controle<QAction>(f(), QStringLiteral("exporterJoursCritiques")),
                       &Controle<QAction>(f(), QStringLiteral("importerPersonnes")),
                       &Controle<QAction>(f(), QStringLiteral("enregistrerImage")),
                       Controle<QMenu>(f(), QStringLiteral("menuContextuel")).actions().last(),
                       &Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImage"_s),
                       &Controle<QAction>(*app->fenetreAnnorama, u"enregistrerImageContextuel"_s),
                       &Controle<QAction>(*app->fenetreAffinites, u"enregistrerImage"_s)})
        EXPECT_FALSE(LettreSoulignee(a->text()).isNull()) << a->text().toStdString();
}

} // namespace
} // namespace cyc::test
