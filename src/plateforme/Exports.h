// The commands that take the program's figures out (critical days to a
// calendar file, pictures of the views) and bring persons in (contacts).
// Each window only calls these; the figures, files and checks are the core's.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include "calendrier/Quantiem.h"
#include "plateforme/ImageVue.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace cyc {

class Contexte;
class EtatDossiers;

// The help topics of the new commands (help/ctx-<number>.html).
inline constexpr int AideJoursCritiques = 1010;
inline constexpr int AideImport = 1020;
inline constexpr int AideImage = 1030;

// The question asked before a command replaces an existing file; "Non" (the
// default answer) leaves the command's dialog open.
QString QuestionEcrasement(const QString& chemin);

// First month, number of months and file of a critical-day export, for the
// person of the current calculation. "Exporter" writes the file and closes
// the dialog; a refusal or a failure is said in an error box and the dialog
// stays open with the field at fault selected.
class DialogueJoursCritiques : public QDialog
{
    Q_OBJECT
public:
    DialogueJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                           const Date& premierMois, EtatDossiers& dossiers);

    // The file the export wrote, once it did.
    const QString& FichierEcrit() const { return fichierEcrit_; }

    void exporte();

private:
    QSpinBox* mois_;
    QSpinBox* annee_;
    QSpinBox* nombreMois_;
    QLineEdit* fichier_;
    QPushButton* parcourir_;
    QPushButton* exporter_;
    QPushButton* annuler_;

    void parcourt();
    // The file the field names: a bare name lies in the offered folder, and
    // ".ics" is added when there is no suffix.
    QString cheminDemande() const;
    void refuse(QWidget* champ, const QString& texte);

    QString prenom_;
    Date naissance_;
    EtatDossiers& dossiers_;
    QString dossierPropose_;
    QString fichierEcrit_;
};

// "Exporter les jours critiques...": for the person of the current
// calculation (prenom, naissance), from the month shown (premierMois), in the
// folder of the last export.
void CommandeJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                            const Date& premierMois, EtatDossiers& dossiers);

// "Importer des personnes...": every contact through the add dialog's checks,
// the list changed and the person file saved once, a summary box. A file that
// cannot be used is said in an error box and the file dialog opens again on it.
void CommandeImportPersonnes(QWidget* parent, Contexte& ctx);

// "Enregistrer l'image...": nomPropose without suffix ("Biorythme Paul
// 2004-05"), made a safe file name here; taille: the size of the picture,
// its title band included. A bad name or a failure is said in an error box
// and the file dialog opens again on the name.
void CommandeEnregistreImage(QWidget* parent, const QString& nomPropose, QSize taille,
                             const DessinImage& dessin, EtatDossiers& dossiers);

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
