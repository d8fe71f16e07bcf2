// The languages the program speaks. French is the language of the sources:
// its texts are the program's own and need no catalogue; every other one is
// read from a catalogue of translations. The language in use is set once
// before the windows are made and again when the user chooses another; the
// texts shown on screen and in printouts follow it (words, dates, numbers),
// the files never do.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>

#include "noyau/commun/Substituable.h"

namespace cyc {

struct Langue
{
    // The code of the settings file and of the catalogues' names ("en").
    const char* code;
    // The language's name in itself.
    const char16_t* nom;
    // The name as the Langue menu lists it, its keyboard letter marked: the
    // same in every language, so a user lost in a language he cannot read
    // finds his own by its letter; each letter once in the menu.
    const char16_t* entreeMenu;
    QLocale::Language langue;
    QLocale::Country pays;
};

namespace Langues {

// French first, then the others.
std::span<const Langue> Toutes();
inline constexpr const char* Francais = "fr";

// The language of a code, French for an empty or unknown one.
const Langue& DuCode(const QString& code);
// True for French and for an empty or unknown code.
bool EstFrancais(const QString& code);

// The desktop's languages, most wanted first, as the locale settings give
// them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, read by
// QLocale::system().uiLanguages()); tests name their own.
extern Substituable<QStringList()> DuBureauDemandees;
// The first of the desktop's languages the program speaks; French when it
// speaks none of them, for the C locale and when the desktop names none.
const Langue& DuBureau();

// The language in use (French until another is set).
const Langue& EnCours();
// True while the language in use is French: the texts then are the sources'
// own, and what the settings keep is shown as it is.
bool FrancaisEnCours();
void FixeEnCours(const QString& code);

// The locale of what is shown and printed in the language in use: for French
// the user's own French locale (French of France otherwise), as before any
// other language existed; for another the language's own.
QLocale LocaleAffichage();

} // namespace Langues

} // namespace cyc
