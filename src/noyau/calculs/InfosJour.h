// The day information window's content: for the day of the chart the user
// picked (noyau/dessin/BandesJours.h tells which), the person, the date, the
// days since birth, the state of each cycle and the form index of that day.
// The window only copies these texts into its labels.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "noyau/calculs/CalculCourant.h"

namespace cyc {

// One field per control of the window, and the two figures behind them.
struct TextesJour
{
    QString prenom;
    QString date;
    QString joursEcoules;
    QString physique;
    QString emotionnelle;
    QString intellectuelle;
    QString indiceForme; // the panel's caption
    int64_t n = 0;       // days from the birth date to the day
    int32_t indice = 0;
};

// The texts for day k + 1 of the calculated month. Nothing when that day does
// not exist in the month (k negative, or a month length taken from a
// hand-edited settings file that is longer than the real month).
std::optional<TextesJour> TextesDuJour(const TCalculCourant& calcul, int32_t k);

} // namespace cyc
