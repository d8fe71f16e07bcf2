#include "InfosJour.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string_view>

#include "calendrier/Cycles.h"
#include "noyau/commun/Regional.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

namespace cyc {

namespace {

// A cycle's state in the language in use (the calendar's texts are
// null-terminated literals).
QString texte(std::string_view utf8)
{
    return QCoreApplication::translate("cyc::Cycles", utf8.data());
}

} // namespace

JourClique JourSousClic(int X, int margeGauche, int largeurClient, int32_t dernier_jour)
{
    JourClique jour;
    if (X < margeGauche)
        return jour;
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    jour.PasJour = PasJour;
    // A drawing narrower than 31 pixels has no day strips.
    if (PasJour <= 0)
        return jour;
    const int k = (X - margeGauche) / PasJour;
    if (k + 1 > dernier_jour)
        return jour;
    jour.k = k;
    return jour;
}

std::optional<int> MilieuDuJour(int32_t k, int margeGauche, int largeurClient)
{
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    if (PasJour <= 0 || k < 0 || k >= JoursLargeur)
        return std::nullopt;
    return margeGauche + static_cast<int>(k) * PasJour + PasJour / 2;
}

void TraceMarqueJour(Canvas& canvas, int32_t k, int margeGauche, int largeurClient, int hauteurClient)
{
    const int PasJour = (largeurClient - margeGauche) / JoursLargeur;
    if (PasJour <= 0 || k < 0 || k >= JoursLargeur)
        return;
    const Stylo avant = canvas.Pen;
    canvas.Pen = Stylo{QColor(128, 128, 128), 1};
    const int gauche = margeGauche + static_cast<int>(k) * PasJour;
    const int droite = gauche + PasJour - 1;
    const int bas = hauteurClient - 1;
    canvas.MoveTo(gauche, 0);
    canvas.LineTo(droite, 0);
    canvas.LineTo(droite, bas);
    canvas.LineTo(gauche, bas);
    canvas.LineTo(gauche, 0);
    canvas.Pen = avant;
}

std::optional<TextesJour> TextesDuJour(const TCalculCourant& calcul, int32_t k)
{
    const Date& mois = calcul.DateCalcul;
    if (k < 0 || k >= LongueurMois(mois.annee, mois.mois))
        return std::nullopt;
    const Date date{mois.annee, mois.mois, k + 1};

    TextesJour textes;
    textes.n =
        std::llabs(static_cast<int64_t>(Quantieme(calcul.DateCalcul)) - Quantieme(calcul.DateIndividu)) + k;
    const EtatCourbe physique = EtatDuCycle(Cycle::Physique, textes.n);
    const EtatCourbe emotionnel = EtatDuCycle(Cycle::Emotionnel, textes.n);
    const EtatCourbe intellectuel = EtatDuCycle(Cycle::Intellectuel, textes.n);
    textes.indice = IndiceForme(physique, emotionnel, intellectuel);

    textes.LblNom = calcul.Prenom;
    textes.LblDate = QCoreApplication::translate("cyc::InfosJour", "Journée du %1").arg(DateLongue(date));
    textes.LblJour =
        QCoreApplication::translate("cyc::InfosJour", "Nombre de jour(s) écoulé(s) depuis la  naissance : %1")
            .arg(textes.n);
    textes.LblPhy = texte(TexteEtat(Cycle::Physique, physique));
    textes.LblEmo = texte(TexteEtat(Cycle::Emotionnel, emotionnel));
    textes.LblIntel = texte(TexteEtat(Cycle::Intellectuel, intellectuel));
    textes.PnlQuota = QCoreApplication::translate(
                          "cyc::InfosJour", "Indice général de forme pour la journée (de 1 à 10) : %1/10")
                          .arg(textes.indice);
    return textes;
}

} // namespace cyc
