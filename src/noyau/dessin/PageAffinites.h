// The printed affinity results, on one portrait page: a boxed title, the box
// of the basic affinities and their average, the box of the two names, the
// box of the coupled affinities and the footer. The page prints the results
// as the window shows them and computes nothing.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "noyau/calculs/Affinites.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Impression.h"

namespace cyc {

// The results on display, and the captions in front of them.
struct TextesPageAffinites : TextesAffinites
{
    QString libellePhysique = QCoreApplication::translate("cyc::PageAffinites", "Physique :");
    QString libelleEmotionnelle = QCoreApplication::translate("cyc::PageAffinites", "Emotionnelle :");
    QString libelleIntellectuelle = QCoreApplication::translate("cyc::PageAffinites", "Intellectuelle :");
    QString libelleMoyenne = QCoreApplication::translate("cyc::PageAffinites", "Moyenne :");
    QString libellePhysiqueEmotionnelle =
        QCoreApplication::translate("cyc::PageAffinites", "Physique + Emotionnelle :");
    QString libellePhysiqueIntellectuelle =
        QCoreApplication::translate("cyc::PageAffinites", "Physique + Intellectuelle :");
    QString libelleEmotionnelleIntellectuelle =
        QCoreApplication::translate("cyc::PageAffinites", "Emotionnelle + Intellectuelle :");
};

// Page fractions, taken before the job begins.
struct GeometrieAffinites
{
    int largeur = 0; // W
    int hauteur = 0; // H
    int a = 0;       // the page's middle is at 2 a
    int b = 0;       // vertical centre of the title
    int c = 0;       // gap between the title's centre and the boxes
    int e = 0;       // height unit of the names box
};

GeometrieAffinites MesureAffinites(int largeur, int hauteur);

// Draws the whole page, footer included, in the base font and pen the frame
// has set; the line unit is the height of the title in that font.
void PageAffinites(Canvas& canvas, const GeometrieAffinites& geometrie, const TextesPageAffinites& textes,
                   const EtatImprimante& sauve, const AccepteurPolice& accepte = PoliceAcceptee);

} // namespace cyc
