// The one owner of the person file during a run of the window: it loads the
// file into the master list, saves it after every change the user confirms
// (so a crash loses nothing), and says what went wrong in French for the
// window to show. A failed save is told once, at once; the next change and
// the end try again, and a second failure in a row is not told again until a
// save has succeeded.
#pragma once

#include <QObject>
#include <QString>

#include "core/personnes/Personnes.h"

namespace cyc {

class RegistrePersonnes : public QObject
{
    Q_OBJECT
public:
    RegistrePersonnes(ListePersonnes& liste, FichierPersonnes& fichier);

    // Loads the person file into the list (an absent file gives an empty
    // list); Illisible leaves the list empty.
    ChargementPersonnes::Etat charge();
    // "Impossible d'ouvrir le fichier <path>." for a file that exists but
    // cannot be read.
    QString messageIllisible() const;

    // From now on, every change of the list is saved at once (the window's
    // run; the command line saves only when it means to).
    void enregistreApresChaqueChange(bool oui) { automatique_ = oui; }

    // Saves the list now; a failure is told through echecEnregistrement
    // unless the previous save failed too.
    FichierPersonnes::Resultat enregistre();

    // While one of these lives, changes of the list are not saved one by one:
    // a command that changes the list in several steps saves once itself.
    class Suspension
    {
    public:
        explicit Suspension(RegistrePersonnes& registre) : registre_(registre) { ++registre_.suspensions_; }
        ~Suspension() { --registre_.suspensions_; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        RegistrePersonnes& registre_;
    };

    // What the end of the run says of its last save: nothing (empty), an
    // information or an error.
    struct Rapport
    {
        enum class Genre { Aucun, Information, Erreur };
        Genre genre = Genre::Aucun;
        QString texte;
    };
    Rapport rapportFinal(const FichierPersonnes::Resultat& resultat) const;

signals:
    // A save failed after a change: the message names the file and the
    // reason, and says the change is kept and will be written later.
    void echecEnregistrement(const QString& message);

private:
    static bool reussi(const FichierPersonnes::Resultat& resultat);
    void apresChange();

    ListePersonnes& liste_;
    FichierPersonnes& fichier_;
    bool automatique_ = false;
    int suspensions_ = 0;
    bool dernierEchoue_ = false;
};

} // namespace cyc
