/*
 * Turns the number of days between two births into percentages of affinity, one per cycle and
 * their averages, and writes them as text. CalculeTextesAffinites checks both dates, computes, and
 * produces texts with the French decimal separator. AffinitesAffichees later adapts a copy of such
 * texts to the language in use, so the kept form does not depend on it.
 */
#include "Affinites.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "calendrier/Cycles.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Regional.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/PersonneAffichee.h"

namespace cyc {

namespace {

constexpr long double Cent = 100.0L;
constexpr int64_t Centiemes = 100;
// Between the first name and the birth date in the kept "Paul : 01/02/1980".
const QString SeparateurNom = QStringLiteral(" : ");

// 100 when the births lie a whole number of periods apart, falling linearly to
// its lowest half a period apart.
long double AffiniteDuCycle(int64_t ecart, int32_t periode)
{
    // Needs a gap of zero or more. With a period of 23 and a gap of 25 days, r is 2 and the result
    // 9.5 / 11.5, or 82.61. An odd period never gives 0: its lowest, at r = 11, is 0.5 / 11.5, or
    // 4.35.
    const int64_t r = ecart % periode;
    const long double milieu = static_cast<long double>(periode) / 2.0L;
    return std::fabs(static_cast<long double>(r) - milieu) / milieu * Cent;
}

} // namespace

Affinites CalculeAffinites(int64_t ecart)
{
    // The order of the two persons does not matter. A negative remainder would also give more than
    // 100.
    const int64_t d = ecart < 0 ? -ecart : ecart;
    Affinites a;
    a.Physique = AffiniteDuCycle(d, PeriodePhysique);
    a.Emotionnelle = AffiniteDuCycle(d, PeriodeEmotionnelle);
    a.Intellectuelle = AffiniteDuCycle(d, PeriodeIntellectuelle);
    // Averages use the unrounded values, so they can differ by a hundredth from an average of the
    // displayed ones.
    a.Moyenne = (a.Physique + a.Emotionnelle + a.Intellectuelle) / 3.0L;
    a.PhysiqueEmotionnelle = (a.Physique + a.Emotionnelle) / 2.0L;
    a.PhysiqueIntellectuelle = (a.Physique + a.Intellectuelle) / 2.0L;
    a.EmotionnelleIntellectuelle = (a.Emotionnelle + a.Intellectuelle) / 2.0L;
    return a;
}

Affinites CalculeAffinites(const Date& naissance1, const Date& naissance2)
{
    return CalculeAffinites(static_cast<int64_t>(Quantieme(naissance1)) - Quantieme(naissance2));
}

QString TexteAffinite(long double valeur)
{
    // Rounded once, on the value in hundredths; the digits are then written
    // by hand so that no other rounding rule slips in.
    const long long centiemes = std::llroundl(valeur * Cent);
    // The sign is written apart because the whole part can be 0: -0.05 gives -5 hundredths, then
    // "-", "0" and "05". Hundredths are padded to two digits.
    const long long absolu = centiemes < 0 ? -centiemes : centiemes;
    QString texte = centiemes < 0 ? QStringLiteral("-") : QString();
    texte += QString::number(absolu / Centiemes) + SeparateurDecimalFrancais() +
             QStringLiteral("%1").arg(absolu % Centiemes, 2, 10, QLatin1Char('0')) + QStringLiteral(" %");
    return texte;
}

TextesAffinites AffinitesAffichees(TextesAffinites textes)
{
    // "Paul : 01/02/1980" as kept; the date in the language's form.
    for (QString* nom : {&textes.prenom1, &textes.prenom2}) {
        // The last separator is taken, so a first name may itself contain " : ". Without a
        // separator or a readable date, the text stays as it is.
        const qsizetype fin = nom->lastIndexOf(SeparateurNom);
        if (fin < 0)
            continue;
        if (const std::optional<Date> naissance =
                TexteVersDate(QStringView(*nom).sliced(fin + SeparateurNom.size())))
            *nom = nom->left(fin + SeparateurNom.size()) + DateNaissanceAffichee(*naissance);
    }
    const QString francais = SeparateurDecimalFrancais();
    const QString affiche = SeparateurDecimal();
    if (francais == affiche)
        return textes;
    // Only the percentages are changed here, not the names.
    for (QString* t : {&textes.Phy, &textes.emo, &textes.intel, &textes.moy, &textes.phy_emo,
                       &textes.Phy_intel, &textes.Emo_intel})
        t->replace(francais, affiche);
    return textes;
}

QString TexteNom(const Personne& personne)
{
    // AffinitesAffichees takes this text apart again, so the separator and the date's place at the
    // end must agree with it.
    return personne.prenom() + SeparateurNom + personne.dateTexte();
}

QString DateIncorrecte::message() const
{
    return QCoreApplication::translate("cyc::Affinites", "'%1' n'est pas une date correcte").arg(dateTexte);
}

ResultatAffinites CalculeTextesAffinites(const Personne& personne1, const Personne& personne2)
{
    ResultatAffinites resultat;
    // The first person is checked first: with two incorrect dates, only number 1 is reported.
    if (!personne1.naissance()) {
        resultat.erreur = DateIncorrecte{1, personne1.dateTexte()};
        return resultat;
    }
    if (!personne2.naissance()) {
        resultat.erreur = DateIncorrecte{2, personne2.dateTexte()};
        return resultat;
    }

    const Affinites a = CalculeAffinites(*personne1.naissance(), *personne2.naissance());
    // The texts exist only from here on, so a result holds either an error or a full set of texts.
    TextesAffinites& t = resultat.textes.emplace();
    t.Phy = TexteAffinite(a.Physique);
    t.emo = TexteAffinite(a.Emotionnelle);
    t.intel = TexteAffinite(a.Intellectuelle);
    t.moy = TexteAffinite(a.Moyenne);
    t.prenom1 = TexteNom(personne1);
    t.prenom2 = TexteNom(personne2);
    t.phy_emo = TexteAffinite(a.PhysiqueEmotionnelle);
    t.Phy_intel = TexteAffinite(a.PhysiqueIntellectuelle);
    t.Emo_intel = TexteAffinite(a.EmotionnelleIntellectuelle);
    return resultat;
}

} // namespace cyc
