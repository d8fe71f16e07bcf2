/*
 * Numbers the days of the Gregorian calendar, with 1 for the first day of year 1, and reads dates
 * typed as text. Quantieme adds the days of the past years, those of the past months and the day
 * itself, so subtracting two results gives the days between two dates. LitDate parses with
 * litNombre and checks the day with LongueurMois; DateValide applies the stricter rules of a birth
 * date before calling it.
 */
#include "Quantiem.h"

#include <cmath>

namespace cyc {

bool Bissextile(int32_t annee)
{
    if (annee % 4 != 0)
        return false;
    if (annee % 100 != 0)
        return true;
    return annee % 400 == 0;
}

int32_t JoursAvantAnnee(int32_t annee)
{
    // Kept in the floating-point form of the rule; for every year from 1 on it
    // equals 365*b + b/4 - b/100 + b/400.
    const double b = static_cast<double>(annee) - 1.0;
    // Each quotient is cut separately, since each counts whole leap days: for 2001, b = 2000 gives
    // 730500 - 20 + 5 = 730485.
    const double somme = std::trunc(b * 365.25) - std::trunc(b / 100.0) + std::trunc(b / 400.0);
    return static_cast<int32_t>(std::lround(somme));
}

int32_t LongueurMois(int32_t annee, int32_t mois)
{
    // Guards the table index below; a month outside 1..12 has no days.
    if (mois < 1 || mois > 12)
        return 0;
    return JoursParMois[static_cast<size_t>(mois - 1)] + ((mois == 2 && Bissextile(annee)) ? 1 : 0);
}

int32_t Quantieme(const Date& date)
{
    int32_t q = JoursAvantAnnee(date.annee) + date.jour;
    for (int32_t m = 1; m < date.mois && m <= 12; ++m)
        q += LongueurMois(date.annee, m);
    return q;
}

namespace {

bool estBlanc(char c)
{
    return c == ' ' || c == '\t';
}
bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Reads 1..maxChiffres digits at pos; advances pos.
std::optional<int32_t> litNombre(std::string_view t, size_t& pos, size_t maxChiffres)
{
    size_t debut = pos;
    int32_t valeur = 0;
    // A digit beyond the limit is left at pos, so LitDate refuses it: "123/" stops on the 3 where
    // a slash is due. Its limits of two and four digits also keep the value far from overflow.
    while (pos < t.size() && estChiffre(t[pos]) && pos - debut < maxChiffres) {
        valeur = valeur * 10 + (t[pos] - '0');
        ++pos;
    }
    if (pos == debut)
        return std::nullopt;
    return valeur;
}

} // namespace

std::optional<Date> LitDate(std::string_view texte)
{
    while (!texte.empty() && estBlanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && estBlanc(texte.back()))
        texte.remove_suffix(1);

    size_t pos = 0;
    const auto jour = litNombre(texte, pos, 2);
    if (!jour || pos >= texte.size() || texte[pos] != '/')
        return std::nullopt;
    ++pos;
    const auto mois = litNombre(texte, pos, 2);
    if (!mois || pos >= texte.size() || texte[pos] != '/')
        return std::nullopt;
    ++pos;
    const auto annee = litNombre(texte, pos, 4);
    if (!annee || pos != texte.size())
        return std::nullopt;
    if (*annee < 1 || *mois < 1 || *mois > 12 || *jour < 1 || *jour > LongueurMois(*annee, *mois))
        return std::nullopt;
    return Date{*annee, *mois, *jour};
}

bool DateValide(std::string_view texte)
{
    if (texte.find('_') != std::string_view::npos)
        return false;
    // The year of "dd/mm/yyyy": four characters from the seventh.
    if (texte.size() < 10)
        return false;
    // Fixed positions make this stricter than LitDate: "1/2/1990" is read there but is too short
    // here.
    const std::string_view an = texte.substr(6, 4);
    int32_t annee = 0;
    for (char c : an) {
        if (!estChiffre(c))
            return false;
        annee = annee * 10 + (c - '0');
    }
    if (annee < AnneeMin)
        return false;
    const auto date = LitDate(texte);
    if (!date)
        return false;
    return date->annee >= 1 && date->mois <= 12 && date->jour <= LongueurMois(date->annee, date->mois);
}

} // namespace cyc
