#include "EtatRappels.h"

#include <algorithm>

#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatRappels::Section = QStringLiteral("Rappels");

namespace {
const QString CleJours = QStringLiteral("Jours");
const QString CleHeure = QStringLiteral("Heure");
const QString CleSession = QStringLiteral("Session");
const QString CleCalendriers = QStringLiteral("Calendriers");
const QString FormatHeure = QStringLiteral("HH:mm");

QString clePersonne(qsizetype i)
{
    return QStringLiteral("Personne%1").arg(i + 1);
}

// The numbering stops at the first missing key, as it is written (from 1,
// without gaps); the bound only keeps a hand-edited file from running on.
constexpr qsizetype PersonnesMax = 100000;
} // namespace

void EtatRappels::lit(const IniFile& ini)
{
    if (!ini.SectionExists(Section))
        return;
    choisi_ = true;
    Choix lu;
    for (qsizetype i = 0; i < PersonnesMax; ++i) {
        const QString entree = ini.ReadString(Section, clePersonne(i), QString());
        if (entree.isEmpty())
            break;
        ++personnesLues_;
        if (!lu.personnes.contains(entree))
            lu.personnes.append(entree);
    }
    const int jours = ini.ReadInteger(Section, CleJours, JoursParDefaut);
    lu.jours = jours < JoursMin || jours > JoursMax ? JoursParDefaut : jours;
    const QTime heure = QTime::fromString(ini.ReadString(Section, CleHeure, QString()), FormatHeure);
    lu.heure = heure.isValid() ? heure : HeureParDefaut();
    lu.session = ini.ReadBool(Section, CleSession, false);
    lu.calendriers = ini.ReadBool(Section, CleCalendriers, false);
    choix_ = lu;
}

void EtatRappels::ecrit(IniFile& ini) const
{
    if (!choisi_)
        return;
    for (qsizetype i = 0; i < choix_.personnes.size(); ++i)
        ini.WriteString(Section, clePersonne(i), choix_.personnes[i]);
    for (qsizetype i = choix_.personnes.size(); i < personnesLues_; ++i)
        ini.DeleteKey(Section, clePersonne(i));
    ini.WriteInteger(Section, CleJours, choix_.jours);
    ini.WriteString(Section, CleHeure, choix_.heure.toString(FormatHeure));
    ini.WriteBool(Section, CleSession, choix_.session);
    ini.WriteBool(Section, CleCalendriers, choix_.calendriers);
}

void EtatRappels::fixe(Choix choix)
{
    choix.jours = std::clamp(choix.jours, JoursMin, JoursMax);
    if (!choix.heure.isValid())
        choix.heure = HeureParDefaut();
    choix.heure = QTime(choix.heure.hour(), choix.heure.minute());
    choix.personnes.removeDuplicates();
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
