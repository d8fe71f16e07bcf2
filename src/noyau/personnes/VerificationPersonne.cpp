/*
 * Checks a first name and a birth date in a fixed order, then composes the list entry and looks it
 * up among those already stored. A failed check returns at once with its motif and leaves entree
 * empty, whereas a duplicate comes back with both its entry and its index. TexteMotif turns the
 * motif into a sentence for the user.
 */
#include "VerificationPersonne.h"

#include "calendrier/Quantiem.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {

namespace {

// The code page must hold every character, and a line end or a NUL would
// split the one-line entry in the file.
bool Stockable(const QString& prenom)
{
    for (QChar c : prenom)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0 ||
            !Windows1252::peutCoder(c))
            return false;
    return true;
}

} // namespace

VerdictPersonne VerifiePersonne(const ListePersonnes& liste, const QString& prenom, const QString& dateTexte,
                                qsizetype longueurMax)
{
    VerdictPersonne verdict;
    const QString nettoye = SupprimeBlancs(prenom);
    if (nettoye.isEmpty()) {
        verdict.motif = VerdictPersonne::Motif::PrenomVide;
        return verdict;
    }
    // The limit applies to the cleaned name and is inclusive: with the default of 30, a name of 30
    // passes and one of 31 is refused.
    if (nettoye.size() > longueurMax) {
        verdict.motif = VerdictPersonne::Motif::PrenomTropLong;
        return verdict;
    }
    if (!Stockable(nettoye)) {
        verdict.motif = VerdictPersonne::Motif::PrenomNonStockable;
        return verdict;
    }
    const QByteArray date = dateTexte.toLatin1();
    // The view points into date, so that array must stay a named local for as long as DateValide
    // reads it.
    if (dateTexte.size() != 10 ||
        !DateValide(std::string_view(date.constData(), static_cast<size_t>(date.size())))) {
        verdict.motif = VerdictPersonne::Motif::DateErronee;
        return verdict;
    }
    // Set before the lookup, because DialoguePersonne::verifie lets ExisteDeja through and still
    // takes entree from the verdict.
    verdict.entree = ComposeEntree(prenom, dateTexte);
    verdict.existante = liste.IndexOf(verdict.entree);
    if (verdict.existante >= 0)
        verdict.motif = VerdictPersonne::Motif::ExisteDeja;
    return verdict;
}

QString TexteMotif(VerdictPersonne::Motif motif)
{
    switch (motif) {
    case VerdictPersonne::Motif::Acceptee:
        return {};
    case VerdictPersonne::Motif::PrenomVide:
        return QCoreApplication::translate("cyc::VerificationPersonne", "La zone prénom est vide.");
    case VerdictPersonne::Motif::PrenomTropLong:
        return QCoreApplication::translate("cyc::VerificationPersonne", "Le prénom dépasse %1 caractères.")
            .arg(LongueurMaxPrenom);
    case VerdictPersonne::Motif::PrenomNonStockable:
        return QCoreApplication::translate(
            "cyc::VerificationPersonne",
            "Le prénom contient un caractère que le fichier des personnes ne peut pas "
            "enregistrer.");
    case VerdictPersonne::Motif::DateErronee:
        return QCoreApplication::translate("cyc::VerificationPersonne", "La date est erronée ou absente.");
    case VerdictPersonne::Motif::ExisteDeja:
        return QCoreApplication::translate("cyc::VerificationPersonne", "Cette entrée existe déjà.");
    }
    // Reached only by a value outside the enumeration, since each listed motif returns above.
    return {};
}

} // namespace cyc
