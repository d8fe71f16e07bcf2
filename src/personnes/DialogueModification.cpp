/*
 * Loads the selected person into the shared fields and, once validated, hands the new entry to the
 * registry for the selected index. The base class calls both overrides: remplitChamps at each
 * showing, and enregistre only when the checks pass and no equal entry is in the list.
 */
#include "DialogueModification.h"

#include <QCoreApplication>

#include "noyau/etat/Contexte.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {

namespace {
// The settings section keeps the name of the first version's form.
const QString Section = QStringLiteral("Fmodif");
} // namespace

DialogueModification::DialogueModification(Contexte& contexte)
    : DialoguePersonne(contexte, Section,
                       QCoreApplication::translate("cyc::DialogueModification", "Cyclorelle - Modifier"),
                       QCoreApplication::translate("cyc::DialogueModification", "Valider la modification"),
                       QPoint(386, 339))
{
}

DialogueModification::~DialogueModification() = default;

void DialogueModification::remplitChamps()
{
    const Personne personne = ctx.personnes.PersonneSelectionnee();
    montrePersonne(personne.prenom(), personne.dateTexte());
}

void DialogueModification::enregistre(const QString& entree)
{
    // The index is read when storing, not remembered from the showing.
    ctx.registre.modifie(ctx.personnes.ItemIndex(), entree);
}

} // namespace cyc
