/*
 * Builds the texts of the day information window for day k + 1 of the calculated month. The day
 * count since birth comes first, the three cycle states are taken from it and the form index from
 * those states, so every figure rests on that one count.
 */
#include "InfosJour.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string_view>

#include "calendrier/Cycles.h"
#include "noyau/commun/Regional.h"

namespace cyc {

namespace {

// A cycle's state in the language in use (the calendar's texts are
// null-terminated literals).
QString texte(std::string_view utf8)
{
    return QCoreApplication::translate("cyc::Cycles", utf8.data());
}

} // namespace

std::optional<TextesJour> TextesDuJour(const TCalculCourant& calcul, int32_t k)
{
    const Date& mois = calcul.DateCalcul;
    // k counts from 0: a 30-day month accepts 0 to 29.
    if (k < 0 || k >= LongueurMois(mois.annee, mois.mois))
        return std::nullopt;
    const Date date{mois.annee, mois.mois, k + 1};

    TextesJour textes;
    // The distance is measured from DateCalcul itself, so it matches the date above only while
    // DateCalcul is the first of its month. With 100 days between the two dates, k = 4 gives 104.
    textes.n =
        std::llabs(static_cast<int64_t>(Quantieme(calcul.DateCalcul)) - Quantieme(calcul.DateIndividu)) + k;
    const EtatCourbe physique = EtatDuCycle(Cycle::Physique, textes.n);
    const EtatCourbe emotionnel = EtatDuCycle(Cycle::Emotionnel, textes.n);
    const EtatCourbe intellectuel = EtatDuCycle(Cycle::Intellectuel, textes.n);
    textes.indice = IndiceForme(physique, emotionnel, intellectuel);

    textes.prenom = calcul.Prenom;
    textes.date = QCoreApplication::translate("cyc::InfosJour", "Journée du %1").arg(DateLongue(date));
    textes.joursEcoules =
        QCoreApplication::translate("cyc::InfosJour", "Nombre de jour(s) écoulé(s) depuis la  naissance : %1")
            .arg(textes.n);
    textes.physique = texte(TexteEtat(Cycle::Physique, physique));
    textes.emotionnelle = texte(TexteEtat(Cycle::Emotionnel, emotionnel));
    textes.intellectuelle = texte(TexteEtat(Cycle::Intellectuel, intellectuel));
    textes.indiceForme = QCoreApplication::translate(
                             "cyc::InfosJour", "Indice général de forme pour la journée (de 1 à 10) : %1/10")
                             .arg(textes.indice);
    return textes;
}

} // namespace cyc
