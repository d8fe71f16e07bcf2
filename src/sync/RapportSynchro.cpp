/*
 * Puts the progress and the outcome of a synchronisation into translated text for the user.
 * TexteAvancement() gives one line for the current step, while TexteRapport() slips the lines of
 * what was done into the plan's own text. Both work from their arguments alone and change nothing.
 */
#include "RapportSynchro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace cyc {

QString TexteAvancement(const Avancement& a)
{
    switch (a.etape) {
    case Avancement::Etape::Carnet:
        return QCoreApplication::translate("cyc::RapportSynchro", "Recherche du carnet d'adresses");
    case Avancement::Etape::LectureCartes:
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
    // A step without a case above gives an empty text.
    return {};
}

QString TexteRapport(const PlanSynchro& plan, const ResultatSynchro& r)
{
    // The counts first, the entries' lines after them, then the conflicts
    // and the cards left alone (the plan's own text).
    QStringList lignes = TexteResultat(plan).split(QLatin1Char('\n'));
    QStringList details;
    // QT_TRANSLATE_NOOP only marks the texts for extraction at the calls below; the translation is
    // looked up here, at run time. The context must be the same in both places, or the text stays
    // untranslated.
    const auto liste = [&](const QStringList& entrees, const char* texte) {
        for (const QString& e : entrees)
            details.append(QCoreApplication::translate("cyc::RapportSynchro", texte).arg(TexteAffichable(e)));
    };
    liste(r.ajouteesIci, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Ajoutée ici : %1"));
    // Both entries go into a single arg() call. With chained calls, a first entry such as "Ana %2"
    // would have its own %2 replaced by the second entry.
    for (const auto& [avant, apres] : r.modifieesIci)
        details.append(QCoreApplication::translate("cyc::RapportSynchro", "Modifiée ici : %1 devient %2")
                           .arg(TexteAffichable(avant), TexteAffichable(apres)));
    // The dated copy keeps the one removed: named here, by its file's name.
    const QString copie = QFileInfo(r.copieDatee).fileName();
    for (const QString& e : r.retireesIci)
        details.append(QCoreApplication::translate(
                           "cyc::RapportSynchro",
                           "Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)")
                           .arg(TexteAffichable(e), copie));
    liste(r.cartesCreees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte créée sur le serveur : %1"));
    liste(r.cartesModifiees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte modifiée sur le serveur : %1"));
    liste(r.cartesSupprimees, QT_TRANSLATE_NOOP("cyc::RapportSynchro", "Carte supprimée du serveur : %1"));
    // Once a calendar is named its line appears, even with 0 published and 0 removed.
    if (!r.calendrier.isEmpty())
        details.append(QCoreApplication::translate("cyc::RapportSynchro",
                                                   "Calendrier : %1 événement(s) publié(s), %2 retiré(s).")
                           .arg(r.evenementsPublies)
                           .arg(r.evenementsRetires));
    // split() gives at least one line, so position 1 is valid even for a one-line plan. With a
    // plan "A", "B" and details "x", "y", the report reads A, x, y, B. Without details the
    // inserted string is empty and is taken out again, as it would leave a blank line.
    lignes.insert(1, details.join(QLatin1Char('\n')));
    if (details.isEmpty())
        lignes.removeAt(1);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace cyc
