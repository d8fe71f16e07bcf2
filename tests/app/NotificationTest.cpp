// The notification's call to the desktop's service carries the program's
// identity, the one its desktop file gives: the desktop-entry hint names that
// file and app_icon the icon it names.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "noyau/commun/Identite.h"
#include "plateforme/Notification.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QString DossierRessources = QStringLiteral(CYC_DOSSIER_TRADUCTIONS "/../resources");

TEST(Notification, TheCallCarriesTheDesktopEntryAndTheProgramsIcon)
{
    const QList<QVariant> arguments =
        Notification::ArgumentsNotify(u"Jours critiques"_s, u"Paul : &lt;b&gt;"_s);
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments[0].toString(), u"Cyclorelle"_s);
    EXPECT_EQ(arguments[1].metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(arguments[1].toUInt(), 0u);
    EXPECT_EQ(arguments[2].toString(), u"cyclorelle"_s);
    EXPECT_EQ(arguments[3].toString(), u"Jours critiques"_s);
    EXPECT_EQ(arguments[4].toString(), u"Paul : &lt;b&gt;"_s);
    EXPECT_TRUE(arguments[5].toStringList().isEmpty());
    EXPECT_EQ(arguments[6].toMap(), (QVariantMap{{u"desktop-entry"_s, u"fr.cyclorelle.Cyclorelle"_s}}));
    EXPECT_EQ(arguments[7].metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(arguments[7].toInt(), -1);
}

// The names given are those of the desktop file and of the icon installed.
TEST(Notification, TheNamesAreThoseOfTheDesktopFileAndItsIcon)
{
    const QString fichier = QDir(DossierRessources).filePath(Identite::EntreeBureau + u".desktop"_s);
    ASSERT_TRUE(QFileInfo::exists(fichier)) << fichier.toStdString();
    QFile bureau(fichier);
    ASSERT_TRUE(bureau.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(bureau.readAll()).split(u'\n');
    EXPECT_TRUE(lignes.contains(u"Icon="_s + Identite::Icone));
    EXPECT_TRUE(
        QFileInfo::exists(QDir(DossierRessources).filePath(u"images/"_s + Identite::Icone + u".svg"_s)));
}

} // namespace
} // namespace cyc::test
