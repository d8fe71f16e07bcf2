#include "Umodif.h"

#include <QLineEdit>

#include "affinities/Uaffinit.h"
#include "app/Application.h"
#include "persons/ListeNoms.h"
#include "persons/Personnes.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/Messages.h"

namespace cyc {

TFmodif::TFmodif(Application& application)
    : DialoguePersonne(application, QStringLiteral("Fmodif"), QStringLiteral("Cyclorelle - Modifier"),
                       QStringLiteral("Valider la modification"), QPoint(386, 339))
{
    FormCreate();
}

TFmodif::~TFmodif()
{
    FormDestroy();
}

void TFmodif::FormShow()
{
    const PartiesEntree parties = DecoupeEntree(app.Fselect->ListeNoms->TexteSelectionne());
    montrePrenom(parties.prenom);
    MaskAjout->setTexte(parties.dateTexte);
    Ednom->setFocus();
}

void TFmodif::ValiderClick()
{
    if (MaskAjout->consommeRefus())
        return;
    QString entree;
    if (!verifie(entree))
        return;
    cyc::ListeNoms& liste = *app.Fselect->ListeNoms;
    const int existante = liste.IndexOf(entree);
    if (existante >= 0) {
        Messages::information(messageExisteDeja());
        selectionne(existante);
        done(QDialog::Accepted);
        return;
    }
    liste.setUpdatesEnabled(false);
    liste.Delete(liste.ItemIndex());
    liste.Add(entree);
    const int nouvelle = liste.IndexOf(entree);
    if (nouvelle >= 0)
        selectionne(nouvelle);
    liste.setUpdatesEnabled(true);
    app.Faffinite->RemplitListes();
    done(QDialog::Accepted);
}

} // namespace cyc
