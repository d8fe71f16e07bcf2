/*
 * Builds a month's caption from French words held here, whatever the language in use.
 */
#include "TexteMois.h"

#include <array>

namespace cyc {

QString NomMois(int32_t mois)
{
    // Built once, on the first call; later calls return copies that share the stored text.
    static const std::array<QString, 12> noms{
        QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
        QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
        QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
        QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};
    // Month 1 reads index 0 and month 12 index 11; the range check keeps other values out of the
    // array.
    return mois >= 1 && mois <= 12 ? noms[static_cast<size_t>(mois - 1)] : QString();
}

QString TexteLeMois(int32_t annee, int32_t mois)
{
    const QString nom = NomMois(mois);
    // French elides "de" before a vowel.
    const bool elision = mois == 4 || mois == 8 || mois == 10;
    return (elision ? QStringLiteral("d'") : QStringLiteral("de ")) + nom + QLatin1Char(' ') +
           QString::number(annee);
}

} // namespace cyc
