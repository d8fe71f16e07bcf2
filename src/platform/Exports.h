// The commands that take the program's figures out (critical days to a
// calendar file, pictures of the views) and bring persons in (contacts).
// Each window only calls these; the figures, files and checks are the core's.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include "calendar/Quantiem.h"
#include "platform/ImageVue.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace cyc {

class Contexte;

// The help topics of the new commands (help/ctx-<number>.html).
inline constexpr int AideJoursCritiques = 1010;
inline constexpr int AideImport = 1020;
inline constexpr int AideImage = 1030;

// First month, number of months and file of a critical-day export.
class DialogueJoursCritiques : public QDialog
{
    Q_OBJECT
public:
    DialogueJoursCritiques(QWidget* parent, const Date& premierMois, const QString& fichier);

    QSpinBox* Mois;
    QSpinBox* Annee;
    QSpinBox* NombreMois;
    QLineEdit* Fichier;
    QPushButton* Parcourir;
    QPushButton* Exporter;
    QPushButton* Annuler;

private:
    void ParcourirClick();
};

// "Exporter les jours critiques...": for the person of the current
// calculation (prenom, naissance), from the month shown (premierMois).
void CommandeJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                            const Date& premierMois);

// "Importer des personnes...": every contact through the add dialog's checks,
// the list changed and the person file saved once, a summary box.
void CommandeImportPersonnes(QWidget* parent, Contexte& ctx);

// "Enregistrer l'image...": nomPropose without suffix ("Biorythme Paul").
void CommandeEnregistreImage(QWidget* parent, const QString& nomPropose, QSize taille,
                             const DessinImage& dessin);

// Reads and imports a contact file for the window and the command line
// alike. False with a sentence in erreur when the file cannot be used or the
// person file cannot be written; then nothing was added.
struct ResultatImport
{
    bool ok = false;
    QString erreur;
    QString bilan; // the summary, when ok
};
ResultatImport ImporteFichierContacts(Contexte& ctx, const QString& chemin);

} // namespace cyc
