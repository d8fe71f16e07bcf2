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

#include "core/dessin/Courbes.h"
#include "core/dessin/Impression.h"
#include "core/fichiers/EcritureSure.h"
#include "platform/ModuleImpression.h"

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
int HauteurBandeau(const DessinImage& dessin)
{
    if (dessin.titre.isEmpty())
        return 0;
    QImage mesure(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int parMetre = qRound(dessin.resolution * PoucesParMetre);
    mesure.setDotsPerMeterX(parMetre);
    mesure.setDotsPerMeterY(parMetre);
    return 2 * MesureSur(&mesure, PoliceBandeau())(dessin.titre, true).height();
}

double EchelleDessin(QSize taille, const DessinImage& dessin)
{
    return std::min(double(taille.width()) / std::max(1, dessin.surface.width()),
                    double(taille.height()) / std::max(1, dessin.surface.height()));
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

// Draws the picture of a drawing shown at taille on a painter already begun
// on its device, whose size is the picture's (TailleImage) or in its
// proportions.
void Peint(QPainter& peintre, QSize taille, const DessinImage& dessin)
{
    const QSize image = TailleImage(taille, dessin);
    const QSize appareil(peintre.device()->width(), peintre.device()->height());
    peintre.fillRect(QRect(QPoint(0, 0), appareil), dessin.fond);
    peintre.scale(double(appareil.width()) / image.width(), double(appareil.height()) / image.height());
    const double echelle = EchelleDessin(taille, dessin);
    const int bande = image.height() - taille.height();
    if (bande > 0) {
        peintre.save();
        peintre.scale(echelle, echelle);
        CanvasPeintre canvas(peintre);
        DessineBandeau(canvas, dessin.titre, qRound(taille.width() / echelle), qRound(bande / echelle));
        peintre.restore();
        peintre.translate(0, bande);
    }
    peintre.translate((taille.width() - dessin.surface.width() * echelle) / 2,
                      (taille.height() - dessin.surface.height() * echelle) / 2);
    peintre.scale(echelle, echelle);
    peintre.setClipRect(QRect(QPoint(0, 0), dessin.surface));
    peintre.translate(-dessin.origine);
    CanvasPeintre canvas(peintre);
    dessin.dessine(canvas);
}

} // namespace

QSize TailleImage(QSize taille, const DessinImage& dessin)
{
    const int bande = HauteurBandeau(dessin);
    if (bande == 0 || taille.isEmpty())
        return taille;
    return QSize(taille.width(),
                 taille.height() + std::max(1, qRound(bande * EchelleDessin(taille, dessin))));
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
    const QSize image = TailleImage(taille, dessin);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // The device measures text at the drawing's resolution, so the layout is
    // the one of the screen or the page; the painter then scales it.
    const int parMetre = qRound(dessin.resolution * PoucesParMetre);
    switch (format) {
    case FormatImage::Png: {
        QImage pixels(image, QImage::Format_ARGB32_Premultiplied);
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
        const FonctionsImpression* module = ModuleImpression();
        if (!module || !module->peintSvg(tampon, image, dessin.resolution,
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
        const QSizeF points(image.width() * PointsParPouce / ResolutionEcran + 2 * marge,
                            image.height() * PointsParPouce / ResolutionEcran + 2 * marge);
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
                          .arg(TailleImage(taille, dessin).width())
                          .arg(TailleImage(taille, dessin).height());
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

DessinImage DessinCourbes(const TCalculCourant& calcul, QSize surface, int largeurBarre,
                          const Date& aujourdhui)
{
    DessinImage dessin;
    dessin.surface = surface;
    if (!calcul.Prenom.isEmpty())
        dessin.titre = TitreCourbesAffiche(calcul);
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
    dessin.titre = resultat.titre;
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
