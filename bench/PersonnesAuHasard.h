// Persons for the benchmarks: first names with accents and numbers, born
// between 1900 and 2019. One seed always gives the same list.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace cyc::bench {

inline QStringList PersonnesAuHasard(int nombre, quint32 graine = 42)
{
    static const char16_t* const Prenoms[] = {u"Zoé",    u"Élise", u"Jean-Marc", u"Anaïs", u"Paul", u"Jérôme",
                                              u"Hélène", u"Noël",  u"François",  u"Chloé", u"Maël", u"Inès"};
    QRandomGenerator aleatoire(graine);
    QStringList entrees;
    entrees.reserve(nombre);
    for (int i = 0; i < nombre; ++i) {
        const QString prenom =
            QString::fromUtf16(Prenoms[aleatoire.bounded(12)]) + QString::number(aleatoire.bounded(1000000));
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(aleatoire.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                 .arg(aleatoire.bounded(1, 13), 2, 10, QLatin1Char('0'))
                                 .arg(aleatoire.bounded(1900, 2020));
        entrees.append(prenom + QStringLiteral(" né(e) le ") + date);
    }
    return entrees;
}

} // namespace cyc::bench
