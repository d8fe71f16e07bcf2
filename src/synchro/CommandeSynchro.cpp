/*
 * Runs one synchronisation from the command line, without a window. The account comes from the
 * options, completed by the saved settings, and the password from a file or from the desktop's
 * secret service. The register is locked and loaded, handed to a Synchroniseur, and the outcome
 * becomes a state and a message for the caller. The steps that wait are coroutines, which Attends
 * runs one after the other on the application's event loop. Each check that fails returns at once,
 * so the synchronisation starts only when the account, the lock, the list and the password are
 * settled.
 */
#include "CommandeSynchro.h"

// g++ 12 warns of a zero used as a null pointer at the end of every
// coroutine, in code of its own making: the warning says nothing of ours here.
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/LectureEntiere.h"
#include "plateforme/Traduction.h"
#include "synchro/ModuleReseau.h"
#include "synchro/Synchroniseur.h"

namespace cyc {

namespace {

using Traduction::TexteLigne;

// A password is a line, not a file.
constexpr qint64 TailleMaxMotDePasse = 4096;

// Turns the vault's callback into a value to await. The key is taken by value, so that the
// coroutine keeps its own copy while suspended; the vault is a reference and must live until the
// task has ended.
Tache<ResultatCoffre> AttenteCoffre(Coffre& coffre, QString cle)
{
    co_return co_await AttenteRappel<ResultatCoffre>(
        [&](std::function<void(ResultatCoffre)> fin) { coffre.lit(cle, std::move(fin)); });
}

// The command line has no window: the application's own event loop runs the
// steps, and their end ends it; no loop is nested in another.
template <typename T> T Attends(Tache<T> tache)
{
    std::optional<T> valeur;
    // The task may end inside demarre, before any loop runs. exit() then has nothing to stop, and
    // the test on valeur skips exec(), which would otherwise wait for an end already past.
    tache.demarre([&](T v) {
        valeur = std::move(v);
        QCoreApplication::exit(0);
    });
    if (!valeur)
        QCoreApplication::exec();
    return std::move(*valeur);
}

} // namespace

// Fills either the password or the error, and the caller tests the error. The kind of file and its
// permissions are checked before a byte is read.
LectureMotDePasse LitFichierMotDePasse(const QString& chemin)
{
    LectureMotDePasse lecture;
    struct stat etat
    {
    };
    const QByteArray local = QFile::encodeName(chemin);
    // stat follows symbolic links, so a link to a regular file is accepted and the permissions
    // judged are the target's. A directory or a pipe is refused; reading a pipe could block.
    if (::stat(local.constData(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        lecture.erreur =
            TexteLigne("cyc::CommandeSynchro", "le fichier du mot de passe %1 est introuvable").arg(chemin);
        return lecture;
    }
    // Any right given to the group or to others refuses the file: 0640 leaves 040 under the mask
    // 077, while 0600 and 0400 leave 0.
    if ((etat.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        lecture.erreur = TexteLigne("cyc::CommandeSynchro",
                                    "le fichier du mot de passe %1 est lisible par d'autres que vous : "
                                    "chmod 600 %1")
                             .arg(chemin);
        return lecture;
    }
    const LectureEntiere octets = LitFichierEntier(chemin, TailleMaxMotDePasse);
    if (!octets.lue()) {
        lecture.erreur =
            TexteLigne("cyc::CommandeSynchro", "le fichier du mot de passe %1 est illisible").arg(chemin);
        return lecture;
    }
    // Only the first line counts, without its Unix or Windows ending: "secret\r\nnote" gives
    // "secret". Spaces are kept, as they may belong to the password.
    QByteArray ligne = octets.octets;
    const qsizetype fin = ligne.indexOf('\n');
    if (fin >= 0)
        ligne.truncate(fin);
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    // A blank first line gives an empty password, hence the error, even if text follows on the
    // next lines.
    lecture.motDePasse = QString::fromUtf8(ligne);
    if (lecture.motDePasse.isEmpty())
        lecture.erreur =
            TexteLigne("cyc::CommandeSynchro", "le fichier du mot de passe %1 est vide").arg(chemin);
    return lecture;
}

// Usage answers an option or an account to correct, Echec a synchronisation that could not be
// done, and RetraitsAAccepter asks for the user's agreement before persons are removed.
FinSynchro SynchroniseEnLigne(Contexte& ctx, const DemandeSynchro& demande)
{
    using Etat = FinSynchro::Etat;
    ctx.compteSynchro.lit(ctx.parametres());
    // Each option replaces its own setting only: with --utilisateur alone, the server is still the
    // saved one.
    const QString serveur =
        demande.serveur.isEmpty() ? ctx.compteSynchro.compte().serveur : demande.serveur.trimmed();
    const QString utilisateur =
        demande.utilisateur.isEmpty() ? ctx.compteSynchro.compte().utilisateur : demande.utilisateur;
    if (serveur.isEmpty())
        return {Etat::Usage, TexteLigne("cyc::CommandeSynchro",
                                        "aucun compte de synchronisation : donnez --serveur et --utilisateur "
                                        "(ou réglez-le dans Fichier, Synchronisation)")};
    if (utilisateur.isEmpty())
        return {Etat::Usage, TexteLigne("cyc::CommandeSynchro",
                                        "la synchronisation demande un nom d'utilisateur (--utilisateur)")};
    // Strict mode makes a malformed address invalid instead of letting Qt repair it into one the
    // user didn't type. The refusal shows the address without its user part, where a password may
    // have been written.
    const QUrl url(serveur, QUrl::StrictMode);
    if (const auto refus = RefusAdresse(url))
        return {Etat::Usage, TexteLigne("cyc::CommandeSynchro", "%1 : %2")
                                 .arg(*refus, url.toDisplayString(QUrl::RemoveUserInfo))};
    LectureMotDePasse motDePasse;
    if (!demande.fichierMotDePasse.isEmpty()) {
        motDePasse = LitFichierMotDePasse(demande.fichierMotDePasse);
        if (!motDePasse.erreur.isEmpty())
            return {Etat::Usage, motDePasse.erreur};
    }

    // A running window would overwrite the synchronisation with its own list.
    if (ctx.registre.verrouille() == RegistrePersonnes::Verrouillage::DejaPris)
        return {Etat::Echec, TexteLigne("cyc::CommandeSynchro",
                                        "Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le "
                                        "avant de synchroniser.")
                                 .arg(QDir::toNativeSeparators(ctx.cheminDat()))};
    // Loaded once the lock has been asked for, so that a running window is noticed before its list
    // is read. An unreadable file ends here: there would be no list to compare with the server's.
    if (ctx.registre.charge() == ChargementPersonnes::Etat::Illisible)
        return {Etat::Echec,
                TexteLigne("cyc::LigneDeCommande", "Impossible de lire le fichier des personnes %1.")
                    .arg(QDir::toNativeSeparators(ctx.cheminDat()))};

    ctx.rappels.lit(ctx.parametres());
    // Shared by the two openings below; each failure is reported before the next use.
    QString raison;
    const std::unique_ptr<Transport> transport = OuvreTransport(&raison);
    if (!transport)
        return {Etat::Echec,
                TexteLigne("cyc::CommandeSynchro", "Synchronisation impossible : %1.").arg(raison)};
    if (demande.fichierMotDePasse.isEmpty()) {
        // The one the dialog kept in the desktop's secret service.
        const std::unique_ptr<Coffre> coffre = OuvreCoffre(&raison);
        ResultatCoffre lu;
        if (coffre) {
            const QString cle = CleCoffre(url, utilisateur);
            lu = Attends(AttenteCoffre(*coffre, cle));
        }
        // Told apart from the other failures because the service works and merely has no entry:
        // there is no error text to quote, just the option to suggest.
        if (lu.etat == ResultatCoffre::Etat::Absent)
            return {Etat::Echec, TexteLigne("cyc::CommandeSynchro",
                                            "Synchronisation impossible : le trousseau du bureau n'a pas de "
                                            "mot de passe pour ce compte ; donnez --mot-de-passe-fichier "
                                            "FICHIER.")};
        // Without a vault the reason is the one OuvreCoffre gave; with one, it is the text of the
        // failed reading.
        if (lu.etat != ResultatCoffre::Etat::Lu)
            return {Etat::Echec, TexteLigne("cyc::CommandeSynchro",
                                            "Synchronisation impossible : %1 ; donnez --mot-de-passe-fichier "
                                            "FICHIER.")
                                     .arg(coffre ? lu.erreur : raison)};
        motDePasse.motDePasse = lu.motDePasse;
    }
    // The persons the reminders follow have their critical days published.
    RegistreSynchronise registre{
        ctx.registre, PersonnesSuivies(ctx.rappels.choix().personnes, ctx.personnes.personnesTellesQuelles()),
        ctx.rappels.choix().jours, ctx.rappels.choix().heure, demande.accepteRetraits};
    // The saved account's address book and calendar, when it is the one used.
    const bool compteEnregistre = demande.serveur.isEmpty();
    // With --serveur both stay empty, even if it repeats the saved address: addresses chosen for
    // one server mean nothing on another, and the synchronisation then picks the collections
    // itself.
    const CollectionsChoisies choix{compteEnregistre ? ctx.compteSynchro.compte().carnet : QString(),
                                    compteEnregistre ? ctx.compteSynchro.compte().calendrier : QString()};
    // The certificate trusted in the dialog for the saved account's server;
    // the command line never asks about another.
    const QString empreinte =
        serveur == ctx.compteSynchro.compte().serveur ? ctx.compteSynchro.compte().empreinte : QString();
    // Receives the transport by reference; declared after it, this object is destroyed before it.
    Synchroniseur synchroniseur(*transport,
                                CompteSynchro{url, utilisateur, motDePasse.motDePasse, empreinte});
    const std::function<QString()> uidAuHasard;
    // The register, the choice and the function are local variables that outlive the task, since
    // Attends returns only after its end.
    const ResultatSynchro resultat = Attends(synchroniseur.synchronise(registre, choix, uidAuHasard));
    // Tested before fait(), which is false for this state too: it would be reported as a plain
    // failure, without the number of persons or the option that accepts their removal.
    if (resultat.etat == ResultatSynchro::Etat::TropDeSuppressions)
        return {
            Etat::RetraitsAAccepter,
            TexteLigne("cyc::CommandeSynchro",
                       "la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n'a été "
                       "retiré. Pour les retirer (la liste d'avant sera gardée dans une copie datée) : "
                       "cyclorelle --synchronise --accepte-retraits")
                .arg(resultat.suppressions)};
    if (!resultat.fait())
        return {Etat::Echec,
                TexteLigne("cyc::CommandeSynchro", "Synchronisation impossible : %1.").arg(resultat.message)};
    // The report lists the calendar's events with the rest.
    return {Etat::Faite, resultat.message + LigneCopieDatee(resultat)};
}

} // namespace cyc
