#include "ImageVue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "noyau/dessin/Courbes.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "noyau/dessin/Impression.h"
#include "noyau/fichiers/EcritureSure.h"
#include "plateforme/ModuleImpression.h"

namespace cyc {

namespace {

constexpr double PoucesParMetre = 1.0 / 0.0254;
constexpr double PointsParPouce = 72.0;
constexpr double MillimetresParPouce = 25.4;

// The title of a picture: the printout's face, a little larger than the
// drawings' text, bold; a title too wide for the picture is drawn smaller,
// down to TaillePetiteBandeau, then cut.
Police PoliceBandeau()
{
    Police police;
    police.taille = 10;
    police.gras = true;
    return police;
}
constexpr int TaillePetiteBandeau = 6;

// How many of the drawing's pixels the band takes: one line of the title and
// half a line above and below it, at the drawing's resolution.
int HauteurBandeau(const QString& titre, int resolution)
{
    if (titre.isEmpty())
        return 0;
    QImage mesure(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int parMetre = qRound(resolution * PoucesParMetre);
    mesure.setDotsPerMeterX(parMetre);
    mesure.setDotsPerMeterY(parMetre);
    return 2 * MesureSur(&mesure, PoliceBandeau())(titre, true).height();
}

// How a picture of taille is shared: the band's height in the picture's
// pixels and the scale of its title, then the scale of the drawing in the
// rest. The band and the drawing are scaled alike, together as large as the
// picture holds them.
struct Partage
{
    int bande = 0;
    double echelleTitre = 1.0;
    double echelle = 1.0;
};

Partage PartageImage(QSize taille, const DessinImage& dessin)
{
    const double largeur = std::max(1, dessin.surface.width());
    const double hauteur = std::max(1, dessin.surface.height());
    Partage partage;
    if (const int bande = HauteurBandeau(dessin.titre, dessin.resolution); bande > 0) {
        const double echelle = std::min(taille.width() / largeur, taille.height() / (hauteur + bande));
        const int hauteurBande = qRound(bande * echelle);
        // A title that would leave the drawing no room is left out.
        if (hauteurBande >= 1 && hauteurBande < taille.height()) {
            partage.bande = hauteurBande;
            partage.echelleTitre = echelle;
        }
    }
    partage.echelle = std::min(taille.width() / largeur, (taille.height() - partage.bande) / hauteur);
    return partage;
}

// The title centred in a band of the given width and height (the drawing's
// pixels), in the largest size that fits down to the smallest.
void DessineBandeau(Canvas& canvas, const QString& titre, int largeur, int hauteur)
{
    canvas.Font = PoliceBandeau();
    canvas.Font.couleur = Qt::black;
    const int place = largeur - hauteur / 2;
    while (canvas.TextWidth(titre) > place && canvas.Font.taille > TaillePetiteBandeau)
        --canvas.Font.taille;
    QString texte = titre;
    while (texte.size() > 1 && canvas.TextWidth(texte) > place)
        texte = texte.left(texte.size() - 2) + QChar(0x2026);
    canvas.TextOut((largeur - canvas.TextWidth(texte)) / 2, (hauteur - canvas.TextHeight(texte)) / 2, texte);
}

// Draws the picture of taille on a painter already begun on its device,
// whose size is taille or in its proportions.
void Peint(QPainter& peintre, QSize taille, const DessinImage& dessin)
{
    const QSize appareil(peintre.device()->width(), peintre.device()->height());
    peintre.fillRect(QRect(QPoint(0, 0), appareil), dessin.fond);
    peintre.scale(double(appareil.width()) / taille.width(), double(appareil.height()) / taille.height());
    const Partage partage = PartageImage(taille, dessin);
    if (partage.bande > 0) {
        peintre.save();
        peintre.scale(partage.echelleTitre, partage.echelleTitre);
        CanvasPeintre canvas(peintre);
        DessineBandeau(canvas, dessin.titre, qRound(taille.width() / partage.echelleTitre),
                       qRound(partage.bande / partage.echelleTitre));
        peintre.restore();
        peintre.translate(0, partage.bande);
    }
    const double echelle = partage.echelle;
    peintre.translate((taille.width() - dessin.surface.width() * echelle) / 2,
                      (taille.height() - partage.bande - dessin.surface.height() * echelle) / 2);
    peintre.scale(echelle, echelle);
    peintre.setClipRect(QRect(QPoint(0, 0), dessin.surface));
    peintre.translate(-dessin.origine);
    CanvasPeintre canvas(peintre);
    dessin.dessine(canvas);
}

} // namespace

QRect ZoneDessin(QSize taille, const DessinImage& dessin)
{
    const int bande = PartageImage(taille, dessin).bande;
    return QRect(0, bande, taille.width(), taille.height() - bande);
}

QSize SurfaceSousTitre(QSize taille, const QString& titre, int resolution)
{
    const int bande = HauteurBandeau(titre, resolution);
    if (bande <= 0 || taille.height() <= bande)
        return taille;
    return QSize(taille.width(), taille.height() - bande);
}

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
        QImage pixels(taille, QImage::Format_ARGB32_Premultiplied);
        if (pixels.isNull())
            return {};
        pixels.setDotsPerMeterX(parMetre);
        pixels.setDotsPerMeterY(parMetre);
        {
            QPainter peintre(&pixels);
            Peint(peintre, taille, dessin);
        }
        if (!pixels.save(&tampon, "PNG"))
            return {};
        break;
    }
    case FormatImage::Svg: {
        // The text is measured at the drawing's resolution, and the picture
        // says its size as taille at screen resolution, as the PDF page does:
        // the SVG surface has taille's size at the drawing's resolution.
        const QSize surface = (QSizeF(taille) * dessin.resolution / ResolutionEcran).toSize();
        const FonctionsImpression* module = ModuleImpression();
        if (!module || !module->peintSvg(tampon, surface, dessin.resolution,
                                         [&](QPainter& peintre) { Peint(peintre, taille, dessin); }))
            return {};
        break;
    }
    case FormatImage::Pdf: {
        // The picture at screen resolution, with a margin a printer can keep.
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Cyclorelle"));
        pdf.setResolution(dessin.resolution);
        const double marge = MargePdfMillimetres * PointsParPouce / MillimetresParPouce;
        const QSizeF points(taille.width() * PointsParPouce / ResolutionEcran + 2 * marge,
                            taille.height() * PointsParPouce / ResolutionEcran + 2 * marge);
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(marge, marge, marge, marge), QPageLayout::Point);
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return {};
        Peint(peintre, taille, dessin);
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
            *raison = QCoreApplication::translate("cyc::ImageVue",
                                                  "Le nom du fichier doit finir par .png, .svg ou .pdf : %1")
                          .arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    const QByteArray octets = OctetsImage(*format, taille, dessin);
    if (octets.isEmpty()) {
        // An SVG picture needs the printing module: say why it is missing.
        if (*format == FormatImage::Svg && !ModuleImpression(raison))
            return false;
        if (raison)
            *raison = QCoreApplication::translate("cyc::ImageVue",
                                                  "L'image de %1 × %2 pixels n'a pas pu être dessinée.")
                          .arg(taille.width())
                          .arg(taille.height());
        return false;
    }
    if (const auto panne = EcritFichierEntier(chemin, octets)) {
        if (raison)
            *raison = QCoreApplication::translate("cyc::ImageVue", "Impossible d'écrire le fichier %1 : %2")
                          .arg(QDir::toNativeSeparators(chemin), panne->raison);
        return false;
    }
    return true;
}

