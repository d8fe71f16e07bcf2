// The calendars kept current while the window runs: brought up to date at
// start, after every change of the register, of the weights or of the
// reminders' choice, and when the month turns (the daily reminder's clock
// tells the time every minute). A failure is told once in a box, not again
// until an update has worked: the same full disk would otherwise say so at
// every change of the register.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace cyc {

class Contexte;
class Personne;
struct BilanCalendriers;

// The update of the calendars for the reminders' choice, the register's
// persons and the time maintenant (the window's and the command line's alike).
BilanCalendriers MetAJourCalendriers(const Contexte& contexte, const QList<Personne>& registre,
                                     const QDateTime& maintenant);

class TenueCalendriers : public QObject
{
    Q_OBJECT
public:
    explicit TenueCalendriers(Contexte& contexte, QObject* parent = nullptr);

    // Now, at the clock's time; the failure, if any, is told.
    void metAJour();
    // Brings the files up to date when the month of maintenant is not the
    // one of the last update.
    void suitLHorloge(const QDateTime& maintenant);

private:
    void metAJourA(const QDateTime& maintenant);

    Contexte& ctx_;
    // The first day of the month of the last update; null before the first.
    QDate mois_;
    QString erreurDite_;
};

} // namespace cyc
