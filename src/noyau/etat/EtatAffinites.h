// What the affinity window shows and keeps from one run to the next: the last
// results (as texts, so results of persons since removed are shown again) and
// the entry chosen in each of its two lists. The window shows this object and
// changes it; the printout and the end-of-run write read it, whether or not
// the window's controls were ever built.
#pragma once

#include <QObject>

#include "noyau/calculs/Affinites.h"

namespace cyc {

class IniFile;

class EtatAffinites : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static const QString Section;
    // What the results show before any calculation.
    static const QString ValeurVide;
    static const QString NomVide;

    const TextesAffinites& textes() const { return textes_; }
    // -1: nothing chosen in that list.
    int ItIndex1() const { return choix1_; }
    int ItIndex2() const { return choix2_; }

    // A result is on display when it names a first person.
    bool aDesResultats() const;

    // Reads the results and choices; a choice beyond the list's nombre entries
    // points nowhere.
    void lit(const IniFile& ini, qsizetype nombre);
    // Writes them into the section (the caller saves the file).
    void ecrit(IniFile& ini) const;

    void fixeTextes(const TextesAffinites& textes);
    void fixeChoix(int itIndex1, int itIndex2);
    // The master list changed: an index would now point at another person.
    void oublieChoix() { fixeChoix(-1, -1); }

signals:
    void textesChanges();
    void choixChanges();

private:
    TextesAffinites textes_{ValeurVide, ValeurVide, ValeurVide, ValeurVide, NomVide,
                            NomVide,    ValeurVide, ValeurVide, ValeurVide};
    int choix1_ = -1;
    int choix2_ = -1;
};

} // namespace cyc
