// `cyclorelle --synchronise`: the register synchronised once with the saved
// account, or with the one given (--serveur, --utilisateur), the password
// read from a file only its owner can read (as ssh refuses a readable key).
#pragma once

#include <QString>

namespace cyc {

class Contexte;

struct DemandeSynchro
{
    QString serveur;     // empty: the saved account's
    QString utilisateur; // empty: the saved account's
    QString fichierMotDePasse;
    // --accepte-retraits: the removals the window would ask about are made.
    bool accepteRetraits = false;
};

struct FinSynchro
{
    // RetraitsAAccepter: it would remove more persons than it removes
    // unasked; nothing was removed.
    enum class Etat { Faite, Echec, Usage, RetraitsAAccepter };
    Etat etat = Etat::Echec;
    QString texte; // what changed (Faite), or the one line of the error
};

FinSynchro SynchroniseEnLigne(Contexte& ctx, const DemandeSynchro& demande);

// The password file's first line; the reason when it cannot be used (usage:
// true when the file's permissions or absence are the user's to fix).
struct LectureMotDePasse
{
    QString motDePasse;
    QString erreur;
};
LectureMotDePasse LitFichierMotDePasse(const QString& chemin);

} // namespace cyc
