#include "DialogueAjout.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "noyau/etat/Contexte.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Messages.h"

namespace cyc {

DialogueAjout::DialogueAjout(Contexte& contexte)
    : DialoguePersonne(contexte, QStringLiteral("FAjout"),
                       QCoreApplication::translate("cyc::DialogueAjout", "Cyclorelle - Ajouter"),
                       QCoreApplication::translate("cyc::DialogueAjout", "Ajouter à la liste"),
                       QPoint(438, 289))
{
    FormCreate();
}

DialogueAjout::~DialogueAjout() = default;

void DialogueAjout::FormShow()
{
    videChamps();
    Ednom->setFocus();
}

void DialogueAjout::enregistre(const QString& entree)
{
    ctx.registre.ajoute(entree);
}

} // namespace cyc
