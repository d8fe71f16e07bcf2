// What the main window keeps from one run to the next besides its place: its
// caption (the title of the last chart shown) and its two options, the tool
// tips shown and the window kept above the others. Read at start, shown by
// the window's caption and menu ticks, changed by its commands, and written
// at the end from here, whatever state the window's controls are in.
#pragma once

#include <QObject>
#include <QString>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatPrincipal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, for its reading and its writing. The
    // section keeps the name of the first version's main form.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Form1"};
        static constexpr ReglageTexte titre{u"Titre", u"Cyclorelle"};
        static constexpr ReglageOption aideVisible{u"Aide_Visible", true};
        static constexpr ReglageOption toujoursVisible{u"Fen_Tjrs_Vis", false};
    };

    static const QString Section;
    // The caption before any chart was shown.
    static const QString TitreVide;

    const QString& Titre() const { return titre_; }
    bool AideVisible() const { return aideVisible_; }
    bool ToujoursVisible() const { return toujoursVisible_; }

    // Each key absent keeps what the object holds.
    void lit(const IniFile& ini);
    // Writes the caption and the two options, in that order, into the
    // section (the caller writes the place first and saves the file).
    void ecrit(IniFile& ini) const;

    void fixeTitre(const QString& titre);
    void fixeAideVisible(bool visible);
    void fixeToujoursVisible(bool dessus);

signals:
    void titreChange();
    void aideVisibleChange();
    void toujoursVisibleChange();

private:
    QString titre_ = TitreVide;
    bool aideVisible_ = Reglages::aideVisible.defaut;
    bool toujoursVisible_ = Reglages::toujoursVisible.defaut;
};

} // namespace cyc
