/*
 * Loads, changes and saves the reminder choice, with choisi_ deciding whether the section is
 * written. Loading fills a fresh Choix and puts it in place whole without emitting change; the
 * dialog's choice and the register's changes emit it when they alter something. personnesLues_
 * links reading to writing, so that saving clears the person keys left beyond a shortened list.
 */
#include "EtatRappels.h"

#include <algorithm>

namespace cyc {

using R = EtatRappels::Reglages;

const QString EtatRappels::Section = R::section.nom();

namespace {
const QString FormatHeure = QStringLiteral("HH:mm");

// The numbering stops at the first missing key, as it is written (from 1,
// without gaps); the bound only keeps a hand-edited file from running on.
constexpr qsizetype PersonnesMax = 100000;
} // namespace

void EtatRappels::lit(const IniFile& ini)
{
    if (!R::section.existe(ini))
        return;
    choisi_ = true;
    Choix lu;
    for (qsizetype i = 0; i < PersonnesMax; ++i) {
        const QString entree = R::section.lit(ini, R::personnes, i, QString());
        if (entree.isEmpty())
            break;
        // Counted before the duplicate test, because it measures keys in the file: entries A, B, A
        // count 3 for two persons, and ecrit then removes the third key.
        ++personnesLues_;
        if (!lu.personnes.contains(entree))
            lu.personnes.append(entree);
    }
    const int jours = R::section.lit(ini, R::jours);
    // Out of range gives the default here, whereas fixe clamps: 9 is read as 1 but set as 7.
    lu.jours = jours < JoursMin || jours > JoursMax ? R::jours.defaut : jours;
    const QTime heure = QTime::fromString(R::section.lit(ini, R::heure), FormatHeure);
    lu.heure = heure.isValid() ? heure : HeureParDefaut();
    lu.session = R::section.lit(ini, R::session);
    lu.calendriers = R::section.lit(ini, R::calendriers);
    choix_ = lu;
}

void EtatRappels::ecrit(IniFile& ini) const
{
    if (!choisi_)
        return;
    for (qsizetype i = 0; i < choix_.personnes.size(); ++i)
        R::section.ecrit(ini, R::personnes, i, choix_.personnes[i]);
    for (qsizetype i = choix_.personnes.size(); i < personnesLues_; ++i)
        R::section.efface(ini, R::personnes, i);
    R::section.ecrit(ini, R::jours, choix_.jours);
    R::section.ecrit(ini, R::heure, choix_.heure.toString(FormatHeure));
    R::section.ecrit(ini, R::session, choix_.session);
    R::section.ecrit(ini, R::calendriers, choix_.calendriers);
}

void EtatRappels::fixe(Choix choix)
{
    choix.jours = std::clamp(choix.jours, JoursMin, JoursMax);
    if (!choix.heure.isValid())
        choix.heure = HeureParDefaut();
    // Seconds are dropped because the file keeps HH:mm; 08:00:30 would otherwise compare unequal
    // to the 08:00 already held.
    choix.heure = QTime(choix.heure.hour(), choix.heure.minute());
    choix.personnes.removeDuplicates();
    // A first confirmation counts as new even when it equals the defaults.
    const bool nouveau = !choisi_ || !(choix == choix_);
    choisi_ = true;
    choix_ = std::move(choix);
    if (nouveau)
        emit change();
}

void EtatRappels::suitModification(const QString& ancienne, const QString& nouvelle)
{
    const qsizetype i = choix_.personnes.indexOf(ancienne);
    if (i < 0)
        return;
    if (choix_.personnes.contains(nouvelle))
        choix_.personnes.removeAt(i);
    else
        choix_.personnes[i] = nouvelle;
    emit change();
}

void EtatRappels::suitSuppression(const QString& entree)
{
    if (choix_.personnes.removeAll(entree) > 0)
        emit change();
}

} // namespace cyc
