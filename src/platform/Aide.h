// Help: a context number per window, control and menu item, F1 asking for the
// topic of what has the focus, and the help commands. Without a help file every
// request does nothing.
#pragma once

#include <QString>

#include "core/Substituable.h"

class QObject;

namespace cyc::Aide {

// Context numbers that are not a window's own.
inline constexpr int CommandeSommaire = 15; // the list of topics

// The help file, or an empty path when there is none.
void fixeFichier(const QString& chemin);
QString fichier();

struct Demande
{
    bool estContexte;
    int valeur;
    int donnee;
};
// Shows what a request asks for; tests replace the viewer.
extern Substituable<void(const Demande&)> Visionneuse;

// Topic of a context number (F1).
void contexte(int numero);
// A help command (CommandeSommaire: the list of topics) with its data.
void commande(int commande, int donnee);

// F1 asks for the topic of the focused control, or of the nearest window
// around it that has a number, or of the highlighted item of an open menu.
void installeToucheF1();
void fixeContexte(QObject* objet, int numero);
int contexteDe(QObject* objet);

} // namespace cyc::Aide
