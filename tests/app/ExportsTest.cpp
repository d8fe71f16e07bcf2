// The commands that take figures out and bring persons in, through the real
// windows: their place in the menus, the critical-day export, the import of
// contacts, and the pictures, compared with the recording canvas's drawing.
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QXmlStreamReader>

#include <libical/ical.h>

#include "AppFixture.h"
#include "affinities/Uaffinit.h"
#include "app/Uprincipal.h"
#include "core/calculs/Annee.h"
#include "core/calculs/JoursCritiques.h"
#include "core/dessin/Canvas.h"
#include "core/dessin/Courbes.h"
#include "core/dessin/PageAffinites.h"
#include "core/personnes/Personnes.h"
#include "platform/ChoixFichier.h"
#include "platform/Exports.h"
#include "platform/ImageVue.h"
#include "yearview/Uannoscop.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;
using Genre = OperationDessin::Genre;

// The recording canvas, measuring text as the painter of a 96-dpi picture
// does, so that its coordinates are the ones the picture was drawn at.
class EnregistreurMesureReelle : public CanvasEnregistreur
{
public:
    EnregistreurMesureReelle() : image_(1, 1, QImage::Format_ARGB32_Premultiplied)
    {
        const int parMetre = qRound(ResolutionEcran / 0.0254);
        image_.setDotsPerMeterX(parMetre);
        image_.setDotsPerMeterY(parMetre);
        peintre_ = std::make_unique<QPainter>(&image_);
        reel_ = std::make_unique<CanvasPeintre>(*peintre_);
    }
    int TextWidth(const QString& texte) override
    {
        reel_->Font = Font;
        return reel_->TextWidth(texte);
    }
    int TextHeight(const QString& texte) override
    {
        reel_->Font = Font;
        return reel_->TextHeight(texte);
    }

private:
    QImage image_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<CanvasPeintre> reel_;
};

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
const Date Aujourdhui{2004, 5, 4};

struct Svg
{
    QStringList textes;
    QList<QList<int>> lignes; // x1 y1 x2 y2 of every two-point polyline
};

Svg LitSvg(const QByteArray& octets)
{
    Svg svg;
    QXmlStreamReader lecteur(octets);
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (lecteur.name() == u"text"_s) {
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
    EXPECT_FALSE(lecteur.hasError()) << lecteur.errorString().toStdString();
    return svg;
}

TEST(ImageVue, ChartAsSvgKeepsEveryTextAsTextAndEveryLineOfTheDrawing)
{
    EnregistreurMesureReelle enregistreur;
    SortieCourbes sortie;
    TraceCourbes(enregistreur, EntreeCourbes{CalculPaul(), Taille.width(), Taille.height(), 31, Aujourdhui},
                 sortie);
    const Svg svg =
        LitSvg(OctetsImage(FormatImage::Svg, Taille, DessinCourbes(CalculPaul(), Taille, 31, Aujourdhui)));

    QStringList textes;
    for (const auto& op : enregistreur.operationsDe(Genre::Texte))
        textes.append(op.texte);
    EXPECT_EQ(svg.textes, textes);
    QList<QList<int>> lignes;
    for (const auto& op : enregistreur.operationsDe(Genre::Ligne))
        lignes.append(op.valeurs);
    EXPECT_EQ(svg.lignes, lignes);
    EXPECT_GT(lignes.size(), 100);
}

TEST(ImageVue, ChartAsPngHasEachCurvesColourWhereOnlyThatCurvePasses)
{
    EnregistreurMesureReelle enregistreur;
    SortieCourbes sortie;
    TraceCourbes(enregistreur, EntreeCourbes{CalculPaul(), Taille.width(), Taille.height(), 31, Aujourdhui},
                 sortie);
    QImage image;
    ASSERT_TRUE(image.loadFromData(
        OctetsImage(FormatImage::Png, Taille, DessinCourbes(CalculPaul(), Taille, 31, Aujourdhui)), "PNG"));
    ASSERT_EQ(image.size(), Taille);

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
            if (!QRect(QPoint(0, 0), Taille).contains(p) || couleurs[{p.x(), p.y()}].size() != 1 ||
                p.y() == Taille.height() / 2)
                continue;
            // A one-pixel line may fall on either side of a point that lies
            // between two pixels: the colour is at the point or beside it.
            bool trouve = false;
            for (int dy = -1; dy <= 1 && !trouve; ++dy)
                for (int dx = -1; dx <= 1 && !trouve; ++dx)
                    trouve = QRect(QPoint(0, 0), Taille).contains(p + QPoint(dx, dy)) &&
                             QColor(image.pixel(p + QPoint(dx, dy))) == couleur;
            EXPECT_TRUE(trouve) << p.x() << "," << p.y();
            ++verifies;
        }
    }
    EXPECT_GT(verifies, 60);
    // The background as the screen shows it.
    EXPECT_EQ(QColor(image.pixel(Taille.width() - 2, 2)), QColor(Qt::white));
}

