/*
 * Writes a date as zero-padded "dd/mm/yyyy" and reads text back through LitDate().
 */
#include "DatesTexte.h"

namespace cyc {

QString DateVersTexte(const Date& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.jour, 2, 10, QLatin1Char('0'))
        .arg(date.mois, 2, 10, QLatin1Char('0'))
        .arg(date.annee, 4, 10, QLatin1Char('0'));
}

std::optional<Date> TexteVersDate(const QString& texte)
{
    // Refused before toLatin1(), which would replace characters it cannot hold instead of failing.
    for (QChar c : texte)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    const QByteArray ascii = texte.toLatin1();
    return LitDate(std::string_view(ascii.constData(), static_cast<size_t>(ascii.size())));
}

} // namespace cyc
