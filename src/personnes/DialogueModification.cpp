#include "DialogueModification.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "noyau/etat/Contexte.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Messages.h"

namespace cyc {

DialogueModification::DialogueModification(Contexte& contexte)
    : DialoguePersonne(contexte, QStringLiteral("Fmodif"),
                       QCoreApplication::translate("cyc::DialogueModification", "Cyclorelle - Modifier"),
                       QCoreApplication::translate("cyc::DialogueModification", "Valider la modification"),
                       QPoint(386, 339))
{
    FormCreate();
}

DialogueModification::~DialogueModification() = default;

void DialogueModification::FormShow()
{
    const Personne personne = ctx.personnes.PersonneSelectionnee();
    montrePrenom(personne.prenom());
    MaskAjout->setTexte(personne.dateTexte());
    Ednom->setFocus();
}

void DialogueModification::enregistre(const QString& entree)
{
    ctx.registre.modifie(ctx.personnes.ItemIndex(), entree);
}

} // namespace cyc
