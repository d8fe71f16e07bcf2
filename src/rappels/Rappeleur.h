// The daily reminder while the window runs: at the chosen time, one desktop
// notification of the followed persons' critical days, at most one a day
// (the session's start may have given it already: both keep the day in the
// same small file). The clock is looked at every minute, not waited for: a
// timer set for hours ahead would not follow a change of day, a change of the
// clock or a machine that slept over the time.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace cyc {

class Contexte;

class Rappeleur : public QObject
{
    Q_OBJECT
public:
    explicit Rappeleur(Contexte& contexte, QObject* parent = nullptr);

    // Looks at the clock now and then every minute.
    void demarre();
    // Gives the day's reminder when it is due; true when it gave one.
    bool verifie();

    static constexpr int IntervalleMs = 60 * 1000;

signals:
    // At every look at the clock, due or not (the kept calendars follow the
    // month with it).
    void heureLue(const QDateTime& maintenant);

private:
    Contexte& ctx_;
    QTimer minuterie_;
};

} // namespace cyc
