#include "Windows1252.h"

#include <array>

namespace cyc::Windows1252 {

namespace {

// 0x80..0x9F; the five bytes that the code page leaves undefined map to the C1
// control of the same value, so that every byte survives a read and a write.
constexpr std::array<char16_t, 32> Haut{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int octetDe(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (size_t i = 0; i < Haut.size(); ++i)
        if (Haut[i] == u)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

QString decode(QByteArrayView octets)
{
    // Latin-1 everywhere but 0x80..0x9F: the fast Latin-1 conversion first,
    // then the few characters of that range, which most texts do not hold.
    QString texte = QString::fromLatin1(octets);
    char16_t* d = nullptr;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto b = static_cast<unsigned char>(octets[i]);
        if ((b & 0xE0) != 0x80)
            continue;
        if (!d)
            d = reinterpret_cast<char16_t*>(texte.data());
        d[i] = Haut[b - 0x80];
    }
    return texte;
}

QByteArray encode(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (QChar c : texte) {
        const int b = octetDe(c.unicode());
        octets.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return octets;
}

bool peutCoder(QChar c)
{
    return octetDe(c.unicode()) >= 0;
}

bool peutCoder(const QString& texte)
{
    for (QChar c : texte)
        if (!peutCoder(c))
            return false;
    return true;
}

} // namespace cyc::Windows1252
