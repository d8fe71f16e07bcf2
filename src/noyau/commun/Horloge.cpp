/*
 * Supplies the program's clock as two replaceable routines whose defaults read the system's local
 * time.
 */
#include "Horloge.h"

#include <QDate>

namespace cyc::Horloge {

Substituable<Date()> Aujourdhui([] {
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
});

Substituable<QDateTime()> Maintenant([] { return QDateTime::currentDateTime(); });

} // namespace cyc::Horloge
