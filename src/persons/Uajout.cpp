#include "Uajout.h"

#include <QLineEdit>

#include "core/Contexte.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/Messages.h"

namespace cyc {

TFAjout::TFAjout(Contexte& contexte)
    : DialoguePersonne(contexte, QStringLiteral("FAjout"), QStringLiteral("Cyclorelle - Ajouter"),
                       QStringLiteral("Ajouter à la liste"), QPoint(438, 289))
{
    FormCreate();
}

TFAjout::~TFAjout()
{
    FormDestroy();
}

void TFAjout::FormShow()
{
    videChamps();
    Ednom->setFocus();
}

void TFAjout::ValiderClick()
{
    // The click that tried to leave an unfinished date field does nothing more.
    if (MaskAjout->consommeRefus())
        return;
    QString entree;
    if (!verifie(entree))
        return;
    ListePersonnes& liste = ctx.personnes;
    const int existante = liste.IndexOf(entree);
    if (existante >= 0) {
        Messages::information(messageExisteDeja());
        selectionne(existante);
        return;
    }
    liste.Add(entree);
    const int nouvelle = liste.IndexOf(entree);
    if (nouvelle >= 0)
        selectionne(nouvelle);
    done(QDialog::Accepted);
}

} // namespace cyc
