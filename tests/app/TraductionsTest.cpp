// Qt's own dialogs speak French: the printer set-up and its properties, the
// page margins, the file chooser and the standard buttons take their texts
// from Qt's French catalogue, and their numbers a decimal comma.
#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace cyc::test {
namespace {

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

TEST(Traductions, QtDialogsWriteNumbersTheFrenchWay)
{
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().toString(3.53, 'f', 2), QStringLiteral("3,53"));
}

} // namespace
} // namespace cyc::test
