/*
 * Supplies the program's icons, whose pixels are made only when a size is asked for. A request for
 * a pixmap looks in the application-wide QPixmapCache first, then for raw pixels compiled in at
 * exactly that size, and renders the SVG last. Painting takes the same path after turning its
 * frame into device pixels. The raw pixels and the table of sizes are both looked up by the
 * picture's base name, so the two must use the same names.
 */
#include "Images.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <cstring>

namespace cyc::Images {

namespace {

const QString DossierTrames = QStringLiteral(":/images/trame/");

QString nomDe(const QString& image)
{
    return QFileInfo(image).completeBaseName();
}

// The picture as the build drew it at that size, or a null image.
QImage trame(const QString& image, QSize taille)
{
    // For biorythme.svg at 16 by 16 this opens ":/images/trame/biorythme-16x16.argb".
    const QResource fichier(QStringLiteral("%1%2-%3x%4.argb")
                                .arg(DossierTrames, nomDe(image))
                                .arg(taille.width())
                                .arg(taille.height()));
    if (!fichier.isValid())
        return {};
    const QByteArray pixels = fichier.uncompressedData();
    QImage resultat(taille, QImage::Format_ARGB32_Premultiplied);
    // The copy below takes its length from the resource, so the sizes must agree exactly: 16 by 16
    // at 4 bytes a pixel is 1024. Otherwise the null image sends the caller to the SVG.
    if (resultat.isNull() || pixels.size() != resultat.sizeInBytes())
        return {};
    std::memcpy(resultat.bits(), pixels.constData(), pixels.size());
    return resultat;
}

// The SVG drawn at the size asked for, its aspect ratio kept and centred, as
// a scalable icon would be.
QImage dessine(const QString& image, QSize taille)
{
    QImageReader lecteur(image);
    QSize dessin = lecteur.size();
    if (dessin.isEmpty())
        return {};
    // A 32 by 16 drawing asked for at 24 by 24 becomes 24 by 12 and is placed 6 pixels down.
    dessin.scale(taille, Qt::KeepAspectRatio);
    lecteur.setScaledSize(dessin);
    const QImage vecteur = lecteur.read();
    if (dessin == taille)
        return vecteur;
    QImage resultat(taille, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show in the margins.
    resultat.fill(Qt::transparent);
    QPainter p(&resultat);
    p.drawImage((taille.width() - dessin.width()) / 2, (taille.height() - dessin.height()) / 2, vecteur);
    return resultat;
}

class MoteurImage : public QIconEngine
{
public:
    explicit MoteurImage(QString image) : image_(std::move(image)) {}

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State) override
    {
        if (taille.isEmpty())
            return {};
        // The mode is in the key because it changes the pixels; the on/off state does not, so it
        // is left out.
        const QString cle = QStringLiteral("cyc-image:%1:%2x%3:%4")
                                .arg(image_)
                                .arg(taille.width())
                                .arg(taille.height())
                                .arg(static_cast<int>(mode));
        QPixmap pm;
        if (QPixmapCache::find(cle, &pm))
            return pm;
        QImage dessin = trame(image_, taille);
        if (dessin.isNull())
            dessin = dessine(image_, taille);
        pm = QPixmap::fromImage(std::move(dessin));
        // Disabled and selected looks come from the style, as for any icon.
        if (mode != QIcon::Normal && !pm.isNull() &&
            qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // Without a QApplication there is no style to ask, and the normal picture serves for
            // every mode.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap genere = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!genere.isNull())
                pm = genere;
        }
        QPixmapCache::insert(cle, pm);
        return pm;
    }

    void paint(QPainter* peintre, const QRect& cadre, QIcon::Mode mode, QIcon::State etat) override
    {
        // At a ratio of 1.5 a 16 by 16 frame asks for 24 by 24 pixels, so the picture is not
        // enlarged from a smaller one.
        const qreal echelle = peintre->device() ? peintre->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap((QSizeF(cadre.size()) * echelle).toSize(), mode, etat);
        pm.setDevicePixelRatio(echelle);
        peintre->drawPixmap(cadre, pm);
    }

    QSize actualSize(const QSize& taille, QIcon::Mode, QIcon::State) override { return taille; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return TaillesTramees(image_); }

    QIconEngine* clone() const override { return new MoteurImage(image_); }

    QString key() const override { return QStringLiteral("cyclorelle-image"); }

private:
    QString image_;
};

} // namespace

QIcon Icone(const QString& image)
{
    // QIcon takes ownership of the engine.
    return QIcon(new MoteurImage(image));
}

QList<QSize> TaillesTramees(const QString& image)
{
    using namespace Qt::StringLiterals;
    // Written by the build beside the pictures it draws.
    static const QHash<QString, QList<QSize>> tailles{
#include "TaillesTramees.inc"
    };
    // An unknown name gives an empty list.
    return tailles.value(nomDe(image));
}

} // namespace cyc::Images
