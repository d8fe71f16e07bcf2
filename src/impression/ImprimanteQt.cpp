/*
 * Runs print jobs over QPrinter, on paper or into a PDF file, and paints SVG pictures. BeginDoc
 * reserves the PDF file if there is one and opens the painter; drawing calls then pass through the
 * canvas to the page until EndDoc closes the job or Abort drops it with its file. Whether a job is
 * open is not stored apart: it is the existence of the canvas's page. The program reaches all this
 * through the table of functions returned at the end.
 */
#include "ImprimanteQt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSvgGenerator>

#include <stdexcept>

#include "noyau/fichiers/NomDeFichier.h"
#include "plateforme/ChoixFichier.h"
#include "plateforme/Modal.h"
#include "plateforme/ModuleImpression.h"

namespace cyc {

namespace {

// Like a real printer's: the pages' pen widths and margins are device pixels.
constexpr int ResolutionPdf = 300;

const QString SuffixePdf = QStringLiteral("pdf");

// Only what follows the last dot counts, in either case: "mois.PDF" stays as it is, "mois.v2"
// becomes "mois.v2.pdf".
QString AvecSuffixePdf(const QString& chemin)
{
    if (QFileInfo(chemin).suffix().compare(SuffixePdf, Qt::CaseInsensitive) == 0)
        return chemin;
    return chemin + QLatin1Char('.') + SuffixePdf;
}

// The set-up dialog prints nothing: its accept button confirms a choice.
class DialogueImprimante : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        // The button is renamed after the base class has shown the dialog, so that a label set
        // during the showing does not stay.
        QPrintDialog::setVisible(visible);
        if (visible)
            renommeValidation();
    }

    void renommeValidation()
    {
        // Only the dialog's own button boxes are searched, not those of nested widgets. Where
        // there is none, nothing is renamed.
        for (auto* boutons : findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
    }
};

} // namespace

// --- The canvas of a QPrinter ---

CanvasImprimante::CanvasImprimante(QPrinter& printer) : printer_(printer) {}

// Ends the painter while the printer still exists. ImprimanteQt declares printer_ before canvas_,
// so the canvas is destroyed first; that order must be kept.
CanvasImprimante::~CanvasImprimante()
{
    abandonne();
}

bool CanvasImprimante::commence()
{
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(&printer_)) {
        peintre_.reset();
        return false;
    }
    // Created last, once the painter has begun: actif() looks at this pointer, so a failed start
    // never counts as an open job.
    page_ = std::make_unique<CanvasPeintre>(*peintre_);
    return true;
}

bool CanvasImprimante::termine()
{
    if (!peintre_)
        return false;
    // The page draws through the painter, so it goes before the painter is ended and deleted.
    page_.reset();
    const bool fini = peintre_->end();
    peintre_.reset();
    return fini;
}

// Unlike termine, reports nothing and can be called in any state: with no job open each step has
// nothing to do.
void CanvasImprimante::abandonne()
{
    page_.reset();
    if (peintre_ && peintre_->isActive())
        peintre_->end();
    peintre_.reset();
}

Canvas* CanvasImprimante::page()
{
    if (!page_)
        return nullptr;
    // Callers set Pen, Brush and Font on this canvas at any moment, so they are copied again at
    // each call. A drawing method that bypassed page() would use the state of the previous
    // operation.
    page_->Pen = Pen;
    page_->Brush = Brush;
    page_->Font = Font;
    return page_.get();
}

// Outside a job this and the other drawing methods do nothing; only the two measuring methods
// still answer.
void CanvasImprimante::MoveTo(int x, int y)
{
    if (Canvas* p = page())
        p->MoveTo(x, y);
}

void CanvasImprimante::LineTo(int x, int y)
{
    if (Canvas* p = page())
        p->LineTo(x, y);
}

void CanvasImprimante::TextOut(int x, int y, const QString& texte)
{
    if (Canvas* p = page())
        p->TextOut(x, y, texte);
}

// Before the job there is no painter yet: the printer measures in the same
// font on its own resolution, so the sizes taken before and during the job
// agree.
int CanvasImprimante::TextWidth(const QString& texte)
{
    if (Canvas* p = page())
        return p->TextWidth(texte);
    return QFontMetrics(PoliceQt(Font), &printer_).horizontalAdvance(texte);
}

int CanvasImprimante::TextHeight(const QString& texte)
{
    if (Canvas* p = page())
        return p->TextHeight(texte);
    // Here the height is that of the font, whatever the text, even an empty one.
    return QFontMetrics(PoliceQt(Font), &printer_).height();
}