TEST(ImageVue, YearDiagramAndAffinityPageAsSvgKeepTheirTexts)
{
    ResultatAnnee resultat = CalculeAnnee(u"Paul"_s, {2000, 1, 1}, {2001, 1, 1}, PoidsAnnee::ParDefaut);
    const Svg annee =
        LitSvg(OctetsImage(FormatImage::Svg, QSize(300, 300), DessinAnnee(resultat, {300, 300}, Qt::gray)));
    EXPECT_EQ(annee.textes, (QStringList{u"J"_s, u"F"_s, u"M"_s, u"A"_s, u"M"_s, u"J"_s, u"J"_s, u"A"_s,
                                         u"S"_s, u"O"_s, u"N"_s, u"D"_s}));

    TextesPageAffinites textes;
    textes.Phy = u"4,35 %"_s;
    textes.prenom1 = u"Paul : 01/02/1990"_s;
    textes.prenom2 = u"Zoé : 03/11/1975"_s;
    const Svg page = LitSvg(OctetsImage(FormatImage::Svg, TailleAffinitesParDefaut, DessinAffinites(textes)));
    for (const QString& attendu : {u"Biorythmes - Affinités"_s, u"Affinités de base :"_s, u"4,35 %"_s,
                                   u"Paul : 01/02/1990"_s, u"Zoé : 03/11/1975"_s, PiedDePage()})
        EXPECT_TRUE(page.textes.contains(attendu)) << attendu.toStdString();
}

TEST(ImageVue, SuffixChoosesTheFormatAndAnOtherSuffixIsRefused)
{
    EXPECT_EQ(FormatParSuffixe(u"a.PNG"_s), FormatImage::Png);
    EXPECT_EQ(FormatParSuffixe(u"a.svg"_s), FormatImage::Svg);
    EXPECT_EQ(FormatParSuffixe(u"a.pdf"_s), FormatImage::Pdf);
    EXPECT_FALSE(FormatParSuffixe(u"a.gif"_s).has_value());
    QString raison;
    EXPECT_FALSE(EnregistreImage(u"/tmp/x.gif"_s, Taille, DessinCourbes(CalculPaul(), Taille, 0, Aujourdhui),
                                 &raison));
    EXPECT_FALSE(raison.isEmpty());
}

class Exports : public ApplicationTest
{
protected:
    void TearDown() override
    {
        ChoixFichier::Enregistrement.remplace({});
        ChoixFichier::Ouverture.remplace({});
        ApplicationTest::TearDown();
    }
    TForm1& f() { return *app->Form1; }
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
    for (QAction* a : f().Fichier1->actions())
        items << (a->isSeparator() ? u"-"_s : a->objectName());
    EXPECT_EQ(items, (QStringList{u"Biorythmes1"_s, u"RecalculerBiorythmes1"_s, u"-"_s, u"Affinits2"_s,
                                  u"Annorama1"_s, u"-"_s, u"Quitter1"_s, u"-"_s, u"ExporterJoursCritiques1"_s,
                                  u"ImporterPersonnes1"_s, u"EnregistrerImage1"_s}));
    EXPECT_EQ(f().ExporterJoursCritiques1->text(), u"Exporter les jours critiques..."_s);
    EXPECT_EQ(f().ImporterPersonnes1->text(), u"Importer des personnes..."_s);
    EXPECT_EQ(f().EnregistrerImage1->text(), u"Enregistrer l'image..."_s);
    QStringList annee;
    for (QAction* a : app->Annoscop->menuFichier->actions())
        annee << (a->isSeparator() ? u"-"_s : a->objectName());
    EXPECT_EQ(annee, (QStringList{u"Calcule1"_s, u"Affiche1"_s, u"-"_s, u"Fermer1"_s, u"-"_s,
                                  u"EnregistrerImage1"_s}));
    ASSERT_NE(app->Faffinite->EnregistrerImage, nullptr);
    EXPECT_EQ(app->Faffinite->EnregistrerImage->text(), u"Enregistrer l'image..."_s);
}

