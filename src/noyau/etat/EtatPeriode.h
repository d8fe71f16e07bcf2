// The month and year the period dialog offers for the next calculation. Read
// at start (the day the program started unless the settings hold others),
// shown and changed by the period dialog, read by the year overview for its
// year, and written at the end, whether or not the dialog was ever built.
#pragma once

#include <QObject>

#include "calendrier/Quantiem.h"
#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatPeriode : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, for its reading and its writing; the
    // current calculation (ModeleCalcul) keeps its own in the same section.
    // The month and year read from a file that lacks them are the day's.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Fperiode"};
        static constexpr ReglageEntier mois{u"Mois"};
        static constexpr ReglageEntier annee{u"Annee"};
    };

    static const QString Section;
    static constexpr int MoisMin = 1;
    static constexpr int MoisMax = 12;

    int Mois() const { return mois_; }
    int Annee() const { return annee_; }

    // The month and year of aujourdhui unless the section holds others.
    void lit(const IniFile& ini, const Date& aujourdhui);
    void ecrit(IniFile& ini) const;

    // Each kept within its range.
    void fixeMois(int mois);
    void fixeAnnee(int annee);

signals:
    void change();

private:
    int mois_ = MoisMin;
    int annee_ = AnneeMin;
};

} // namespace cyc
