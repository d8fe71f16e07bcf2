// A window's control found by its object name, as the tests reach every
// control: the windows keep their widgets private, and a name that says the
// control's role is the one thing a test and the window share.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

namespace cyc::test {

// The one child of `fenetre` of type T named `nom`; none or several fail the
// test with the name (Google Test reports the exception).
template <typename T> T& Controle(const QObject& fenetre, const QString& nom)
{
    const QList<T*> trouves = fenetre.findChildren<T*>(nom);
    if (trouves.size() != 1)
        throw std::runtime_error(QStringLiteral("%1 : %2 contrôle(s) nommé(s) « %3 »")
                                     .arg(QString::fromLatin1(fenetre.metaObject()->className()))
                                     .arg(trouves.size())
                                     .arg(nom)
                                     .toStdString());
    return *trouves.front();
}

} // namespace cyc::test
