// The size a picture's file says it has, in screen pixels: a PNG's pixels,
// an SVG's width and height (millimetres at screen resolution), a PDF page
// less its margins (points at screen resolution). Empty when unreadable.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QSizeF>
#include <QXmlStreamReader>

#include "plateforme/ImageVue.h"

namespace cyc::test {

inline QSizeF TailleFichierImage(FormatImage format, const QByteArray& octets)
{
    constexpr double MillimetresParPouce = 25.4;
    constexpr double PointsParPouce = 72.0;
    switch (format) {
    case FormatImage::Png: {
        QImage image;
        return image.loadFromData(octets, "PNG") ? QSizeF(image.size()) : QSizeF();
    }
    case FormatImage::Svg: {
        QXmlStreamReader lecteur(octets);
        while (!lecteur.atEnd())
            if (lecteur.readNext() == QXmlStreamReader::StartElement && lecteur.name() == u"svg") {
                const auto pixels = [&](const QString& attribut) {
                    const QString mm = lecteur.attributes().value(attribut).toString();
                    if (!mm.endsWith(u"mm"))
                        return -1.0;
                    return mm.chopped(2).toDouble() * ResolutionEcran / MillimetresParPouce;
                };
                return QSizeF(pixels(QStringLiteral("width")), pixels(QStringLiteral("height")));
            }
        return {};
    }
    case FormatImage::Pdf: {
        static const QRegularExpression boite(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const auto m = boite.match(QString::fromLatin1(octets));
        if (!m.hasMatch())
            return {};
        const double marge = 2 * MargePdfMillimetres * PointsParPouce / MillimetresParPouce;
        const double parPoint = ResolutionEcran / PointsParPouce;
        return QSizeF((m.captured(1).toDouble() - marge) * parPoint,
                      (m.captured(2).toDouble() - marge) * parPoint);
    }
    }
    return {};
}

} // namespace cyc::test
