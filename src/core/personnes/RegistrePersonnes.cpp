/*
 * Ties changes of the list to saves of the file. A change signal leads to a save when automatic
 * saving is on and no Suspension lives, and the result of that save sets one flag, which decides
 * whether the next failure is signalled. Loading fills the list under a Suspension, so what was
 * just read is not written back. The final report only puts a save's result into words; it saves
 * nothing itself.
 */
#include "RegistrePersonnes.h"

#include <QDir>

namespace cyc {

// Both objects are held by reference and must outlive the register.
RegistrePersonnes::RegistrePersonnes(ListePersonnes& liste, FichierPersonnes& fichier)
    : liste_(liste), fichier_(fichier)
{
    connect(&liste_, &ListePersonnes::listeChangee, this, &RegistrePersonnes::apresChange);
}

ChargementPersonnes::Etat RegistrePersonnes::charge()
{
    const ChargementPersonnes chargement = fichier_.charge();
    if (chargement.etat == ChargementPersonnes::Etat::Lu) {
        // The content as read is what the file holds: nothing to save.
        const Suspension suspension(*this);
        // The suspension lives to the end of this block, so a listeChangee sent during the
        // replacement finds suspensions_ above zero.
        liste_.remplaceParContenu(chargement.octets);
    }
    return chargement.etat;
}

QString RegistrePersonnes::messageIllisible() const
{
    return tr("Impossible d'ouvrir le fichier %1.").arg(QDir::toNativeSeparators(fichier_.chemin()));
}

bool RegistrePersonnes::reussi(const FichierPersonnes::Resultat& resultat)
{
    using Etat = FichierPersonnes::Resultat::Etat;
    // LaisseIllisible counts as a success here: it sends no signal and clears dernierEchoue_.
    return resultat.etat != Etat::Echec && resultat.etat != Etat::EchecAilleurs;
}

void RegistrePersonnes::apresChange()
{
    // These two conditions hold back automatic saves only; a direct call of enregistre() ignores
    // them.
    if (automatique_ && suspensions_ == 0)
        enregistre();
}

FichierPersonnes::Resultat RegistrePersonnes::enregistre()
{
    const FichierPersonnes::Resultat resultat = fichier_.enregistre(liste_.entrees());
    if (reussi(resultat)) {
        dernierEchoue_ = false;
        return resultat;
    }
    // Failure, failure, success, failure gives two signals: for the first and the last.
    if (!dernierEchoue_) {
        dernierEchoue_ = true;
        const QString raison =
            resultat.raison.isEmpty() ? QString() : QStringLiteral("\r\n") + resultat.raison;
        emit echecEnregistrement(
            tr("Impossible d'enregistrer la liste des personnes dans %1.\r\n"
               "La modification est gardée dans la fenêtre ; elle sera enregistrée dès que "
               "possible (à la prochaine modification ou en quittant).")
                .arg(QDir::toNativeSeparators(resultat.cheminEcrit)) +
            raison);
    }
    return resultat;
}

RegistrePersonnes::Rapport RegistrePersonnes::rapportFinal(const FichierPersonnes::Resultat& resultat) const
{
    using Etat = FichierPersonnes::Resultat::Etat;
    const QString nom = QDir::toNativeSeparators(fichier_.chemin());
    const QString autre = QDir::toNativeSeparators(resultat.cheminEcrit);
    const QString raison = resultat.raison.isEmpty() ? QString() : QStringLiteral("\r\n") + resultat.raison;
    const QString laisse =
        tr("Le fichier des personnes %1 n'a pas pu être lu au démarrage ; il a été laissé tel quel.")
            .arg(nom);
    switch (resultat.etat) {
    case Etat::Enregistre:
        return {};
    case Etat::LaisseIllisible:
        return {Rapport::Genre::Information, laisse};
    case Etat::EnregistreAilleurs:
        return {Rapport::Genre::Information,
                laisse + tr("\r\nLa liste de cette session a été enregistrée dans %1.").arg(autre)};
    case Etat::EchecAilleurs:
        return {Rapport::Genre::Erreur,
                laisse + tr("\r\nLa liste de cette session n'a pas pu être enregistrée dans %1.").arg(autre) +
                    raison};
    case Etat::Echec:
        return {Rapport::Genre::Erreur, tr("Impossible d'enregistrer la liste des personnes dans %1.\r\n"
                                           "Le fichier précédent a été conservé.")
                                                .arg(nom) +
                                            raison};
    }
    // Reached only by a state without a case above; the empty report has Genre::Aucun.
    return {};
}

} // namespace cyc
