// What a synchronisation of the register with an address book does, decided
// without any network: given the register's persons, the state file of the
// last synchronisation and the server's list of cards (address and ETag, and
// the content of the cards it had to read), the changes to make on each side.
//
// The person file stays the program's truth: a person is known on the server
// by the card linked to it in the state file. Since the last synchronisation:
// - changed on one side: the change goes to the other (a card is rewritten
//   with If-Match on the ETag it had; a card from another program keeps its
//   other properties);
// - changed on both: both are kept (the card stays the entry it says, the
//   register's version becomes a new card);
// - deleted on one side and unchanged on the other: deleted on the other,
//   except a card this program did not create, which it never deletes (the
//   card is remembered as removed and not added again);
// - new on one side: created on the other, a card through the add checks (one
//   without a first name or a full birth date is left alone and listed); a
//   person and a card that say the same are linked instead of doubled.
// An entry gone from the register while one new entry has the same first name
// or the same birth date is taken as that person modified.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "noyau/fichiers/EtatSynchro.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

// A card in the server's list.
struct CarteListee
{
    QString href;
    QString etag;
};

struct ActionSynchro
{
    enum class Genre {
        CreeCarte,        // PUT with If-None-Match: *
        ModifieCarte,     // PUT with If-Match: etag
        SupprimeCarte,    // DELETE with If-Match: etag
        AjoutePersonne,   // entree added to the register
        ModifiePersonne,  // ancienne becomes entree
        SupprimePersonne, // entree removed
        Lie,              // only the state changes
    };
    Genre genre = Genre::Lie;
    QString href;
    QString etag;     // the ETag the card must still have
    QByteArray carte; // the card to write
    QString entree;
    QString ancienne;
    bool retireLien = false;       // the link of href is dropped
    std::optional<LienCarte> lien; // the link afterwards (its ETag from the write when there is one)
    std::optional<CarteRetiree> retiree;
    // A card whose exclusion is taken off: the person comes back everywhere.
    bool retablit = false;

    bool surServeur() const
    {
        return genre == Genre::CreeCarte || genre == Genre::ModifieCarte || genre == Genre::SupprimeCarte;
    }
};

// More persons removed than this, and more than a quarter of the register,
// stops the synchronisation before it removes anything.
inline constexpr int SuppressionsMaxSansAccord = 10;

struct PlanSynchro
{
    std::vector<ActionSynchro> actions;
    // Cards left as they are on the server: who, and why.
    std::vector<std::pair<QString, QString>> laissees;
    // Entries kept twice because both sides changed them.
    QStringList conflits;
    int suppressionsRegistre = 0;
    bool tropDeSuppressions = false;
};

// The cards whose content the plan needs: new or changed ones, and those of
// persons modified or removed in the register.
QStringList CartesALire(std::span<const Personne> personnes, const EtatSynchro& etat,
                        const std::vector<CarteListee>& liste);

// carnet: the address book's path, ending with "/", to which a new card's
// name is appended; nouvelUid: a fresh UID for each new card.
PlanSynchro PlanifieSynchro(std::span<const Personne> personnes, const EtatSynchro& etat,
                            const std::vector<CarteListee>& liste, const QHash<QString, QByteArray>& cartes,
                            const QString& carnet, const std::function<QString()>& nouvelUid);

// The state once the action is done (etagEcrit: the ETag the server gave a
// written card, if it gave one).
void AppliqueAuLien(EtatSynchro& etat, const ActionSynchro& action, const QString& etagEcrit = QString());

// A card's address as a file name under the address book: the UID, reduced
// to letters, digits and "-" (nothing from the outside names a path).
QString HrefNouvelleCarte(const QString& carnet, const QString& uid);

// A text from the server as plain text: control characters replaced.
QString TexteAffichable(const QString& texte);

// "Paul né(e) le 01/02/1990 : sans année de naissance" lines, the result's.
QString TexteResultat(const PlanSynchro& plan);

} // namespace cyc
