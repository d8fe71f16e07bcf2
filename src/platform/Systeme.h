// Small stand-ins for what the windows ask of the system: modal showing, the
// clock, the screen size, regional date texts, tool tips on or off, the help
// viewer. Each can be replaced in tests.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "calendar/Quantiem.h"

class QDialog;
class QObject;
class QWidget;

namespace cyc {

namespace Modal {
// Shows the dialog modally and returns its result. Tests replace it with a
// script so that nothing blocks on a real modal loop.
int Montre(QDialog& dialogue);
using Intercepteur = std::function<int(QDialog&)>;
void intercepte(Intercepteur intercepteur);
} // namespace Modal

namespace Horloge {
Date Aujourdhui();
void fixe(std::optional<Date> jour); // tests
} // namespace Horloge

namespace Ecran {
QSize Taille();
void fixe(std::optional<QSize> taille); // tests
} // namespace Ecran

// Dates in files and fields are always "dd/mm/yyyy" with "/", so files stay
// portable whatever the desktop's settings.
QString DateVersTexte(const Date& date);
std::optional<Date> TexteVersDate(const QString& texte);

namespace Infobulles {
// Tool tips of the whole application shown or not.
void active(bool oui);
bool actives();
} // namespace Infobulles

namespace Aide {
// The help file, or an empty path when there is none (help then does nothing).
void fixeFichier(const QString& chemin);
QString fichier();
// Topic of a context number (F1).
void contexte(int numero);
// A help command (15: the list of topics) with its data.
void commande(int commande, int donnee);

struct Demande
{
    bool estContexte;
    int valeur;
    int donnee;
};
using Intercepteur = std::function<void(const Demande&)>;
void intercepte(Intercepteur intercepteur);

// F1 asks for the topic of the focused control, or of the nearest window
// around it that has a number, or of the highlighted item of an open menu.
// Numbers are attached with fixeContexte.
void installeToucheF1();
void fixeContexte(QObject* objet, int numero);
int contexteDe(QObject* objet);
} // namespace Aide

} // namespace cyc
