#include "Imprimante.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace cyc::Imprimante {

QPrinter& printer()
{
    static QPrinter* imprimante = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            // No printer on this machine: printouts go to a PDF file, with a
            // name set beforehand so the set-up dialog can offer another.
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setResolution(300);
            p->setOutputFileName(QDir::home().filePath(QStringLiteral("cyclorelle.pdf")));
        }
        return p;
    }();
    return *imprimante;
}

Substituable<void(QWidget*)> Configuration([](QWidget* parent) {
    QPrintDialog dialogue(&printer(), parent);
    dialogue.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    dialogue.exec();
});

} // namespace cyc::Imprimante
