#include "CalendriersSuivis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <unistd.h>

#include "noyau/calculs/JoursCritiques.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/ErreurSysteme.h"
#include "noyau/fichiers/LectureEntiere.h"
#include "noyau/fichiers/NomDeFichier.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

namespace {

const QString Suffixe = QStringLiteral(".ics");
// The names this program made in the folder, one a line. Hidden, so that it
// does not look like a calendar to subscribe to.
const QString NomListe = QStringLiteral(".cyclorelle-calendriers");
// A calendar of thirteen months is a few tens of kilobytes; the list a few
// lines. Anything longer is not ours and is not read.
constexpr qint64 TailleMaxCalendrier = 16 * 1024 * 1024;
constexpr qint64 TailleMaxListe = 1024 * 1024;
// Room kept after the first name for " aaaa-mm-jj", a " (nn)" and ".ics".
constexpr int PlaceApresPrenom = 24;

QString DateIso(const Date& d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.annee, 4, 10, QLatin1Char('0'))
        .arg(d.mois, 2, 10, QLatin1Char('0'))
        .arg(d.jour, 2, 10, QLatin1Char('0'));
}

// The content without its DTSTAMP lines: what a reader of the events sees.
QByteArray SansHorodatage(const QByteArray& texte)
{
    QByteArray resultat;
    resultat.reserve(texte.size());
    for (const QByteArray& ligne : texte.split('\n'))
        if (!ligne.startsWith("DTSTAMP:"))
            resultat += ligne + '\n';
    return resultat;
}

// A line of the list names a file of the folder only when it is one plain
// name this program could have made: a hand-edited "../x" or "/etc/x" names
// nothing, and nothing is removed for it.
bool NomFait(const QString& nom)
{
    return nom.endsWith(Suffixe) && nom.size() > Suffixe.size() && NomDeFichierSur(nom) == nom;
}

QStringList LitListe(const QString& chemin)
{
    const LectureEntiere lecture = LitFichierEntier(chemin, TailleMaxListe);
    QStringList noms;
    if (!lecture.lue())
        return noms;
    for (const QString& ligne :
         QString::fromUtf8(lecture.octets).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (NomFait(ligne) && !noms.contains(ligne))
            noms.append(ligne);
    return noms;
}

QString CheminNatif(const QDir& dossier, const QString& nom)
{
    return QDir::toNativeSeparators(dossier.filePath(nom));
}

} // namespace

QString DossierCalendriersSuivis(const QString& cheminPersonnes)
{
    return QDir(QFileInfo(cheminPersonnes).absolutePath()).filePath(QStringLiteral("calendriers"));
}

QStringList NomsCalendriersSuivis(const std::vector<PersonneDatee>& personnes)
{
    QStringList noms;
    // Letter case aside: a folder on a memory stick or shared with another
    // system may not tell "paul" from "Paul".
    QSet<QString> pris;
    for (const PersonneDatee& personne : personnes) {
        const QString base = NomDeFichierSur(personne.prenom, LongueurMaxNomDeFichier - PlaceApresPrenom) +
                             QLatin1Char(' ') + DateIso(personne.naissance);
        QString nom = base + Suffixe;
        for (int n = 2; pris.contains(nom.toCaseFolded()); ++n)
            nom = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(Suffixe);
        pris.insert(nom.toCaseFolded());
        noms.append(nom);
    }
    return noms;
}

BilanCalendriers MetAJourCalendriersSuivis(const QString& dossier, const DemandeCalendriersSuivis& demande)
{
    BilanCalendriers bilan;
    const auto echec = [&bilan](const QString& texte) {
        if (bilan.erreur.isEmpty())
            bilan.erreur = texte;
    };
    const QDir repertoire(dossier);
    const QString cheminListe = repertoire.filePath(NomListe);

    std::vector<PersonneDatee> personnes;
    if (demande.tenus)
        personnes = PersonnesSuivies(demande.suivies, demande.registre);
    const QStringList noms = NomsCalendriersSuivis(personnes);
    const QStringList anciens = LitListe(cheminListe);
    if (noms.isEmpty() && anciens.isEmpty())
        return bilan;

    // The names this call leaves in the folder: the ones asked for, and the
    // old ones it could not remove (a later call tries again).
    QStringList faits = noms;
    if (!noms.isEmpty() && !QDir().mkpath(dossier)) {
        echec(QCoreApplication::translate("cyc::CalendriersSuivis",
                                          "Impossible de créer le dossier des calendriers %1.")
                  .arg(QDir::toNativeSeparators(dossier)));
        return bilan;
    }
    for (size_t i = 0; i < personnes.size(); ++i) {
        const QString& nom = noms[static_cast<qsizetype>(i)];
        DemandeJoursCritiques jours{
            personnes[i].prenom,      personnes[i].naissance,
            demande.aujourdhui.annee, demande.aujourdhui.mois,
            MoisCalendrierSuivi,      AlarmeJoursCritiques{demande.joursAvant, demande.heure}};
        QString raison;
        const QByteArray contenu = CalendrierJoursCritiques(jours, demande.horodatage, &raison);
        if (contenu.isEmpty()) {
            echec(raison);
            continue;
        }
        const QString chemin = repertoire.filePath(nom);
        const LectureEntiere actuel = LitFichierEntier(chemin, TailleMaxCalendrier);
        if (actuel.lue() && SansHorodatage(actuel.octets) == SansHorodatage(contenu))
            continue;
        if (const auto panne = EcritFichierEntier(chemin, contenu)) {
            echec(QCoreApplication::translate("cyc::CalendriersSuivis",
                                              "Impossible d'écrire le calendrier %1 : %2")
                      .arg(CheminNatif(repertoire, nom), panne->raison));
            continue;
        }
        bilan.ecrits.append(nom);
    }
    for (const QString& ancien : anciens) {
        if (noms.contains(ancien))
            continue;
        if (::unlink(QFile::encodeName(repertoire.filePath(ancien)).constData()) == 0) {
            bilan.supprimes.append(ancien);
            continue;
        }
        const int numero = errno;
        // Removed by the user already.
        if (numero == ENOENT)
            continue;
        echec(QCoreApplication::translate("cyc::CalendriersSuivis",
                                          "Impossible de supprimer le calendrier %1 : %2")
                  .arg(CheminNatif(repertoire, ancien), RaisonSysteme(numero, AccesFichier::Ecriture)));
        faits.append(ancien);
    }

    if (faits.isEmpty()) {
        // Nothing kept any more: the list goes, and the folder with it when
        // nothing else of the user's lies there.
        ::unlink(QFile::encodeName(cheminListe).constData());
        QDir().rmdir(dossier);
        return bilan;
    }
    const QByteArray liste = (faits.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    const LectureEntiere listeActuelle = LitFichierEntier(cheminListe, TailleMaxListe);
    if (!(listeActuelle.lue() && listeActuelle.octets == liste))
        if (const auto panne = EcritFichierEntier(cheminListe, liste))
            echec(QCoreApplication::translate("cyc::CalendriersSuivis",
                                              "Impossible d'écrire le fichier %1 : %2")
                      .arg(QDir::toNativeSeparators(cheminListe), panne->raison));
    return bilan;
}

} // namespace cyc