void CanvasImprimante::Rectangle(int x1, int y1, int x2, int y2)
{
    if (Canvas* p = page())
        p->Rectangle(x1, y1, x2, y2);
}

void CanvasImprimante::Ellipse(int x1, int y1, int x2, int y2)
{
    if (Canvas* p = page())
        p->Ellipse(x1, y1, x2, y2);
}

void CanvasImprimante::RoundRect(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin)
{
    if (Canvas* p = page())
        p->RoundRect(x1, y1, x2, y2, largeurCoin, hauteurCoin);
}

void CanvasImprimante::Polygon(const QList<QPoint>& points)
{
    if (Canvas* p = page())
        p->Polygon(points);
}

void CanvasImprimante::FillRect(const QRect& rect)
{
    if (Canvas* p = page())
        p->FillRect(rect);
}

void CanvasImprimante::Draw(int x, int y, const QImage& image)
{
    if (Canvas* p = page())
        p->Draw(x, y, image);
}

// --- The printer of the machine ---

ImprimanteQt::ImprimanteQt(bool versPdf) : printer_(QPrinter::HighResolution), canvas_(printer_)
{
    if (versPdf) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        // At 300 pixels to the inch, a pen 3 pixels wide prints a line of a hundredth of an inch.
        printer_.setResolution(ResolutionPdf);
    }
}

ImprimanteQt::~ImprimanteQt()
{
    // Destroying the canvas would end the painter but leave a partial PDF behind; Abort removes it
    // too.
    Abort();
}

Orientation ImprimanteQt::orientation() const
{
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Paysage
                                                                         : Orientation::Portrait;
}

