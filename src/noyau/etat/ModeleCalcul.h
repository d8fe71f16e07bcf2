// The current monthly calculation as the windows share it: the period dialog
// takes a new one, the main window draws it and listens for changes, the
// settings file keeps it from one run to the next (in the period dialog's
// section).
#pragma once

#include <QObject>

#include "noyau/calculs/CalculCourant.h"
#include "noyau/etat/EtatPeriode.h"
#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class ModeleCalcul : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, after the period's in the period
    // dialog's section, for its reading and its writing. A text's default is
    // its "none" form, which the file may also hold; the field names are
    // those of the first version's record.
    struct Reglages
    {
        static constexpr SectionReglages section = EtatPeriode::Reglages::section;
        // Absent: a new calculation's.
        static constexpr ReglageEntier dernierJour{u"dernier_jour"};
        static constexpr ReglageTexte dateCalcul{u"DateCalcul", u"NoDate"};
        static constexpr ReglageTexte dateIndividu{u"DateIndividu", u"NoDate"};
        static constexpr ReglageTexte prenom{u"Prenom", u"NoName"};
        static constexpr ReglageTexte leMois{u"LeMois", u"NoMois"};
    };

private:
    TCalculCourant courant_;

public:
    // Read-only: a new calculation comes only through fixe, so every
    // listener hears of it.
    const TCalculCourant& CalculCourant = courant_;

    // Takes a new calculation and tells the listeners (the chart redraws).
    void fixe(const TCalculCourant& calcul)
    {
        courant_ = calcul;
        emit change();
    }

    // The keys of the section: a date that is not one, or a text of its
    // "none" form, leaves what the object holds. The listeners hear of the
    // calculation read (the main window's caption is made from it).
    void lit(const IniFile& ini);
    // Writes them after the period's own keys (the caller writes the place
    // and the period first).
    void ecrit(IniFile& ini) const;

signals:
    void change();
};

} // namespace cyc
