// The reminders the user chose: the persons followed, how many days ahead,
// the time of the daily reminder, the reminder at the start of the session
// and the calendar files kept current. Read at start, changed by the
// reminders dialog, written at the end into its section, which exists only
// once the user has confirmed the dialog (a first run writes none).
#pragma once

#include <QObject>
#include <QStringList>
#include <QTime>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatRappels : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int JoursMin = 0;
    static constexpr int JoursMax = 7;
    static constexpr int JoursParDefaut = 1;

    // Its keys in the settings file, for its reading and its writing. A time
    // absent or not HH:MM is HeureParDefaut().
    struct Reglages
    {
        static constexpr SectionReglages section{u"Rappels"};
        static constexpr ReglagesNumerotes<QString> personnes{u"Personne"};
        static constexpr ReglageEntier jours{u"Jours", JoursParDefaut};
        static constexpr ReglageTexte heure{u"Heure"};
        static constexpr ReglageOption session{u"Session", false};
        static constexpr ReglageOption calendriers{u"Calendriers", false};
    };

    static const QString Section;
    static QTime HeureParDefaut() { return QTime(8, 0); }

    struct Choix
    {
        // The entries as the person file holds them.
        QStringList personnes;
        int jours = JoursParDefaut;
        QTime heure = HeureParDefaut();
        bool session = false;
        bool calendriers = false;
        friend bool operator==(const Choix&, const Choix&) = default;
    };

    const Choix& choix() const { return choix_; }
    // True once the section was read or the dialog confirmed.
    bool choisi() const { return choisi_; }

    // A value that makes no sense (a number of days out of range, a time
    // that is not HH:MM, an empty person key) gives its default.
    void lit(const IniFile& ini);
    // Nothing before a choice; then Personne1..n without gaps (the keys of
    // persons no longer followed are removed), Jours, Heure, Session,
    // Calendriers.
    void ecrit(IniFile& ini) const;

    // The dialog's OK.
    void fixe(Choix choix);

    // A followed person changed in the register is followed under the new
    // entry; a deleted one is dropped.
    void suitModification(const QString& ancienne, const QString& nouvelle);
    void suitSuppression(const QString& entree);

signals:
    void change();

private:
    Choix choix_;
    bool choisi_ = false;
    // How many person keys the file held: the extra ones are removed.
    qsizetype personnesLues_ = 0;
};

} // namespace cyc