void ImprimanteQt::fixeOrientation(Orientation orientation)
{
    printer_.setPageOrientation(orientation == Orientation::Paysage ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
}

QString ImprimanteQt::titre() const
{
    return printer_.docName();
}

void ImprimanteQt::fixeTitre(const QString& titre)
{
    printer_.setDocName(titre);
}

QSize ImprimanteQt::taillePage() const
{
    // In device pixels, so the result changes with the orientation and the resolution: ask again
    // after changing either.
    return QSize(printer_.width(), printer_.height());
}

bool ImprimanteQt::accepte(const Police& police) const
{
    if (!PoliceAcceptee(police))
        return false;
    // A face the system has, or one the program maps to a face it has.
    return QFontDatabase::families().contains(police.nom, Qt::CaseInsensitive) ||
           !QFont::substitutes(police.nom).isEmpty();
}

std::optional<QString> ImprimanteQt::BeginDoc(const QString& nomDocument)
{
    // Refused before any field is touched, so the open job keeps the name of its file.
    if (Printing())
        return QCoreApplication::translate("cyc::Imprimante", "Une impression est déjà en cours.");
    fichierEcrit_.clear();
    fichierEnCours_.clear();
    if (versPdf()) {
        // A file chosen in the set-up wins. Otherwise the name is made from the document and the
        // minute, as in "Paul 2024-05-03 14h07.pdf"; the quoted h is a literal, in place of a
        // colon that Windows refuses in file names.
        const QString cible =
            fichierChoisi_.isEmpty()
                ? QDir(ChoixFichier::DossierDocuments())
                      .filePath(NomDeFichierSur(nomDocument) + QLatin1Char(' ') +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH'h'mm")) +
                                QLatin1Char('.') + SuffixePdf)
                : fichierChoisi_;
        // The job writes to the name handed back, which is the one to use from here on, not cible.
        // An empty name means that no file could be created.
        fichierEnCours_ = ReserveFichierLibre(cible);
        if (fichierEnCours_.isEmpty())
            return QCoreApplication::translate("cyc::Imprimante",
                                               "Impossible de créer un fichier PDF dans le dossier %1.")
                .arg(QDir::toNativeSeparators(QFileInfo(cible).absolutePath()));
        // Must precede commence: the printer opens its output when the painter begins.
        printer_.setOutputFileName(fichierEnCours_);
    }
    if (!canvas_.commence()) {
        if (!fichierEnCours_.isEmpty()) {
            QFile::remove(fichierEnCours_);
            return QCoreApplication::translate("cyc::Imprimante", "Impossible d'écrire le fichier %1.")
                .arg(QDir::toNativeSeparators(fichierEnCours_));
        }
        return QCoreApplication::translate("cyc::Imprimante",
                                           "L'imprimante %1 ne peut pas commencer l'impression.")
            .arg(printer_.printerName());
    }
    return std::nullopt;
}

std::optional<QString> ImprimanteQt::EndDoc()
{
    if (!canvas_.termine()) {
        if (!fichierEnCours_.isEmpty())
            QFile::remove(fichierEnCours_);
        return QCoreApplication::translate("cyc::Imprimante", "L'impression n'a pas pu être terminée.");
    }
    // Set only on success. After a job on paper it stays empty, as no file was reserved.
    fichierEcrit_ = fichierEnCours_;
    return std::nullopt;
}

void ImprimanteQt::Abort()
{
    // This test also protects a finished PDF: after EndDoc fichierEnCours_ still holds its name,
    // but no job is open, so it is not removed.
    if (!Printing())
        return;
    // Aborted while the painter is active, since ending the painter first would complete the job.
    // The file is removed only after both, once nothing writes to it.
    printer_.abort();
    canvas_.abandonne();
    // A page cut short is of no use: the file goes, the user is told why.
    if (!fichierEnCours_.isEmpty())
        QFile::remove(fichierEnCours_);
    fichierEnCours_.clear();
}

void ImprimanteQt::Configure(QWidget* parent)
{
    const QString suggestion =
        QDir(ChoixFichier::DossierDocuments()).filePath(QStringLiteral("Cyclorelle.pdf"));
    // Without a name the dialog would hand back a folder and the job would
    // fail; setting one on a printer would turn it into a file.
    if (versPdf())
        printer_.setOutputFileName(fichierChoisi_.isEmpty() ? suggestion : fichierChoisi_);
    // The dialog works on printer_ itself, so its choices are already applied when it closes. The
    // format is therefore asked again below.
    const std::unique_ptr<QPrintDialog> dialogue = DialogueConfiguration(printer_, parent);
    if (Modal::Montre(*dialogue) != QDialog::Accepted || !versPdf())
        return;
    const QString choisi = AvecSuffixePdf(printer_.outputFileName());
    // The suggestion left as it was keeps each printout's own name.
    if (!(fichierChoisi_.isEmpty() && choisi == suggestion))
        fichierChoisi_ = choisi;
    // Set again because the output may have become a PDF in the dialog, while the constructor sets
    // this resolution only for a printer that starts as PDF.
    printer_.setResolution(ResolutionPdf);
}

std::unique_ptr<QPrintDialog> DialogueConfiguration(QPrinter& printer, QWidget* parent)
{
    // The dialog keeps the address of the printer, which must outlive it. The caller owns the
    // dialog and should release it before the parent goes.
    auto dialogue = std::make_unique<DialogueImprimante>(&printer, parent);
    dialogue->setWindowTitle(QCoreApplication::translate("cyc::Imprimante", "Configuration de l'imprimante"));
    dialogue->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialogue->renommeValidation();
    return dialogue;
}

// --- The module's entry ---

namespace {

Imprimante* CreeImprimante(bool toutEnPdf)
{
    // With no printer installed, PDF is used even when not asked for. Nothing here keeps the
    // object: it belongs to the caller.
    return new ImprimanteQt(toutEnPdf || QPrinterInfo::availablePrinterNames().isEmpty());
}

bool PeintSvg(QIODevice& sortie, QSize taille, int resolution, const std::function<void(QPainter&)>& peint)
{
    QSvgGenerator generateur;
    generateur.setOutputDevice(&sortie);
    generateur.setSize(taille);
    // The view box equals the size, so one painter unit is one unit of the picture. The generator
    // is declared before the painter and so outlives it.
    generateur.setViewBox(QRect(QPoint(0, 0), taille));
    generateur.setResolution(resolution);
    generateur.setTitle(QStringLiteral("Cyclorelle"));
    QPainter peintre;
    // On failure peint is never called. The final end() closes the picture, and its result is the
    // answer.
    if (!peintre.begin(&generateur))
        return false;
    peint(peintre);
    return peintre.end();
}

// The values are matched by position, so their order must follow the fields of
// FonctionsImpression.
const FonctionsImpression Fonctions{VersionModuleImpression, CreeImprimante, PeintSvg};

} // namespace

} // namespace cyc

// C linkage keeps the exported name plain, so it can be looked up by its text. The table is
// static: the pointer holds as long as the module stays loaded.
extern "C" Q_DECL_EXPORT const void* cyc_module_impression()
{
    return &cyc::Fonctions;
}
