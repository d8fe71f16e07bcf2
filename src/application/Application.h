// The application object: creates the ten windows once, in their fixed order,
// and keeps them in one list in that order. It runs the event loop, and at the
// end writes the settings file once: every window's section, last created
// first, into one replacement of the file. The session manager's save, a stop
// request and an end without the loop's return (a lost display) write the
// same settings the same way. The person file's registry saves the list after
// every change; the application tells the user of a failed save.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "noyau/etat/Contexte.h"

class QWidget;

namespace cyc {
class IniFile;
}

namespace cyc {

class Instance;
class FenetrePrincipale;
class DialogueSelection;
class DialogueAjout;
class DialogueModification;
class DialoguePeriode;
class FenetreAffinites;
class DialogueAPropos;
class FenetreJour;
class FenetreAnnorama;
class DialoguePreferences;
class DialogueRappels;
class DialogueSynchro;
class SynchroAutomatique;
class Rappeleur;
class TenueCalendriers;

class Application
{
public:
    // dossier: the folder of the program's files; nomBase: the executable's
    // name, to which ".ini", ".DAT" and ".HLP" are appended.
    Application(QString dossier, QString nomBase = QStringLiteral("cyclorelle"),
                QString dossierAide = QString());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    QString cheminIni() const { return ctx.cheminIni(); }
    QString cheminDat() const { return ctx.cheminDat(); }
    QString cheminHlp() const { return ctx.cheminHlp(); }
    // True when the settings file exists now (the first run has none).
    bool iniExiste() const { return ctx.iniExiste(); }

    // Creates the windows in order (the first is the main window) and
    // connects what one window tells the others.
    void cree();
    // Builds now the controls of the windows that wait for their first
    // showing (nothing anyone can see changes).
    void construitToutes();
    // The daily reminder (tests reach it to look at the clock).
    Rappeleur* rappeleur() const { return rappeleur_.get(); }
    // Shows the main window and runs the loop until it is closed.
    int execute();
    // Destroys the windows, last created first. The person file is saved
    // before anything can show a box.
    void detruit();
    // Writes every window's settings section and the person file without
    // ending (the session manager asks for that before a logout); failures
    // are not told.
    void enregistreTout();

    // Prints the results the affinity window shows, its "Imprimer" button
    // disabled for the time of the job.
    void imprimeAffinites();

    // How a start goes on when another run may hold the same files.
    enum class Demarrage {
        Libre,   // this run holds the files (or no lock can be had there)
        Montree, // another run holds them and brought its window to the front
        Refusee  // another run holds them and neither answered nor ended: said so
    };
    // Takes the files for this run. A run that holds them is asked to show
    // its window; one that is ending (it holds them but no longer answers) is
    // waited for, a few seconds. Unless Libre, this run must not touch the files.
    Demarrage verrouille();

    // The files and the shared models; outlives every window.
    Contexte ctx;

    FenetrePrincipale* fenetrePrincipale = nullptr;
    DialogueSelection* dialogueSelection = nullptr;
    DialogueAjout* dialogueAjout = nullptr;
    DialogueModification* dialogueModification = nullptr;
    DialoguePeriode* dialoguePeriode = nullptr;
    FenetreAffinites* fenetreAffinites = nullptr;
    DialogueAPropos* dialogueAPropos = nullptr;
    FenetreJour* fenetreJour = nullptr;
    FenetreAnnorama* fenetreAnnorama = nullptr;
    DialoguePreferences* dialoguePreferences = nullptr;
    // Made at its first showing (it keeps nothing of its own: its choices
    // live in the reminders' state).
    DialogueRappels* dialogueRappels();

private:
    // One window of the list, with what writes its settings section (empty
    // for a window without one) and what forgets its named pointer above.
    struct Fenetre
    {
        QWidget* fenetre;
        std::function<void(IniFile&)> ecritParametres;
        std::function<void()> oublie;
        // The window's settings are the user's own work (the scoring weights,
        // the year overview's choices): a failed write is told for it.
        bool signaleEchec = false;
    };
    template <class T> void ajoute(T*& membre, T* fenetre, bool signaleEchec = false);
    void relie();
    // What follows every change of the register, in one place.
    void relieRegistre();
    // The one write of the settings file: read again as it is now (a key
    // someone else wrote during the run stays), every window's section
    // written into it, last created first, and one replacement of the file.
    // signale: a failure is told once for each window that reports it.
    void ecritParametres(bool signale);
    // Shows the message of a failed save of the person file once no person
    // dialog is open (the user sees it after the confirming dialog closes).
    void signaleEchecPersonnes(const QString& message);
    void montreEchecEnAttente();
    QString echecEnAttente_;

    // The windows in their order of creation.
    std::vector<Fenetre> fenetres_;
    // The reminders dialog, made the first time it is asked for; a child of
    // the main window, which destroys it.
    DialogueRappels* rappels_ = nullptr;
    DialogueSynchro* synchronisation_ = nullptr;
    // The automatic synchronisations (owned by the main window); the dialog
    // keeps the session's password in it.
    SynchroAutomatique* synchroAutomatique_ = nullptr;
    // The daily reminder while the window runs.
    std::unique_ptr<Rappeleur> rappeleur_;
    std::unique_ptr<TenueCalendriers> calendriers_;
    // Answers a second start while this run holds the files; goes before the lock.
    std::unique_ptr<Instance> instance_;
};

// True for the system's program folders (under /usr, /bin, /sbin), where a
// package installs the program.
bool DossierDuSysteme(const QString& dossier);

// The folder of the settings and person files for an executable in this
// folder: the folder itself when the user can write there and it is not one
// of the system's, else the user's data folder for the program.
QString DossierDesFichiers(const QString& dossierExecutable, const QString& nomBase);

// The folder of the help file for an executable in this folder: the folder
// itself when the file lies there (a portable copy), else ../share/cyclorelle
// when it lies there (an installed copy, as in /usr/bin and /usr/share), else
// the folder itself, where a help file put later is found.
QString DossierDeLAide(const QString& dossierExecutable, const QString& nomBase);

// Font substitutes and Qt's own French texts; called once before any window.
void PrepareApplication();

} // namespace cyc