QString FiltresImage()
{
    return QCoreApplication::translate("cyc::ImageVue",
                                       "Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)");
}

DessinImage DessinCourbes(const TCalculCourant& calcul, QSize taille, int largeurBarre,
                          const Date& aujourdhui, int resolution)
{
    DessinImage dessin;
    dessin.resolution = resolution;
    if (!calcul.Prenom.isEmpty())
        dessin.titre = TitreCourbesAffiche(calcul);
    const QSize surface = SurfaceSousTitre(taille, dessin.titre, resolution);
    dessin.surface = surface;
    dessin.dessine = [calcul, surface, largeurBarre, aujourdhui](Canvas& canvas) {
        SortieCourbes sortie;
        TraceCourbes(canvas,
                     EntreeCourbes{calcul, surface.width(), surface.height(), largeurBarre, aujourdhui},
                     sortie);
    };
    return dessin;
}

DessinImage DessinAnnee(const ResultatAnnee& resultat, QSize taille, const QColor& fond, int resolution)
{
    DessinImage dessin;
    dessin.resolution = resolution;
    dessin.fond = fond;
    dessin.titre = resultat.titre;
    const QSize surface = SurfaceSousTitre(taille, dessin.titre, resolution);
    dessin.surface = surface;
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

// The page's results block: from a little above the title to a little below
// the footer, the page's width and a margin on either side.
QRect BlocAffinites()
{
    const GeometrieAffinites g = MesureAffinites(LargeurPage, HauteurPage);
    const int marge = g.c / 3;
    const int haut = g.b - marge;
    const int bas = 2 * g.b + g.c + marge;
    const int cote = g.c / 4;
    return QRect(-cote, haut, LargeurPage + 2 * cote, bas - haut);
}
} // namespace

const QSize TailleAffinitesParDefaut{
    qRound(double(BlocAffinites().width()) * ResolutionEcran / ResolutionPage),
    qRound(double(BlocAffinites().height()) * ResolutionEcran / ResolutionPage)};

DessinImage DessinAffinites(const TextesAffinites& resultats)
{
    TextesPageAffinites textes;
    static_cast<TextesAffinites&>(textes) = AffinitesAffichees(resultats);
    DessinImage dessin;
    const QRect bloc = BlocAffinites();
    dessin.surface = bloc.size();
    dessin.origine = bloc.topLeft();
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

QString NomImageCourbes(const TCalculCourant& calcul)
{
    //: the picture's proposed file name: first name, year-month
    return QCoreApplication::translate("cyc::ImageVue", "Biorythme %1 %2-%3")
        .arg(calcul.Prenom)
        .arg(calcul.DateCalcul.annee)
        .arg(calcul.DateCalcul.mois, 2, 10, QLatin1Char('0'));
}

QString NomImageAnnee(const QString& prenom, int annee)
{
    //: the picture's proposed file name: first name, year
    return QCoreApplication::translate("cyc::ImageVue", "Annorama %1 %2").arg(prenom).arg(annee);
}

} // namespace cyc
