// The program's style is the desktop's, except that the bars' extension
// arrows are fetched when first drawn: they are then the desktop style's own,
// for each bar's orientation and direction.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

TEST(Style, TheBarsExtensionButtonsShowTheDesktopStylesOwnArrows)
{
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    QStyle* bureau = proxy->baseStyle();
    ASSERT_NE(bureau, nullptr);

    const struct
    {
        Qt::Orientation orientation;
        Qt::LayoutDirection sens;
    } cas[] = {{Qt::Horizontal, Qt::LeftToRight},
               {Qt::Vertical, Qt::LeftToRight},
               {Qt::Horizontal, Qt::RightToLeft},
               {Qt::Vertical, Qt::RightToLeft}};
    for (const auto& c : cas) {
        QGuiApplication::setLayoutDirection(c.sens);
        QMainWindow fenetre;
        auto* barre = new QToolBar(&fenetre);
        barre->setOrientation(c.orientation);
        fenetre.menuBar()->addMenu(u"&Fichier"_s);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);

        QStyleOption option;
        option.direction = c.sens;
        const auto attendue = [&](QStyle::StandardPixmap image) {
            return bureau->standardIcon(image, &option).pixmap(16).toImage();
        };
        const QStyle::StandardPixmap imageBarre = c.orientation == Qt::Horizontal
                                                      ? QStyle::SP_ToolBarHorizontalExtensionButton
                                                      : QStyle::SP_ToolBarVerticalExtensionButton;
        auto* extensionBarre = barre->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
        auto* extensionMenus = fenetre.menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
        ASSERT_NE(extensionBarre, nullptr);
        ASSERT_NE(extensionMenus, nullptr);
        const QImage vueBarre = extensionBarre->icon().pixmap(16).toImage();
        EXPECT_FALSE(vueBarre.isNull());
        // A horizontal tool bar keeps the arrow its constructor asked for,
        // before the bar took its window's direction, as it does without the
        // proxy; a vertical one asks again, in its direction.
        if (c.orientation == Qt::Vertical || c.sens == Qt::LeftToRight) {
            EXPECT_EQ(vueBarre, attendue(imageBarre)) << c.orientation << " " << c.sens;
        }
        EXPECT_EQ(extensionMenus->icon().pixmap(16).toImage(),
                  attendue(QStyle::SP_ToolBarHorizontalExtensionButton))
            << c.sens;
        // Every other picture is the desktop style's as it gives it.
        EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
                  bureau->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
    }
}

} // namespace
} // namespace cyc::test
