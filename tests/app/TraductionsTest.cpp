// Qt's own dialogs speak French: the printer set-up and its properties, the
// page margins, the file chooser and the standard buttons take their texts
// from Qt's French catalogue, and their numbers a decimal comma.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

TEST(Traductions, QtDialogsTakeTheirTextsFromTheFrenchCatalogue)
{
    const struct
    {
        const char* contexte;
        const char* source;
        const char16_t* francais;
    } cas[] = {
        {"QPrintDialog", "Print", u"Imprimer"},
        {"QPrintDialog", "Print to File (PDF)", u"Imprimer dans un fichier (PDF)"},
        {"QPrintPropertiesDialog", "Job Options", u"Options de la tâche"},
        {"QPageSetupWidget", "Margins", u"Marges"},
        {"QPageSetupWidget", "Millimeters (mm)", u"Millimètres (mm)"},
        {"QFileSystemModel", "Date Modified", u"Dernière modification"},
        {"QFileDialog", "Open", u"Ouvrir"},
        {"QPlatformTheme", "Cancel", u"Annuler"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(QCoreApplication::translate(c.contexte, c.source), QString::fromUtf16(c.francais));
    }
}

// Every text a user can read on a window and its children.
QStringList TextesVisibles(const QWidget& fenetre)
{
    QStringList textes{fenetre.windowTitle()};
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        textes << w->toolTip() << w->windowTitle();
        if (const auto* bouton = qobject_cast<const QAbstractButton*>(w))
            textes << bouton->text();
        if (const auto* etiquette = qobject_cast<const QLabel*>(w))
            textes << etiquette->text();
        if (const auto* groupe = qobject_cast<const QGroupBox*>(w))
            textes << groupe->title();
        if (const auto* onglets = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < onglets->count(); ++i)
                textes << onglets->tabText(i);
        if (const auto* liste = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < liste->count(); ++i)
                textes << liste->itemText(i);
    }
    textes.removeAll(QString());
    return textes;
}

// The print dialog on a machine without a printer (a PDF file), its Options
// tab and the printer properties included: Qt's catalogue lacks a few of its
// texts, which the program's own small catalogue gives.
TEST(Traductions, ThePrintDialogShowsNoEnglish)
{
    const QStringList anglais{
        // Texts the catalogue of this Qt lacks.
        u"Double Sided Printing"_s, u"Off"_s, u"Long side binding"_s, u"Short side binding"_s,
        u"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
        u"hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."_s,
        u"Printer Properties"_s, u"Advanced"_s,
        // Texts it has.
        u"Print"_s, u"&Print"_s, u"Cancel"_s, u"Printer"_s, u"&Name:"_s, u"P&roperties"_s, u"Location:"_s,
        u"Type:"_s, u"Output &file:"_s, u"Print range"_s, u"Print all"_s, u"Pages from"_s, u"Current Page"_s,
        u"Selection"_s, u"Output Settings"_s, u"Copies:"_s, u"Collate"_s, u"Reverse"_s, u"Color Mode"_s,
        u"Color"_s, u"Grayscale"_s, u"Page Set:"_s, u"All Pages"_s, u"Odd Pages"_s, u"Even Pages"_s,
        u"Print to File (PDF)"_s, u"Local file"_s, u"Write PDF file"_s, u"Paper"_s, u"Landscape"_s,
        u"Margins"_s, u"Job Options"_s};
    QTemporaryDir dossier;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(dossier.filePath(u"page.pdf"_s));
    QPrintDialog dialogue(&imprimante);
    dialogue.setOptions(dialogue.options() | QAbstractPrintDialog::PrintPageRange |
                        QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintSelection);
    dialogue.show();
    QStringList textes = TextesVisibles(dialogue);

    // The printer properties open in a modal loop of their own: read, then closed.
    QAbstractButton* proprietes = nullptr;
    for (auto* bouton : dialogue.findChildren<QAbstractButton*>())
        if (bouton->text() == u"P&ropriétés"_s)
            proprietes = bouton;
    ASSERT_NE(proprietes, nullptr);
    bool lues = false;
    QTimer::singleShot(0, [&] {
        if (auto* ouverte = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ouverte && ouverte != &dialogue) {
            textes += TextesVisibles(*ouverte);
            lues = true;
            ouverte->reject();
        }
    });
    proprietes->click();
    EXPECT_TRUE(lues);
    dialogue.reject();

    ASSERT_TRUE(textes.contains(u"Impression recto verso"_s)) << textes.join(u" | "_s).toStdString();
    ASSERT_TRUE(textes.contains(u"Propriétés de l'imprimante"_s)) << textes.join(u" | "_s).toStdString();
    for (const QString& texte : textes)
        EXPECT_FALSE(anglais.contains(texte)) << texte.toStdString();
}

TEST(Traductions, QtDialogsWriteNumbersTheFrenchWay)
{
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().toString(3.53, 'f', 2), QStringLiteral("3,53"));
}

} // namespace
} // namespace cyc::test
