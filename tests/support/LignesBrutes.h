// The lines of a file as any tool sees them (CR, LF or CR LF end a line, every
// other byte kept), in byte order: what a read and a write of the person file
// must give back. Written apart from the program's own line reader, so that
// the two check each other; shared by the tests and the fuzz target.
#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace cyc::test {

inline QList<QByteArray> lignesBrutes(const QByteArray& octets)
{
    QList<QByteArray> lignes;
    QByteArray ligne;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n') {
            ligne += c;
            continue;
        }
        lignes.append(ligne);
        ligne.clear();
        if (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')
            ++i;
    }
    if (!ligne.isEmpty())
        lignes.append(ligne);
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

} // namespace cyc::test
