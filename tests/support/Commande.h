// A window's command run as its menu item runs it when chosen: the item is
// found by its object name, and its handler runs whether the item is enabled
// at this moment or not (the handler itself refuses what it cannot do).
#pragma once

#include <QAction>
#include <QString>

#include "Controle.h"

namespace cyc::test {

inline void Declenche(const QObject& fenetre, const QString& nom)
{
    emit Controle<QAction>(fenetre, nom).triggered();
}

} // namespace cyc::test
