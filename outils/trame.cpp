// Build step: draws each SVG picture of the program, once, at the pixel sizes
// the program asks for most (tool bar, menus, window icons at the common
// screen scales), into files that are compiled in. Each holds the raw pixels,
// premultiplied ARGB32 in the machine's byte order, W x H x 4 bytes: the
// program makes a QImage of them without any decoder, where loading the SVG
// machinery (or even a PNG reader) at start would cost far more.
//
//   trame <output folder> <picture.svg> <W>x<H> [<W>x<H> ...] [<picture.svg> ...]
//
// Each output is named <picture>-<W>x<H>.argb.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// As the SVG icon engine does: the aspect ratio kept, the picture centred.
QImage dessine(QSvgRenderer& svg, QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF dessin = svg.defaultSize();
    dessin.scale(taille, Qt::KeepAspectRatio);
    const QRectF cadre(
        QPointF((taille.width() - dessin.width()) / 2, (taille.height() - dessin.height()) / 2), dessin);
    QPainter p(&image);
    svg.render(&p, cadre);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed: the pictures hold no text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3)
        return 2;
    const QString sortie = arguments.front();
    QString source;
    QSvgRenderer svg;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.endsWith(QStringLiteral(".svg"))) {
            source = argument;
            if (!svg.load(source)) {
                std::fprintf(stderr, "trame: cannot read %s\n", qPrintable(source));
                return 1;
            }
            continue;
        }
        const QStringList dimensions = argument.split(QLatin1Char('x'));
        const QSize taille(dimensions.value(0).toInt(), dimensions.value(1).toInt());
        if (source.isEmpty() || taille.isEmpty()) {
            std::fprintf(stderr, "trame: bad size %s\n", qPrintable(argument));
            return 2;
        }
        const QString fichier =
            QStringLiteral("%1/%2-%3.argb").arg(sortie, QFileInfo(source).completeBaseName(), argument);
        const QImage image = dessine(svg, taille);
        QFile sortant(fichier);
        const qsizetype octets = image.sizeInBytes();
        if (!sortant.open(QIODevice::WriteOnly) ||
            sortant.write(reinterpret_cast<const char*>(image.constBits()), octets) != octets) {
            std::fprintf(stderr, "trame: cannot write %s\n", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
