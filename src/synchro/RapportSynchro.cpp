/*
 * Words a synchronisation for the user, while it runs and once it is done. One function turns the
 * step under way and its counts into a progress line; the other builds the final report after a
 * run that succeeded. The report starts from the plan's own text, and the lines drawn from the
 * result's lists are slipped in after its first line.
 */
#include "RapportSynchro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "noyau/personnes/Personne.h"
#include "noyau/personnes/PersonneAffichee.h"

namespace cyc {

QString TexteAvancement(const Avancement& a)
{
    switch (a.etape) {
    case Avancement::Etape::Carnet:
        return QCoreApplication::translate("cyc::RapportSynchro", "Recherche du carnet d'adresses");
    case Avancement::Etape::LectureCartes:
        // The reading is announced once, before it starts, with 0 done: only the total tells
        // anything.
        return QCoreApplication::translate("cyc::RapportSynchro", "Lecture des cartes : %1").arg(a.total);
    case Avancement::Etape::EcritureCartes:
        return QCoreApplication::translate("cyc::RapportSynchro", "Écriture des cartes : %1 / %2")
            .arg(a.fait)
            .arg(a.total);
    case Avancement::Etape::Calendrier:
        return QCoreApplication::translate("cyc::RapportSynchro", "Lecture du calendrier");
    case Avancement::Etape::Publication:
        return QCoreApplication::translate("cyc::RapportSynchro", "Publication du calendrier : %1 / %2")
            .arg(a.fait)
            .arg(a.total);
    }
    return {};
}

QString TexteRapport(const PlanSynchro& plan, const ResultatSynchro& r)
{
    // The counts first, the entries' lines after them, then the conflicts
    // and the cards left alone (the plan's own text).
    QStringList lignes = TexteResultat(plan).split(QLatin1Char('\n'));
    QStringList details;
    // A person as the reader's language shows it (the entries are French).
    const auto montre = [](const QString& entree) {
        return TexteAffichable(PersonneAffichee(Personne::depuisEntree(entree)));
    };
    // The text arrives as a plain literal that QT_TRANSLATE_NOOP only marks for extraction; the
    // translation is looked up here, so both must name the same context.
    const auto liste = [&](const QStringList& entrees, const char* texte) {
        for (const QString& e : entrees)
            details.append(QCoreApplication::translate("cyc::RapportSynchro", texte).arg(montre(e)));
    };
    liste(r.ajouteesIci, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Ajoutée ici : %1"));
    // The two-argument arg fills both places in one pass, so a name that holds %2 is not taken for
    // a place.
    for (const auto& [avant, apres] : r.modifieesIci)
        details.append(QCoreApplication::translate("cyc::RapportSynchro", "Modifiée ici : %1 devient %2")
                           .arg(montre(avant), montre(apres)));
    // The dated copy keeps the one removed: named here, by its file's name.
    const QString copie = QFileInfo(r.copieDatee).fileName();
    for (const QString& e : r.retireesIci)
        details.append(QCoreApplication::translate(
                           "cyc::RapportSynchro",
                           "Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)")
                           .arg(montre(e), copie));
    for (const QString& e : r.excluesIci)
        details.append(
            QCoreApplication::translate("cyc::RapportSynchro",
                                        "Retirée ici, exclue sur un autre appareil : %1 (copie datée : %2)")
                .arg(montre(e), copie));
    liste(r.cartesCreees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte créée sur le serveur : %1"));
    liste(r.cartesModifiees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte modifiée sur le serveur : %1"));
    liste(r.cartesSupprimees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte supprimée du serveur : %1"));
    liste(r.cartesExclues,
          QT_TRANSLATE_NOOP("cyc::RapportSynchro",
                            "Exclue sur chaque appareil, sa carte gardée sur le serveur : %1"));
    liste(r.cartesRetablies, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Rétablie sur chaque appareil : %1"));
    // Empty when no calendar was opened, as with nobody followed and no event known; an opened
    // calendar with nothing to write still gets its line, with 0 and 0.
    if (!r.calendrier.isEmpty())
        details.append(QCoreApplication::translate("cyc::RapportSynchro",
                                                   "Calendrier : %1 événement(s) publié(s), %2 retiré(s).")
                           .arg(r.evenementsPublies)
                           .arg(r.evenementsRetires));
    // The details go in as one element after the counts: lines A, B with details x, y give A, x,
    // y, B. Index 1 is valid because split returns at least one element. Without details the
    // element is an empty string, which would show as a blank line, hence its removal.
    lignes.insert(1, details.join(QLatin1Char('\n')));
    if (details.isEmpty())
        lignes.removeAt(1);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace cyc
