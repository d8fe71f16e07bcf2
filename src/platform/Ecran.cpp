/*
 * Answers screen questions through replaceable functions, with a fixed size as the last resort
 * when there is no screen.
 */
#include "Ecran.h"

#include <QGuiApplication>
#include <QScreen>

namespace cyc::Ecran {

Substituable<QSize()> Taille([] {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->geometry().size();
    return QSize(1024, 768);
});

Substituable<QRect(QPoint)> Disponible([](QPoint point) {
    const QScreen* ecran = QGuiApplication::screenAt(point);
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    if (ecran)
        return ecran->availableGeometry();
    // Goes through Taille, so a replaced size applies here too.
    return QRect(QPoint(0, 0), Taille());
});

} // namespace cyc::Ecran
