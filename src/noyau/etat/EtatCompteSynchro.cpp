/*
 * Keeps the synchronisation account and its last result, with choisi_ deciding whether the account
 * is saved at all. That flag is set by finding the section in lit or by a confirmed fixe, and is
 * not cleared afterwards. Setters signal change for later updates, whereas lit fills the account
 * silently.
 */
#include "EtatCompteSynchro.h"

#include <utility>

namespace cyc {

using R = EtatCompteSynchro::Reglages;

const QString EtatCompteSynchro::Section = R::section.nom();

void EtatCompteSynchro::lit(const IniFile& ini)
{
    // Without a section the account and choisi_ stay untouched, so a first run still counts as
    // unconfirmed.
    if (!R::section.existe(ini))
        return;
    choisi_ = true;
    compte_.serveur = R::section.lit(ini, R::serveur).trimmed();
    compte_.utilisateur = R::section.lit(ini, R::utilisateur);
    compte_.automatique = R::section.lit(ini, R::automatique);
    compte_.carnet = R::section.lit(ini, R::carnet);
    compte_.calendrier = R::section.lit(ini, R::calendrier);
    compte_.empreinte = R::section.lit(ini, R::empreinte);
    compte_.nomCarnet = R::section.lit(ini, R::nomCarnet);
    compte_.nomCalendrier = R::section.lit(ini, R::nomCalendrier);
}

void EtatCompteSynchro::ecrit(IniFile& ini) const
{
    if (!choisi_)
        return;
    R::section.ecrit(ini, R::serveur, compte_.serveur);
    R::section.ecrit(ini, R::utilisateur, compte_.utilisateur);
    R::section.ecrit(ini, R::automatique, compte_.automatique);
    R::section.ecrit(ini, R::carnet, compte_.carnet);
    R::section.ecrit(ini, R::calendrier, compte_.calendrier);
    // The fingerprint only while a certificate is trusted, the names only
    // once known.
    const std::pair<const ReglageTexte&, const QString&> siConnus[] = {
        {R::empreinte, compte_.empreinte},
        {R::nomCarnet, compte_.nomCarnet},
        {R::nomCalendrier, compte_.nomCalendrier}};
    // An emptied value erases its key; merely skipping it would let a forgotten fingerprint come
    // back at the next start.
    for (const auto& [reglage, valeur] : siConnus) {
        if (valeur.isEmpty())
            R::section.efface(ini, reglage);
        else
            R::section.ecrit(ini, reglage, valeur);
    }
}

void EtatCompteSynchro::apprendNoms(const QString& carnet, const QString& calendrier)
{
    bool change = false;
    // The pointers reach into compte_, so assigning through nom updates the account itself.
    for (const auto& [nom, appris] :
         {std::pair{&compte_.nomCarnet, carnet}, std::pair{&compte_.nomCalendrier, calendrier}})
        if (!appris.isEmpty() && *nom != appris) {
            *nom = appris;
            change = true;
        }
    // One signal covers both names; this-> is needed because the local flag hides the signal.
    if (change)
        emit this->change();
}

void EtatCompteSynchro::fixe(Compte compte)
{
    // Trimmed before the comparison, as in lit, so a stray space does not count as a new server
    // and drop the fingerprint.
    compte.serveur = compte.serveur.trimmed();
    // A certificate trusted for one server is never trusted for another.
    if (choisi_ && compte.serveur != compte_.serveur && compte.empreinte == compte_.empreinte)
        compte.empreinte.clear();
    // Compared before the move empties compte; a first confirmation counts as new even with
    // default values.
    const bool nouveau = !choisi_ || !(compte == compte_);
    choisi_ = true;
    compte_ = std::move(compte);
    if (nouveau) {
        emit compteChange();
        emit change();
    }
}

void EtatCompteSynchro::fixeEmpreinte(const QString& empreinte)
{
    if (empreinte == compte_.empreinte)
        return;
    compte_.empreinte = empreinte;
    emit change();
}

void EtatCompteSynchro::fixeResultat(Resultat resultat)
{
    dernier_ = std::move(resultat);
    emit change();
}

} // namespace cyc
