// The About box: its texts, its two links handed to the desktop (and what the
// user reads when the desktop cannot open them), its place on the screen.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "Commande.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "noyau/commun/Nompas.h"
#include "noyau/dessin/Impression.h"
#include "plateforme/Fenetres.h"
#include "plateforme/OuvreDocument.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the About box of a started program, with the desktop's document opener replaced by a
// recorder. The fixture installs the recorder before the start, so a click on a link ends as an
// entry in ouvertures and is answered with bureauAccepte. Tests that need the box on screen go
// through ouvre, which hands over a script and then triggers the menu command; what the script
// gathered is checked afterwards. Tests of texts and places read the controls without opening the
// box.
struct Ouverture
{
    QString document;
    QString parametres;
    QString repertoire;
    int mode;
};

class Apropos : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // bureauAccepte is read at each call, so a test may still change the answer after SetUp.
        // The lambda holds this, so it must be withdrawn before the fixture goes.
        OuvreDocument.remplace([this](const QString& d, const QString& p, const QString& r, int m) {
            ouvertures.append(Ouverture{d, p, r, m});
            return bureauAccepte;
        });
        demarre();
    }
    void TearDown() override
    {
        // The program ends first, while the recorder is still in place.
        ApplicationTest::TearDown();
        OuvreDocument.remplace({});
    }

    DialogueAPropos& a() { return *app->dialogueAPropos; }
    QLabel& version() { return Controle<QLabel>(a(), u"version"_s); }
    // The two links: the web page and the mail address.
    QLabel& siteWeb() { return Controle<QLabel>(a(), u"siteWeb"_s); }
    QLabel& courriel() { return Controle<QLabel>(a(), u"courriel"_s); }

    // Opens the box from the main window and runs the script while it shows.
    void ouvre(std::function<void(DialogueAPropos&)> script)
    {
        // The script has to be queued before the command, whose dialog will run it. The cast
        // relies on that dialog being the About box.
        puis([script](QDialog& d) { script(static_cast<DialogueAPropos&>(d)); });
        Declenche(*app->fenetrePrincipale, QStringLiteral("aPropos"));
    }

    QList<Ouverture> ouvertures;
    bool bureauAccepte = true;
};

TEST_F(Apropos, VersionLineThenTheCreditTextOfTheFooters)
{
    const QString texte = version().text();
    const QStringList lignes = texte.split(u'\n');
    // Stops the test here, since lignes[1] is read below.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(u"Cyclorelle"_s));
    EXPECT_TRUE(lignes[0].contains(u"2.00"_s));
    EXPECT_TRUE(lignes[0].endsWith(u'.'));
    EXPECT_EQ(lignes[1], TexteCredit());
    EXPECT_EQ(PiedDePage(), u"Cyclorelle - "_s + lignes[1]);
}

TEST_F(Apropos, TextsFitTheirLabels)
{
    const QFontMetrics mesures(version().font());
    for (const QString& ligne : version().text().split(u'\n'))
        EXPECT_LE(mesures.horizontalAdvance(ligne), version().width()) << ligne.toStdString();
    // Two lines must fit: in a label 26 pixels high the font may take 13 at most.
    EXPECT_LE(2 * mesures.height(), version().height());
    for (QLabel* lien : {&siteWeb(), &courriel()})
        EXPECT_LE(QFontMetrics(lien->font()).horizontalAdvance(lien->text()), lien->width())
            << lien->text().toStdString();
}

