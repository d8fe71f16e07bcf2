// The one owner of a run's files: the lock that keeps a second run off them,
// the person file (loaded into the master list, saved after every change),
// the dated copy kept before persons are removed, and the synchronisation's
// state file. The window, the command line, the import and the
// synchronisation all change the register here, through one path: the list
// changes, the person file is written at once (so a crash or a kill loses
// nothing confirmed, whatever else runs), then `change` tells whoever
// follows the register. Nothing suspends that path: a command that changes
// several persons makes one change of several.
//
// A failed save is told once through echecEnregistrement (unless the caller
// says it tells the failure itself); the next change and the end try again,
// and a second failure in a row is not told again until a save has succeeded.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "noyau/fichiers/EtatSynchro.h"
#include "noyau/fichiers/Verrou.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {

// Where a change of the register comes from: the user's changes are sent to
// the contacts server; the server's own are not a reason to synchronise.
enum class OrigineChangement { Utilisateur, Serveur };

// One change of the register, as its followers need it.
struct ChangementRegistre
{
    enum class Genre { Ajout, Modification, Suppression, Contenu };
    Genre genre = Genre::Contenu;
    OrigineChangement origine = OrigineChangement::Utilisateur;
    // Modification: the entry before and after; Suppression: the one removed.
    QString ancienne;
    QString nouvelle;
};

// The state file read: absent (a first synchronisation), read, or unreadable.
struct LectureEtatSynchro
{
    enum class Etat { Absent, Lu, Illisible };
    Etat etat = Etat::Absent;
    EtatSynchro contenu;
};

class RegistrePersonnes : public QObject
{
    Q_OBJECT
public:
    // cheminVerrou: the lock's file; cheminSynchro: the synchronisation's state.
    RegistrePersonnes(ListePersonnes& liste, QString cheminPersonnes, QString cheminVerrou,
                      QString cheminSynchro);
    ~RegistrePersonnes() override;

    const QString& cheminPersonnes() const { return fichier_.chemin(); }
    const QString& cheminSynchro() const { return cheminSynchro_; }
    ListePersonnes& liste() { return liste_; }
    const ListePersonnes& liste() const { return liste_; }

    // A save's result: written, failed, or the file unreadable at start.
    using Enregistrement = FichierPersonnes::Resultat;

    // The run's lock, which keeps a second run off the same files.
    enum class Verrouillage {
        Pris,      // this run holds it now
        DejaPris,  // another run holds it
        Impossible // no lock can be had there (read-only folder, no locks)
    };
    // Takes it without waiting; once held, later calls say Pris.
    Verrouillage verrouille();
    // Gives the lock back (a run that must not touch the files).
    void deverrouille();

    // Loads the person file into the list (an absent file gives an empty
    // list); Illisible leaves the list empty. Not a change of the register.
    ChargementPersonnes::Etat charge();
    // The file read without touching the list (a command that only looks
    // persons up).
    ChargementPersonnes lit() { return fichier_.charge(); }
    // True when the file existed at start but could not be read.
    bool illisible() const { return fichier_.illisible(); }
    // "Impossible d'ouvrir le fichier <path>." for a file that exists but
    // cannot be read.
    QString messageIllisible() const;

    // Who tells the user of a failed save: the register (echecEnregistrement,
    // once in a row) or the caller, from the result it gets back.
    enum class Signalement { ParLeRegistre, ParLAppelant };

    // The changes: each changes the list, saves it at once and tells the
    // followers. They return where the entry went (ajoute, modifie) or the
    // save's result.
    int ajoute(const QString& entree, OrigineChangement origine = OrigineChangement::Utilisateur);
    Enregistrement ajoutePlusieurs(const QStringList& entrees,
                                   OrigineChangement origine = OrigineChangement::Utilisateur,
                                   Signalement signalement = Signalement::ParLeRegistre);
    int modifie(int index, const QString& entree, OrigineChangement origine = OrigineChangement::Utilisateur);
    void supprime(int index, OrigineChangement origine = OrigineChangement::Utilisateur);
    // Puts back a content the caller kept (an import whose save failed) with
    // its selection; the file is written if it no longer holds it.
    void retablit(const QStringList& entrees, int selection);

    // Saves the list now (the end of the run, the session manager's save).
    Enregistrement enregistre(Signalement signalement = Signalement::ParLeRegistre);
    // True when the save wrote the list where the run keeps it (the person
    // file, or the dated file beside a file unreadable at start).
    static bool reussi(const Enregistrement& resultat);
    // The last save, whoever asked for it.
    bool dernierEnregistrementReussi() const { return reussi(dernier_); }
    QString raisonDernierEnregistrement() const { return dernier_.raison; }

    // The person file copied whole beside itself, named after the clock's
    // moment ("cyclorelle-20250301-142500.DAT"), before persons are removed
    // for a reason the user did not give one by one. The copy's path, or
    // nothing with the reason. Nothing to copy (no file yet) gives an empty path.
    struct Copie
    {
        bool faite = false;
        QString chemin;
        QString raison;
    };
    Copie copieDatee() const;

    // The synchronisation's state, read once per synchronisation.
    LectureEtatSynchro litEtatSynchro();
    // Written whole; a modification the user made since it was read is
    // kept in it (the same person, even with a new first name and date).
    // The reason when it could not be written.
    std::optional<QString> ecritEtatSynchro(EtatSynchro etat);
    // The state file as it is now, for the windows to show: unlike
    // litEtatSynchro, what is noted for a synchronisation under way is kept.
    LectureEtatSynchro consulteEtatSynchro() const;
    // The user asked to bring back the card at href, removed from the
    // register on some device (CarteRetiree): noted in the state file at once
    // for the next synchronisation (and kept by one under way). The reason
    // when it could not be noted.
    std::optional<QString> demandeRetablissement(const QString& href);
    // True when the user modified a person since the state was read.
    bool modifieDepuisLecture() const { return !modificationsDepuisLecture_.empty(); }

    // What the end of the run says of its last save: nothing (empty), an
    // information or an error.
    struct Rapport
    {
        enum class Genre { Aucun, Information, Erreur };
        Genre genre = Genre::Aucun;
        QString texte;
    };
    Rapport rapportFinal(const Enregistrement& resultat) const;

signals:
    // After the list changed and the person file was written (or its failure
    // told): the one signal the register's followers listen to.
    void change(const cyc::ChangementRegistre& changement);
    // A save failed after a change: the message names the file and the
    // reason, and says the change is kept and will be written later.
    void echecEnregistrement(const QString& message);

private:
    void apres(const ChangementRegistre& changement);
    // A modification made by the user is noted in the state file at once.
    void noteModification(const QString& ancienne, const QString& nouvelle);

    ListePersonnes& liste_;
    FichierPersonnes fichier_;
    QString cheminSynchro_;
    std::unique_ptr<Verrou> verrou_;
    QString cheminVerrou_;
    bool dernierEchoue_ = false;
    Enregistrement dernier_;
    // Modifications noted since the state was read for a synchronisation:
    // the state it writes back keeps them.
    std::vector<std::pair<QString, QString>> modificationsDepuisLecture_;
    // The same for the cards the user asked to bring back.
    QStringList retablissementsDepuisLecture_;
};

} // namespace cyc
