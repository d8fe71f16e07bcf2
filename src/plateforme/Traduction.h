// The language of the windows. French is the language of the sources and
// needs no catalogue of the program's (only Qt's French one, for its own
// dialogs); another language loads its catalogue, and only its, with Qt's
// catalogue of that language, and sets the locale of what is shown.
//
// The windows give their texts through tr() as usual. Every text tr() gives
// is remembered with its source, so that a change of language sets again, in
// every window at once, each control's text that came from tr() (its text,
// hint, title, accessible name); the texts a window makes from its state are
// made again by the window on Qt's LanguageChange event.
#pragma once

#include <QString>

class QWidget;

namespace cyc::Traduction {

// Installs the catalogues of the language (an unknown code is French) and
// makes it the language in use; the windows that exist take it at once.
// Returns false when its catalogue could not be read: the language in use
// stays.
bool Applique(const QString& code);

// The code of the program's catalogue in use, empty when none is loaded
// (French: none is).
QString CatalogueCharge();

// Sets again, in the language in use, every text of the window and of its
// children that tr() gave in another language (or in French), and lets the
// labels and buttons that their place no longer holds grow. Applique does it
// for every window.
void Retraduit(QWidget* fenetre);

// Grows the labels and buttons of a window whose texts their place no longer
// holds (pushing the controls to their right, and the window with them), and
// the texts and fields to their text's height, and keeps every control the
// style's layout margin away from the window's edges (moving them and
// growing the window); in French every control is at its designed place,
// untouched when it never moved.
void Ajuste(QWidget* fenetre);

// The command line writes its help and its first messages before any
// application object exists: the catalogue of the language is then read
// without being installed (and makes it the language in use), and
// TexteHorsApplication translates through it; French gives the source.
void ChargeHorsApplication(const QString& code);
QString TexteHorsApplication(const char* contexte, const char* source);
// The name the command line's texts are written with (the translation tools
// read it as translate()).
inline QString TexteLigne(const char* contexte, const char* source)
{
    return TexteHorsApplication(contexte, source);
}

} // namespace cyc::Traduction
