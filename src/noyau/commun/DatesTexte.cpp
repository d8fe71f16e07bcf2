#include "DatesTexte.h"

namespace cyc {

QString DateVersTexte(const Date& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.jour, 2, 10, QLatin1Char('0'))
        .arg(date.mois, 2, 10, QLatin1Char('0'))
        .arg(date.annee, 4, 10, QLatin1Char('0'));
}

std::optional<Date> TexteVersDate(QStringView texte)
{
    // A date is a few characters: read from the stack, since every person of
    // a large register has its date read when the register is first split.
    constexpr qsizetype Court = 32;
    for (QChar c : texte)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    if (texte.size() > Court) {
        const QByteArray latin1 = texte.toLatin1();
        return LitDate(std::string_view(latin1.constData(), static_cast<size_t>(latin1.size())));
    }
    char ascii[Court];
    for (qsizetype i = 0; i < texte.size(); ++i)
        ascii[i] = static_cast<char>(texte[i].unicode());
    return LitDate(std::string_view(ascii, static_cast<size_t>(texte.size())));
}

} // namespace cyc
