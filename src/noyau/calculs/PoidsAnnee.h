// The weights of the year scoring: one per combination of cycle states (ten)
// and the number of levels. The preferences dialog sets them, the year
// overview reads them and redraws when they are applied.
#pragma once

#include <QObject>
#include <QString>

#include <array>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class PoidsAnnee : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr size_t Nombre = 11;
    // Index of the number of levels among the values; the ten before it are
    // the weights.
    static constexpr size_t IndiceEchelle = 10;
    struct Plage
    {
        int min;
        int max;
    };
    static constexpr std::array<Plage, Nombre> Plages{{{-30, -1},
                                                       {-30, -1},
                                                       {-30, -1},
                                                       {-20, -1},
                                                       {-20, -1},
                                                       {-20, -1},
                                                       {1, 30},
                                                       {1, 30},
                                                       {1, 30},
                                                       {1, 30},
                                                       {3, 10}}};
    static constexpr std::array<int, Nombre> ParDefaut{-18, -9, -8, -3, -2, -1, 6, 7, 8, 9, 7};

    const std::array<int, Nombre>& valeurs() const { return valeurs_; }
    int valeur(size_t i) const { return valeurs_[i]; }
    int Echelle() const { return valeurs_[IndiceEchelle]; }

    // Its keys in the settings file, for its reading and its writing: the
    // preferences dialog's section, and the values in the order above under
    // the names of the first version's spin buttons, UpDown1 to UpDown11
    // (data kept as they were); ParDefaut holds their defaults.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Prefer"};
        static constexpr ReglagesNumerotes<int> valeurs{u"UpDown"};
    };
    static const QString Section;
    // The values of the section, the default for each one absent, and a
    // hand-edited value outside its range becomes the nearest bound (the
    // window and the command line read them alike).
    void lit(const IniFile& ini);
    void ecrit(IniFile& ini) const;

    // Each value is kept within its range.
    void fixe(const std::array<int, Nombre>& valeurs);
    // The values become the ones the year scoring uses, and listeners redraw.
    void applique(const std::array<int, Nombre>& valeurs)
    {
        fixe(valeurs);
        emit appliques();
    }

signals:
    void appliques();

private:
    std::array<int, Nombre> valeurs_ = ParDefaut;
};

} // namespace cyc
