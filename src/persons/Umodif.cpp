/*
 * Specialises the person dialog for changing the selected person: showing it fills the fields from
 * the current selection, and saving hands the register the new entry with the selected index.
 */
#include "Umodif.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "core/etat/Contexte.h"
#include "core/personnes/Personne.h"
#include "core/personnes/Personnes.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/Messages.h"

namespace cyc {

TFmodif::TFmodif(Contexte& contexte)
    : DialoguePersonne(contexte, QStringLiteral("Fmodif"),
                       QCoreApplication::translate("cyc::TFmodif", "Cyclorelle - Modifier"),
                       QCoreApplication::translate("cyc::TFmodif", "Valider la modification"),
                       QPoint(386, 339))
{
    FormCreate();
}

TFmodif::~TFmodif() = default;

void TFmodif::FormShow()
{
    const Personne personne = ctx.personnes.PersonneSelectionnee();
    montrePrenom(personne.prenom());
    MaskAjout->setTexte(personne.dateTexte());
    Ednom->setFocus();
}

void TFmodif::enregistre(const QString& entree)
{
    // The index is read only now: the selection must still be on the person FormShow displayed, or
    // another entry is changed.
    ctx.registre.modifie(ctx.personnes.ItemIndex(), entree);
}

} // namespace cyc
