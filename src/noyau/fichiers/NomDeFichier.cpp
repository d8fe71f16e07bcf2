#include "NomDeFichier.h"

namespace cyc {

QString NomDeFichierSur(const QString& texte, int longueurMax)
{
    // "/" and "\" separate folders; the others are refused by some systems.
    static const QString Interdits = QStringLiteral("/\\:*?\"<>|");
    QString nom;
    nom.reserve(texte.size());
    for (const QChar c : texte)
        nom += (c.category() == QChar::Other_Control || Interdits.contains(c)) ? QLatin1Char('_') : c;
    nom = nom.simplified();
    while (nom.startsWith(QLatin1Char('.')))
        nom.remove(0, 1);
    if (nom.size() > longueurMax) {
        qsizetype fin = longueurMax;
        // Never half of a character outside the basic plane.
        if (nom.at(fin - 1).isHighSurrogate())
            --fin;
        nom.truncate(fin);
    }
    // A name ending in blanks or dots is trimmed by some systems.
    while (!nom.isEmpty() && (nom.back() == QLatin1Char(' ') || nom.back() == QLatin1Char('.')))
        nom.chop(1);
    return nom.isEmpty() ? QStringLiteral("Cyclorelle") : nom;
}

QString HrefRessource(const QString& collection, const QString& uid, const QString& suffixe)
{
    QString nom;
    for (const QChar c : uid)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            nom += c;
    return collection + nom + suffixe;
}

} // namespace cyc
