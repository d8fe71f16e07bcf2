// What a state object keeps in the settings file, declared once: its section
// and each of its keys with the kind of its value and, where there is one, its
// default. The object's reading (lit) and its writing (ecrit) both go through
// that one declaration, so a key cannot be read under one name and written
// under another, and the default an empty file gives is the one declared.
//
// A state object declares them in a nested struct of constants:
//
//     struct Reglages
//     {
//         static constexpr SectionReglages section{u"Fperiode"};
//         static constexpr ReglageEntier mois{u"Mois"};
//     };
//
// and reads with Reglages::section.lit(ini, Reglages::mois, mois_), writes
// with Reglages::section.ecrit(ini, Reglages::mois, mois_).
#pragma once

#include <QString>
#include <QStringView>

#include <type_traits>

namespace cyc {

class IniFile;

// One key: a text, an integer, or an option (written True or False).
template <typename T> struct Reglage
{
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>);
    // A text's default is a literal, so that a declaration stays a constant.
    using Defaut = std::conditional_t<std::is_same_v<T, QString>, QStringView, T>;

    QStringView cle;
    Defaut defaut{};

    T valeurParDefaut() const
    {
        if constexpr (std::is_same_v<T, QString>)
            return defaut.toString();
        else
            return defaut;
    }
};
using ReglageTexte = Reglage<QString>;
using ReglageEntier = Reglage<int>;
using ReglageOption = Reglage<bool>;

// Keys numbered from 1 after a common prefix, without gaps (Personne1,
// Personne2...): entry i (from 0) is the key prefixe + (i + 1).
template <typename T> struct ReglagesNumerotes
{
    QStringView prefixe;

    QString cle(qsizetype i) const { return prefixe.toString() + QString::number(i + 1); }
};

// A section and the reading and writing of its declared keys, through the
// IniFile's own routines (the bytes written are theirs).
class SectionReglages
{
public:
    constexpr explicit SectionReglages(QStringView nom) : nom_(nom) {}

    QString nom() const { return nom_.toString(); }
    bool existe(const IniFile& ini) const;

    // The value of the key, its declared default when the file lacks it.
    template <typename T> T lit(const IniFile& ini, const Reglage<T>& reglage) const
    {
        return lit(ini, reglage, reglage.valeurParDefaut());
    }
    // The value of the key, siAbsent when the file lacks it (for the objects
    // whose missing keys keep what they hold).
    QString lit(const IniFile& ini, const ReglageTexte& reglage, const QString& siAbsent) const;
    int lit(const IniFile& ini, const ReglageEntier& reglage, int siAbsent) const;
    bool lit(const IniFile& ini, const ReglageOption& reglage, bool siAbsent) const;

    void ecrit(IniFile& ini, const ReglageTexte& reglage, const QString& valeur) const;
    void ecrit(IniFile& ini, const ReglageEntier& reglage, int valeur) const;
    void ecrit(IniFile& ini, const ReglageOption& reglage, bool valeur) const;
    // Removes the key's line (nothing when it is absent).
    template <typename T> void efface(IniFile& ini, const Reglage<T>& reglage) const
    {
        effaceCle(ini, reglage.cle.toString());
    }
    // Removes the whole section.
    void efface(IniFile& ini) const;

    // Entry i of a numbered series.
    QString lit(const IniFile& ini, const ReglagesNumerotes<QString>& serie, qsizetype i,
                const QString& siAbsent) const;
    int lit(const IniFile& ini, const ReglagesNumerotes<int>& serie, qsizetype i, int siAbsent) const;
    void ecrit(IniFile& ini, const ReglagesNumerotes<QString>& serie, qsizetype i,
               const QString& valeur) const;
    void ecrit(IniFile& ini, const ReglagesNumerotes<int>& serie, qsizetype i, int valeur) const;
    template <typename T> void efface(IniFile& ini, const ReglagesNumerotes<T>& serie, qsizetype i) const
    {
        effaceCle(ini, serie.cle(i));
    }

private:
    void effaceCle(IniFile& ini, const QString& cle) const;

    QStringView nom_;
};

} // namespace cyc
