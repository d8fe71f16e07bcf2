// The one current monthly calculation: what the main window draws, what a
// click on the chart inspects, what the period dialog fills and the settings
// keep from one run to the next.
#pragma once

#include <QString>

#include <cstdint>

#include "calendrier/Quantiem.h"

namespace cyc {

struct TCalculCourant
{
    // Texts hold at most 255 characters, the capacity the settings file and
    // older files rely on.
    static constexpr qsizetype Capacite = 255;

    Date DateCalcul = DateZero;
    Date DateIndividu = DateZero;
    QString Prenom;
    QString LeMois;
    int32_t dernier_jour = 31;

    void fixePrenom(const QString& texte) { Prenom = texte.left(Capacite); }
    void fixeLeMois(const QString& texte) { LeMois = texte.left(Capacite); }

    friend bool operator==(const TCalculCourant&, const TCalculCourant&) = default;
};

} // namespace cyc
