#include "Wintop.h"

#include <QWidget>

namespace cyc {

void PremierPlan(QWidget* fenetre, bool dessus)
{
    if (!fenetre)
        return;
    const bool deja = fenetre->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (deja != dessus) {
        // Changing the flag re-creates the native window, which hides it and
        // may forget its place: keep both.
        const QPoint position = fenetre->pos();
        fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
        fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
        fenetre->move(position);
    }
    fenetre->show();
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

} // namespace cyc
