// The year overview (Annorama): the scoring of the twelve months of one year
// for one person. The diagram drawn from its result is in
// noyau/dessin/DiagrammeAnnee.h.
//
// The scoring gives every day of the year the weight of its combination of
// cycle states, sums them per month, brings each sum to a 30-day month (the
// note) and sorts the notes into Echelle equal bands between the lowest and
// the highest note of the year. The notes, their bounds and the band width are
// stored as 32-bit floats and compared in double from those stored values:
// that alone decides on which side of a band boundary a note falls, so the
// levels are the same on every machine.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "calendrier/Quantiem.h"
#include "noyau/calculs/PoidsAnnee.h"

namespace cyc {

inline constexpr int NombreMois = 12;

// The ten weights and the number of levels, in the order of PoidsAnnee.
using ValeursAnnee = std::array<int, PoidsAnnee::Nombre>;

// Every array holds the months in calendar order: index 0 is January.
struct ResultatAnnee
{
    QString titre; // "Annorama de <first name> pour l'année <year>"
    int32_t Echelle = PoidsAnnee::ParDefaut[PoidsAnnee::IndiceEchelle];
    std::array<int32_t, NombreMois> SommesMois{}; // sum of the day weights
    std::array<float, NombreMois> NoteMois{};     // sum / days * 30
    std::array<int32_t, NombreMois> MoisAnnee{};  // level, 1 to Echelle
};

QString TitreAnnee(const QString& prenom, int32_t annee);

// Scores the year of premierJanvier for a person born on naissance, who must
// not be born after that 1 January. Each value is first brought within its
// range, as the preferences always keep them: the scale is 3 to 10.
ResultatAnnee CalculeAnnee(const QString& prenom, const Date& naissance, const Date& premierJanvier,
                           const ValeursAnnee& valeurs);

// Sorts the notes into echelle equal bands between the lowest and the highest
// note: a note on a boundary belongs to the upper band, the highest note gets
// echelle, and all notes get echelle when they are equal. echelle >= 1.
std::array<int32_t, NombreMois> NiveauxMois(const std::array<float, NombreMois>& notes, int32_t echelle);
} // namespace cyc
