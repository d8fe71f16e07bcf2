#include "ImageVue.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

#include "core/dessin/Courbes.h"
#include "core/dessin/Impression.h"
#include "core/fichiers/EcritureSure.h"

namespace cyc {

namespace {

constexpr double PoucesParMetre = 1.0 / 0.0254;
constexpr double PointsParPouce = 72.0;

// Draws the drawing on a painter already begun on its device.
void Peint(QPainter& peintre, const DessinImage& dessin)
{
    const QSize appareil(peintre.device()->width(), peintre.device()->height());
    peintre.fillRect(QRect(QPoint(0, 0), appareil), dessin.fond);
    const double echelle = std::min(double(appareil.width()) / std::max(1, dessin.surface.width()),
                                    double(appareil.height()) / std::max(1, dessin.surface.height()));
    peintre.translate((appareil.width() - dessin.surface.width() * echelle) / 2,
                      (appareil.height() - dessin.surface.height() * echelle) / 2);
    peintre.scale(echelle, echelle);
    peintre.setClipRect(QRect(QPoint(0, 0), dessin.surface));
    CanvasPeintre canvas(peintre);
    dessin.dessine(canvas);
}

} // namespace

std::optional<FormatImage> FormatParSuffixe(const QString& chemin)
{
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == QStringLiteral("png"))
        return FormatImage::Png;
    if (suffixe == QStringLiteral("svg"))
        return FormatImage::Svg;
    if (suffixe == QStringLiteral("pdf"))
        return FormatImage::Pdf;
    return std::nullopt;
}

QByteArray OctetsImage(FormatImage format, QSize taille, const DessinImage& dessin)
{
    if (taille.isEmpty() || dessin.surface.isEmpty() || !dessin.dessine)
        return {};
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // The device measures text at the drawing's resolution, so the layout is
    // the one of the screen or the page; the painter then scales it.
    const int parMetre = qRound(dessin.resolution * PoucesParMetre);
    switch (format) {
    case FormatImage::Png: {
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(parMetre);
        image.setDotsPerMeterY(parMetre);
        {
            QPainter peintre(&image);
            Peint(peintre, dessin);
        }
        if (!image.save(&tampon, "PNG"))
            return {};
        break;
    }
    case FormatImage::Svg: {
        QSvgGenerator generateur;
        generateur.setOutputDevice(&tampon);
        generateur.setSize(taille);
        generateur.setViewBox(QRect(QPoint(0, 0), taille));
        generateur.setResolution(dessin.resolution);
        generateur.setTitle(QStringLiteral("Cyclorelle"));
        QPainter peintre;
        if (!peintre.begin(&generateur))
            return {};
        Peint(peintre, dessin);
        peintre.end();
        break;
    }
    case FormatImage::Pdf: {
        // The page has the picture's size at screen resolution.
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Cyclorelle"));
        pdf.setResolution(dessin.resolution);
        const QSizeF points(taille.width() * PointsParPouce / ResolutionEcran,
                            taille.height() * PointsParPouce / ResolutionEcran);
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return {};
        Peint(peintre, dessin);
        peintre.end();
        break;
    }
    }
    return octets;
}

bool EnregistreImage(const QString& chemin, QSize taille, const DessinImage& dessin, QString* raison)
{
    const auto format = FormatParSuffixe(chemin);
    if (!format) {
        if (raison)
            *raison = QStringLiteral("Le nom du fichier doit finir par .png, .svg ou .pdf : %1")
                          .arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    const QByteArray octets = OctetsImage(*format, taille, dessin);
    if (octets.isEmpty()) {
        if (raison)
            *raison = QStringLiteral("L'image de %1 × %2 pixels n'a pas pu être dessinée.")
                          .arg(taille.width())
                          .arg(taille.height());
        return false;
    }
    if (const auto panne = EcritFichierEntier(chemin, octets)) {
        if (raison)
            *raison = QStringLiteral("Impossible d'écrire le fichier %1 : %2")
                          .arg(QDir::toNativeSeparators(chemin), panne->raison);
        return false;
    }
    return true;
}

QString FiltresImage()
{
    return QStringLiteral("Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)");
}

DessinImage DessinCourbes(const TCalculCourant& calcul, QSize surface, int largeurBarre,
                          const Date& aujourdhui)
{
    DessinImage dessin;
    dessin.surface = surface;
    dessin.dessine = [calcul, surface, largeurBarre, aujourdhui](Canvas& canvas) {
        SortieCourbes sortie;
        TraceCourbes(canvas,
                     EntreeCourbes{calcul, surface.width(), surface.height(), largeurBarre, aujourdhui},
                     sortie);
    };
    return dessin;
}

DessinImage DessinAnnee(const ResultatAnnee& resultat, QSize surface, const QColor& fond)
{
    DessinImage dessin;
    dessin.surface = surface;
    dessin.fond = fond;
    dessin.dessine = [resultat, surface, fond](Canvas& canvas) {
        DessineAnnee(canvas, surface.width(), surface.height(), resultat, fond);
    };
    return dessin;
}

namespace {
// A4 portrait at 300 dots per inch, like a printer page.
constexpr int ResolutionPage = 300;
constexpr int LargeurPage = 2480;
constexpr int HauteurPage = 3508;
} // namespace

DessinImage DessinAffinites(const TextesAffinites& resultats)
{
    TextesPageAffinites textes;
    static_cast<TextesAffinites&>(textes) = resultats;
    DessinImage dessin;
    dessin.surface = QSize(LargeurPage, HauteurPage);
    dessin.resolution = ResolutionPage;
    dessin.dessine = [textes](Canvas& canvas) {
        // What the print frame sets before the page: the pen and the base font.
        const EtatImprimante sauve = SauveEtat(canvas, false);
        canvas.Pen.largeur = LargeurStyloBase;
        PoliceDeBase(canvas, sauve);
        PageAffinites(canvas, MesureAffinites(LargeurPage, HauteurPage), textes, sauve);
    };
    return dessin;
}

} // namespace cyc
