// Help: a context number per window, control and menu item, F1 asking for the
// topic of what has the focus, and the help commands. Without a help file every
// request does nothing.
#pragma once

#include <QString>

#include "noyau/commun/Substituable.h"

class QObject;

namespace cyc::Aide {

// The help command that opens the list of topics.
inline constexpr int CommandeSommaire = 15;

// The context numbers of the windows, menus and controls; the help file has a
// topic for each. Some topics serve two places.
namespace Contexte {
inline constexpr int FenetrePrincipale = 5;
inline constexpr int MenuFichier = 35; // and the add and modify dialogs
inline constexpr int MenuImpression = 55;
inline constexpr int MenuOptions = 75;
inline constexpr int MenuAide = 100; // and the About box
inline constexpr int BarreOutils = 125;
inline constexpr int Periode = 500;
inline constexpr int Affinites = 550;
inline constexpr int Selection = 600;
inline constexpr int InfosJour = 800;
inline constexpr int Annorama = 900;
inline constexpr int AnnoramaOptions = 950; // and the preferences dialog
inline constexpr int AnnoramaFichier = 975;
inline constexpr int AnnoramaImpression = 985;
} // namespace Contexte
// A command or menu without a number of its own: F1 gives its window's.
inline constexpr int SansContexte = 0;

// The help file, or an empty path when there is none.
void fixeFichier(const QString& chemin);
// The help file of the language in use beside the French one
// ("cyclorelle-en.HLP" beside "cyclorelle.HLP"), the French one when there
// is none.
QString FichierDeLaLangue(const QString& francais);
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