TEST_F(Apropos, ControlsInTheirPlaces)
{
    EXPECT_EQ(a().size(), QSize(312, 174));
    const struct
    {
        QWidget* controle;
        QRect place;
    } places[] = {
        {a().findChild<QLabel*>(u"banniere"_s), QRect(80, 3, 153, 38)},
        {&version(), QRect(56, 46, 199, 26)},
        {&siteWeb(), QRect(62, 82, 188, 13)},
        {&courriel(), QRect(80, 104, 152, 13)},
        {&Controle<QPushButton>(a(), u"ok"_s), QRect(111, 136, 75, 25)},
        {a().findChild<QLabel*>(u"calendrier"_s), QRect(264, 128, 40, 40)},
    };
    for (const auto& p : places) {
        // findChild gives null for an unknown name, so this guards the geometry call.
        ASSERT_NE(p.controle, nullptr);
        EXPECT_EQ(p.controle->geometry(), p.place) << p.controle->objectName().toStdString();
    }
    EXPECT_EQ(Controle<QPushButton>(a(), u"ok"_s).text(), u"&Ok"_s);
    for (const char16_t* image : {u"calendrier", u"banniere"}) {
        const QLabel* l = a().findChild<QLabel*>(QString::fromUtf16(image));
        EXPECT_FALSE(l->pixmap().isNull());
        // Compared in device-independent pixels: an 80 x 80 picture at ratio 2 counts as 40 x 40.
        EXPECT_EQ(l->pixmap().deviceIndependentSize().toSize(), l->size());
    }
    for (QLabel* lien : {&siteWeb(), &courriel()}) {
        EXPECT_TRUE(lien->font().bold());
        EXPECT_TRUE(lien->font().underline());
        EXPECT_EQ(lien->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(lien->cursor().shape(), Qt::PointingHandCursor);
    }
}

struct CasLien
{
    const char* nom;
    bool courriel;
    bool accepte;
    QStringList messages;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// bytes.
void PrintTo(const CasLien& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Liens : public Apropos, public ::testing::WithParamInterface<CasLien>
{
};

TEST_P(Liens, AClickHandsTheAddressToTheDesktop)
{
    const CasLien& cas = GetParam();
    bureauAccepte = cas.accepte;
    bool resteOuvert = false;
    ouvre([&](DialogueAPropos& boite) {
        QTest::mouseClick(&Controle<QLabel>(boite, cas.courriel ? u"courriel"_s : u"siteWeb"_s),
                          Qt::LeftButton);
        // Noted inside the script, because the question is whether the click itself closed the
        // box.
        resteOuvert = boite.isVisible();
    });
    ASSERT_EQ(ouvertures.size(), 1);
    // Only the mail address gets a scheme added; the web address is handed over as it is.
    const QString attendu =
        cas.courriel ? u"mailto:"_s + DialogueAPropos::adresseCourriel() : DialogueAPropos::adresseWeb();
    EXPECT_EQ(ouvertures[0].document, attendu);
    EXPECT_TRUE(ouvertures[0].parametres.isEmpty());
    EXPECT_TRUE(ouvertures[0].repertoire.isEmpty());
    EXPECT_EQ(ouvertures[0].mode, AffichageNormal);
    EXPECT_EQ(messages.informations, cas.messages);
    EXPECT_TRUE(messages.erreurs.isEmpty());
    EXPECT_TRUE(resteOuvert);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Liens,
    ::testing::Values(CasLien{"WebOpened", false, true, {}},
                      CasLien{"NoBrowser", false, false, {u"Impossible d'ouvrir le navigateur."_s}},
                      CasLien{"MailOpened", true, true, {}},
                      CasLien{"NoMailProgram", true, false, {u"Impossible d'ouvrir la messagerie."_s}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The label must be an unbroken piece of the web address, which lets it leave out the scheme; the
// mail address must match whole.
TEST_F(Apropos, AddressesComeFromTheBuild)
{
    EXPECT_TRUE(DialogueAPropos::adresseWeb().startsWith(u"http"_s));
    EXPECT_TRUE(DialogueAPropos::adresseCourriel().contains(u'@'));
    // The web address is shown as people write it.
    EXPECT_TRUE(DialogueAPropos::adresseWeb().contains(siteWeb().text()));
    EXPECT_EQ(courriel().text(), DialogueAPropos::adresseCourriel());
}

TEST_F(Apropos, CentredTheFirstTimeThenWhereItWasLeft)
{
    QPoint premiere;
    ouvre([&](DialogueAPropos& boite) {
        premiere = PositionFenetre(&boite);
        boite.move(40, 50);
        Controle<QPushButton>(boite, u"ok"_s).click();
    });
    const QSize taille = TailleFenetre(&a());
    // Counts on a screen of 1280 x 800: a window of 320 x 200, frame included, would be at (480,
    // 300).
    EXPECT_EQ(premiere, QPoint((1280 - taille.width()) / 2, (800 - taille.height()) / 2));
    EXPECT_FALSE(a().isVisible());
    QPoint seconde;
    // The same dialog object opens again, so it must keep the place given by move rather than be
    // centred anew.
    ouvre([&](DialogueAPropos& boite) { seconde = boite.pos(); });
    EXPECT_EQ(seconde, QPoint(40, 50));
}

} // namespace
} // namespace cyc::test
