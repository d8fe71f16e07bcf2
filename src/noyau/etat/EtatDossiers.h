// The folder each kind of file was last taken from or written to: the
// exports (critical days), the imports (contacts) and the pictures. The file
// dialogs open there the next time, and the run after. Read at start and
// written at the end by the settings file's owner; nothing is written while
// no folder was ever used.
#pragma once

#include <QString>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatDossiers
{
public:
    // Its keys in the settings file, for its reading and its writing; a key
    // absent keeps what the object holds.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Dossiers"};
        static constexpr ReglageTexte exporte{u"Export"};
        static constexpr ReglageTexte importe{u"Import"};
        static constexpr ReglageTexte image{u"Image"};
    };

    static const QString Section;

    enum class Genre { Export, Import, Image };

    // Empty while none was used.
    const QString& dossier(Genre genre) const;
    // The folder of a file just used (an absolute path), remembered for its kind.
    void retiensFichier(Genre genre, const QString& chemin);
    void fixeDossier(Genre genre, const QString& dossier);

    // Each key absent keeps what the object holds.
    void lit(const IniFile& ini);
    // The folders known, in the order Export, Import, Image; nothing at all
    // when none is.
    void ecrit(IniFile& ini) const;

private:
    QString export_;
    QString import_;
    QString image_;
};

} // namespace cyc