TEST_F(Exports, CriticalDaysOfTheCurrentCalculationGoToTheChosenFile)
{
    avecCalcul();
    const QString fichier = chemin(u"zoe.ics"_s);
    puis([&](QDialog& d) {
        auto& dialogue = static_cast<DialogueJoursCritiques&>(d);
        // The month shown, twelve months, the documents folder.
        EXPECT_EQ(dialogue.Mois->value(), 5);
        EXPECT_EQ(dialogue.Annee->value(), 2004);
        EXPECT_EQ(dialogue.NombreMois->value(), 12);
        EXPECT_EQ(dialogue.NombreMois->minimum(), 1);
        EXPECT_EQ(dialogue.NombreMois->maximum(), 120);
        EXPECT_TRUE(dialogue.Fichier->text().endsWith(u"Jours critiques Zoé.ics"_s));
        dialogue.NombreMois->setValue(3);
        dialogue.Fichier->setText(fichier);
        dialogue.Exporter->click();
    });
    f().ExporterJoursCritiques1Click();
    const QByteArray texte = litOctets(fichier);
    icalcomponent* calendrier = icalparser_parse_string(texte.constData());
    ASSERT_NE(calendrier, nullptr);
    const int evenements = icalcomponent_count_components(calendrier, ICAL_VEVENT_COMPONENT);
    icalcomponent_free(calendrier);
    EXPECT_EQ(static_cast<size_t>(evenements), JoursCritiques({1975, 11, 3}, 2004, 5, 3).size());
    ASSERT_FALSE(messages.informations.isEmpty());
    EXPECT_TRUE(messages.informations.last().contains(u"zoe.ics"_s));
}

TEST_F(Exports, CriticalDaysWithoutACalculationOnlySaySo)
{
    demarre();
    f().ExporterJoursCritiques1Click();
    EXPECT_EQ(dialoguesSansScript, 0);
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_TRUE(messages.informations[0].startsWith(u"Aucun biorythme n'est calculé"_s));
}

TEST_F(Exports, ImportAddsCheckedPersonsSavesOnceAndSummarises)
{
    avecCalcul();
    const QString contacts = chemin(u"contacts.csv"_s);
    ecritOctets(contacts, "Pr\xC3\xA9nom;Date de naissance\nHugo;01/02/2003\nAnne;01/02/1990\nMarc;\n");
    ChoixFichier::Ouverture.remplace(
        [&](QWidget*, const QString&, const QString&, const QString&) { return contacts; });
    f().ImporterPersonnes1Click();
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
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    f().ImporterPersonnes1Click();
    EXPECT_TRUE(messages.informations.isEmpty());
    EXPECT_EQ(app->ctx.personnes.count(), 3);
}

// The system's reason in French, not in the system's language.
TEST_F(Exports, AnImportThatCannotReadTheFileSaysWhyInFrench)
{
    demarre();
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
        ChoixFichier::Ouverture.remplace(
            [&](QWidget*, const QString&, const QString&, const QString&) { return c.fichier; });
        f().ImporterPersonnes1Click();
        ASSERT_EQ(messages.informations.size(), 1);
        EXPECT_EQ(messages.informations[0], u"Impossible de lire le fichier %1 : %2"_s.arg(
                                                QDir::toNativeSeparators(c.fichier), c.raison));
    }
}

TEST_F(Exports, PicturesOfTheThreeWindowsAreWrittenInTheChosenFormat)
{
    avecCalcul();
    f().show();
    app->Annoscop->show();
    const struct
    {
        const char* fichier;
        std::function<void()> commande;
        QByteArray debut;
    } cas[] = {
        {"courbes.svg", [&] { f().EnregistrerImage1Click(); }, "<?xml"},
        {"annee.png", [&] { app->Annoscop->EnregistrerImage1Click(); }, "\x89PNG"},
        {"affinites.pdf", [&] { app->Faffinite->EnregistrerImageClick(); }, "%PDF"},
    };
    for (const auto& c : cas) {
        const QString fichier = chemin(QString::fromLatin1(c.fichier));
        ChoixFichier::Enregistrement.remplace(
            [&](QWidget*, const QString&, const QString& propose, const QString&) {
                choisis.append(propose);
                return fichier;
            });
        c.commande();
        EXPECT_TRUE(litOctets(fichier).startsWith(c.debut)) << c.fichier;
    }
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();
    ASSERT_EQ(choisis.size(), 3);
    EXPECT_TRUE(choisis[0].endsWith(u"Biorythme Zoé.png"_s)) << choisis[0].toStdString();
    // The chart's picture has the chart surface's size.
    QImage image;
    ChoixFichier::Enregistrement.remplace(
        [&](QWidget*, const QString&, const QString&, const QString&) { return chemin(u"c.png"_s); });
    f().EnregistrerImage1Click();
    ASSERT_TRUE(image.load(chemin(u"c.png"_s)));
    EXPECT_EQ(image.size(), f().Surface->size());
}

} // namespace
} // namespace cyc::test
