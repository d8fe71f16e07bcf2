#include "Ecran.h"

#include <QGuiApplication>
#include <QScreen>

namespace cyc::Ecran {

Substituable<QSize()> Taille([] {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->geometry().size();
    return QSize(1024, 768);
});

} // namespace cyc::Ecran
