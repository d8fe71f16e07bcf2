#include "Annee.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include "calendrier/Cycles.h"

namespace cyc {

namespace {

// A month's note is its sum brought to a month of this many days.
constexpr double JoursNote = 30.0;

// The state code (1, 6 or 8) of each cycle for every remainder of its period,
// run on for one more month so that a month is read straight through from its
// first day's remainder without wrapping. They depend on nothing but the cycle
// rule, so one table serves every person; the sum of the three codes tells the
// day's combination apart.
constexpr int32_t MoisLePlusLong = 31;
struct CodesCycles
{
    std::array<uint8_t, PeriodePhysique + MoisLePlusLong> physique{};
    std::array<uint8_t, PeriodeEmotionnelle + MoisLePlusLong> emotionnel{};
    std::array<uint8_t, PeriodeIntellectuelle + MoisLePlusLong> intellectuel{};
};

template <size_t N> void remplitCodes(std::array<uint8_t, N>& codes, Cycle cycle)
{
    for (size_t n = 0; n < N; ++n)
        codes[n] = static_cast<uint8_t>(EtatDuCycle(cycle, static_cast<int64_t>(n)));
}

const CodesCycles& codesCycles()
{
    static const CodesCycles codes = [] {
        CodesCycles c;
        remplitCodes(c.physique, Cycle::Physique);
        remplitCodes(c.emotionnel, Cycle::Emotionnel);
        remplitCodes(c.intellectuel, Cycle::Intellectuel);
        return c;
    }();
    return codes;
}

constexpr std::array<EtatCourbe, 3> Etats{EtatCourbe::Critique, EtatCourbe::Basse, EtatCourbe::Haute};
constexpr int SommeMaximale = 3 * static_cast<int>(EtatCourbe::Haute);
using PoidsParSomme = std::array<int32_t, SommeMaximale + 1>;

// The weight of a day by the sum of its three state codes, for these weights.
// Built through IndiceForme so that the scoring and the day information
// window classify a day by the same rule.
PoidsParSomme poidsParSomme(const ValeursAnnee& valeurs)
{
    PoidsParSomme poids{};
    for (const EtatCourbe p : Etats)
        for (const EtatCourbe e : Etats)
            for (const EtatCourbe i : Etats) {
                const int somme = static_cast<int>(p) + static_cast<int>(e) + static_cast<int>(i);
                poids[static_cast<size_t>(somme)] = valeurs[static_cast<size_t>(IndiceForme(p, e, i) - 1)];
            }
    return poids;
}

int32_t sommeDuMois(int64_t joursEcoules, int32_t jours, const PoidsParSomme& poids)
{
    const CodesCycles& codes = codesCycles();
    const uint8_t* physique = codes.physique.data() + joursEcoules % PeriodePhysique;
    const uint8_t* emotionnel = codes.emotionnel.data() + joursEcoules % PeriodeEmotionnelle;
    const uint8_t* intellectuel = codes.intellectuel.data() + joursEcoules % PeriodeIntellectuelle;
    jours = std::clamp(jours, 0, MoisLePlusLong);
    int32_t somme = 0;
    for (int32_t s = 0; s < jours; ++s)
        somme += poids[physique[s] + emotionnel[s] + intellectuel[s]];
    return somme;
}

} // namespace

QString TitreAnnee(const QString& prenom, int32_t annee)
{
    return QCoreApplication::translate("cyc::Annee", "Annorama de %1 pour l'année %2").arg(prenom).arg(annee);
}

ResultatAnnee CalculeAnnee(const QString& prenom, const Date& naissance, const Date& premierJanvier,
                           const ValeursAnnee& valeurs)
{
    ValeursAnnee bornees{};
    for (size_t v = 0; v < bornees.size(); ++v)
        bornees[v] = std::clamp(valeurs[v], PoidsAnnee::Plages[v].min, PoidsAnnee::Plages[v].max);

    const int32_t annee = premierJanvier.annee;
    ResultatAnnee resultat;
    resultat.titre = TitreAnnee(prenom, annee);
    resultat.Echelle = bornees[PoidsAnnee::IndiceEchelle];

    const PoidsParSomme poids = poidsParSomme(bornees);
    const int64_t quantiemeNaissance = Quantieme(naissance);
    // Quantieme of the first of each month, taken month after month.
    int64_t premierDuMois = Quantieme(Date{annee, 1, 1});
    for (int m = 1; m <= NombreMois; ++m) {
        const size_t indice = static_cast<size_t>(m - 1);
        const int32_t jours = LongueurMois(annee, m);
        const int64_t joursEcoules = std::llabs(premierDuMois - quantiemeNaissance);
        const int32_t somme = sommeDuMois(joursEcoules, jours, poids);
        resultat.SommesMois[indice] = somme;
        resultat.NoteMois[indice] = static_cast<float>(static_cast<double>(somme) / jours * JoursNote);
        premierDuMois += jours;
    }
    resultat.MoisAnnee = NiveauxMois(resultat.NoteMois, resultat.Echelle);
    return resultat;
}

std::array<int32_t, NombreMois> NiveauxMois(const std::array<float, NombreMois>& notes, int32_t echelle)
{
    echelle = std::max(echelle, 1);
    float plusBasse = notes[0];
    float plusHaute = notes[0];
    for (const float note : notes) {
        plusBasse = std::min(plusBasse, note);
        plusHaute = std::max(plusHaute, note);
    }
    const float largeurBande =
        static_cast<float>((static_cast<double>(plusHaute) - static_cast<double>(plusBasse)) / echelle);

    std::array<int32_t, NombreMois> niveaux{};
    for (size_t m = 0; m < notes.size(); ++m) {
        // From the top band down: the first boundary not above the note.
        for (int32_t n = echelle - 1; n >= 0; --n) {
            const double limite = static_cast<double>(plusBasse) + n * static_cast<double>(largeurBande);
            if (limite <= static_cast<double>(notes[m])) {
                niveaux[m] = n + 1;
                break;
            }
        }
    }
    return niveaux;
}

} // namespace cyc
