/*
 * Carries each change of the person list through the same steps: the list is altered, its entries
 * are written to disk, then followers hear of it through change. Single additions, modifications
 * and deletions meet in apres, while the bulk paths save and emit themselves so that the caller
 * can take over reporting a failed save. The synchronisation state is a second file, rewritten
 * whole each time; what the user does between litEtatSynchro and ecritEtatSynchro is held in two
 * lists in memory and replayed onto the state being written. The lock is separate: verrouille has
 * to be called first, as the writing methods do not test it.
 */
#include "RegistrePersonnes.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

#include "noyau/commun/Horloge.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/ErreurSysteme.h"
#include "noyau/fichiers/LectureEntiere.h"

namespace cyc {

// Keeps a reference to the list, which must outlive the register. No file is opened and no lock is
// taken here.
RegistrePersonnes::RegistrePersonnes(ListePersonnes& liste, QString cheminPersonnes, QString cheminVerrou,
                                     QString cheminSynchro)
    : liste_(liste), fichier_(std::move(cheminPersonnes)), cheminSynchro_(std::move(cheminSynchro)),
      cheminVerrou_(std::move(cheminVerrou))
{
}

// Saves nothing: the last save is an explicit call to enregistre. A lock still held goes with
// verrou_.
RegistrePersonnes::~RegistrePersonnes() = default;

RegistrePersonnes::Verrouillage RegistrePersonnes::verrouille()
{
    // Made on the first request and kept once taken. Both refusals below destroy it, so a later
    // attempt starts from a new Verrou.
    if (!verrou_)
        verrou_ = std::make_unique<Verrou>(cheminVerrou_);
    switch (verrou_->prend()) {
    case Verrou::Resultat::Pris:
        return Verrouillage::Pris;
    case Verrou::Resultat::DejaPris:
        verrou_.reset();
        return Verrouillage::DejaPris;
    case Verrou::Resultat::Impossible:
        verrou_.reset();
        return Verrouillage::Impossible;
    }
    return Verrouillage::Impossible;
}

void RegistrePersonnes::deverrouille()
{
    // Harmless when no lock is held; the next verrouille makes a new Verrou.
    verrou_.reset();
}

ChargementPersonnes::Etat RegistrePersonnes::charge()
{
    // Only Lu touches the list: after Absent or Illisible it still holds whatever it held before
    // the call.
    const ChargementPersonnes chargement = fichier_.charge();
    // The content as read is what the file holds: nothing to save.
    if (chargement.etat == ChargementPersonnes::Etat::Lu)
        liste_.remplaceParContenu(chargement.octets);
    return chargement.etat;
}

QString RegistrePersonnes::messageIllisible() const
{
    return tr("Impossible d'ouvrir le fichier %1.").arg(QDir::toNativeSeparators(fichier_.chemin()));
}

bool RegistrePersonnes::reussi(const Enregistrement& resultat)
{
    using Etat = Enregistrement::Etat;
    // LaisseIllisible counts as success too, because there was no list to keep beside the
    // unreadable file.
    return resultat.etat != Etat::Echec && resultat.etat != Etat::EchecAilleurs;
}

int RegistrePersonnes::ajoute(const QString& entree, OrigineChangement origine)
{
    const int place = liste_.Add(entree);
    apres({ChangementRegistre::Genre::Ajout, origine, {}, entree});
    return place;
}

RegistrePersonnes::Enregistrement RegistrePersonnes::ajoutePlusieurs(const QStringList& entrees,
                                                                     OrigineChangement origine,
                                                                     Signalement signalement)
{
    // Nothing is saved or emitted for an empty list. The default result has the state Enregistre,
    // so reussi accepts it, and dernier_ still describes the previous save.
    if (entrees.isEmpty())
        return {};
    liste_.AddPlusieurs(entrees);
    const Enregistrement resultat = enregistre(signalement);
    emit change({ChangementRegistre::Genre::Contenu, origine, {}, {}});
    return resultat;
}

int RegistrePersonnes::modifie(int index, const QString& entree, OrigineChangement origine)
{
    // Read before the change, because the index may then name another entry: with A, B, C, turning
    // index 0 into D gives B, C, D, and index 0 is B.
    const QString ancienne = liste_.entree(index);
    const int place = liste_.Modifie(index, entree);
    apres({ChangementRegistre::Genre::Modification, origine, ancienne, entree});
    return place;
}

void RegistrePersonnes::supprime(int index, OrigineChangement origine)
{
    // Taken before the deletion, after which this index names the following entry or none.
    const QString ancienne = liste_.entree(index);
    liste_.Delete(index);
    apres({ChangementRegistre::Genre::Suppression, origine, ancienne, {}});
}

void RegistrePersonnes::retablit(const QStringList& entrees, int selection)
{
    liste_.remplace(entrees);
    // Has to follow remplace, which leaves nothing selected.
    liste_.setItemIndex(selection);
    // The file still holds this content when the change being undone was
    // never written: nothing is written then.
    enregistre(Signalement::ParLAppelant);
    emit change({ChangementRegistre::Genre::Contenu, OrigineChangement::Utilisateur, {}, {}});
}

// The save's result is not tested: followers are told even when writing failed, since the list in
// memory has changed all the same. Server modifications are not noted for the synchronisation.
void RegistrePersonnes::apres(const ChangementRegistre& changement)
{
    // On disk first: whatever follows (a synchronisation, a kept calendar,
    // a crash) finds the change there.
    enregistre();
    if (changement.genre == ChangementRegistre::Genre::Modification &&
        changement.origine == OrigineChangement::Utilisateur)
        noteModification(changement.ancienne, changement.nouvelle);
    emit change(changement);
}

RegistrePersonnes::Enregistrement RegistrePersonnes::enregistre(Signalement signalement)
{
    const Enregistrement resultat = fichier_.enregistre(liste_.entrees());
    dernier_ = resultat;
    if (reussi(resultat)) {
        dernierEchoue_ = false;
        return resultat;
    }
    // Failures one, two, then a success, then a failure give messages for the first and the last
    // only. A failure left to the caller does not set the flag, so the register still announces
    // its own next one.
    if (signalement == Signalement::ParLeRegistre && !dernierEchoue_) {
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

RegistrePersonnes::Copie RegistrePersonnes::copieDatee() const
{
    Copie copie;
    const QString& chemin = fichier_.chemin();
    if (!QFileInfo::exists(chemin)) {
        // No file yet counts as done, with an empty path.
        copie.faite = true;
        return copie;
    }
    // Read without a size limit, so the copy is whole. It holds what is on disk, which is older
    // than the list if the last save failed.
    const LectureEntiere lecture = LitFichierEntier(chemin, std::numeric_limits<qint64>::max());
    // Set before the read and the write are known to succeed: faite, not a filled path, tells that
    // the copy exists.
    copie.chemin = CheminDate(chemin, Horloge::Maintenant());
    if (!lecture.lue()) {
        copie.raison = RaisonSysteme(lecture.erreur, AccesFichier::Lecture);
        return copie;
    }
    if (const auto echec = EcritFichierEntier(copie.chemin, lecture.octets)) {
        copie.raison = echec->raison;
        return copie;
    }
    copie.faite = true;
    return copie;
}

LectureEtatSynchro RegistrePersonnes::litEtatSynchro()
{
    // Whatever is noted from now on is written back with the state.
    modificationsDepuisLecture_.clear();
    retablissementsDepuisLecture_.clear();
    return consulteEtatSynchro();
}

LectureEtatSynchro RegistrePersonnes::consulteEtatSynchro() const
{
    LectureEtatSynchro resultat;
    if (!QFileInfo::exists(cheminSynchro_))
        return resultat;
    const LectureEntiere lecture = LitFichierEntier(cheminSynchro_, TailleMaxEtatSynchro);
    // A failed read and bytes that LitEtatSynchro rejects both end as Illisible, with contenu left
    // at its default.
    std::optional<EtatSynchro> lu = lecture.lue() ? LitEtatSynchro(lecture.octets) : std::nullopt;
    if (!lu) {
        resultat.etat = LectureEtatSynchro::Etat::Illisible;
        return resultat;
    }
    resultat.etat = LectureEtatSynchro::Etat::Lu;
    resultat.contenu = std::move(*lu);
    return resultat;
}

std::optional<QString> RegistrePersonnes::ecritEtatSynchro(EtatSynchro etat)
{
    // Replayed in the order noted: a person changed from A to B and then from B to C is passed as
    // those two steps.
    for (const auto& [ancienne, nouvelle] : modificationsDepuisLecture_)
        NoteModification(etat, ancienne, nouvelle);
    for (const QString& href : std::as_const(retablissementsDepuisLecture_))
        NoteRetablissement(etat, href);
    // On failure both lists are kept, so the next attempt replays them.
    if (const auto echec = EcritFichierEntier(cheminSynchro_, OctetsEtatSynchro(etat)))
        return echec->raison;
    modificationsDepuisLecture_.clear();
    retablissementsDepuisLecture_.clear();
    return std::nullopt;
}

std::optional<QString> RegistrePersonnes::demandeRetablissement(const QString& href)
{
    // litEtatSynchro would not do here: it clears the notes a synchronisation under way still
    // needs.
    LectureEtatSynchro lecture = consulteEtatSynchro();
    if (lecture.etat == LectureEtatSynchro::Etat::Absent)
        return std::nullopt; // nothing was ever excluded here
    if (lecture.etat == LectureEtatSynchro::Etat::Illisible)
        return tr("le fichier %1 est illisible").arg(QDir::toNativeSeparators(cheminSynchro_));
    if (!NoteRetablissement(lecture.contenu, href))
        return std::nullopt; // asked already, or no longer excluded
    // Returns before the append below, so a request reported as failed is not replayed later.
    if (const auto echec = EcritFichierEntier(cheminSynchro_, OctetsEtatSynchro(lecture.contenu)))
        return echec->raison;
    // Kept too by a synchronisation under way, which writes the state it read.
    retablissementsDepuisLecture_.append(href);
    return std::nullopt;
}

void RegistrePersonnes::noteModification(const QString& ancienne, const QString& nouvelle)
{
    // Kept for a synchronisation under way, which writes the state it read.
    modificationsDepuisLecture_.emplace_back(ancienne, nouvelle);
    // Remembered in the state file at once: the next synchronisation, in
    // this run or a later one, knows it is the same person.
    if (!QFileInfo::exists(cheminSynchro_))
        return;
    const LectureEntiere lecture = LitFichierEntier(cheminSynchro_, TailleMaxEtatSynchro);
    std::optional<EtatSynchro> etat = lecture.lue() ? LitEtatSynchro(lecture.octets) : std::nullopt;
    // Written only when NoteModification returns true. A failed write is not reported; the pair
    // stays in modificationsDepuisLecture_ until a successful ecritEtatSynchro or the next
    // litEtatSynchro.
    if (etat && NoteModification(*etat, ancienne, nouvelle))
        (void)EcritFichierEntier(cheminSynchro_, OctetsEtatSynchro(*etat));
}

RegistrePersonnes::Rapport RegistrePersonnes::rapportFinal(const Enregistrement& resultat) const
{
    using Etat = Enregistrement::Etat;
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
        // arg applies to the second text alone, so a "%1" inside the path already placed in laisse
        // is not replaced.
        return {Rapport::Genre::Information,
                laisse + tr("\r\nLa liste de cette session a été enregistrée dans %1.").arg(autre)};
    case Etat::EchecAilleurs:
        return {Rapport::Genre::Erreur,
                laisse + tr("\r\nLa liste de cette session n'a pas pu être enregistrée dans %1.").arg(autre) +
                    raison};
    case Etat::Echec:
        // Names the person file itself, since only a file unreadable at start sends the list
        // elsewhere.
        return {Rapport::Genre::Erreur, tr("Impossible d'enregistrer la liste des personnes dans %1.\r\n"
                                           "Le fichier précédent a été conservé.")
                                                .arg(nom) +
                                            raison};
    }
    return {};
}

} // namespace cyc
