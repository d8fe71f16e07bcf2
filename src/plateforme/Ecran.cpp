/*
 * Supplies default answers about screens and window frames, with fallbacks when Qt knows of no
 * screen or framed window.
 */
#include "Ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
    // Goes through the replaceable Taille, so a size fixed by a test holds here too.
    return QRect(QPoint(0, 0), Taille());
});

Substituable<QMargins()> CadreHabituel([] {
    for (const QWindow* fenetre : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType genre = fenetre->type();
        // Popups, tooltips and the like carry no usual frame.
        if (!fenetre->isVisible() || (genre != Qt::Window && genre != Qt::Dialog))
            continue;
        // Null margins may mean a frame not known yet, so the search continues.
        if (const QMargins cadre = fenetre->frameMargins(); !cadre.isNull())
            return cadre;
    }
    return QMargins();
});

} // namespace cyc::Ecran
