/*
 * Specialises the person dialog for adding: each showing starts from cleared fields with the focus
 * on Ednom, and the entry given to enregistre goes to the register as a new one.
 */
#include "Uajout.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "core/etat/Contexte.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/Messages.h"

namespace cyc {

TFAjout::TFAjout(Contexte& contexte)
    : DialoguePersonne(contexte, QStringLiteral("FAjout"),
                       QCoreApplication::translate("cyc::TFAjout", "Cyclorelle - Ajouter"),
                       QCoreApplication::translate("cyc::TFAjout", "Ajouter à la liste"), QPoint(438, 289))
{
    FormCreate();
}

TFAjout::~TFAjout() = default;

void TFAjout::FormShow()
{
    // Done at each showing, not once at construction, so nothing typed earlier remains.
    videChamps();
    Ednom->setFocus();
}

void TFAjout::enregistre(const QString& entree)
{
    ctx.registre.ajoute(entree);
}

} // namespace cyc
