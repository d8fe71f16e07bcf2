/*
 * Installs a proxy style that answers requests for the two tool bar extension pictures with an
 * icon whose engine holds only the style, the picture's identifier and the layout direction. The
 * first call that needs pixels or sizes asks that style for the real icon, which the engine keeps
 * for later calls. Other standard icons go straight through the proxy.
 */
#include "Style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace cyc {

namespace {

// The style's own icon, asked for at its first use.
class IconeDifferee : public QIconEngine
{
public:
    IconeDifferee(QStyle* style, QStyle::StandardPixmap image, Qt::LayoutDirection sens)
        : style_(style), image_(image), sens_(sens)
    {
    }

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().pixmap(taille, mode, etat);
    }

    void paint(QPainter* peintre, const QRect& cadre, QIcon::Mode mode, QIcon::State etat) override
    {
        icone().paint(peintre, cadre, Qt::AlignCenter, mode, etat);
    }

    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().actualSize(taille, mode, etat);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().availableSizes(mode, etat);
    }

    // The copy starts unread and asks the style again at its own first use.
    QIconEngine* clone() const override { return new IconeDifferee(style_, image_, sens_); }

    QString key() const override { return QStringLiteral("cyclorelle-icone-differee"); }

private:
    const QIcon& icone()
    {
        // If the style is destroyed before the first use, the QPointer is null and the empty icon
        // is returned; an icon already read stays usable.
        if (!lue_ && style_) {
            lue_ = true;
            QStyleOption option;
            option.direction = sens_;
            icone_ = style_->standardIcon(image_, &option);
        }
        return icone_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap image_;
    Qt::LayoutDirection sens_;
    bool lue_ = false;
    QIcon icone_;
};

class StyleProgramme : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine gets the base style, not this proxy: asking the proxy would come back here
        // and give another deferred icon, without end.
        if (image == SP_ToolBarHorizontalExtensionButton || image == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconeDifferee(baseStyle(), image,
                                           option ? option->direction : QGuiApplication::layoutDirection()));
        return QProxyStyle::standardIcon(image, option, widget);
    }
};

} // namespace

void InstalleStyle()
{
    // Without a base, the proxy makes the style the desktop (or -style) asks for.
    QApplication::setStyle(new StyleProgramme);
}

} // namespace cyc
