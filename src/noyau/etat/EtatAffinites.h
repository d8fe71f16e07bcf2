// What the affinity window shows and keeps from one run to the next: the last
// results (as texts, so results of persons since removed are shown again) and
// the entry chosen in each of its two lists. The window shows this object and
// changes it; the printout and the end-of-run write read it, whether or not
// the window's controls were ever built.
#pragma once

#include <QObject>

#include "noyau/calculs/Affinites.h"
#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatAffinites : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, for its reading and its writing. The
    // section keeps the name of the first version's affinity form, and each
    // result the name of the first version's label that shows it (Phy to
    // Emo_intel, spelt as they were); the choices, that of its lists' index.
    struct Reglages
    {
        // What the results show before any calculation.
        static constexpr QStringView valeurVide = u"0";
        static constexpr QStringView nomVide = u"     ";

        struct Resultat
        {
            ReglageTexte reglage;
            QString TextesAffinites::*champ;
        };
        static constexpr SectionReglages section{u"Faffinite"};
        static constexpr Resultat resultats[] = {
            {{u"Phy", valeurVide}, &TextesAffinites::Phy},
            {{u"emo", valeurVide}, &TextesAffinites::emo},
            {{u"intel", valeurVide}, &TextesAffinites::intel},
            {{u"moy", valeurVide}, &TextesAffinites::moy},
            {{u"prenom1", nomVide}, &TextesAffinites::prenom1},
            {{u"prenom2", nomVide}, &TextesAffinites::prenom2},
            {{u"phy_emo", valeurVide}, &TextesAffinites::phy_emo},
            {{u"Phy_intel", valeurVide}, &TextesAffinites::Phy_intel},
            {{u"Emo_intel", valeurVide}, &TextesAffinites::Emo_intel},
        };
        // -1: nothing chosen.
        static constexpr ReglageEntier choix1{u"ItIndex1", -1};
        static constexpr ReglageEntier choix2{u"ItIndex2", -1};
    };

    static const QString Section;
    static const QString ValeurVide;
    static const QString NomVide;

    const TextesAffinites& textes() const { return textes_; }
    // -1: nothing chosen in that list.
    int choixPremier() const { return choix1_; }
    int choixSecond() const { return choix2_; }

    // A result is on display when it names a first person.
    bool aDesResultats() const;

    // Reads the results and choices; a choice beyond the list's nombre entries
    // points nowhere.
    void lit(const IniFile& ini, qsizetype nombre);
    // Writes them into the section (the caller saves the file).
    void ecrit(IniFile& ini) const;

    void fixeTextes(const TextesAffinites& textes);
    void fixeChoix(int premier, int second);
    // The master list changed: an index would now point at another person.
    void oublieChoix() { fixeChoix(-1, -1); }

signals:
    void textesChanges();
    void choixChanges();

private:
    // The results' declared defaults.
    static TextesAffinites textesVides();

    TextesAffinites textes_ = textesVides();
    int choix1_ = Reglages::choix1.defaut;
    int choix2_ = Reglages::choix2.defaut;
};

} // namespace cyc
