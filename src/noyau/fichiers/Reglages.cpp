/*
 * Carries each declared setting between its caller and the IniFile given with the call, choosing
 * the IniFile routine by the type of the declaration. Nothing but the section name is held here,
 * so batching, the moment of the disk write and ErreurEcriture remain IniFile's business.
 */
#include "Reglages.h"

#include "noyau/fichiers/IniFile.h"

namespace cyc {

bool SectionReglages::existe(const IniFile& ini) const
{
    return ini.SectionExists(nom());
}

QString SectionReglages::lit(const IniFile& ini, const ReglageTexte& reglage, const QString& siAbsent) const
{
    return ini.ReadString(nom(), reglage.cle.toString(), siAbsent);
}

// siAbsent is also returned when the key exists but its text is not a number.
int SectionReglages::lit(const IniFile& ini, const ReglageEntier& reglage, int siAbsent) const
{
    return ini.ReadInteger(nom(), reglage.cle.toString(), siAbsent);
}

bool SectionReglages::lit(const IniFile& ini, const ReglageOption& reglage, bool siAbsent) const
{
    return ini.ReadBool(nom(), reglage.cle.toString(), siAbsent);
}

void SectionReglages::ecrit(IniFile& ini, const ReglageTexte& reglage, const QString& valeur) const
{
    ini.WriteString(nom(), reglage.cle.toString(), valeur);
}

void SectionReglages::ecrit(IniFile& ini, const ReglageEntier& reglage, int valeur) const
{
    ini.WriteInteger(nom(), reglage.cle.toString(), valeur);
}

void SectionReglages::ecrit(IniFile& ini, const ReglageOption& reglage, bool valeur) const
{
    ini.WriteBool(nom(), reglage.cle.toString(), valeur);
}

// Numbered entries go too, since they are lines of the same section.
void SectionReglages::efface(IniFile& ini) const
{
    ini.EraseSection(nom());
}

QString SectionReglages::lit(const IniFile& ini, const ReglagesNumerotes<QString>& serie, qsizetype i,
                             const QString& siAbsent) const
{
    return ini.ReadString(nom(), serie.cle(i), siAbsent);
}

int SectionReglages::lit(const IniFile& ini, const ReglagesNumerotes<int>& serie, qsizetype i,
                         int siAbsent) const
{
    return ini.ReadInteger(nom(), serie.cle(i), siAbsent);
}

// Touches entry i alone: when a list shrinks from three entries to two, the third key stays in the
// file until it is erased.
void SectionReglages::ecrit(IniFile& ini, const ReglagesNumerotes<QString>& serie, qsizetype i,
                            const QString& valeur) const
{
    ini.WriteString(nom(), serie.cle(i), valeur);
}

void SectionReglages::ecrit(IniFile& ini, const ReglagesNumerotes<int>& serie, qsizetype i, int valeur) const
{
    ini.WriteInteger(nom(), serie.cle(i), valeur);
}

// Common end of the two efface templates, kept out of the header because IniFile is only
// forward-declared there.
void SectionReglages::effaceCle(IniFile& ini, const QString& cle) const
{
    ini.DeleteKey(nom(), cle);
}

} // namespace cyc
