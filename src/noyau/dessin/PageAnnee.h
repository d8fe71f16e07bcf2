// The year diagram on a portrait page: the two circles, the month letters and
// the wedges of the last scoring, the footer under the circles and the
// window's title in a rounded box near the top.
#pragma once

#include <QString>

#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "noyau/dessin/Impression.h"

namespace cyc {

// The message when the year overview has no first name to print.
QString MessagePrenomAbsent();

// largeur, hauteur: the page in device pixels, portrait. Every font change
// falls back on the printer's saved font when the printer refuses it.
void PageAnnee(Canvas& canvas, int largeur, int hauteur, const ResultatAnnee& resultat, const QString& titre,
               const EtatImprimante& sauve, const AccepteurPolice& accepte = PoliceAcceptee,
               const LettresAnnee& lettres = LettresMois());

} // namespace cyc
