#include "DialogueAjout.h"

#include <QCoreApplication>

#include "noyau/etat/Contexte.h"

namespace cyc {

namespace {
// The settings section keeps the name of the first version's form.
const QString Section = QStringLiteral("FAjout");
} // namespace

DialogueAjout::DialogueAjout(Contexte& contexte)
    : DialoguePersonne(
          contexte, Section, QCoreApplication::translate("cyc::DialogueAjout", "Cyclorelle - Ajouter"),
          QCoreApplication::translate("cyc::DialogueAjout", "Ajouter à la liste"), QPoint(438, 289))
{
}

DialogueAjout::~DialogueAjout() = default;

void DialogueAjout::remplitChamps()
{
    videChamps();
}

void DialogueAjout::enregistre(const QString& entree)
{
    ctx.registre.ajoute(entree);
}

} // namespace cyc
