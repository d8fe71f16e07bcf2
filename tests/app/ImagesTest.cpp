// The pictures: the pixels the build drew at the common sizes are the SVG's
// own at those sizes, any other size is drawn from the SVG, and the disabled
// look comes from the style as for any icon.
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include "plateforme/Images.h"

namespace cyc::test {
namespace {

const QString Toutes[] = {Images::Biorythme,        Images::AutrePeriode,
                          Images::Affinites,        Images::Annorama,
                          Images::Quitter,          Images::ConfigurationImpression,
                          Images::Imprimer,         Images::Aide,
                          Images::APropos,          Images::AutreAnnee,
                          Images::Reactualise,      Images::Fermer,
                          Images::Preferences,      Images::Fenetre,
                          Images::FenetreAnnorama,  Images::BanniereAPropos,
                          Images::CalendrierAPropos};

// The SVG drawn at that size by Qt's own reader.
QImage svg(const QString& image, QSize taille)
{
    QImageReader lecteur(image);
    lecteur.setScaledSize(taille);
    return lecteur.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference of one colour channel between two images of one size.
int ecart(const QImage& a, const QImage& b)
{
    int plus = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            plus = std::max({plus, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return plus;
}

TEST(Images, EveryDrawnSizeHoldsTheSvgAtThatSize)
{
    for (const QString& image : Toutes) {
        const QList<QSize> tailles = Images::TaillesTramees(image);
        ASSERT_FALSE(tailles.isEmpty()) << image.toStdString();
        const QIcon icone = Images::Icone(image);
        EXPECT_EQ(icone.availableSizes(), tailles);
        for (QSize taille : tailles) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2x%3").arg(image).arg(taille.width()).arg(taille.height()).toStdString());
            const QImage tramee =
                icone.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage attendue = svg(image, taille);
            ASSERT_EQ(tramee.size(), taille);
            ASSERT_EQ(attendue.size(), taille);
            EXPECT_LE(ecart(tramee, attendue), 2);
        }
    }
}

TEST(Images, CommonSizesAreThereForMenusToolBarAndWindows)
{
    for (const QString& image : {Images::Biorythme, Images::Imprimer, Images::Fermer})
        for (int cote : {16, 20, 24, 25, 30, 32, 40, 48, 60, 64})
            EXPECT_TRUE(Images::TaillesTramees(image).contains(QSize(cote, cote))) << cote;
    EXPECT_EQ(Images::TaillesTramees(Images::Fenetre),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    // The windows' icons keep a large size for task switchers.
    for (const QString& fenetre : {Images::FenetreAnnorama, Images::Aide})
        EXPECT_TRUE(Images::TaillesTramees(fenetre).contains(QSize(128, 128))) << fenetre.toStdString();
    EXPECT_EQ(Images::TaillesTramees(Images::BanniereAPropos),
              (QList<QSize>{QSize(153, 38), QSize(306, 76)}));
    // A prefix of another picture's name is not that picture.
    EXPECT_EQ(Images::TaillesTramees(Images::Annorama).size(), 10);
}

TEST(Images, OtherSizesAreDrawnFromTheSvg)
{
    for (QSize taille : {QSize(17, 17), QSize(100, 100), QSize(33, 20)}) {
        const QImage dessinee = Images::Icone(Images::Aide)
                                    .pixmap(taille)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(dessinee.size(), taille);
        // A square picture in a wider box stays square, centred.
        QSize carre = QSize(1, 1).scaled(taille, Qt::KeepAspectRatio);
        QImage attendue(taille, QImage::Format_ARGB32_Premultiplied);
        attendue.fill(Qt::transparent);
        const QImage centre = svg(Images::Aide, carre);
        for (int y = 0; y < carre.height(); ++y)
            for (int x = 0; x < carre.width(); ++x)
                attendue.setPixel(x + (taille.width() - carre.width()) / 2,
                                  y + (taille.height() - carre.height()) / 2, centre.pixel(x, y));
        EXPECT_LE(ecart(dessinee, attendue), 2) << taille.width() << "x" << taille.height();
    }
}

TEST(Images, DisabledLookDiffersFromTheNormalOne)
{
    const QIcon icone = Images::Icone(Images::Imprimer);
    const QImage normale = icone.pixmap(QSize(20, 20)).toImage();
    const QImage grisee = icone.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
    ASSERT_EQ(grisee.size(), QSize(20, 20));
    EXPECT_NE(normale, grisee);
    EXPECT_TRUE(Images::Icone(Images::Imprimer).pixmap(QSize(0, 0)).isNull());
}

} // namespace
} // namespace cyc::test
