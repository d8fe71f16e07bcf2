/*
 * Chooses the reader for a contact file, adds the usable contacts to the list of persons and words
 * the outcome. Every contact ends up either in ajoutees or in ignores with its reason, in the
 * order read. The real list is replaced only when at least one contact was accepted, so an import
 * that brings nothing leaves the list and its selection as they were.
 */
#include "Contacts.h"

#include "core/personnes/Personnes.h"
#include "core/personnes/VerificationPersonne.h"

namespace cyc {

LectureContacts LitContacts(const QByteArray& octets, const QString& nomFichier)
{
    const QString nom = nomFichier.toLower();
    if (nom.endsWith(QStringLiteral(".vcf")) || nom.endsWith(QStringLiteral(".vcard")))
        return LitVCard(octets);
    if (nom.endsWith(QStringLiteral(".csv")))
        return LitCsv(octets);
    // The search ignores case. Content without the vCard marker goes to the CSV reader, which
    // reports its own errors.
    return octets.toUpper().contains("BEGIN:VCARD") ? LitVCard(octets) : LitCsv(octets);
}

BilanImport ImporteContacts(ListePersonnes& liste, const std::vector<Contact>& contacts)
{
    BilanImport bilan;
    // The checks run against the list and the contacts accepted before, on a
    // copy: the list itself changes once, at the end.
    ListePersonnes travail;
    travail.remplace(liste.entrees());
    for (const Contact& contact : contacts) {
        // A contact without a date is named by its first name alone, or "(sans nom)"; otherwise it
        // is shown in the form of a list entry.
        const QString qui = contact.dateTexte.isEmpty()
                                ? (contact.prenom.isEmpty() ? QStringLiteral("(sans nom)") : contact.prenom)
                                : contact.prenom + SeparateurEntree() + contact.dateTexte;
        if (!contact.raison.isEmpty()) {
            bilan.ignores.emplace_back(qui, contact.raison);
            continue;
        }
        const VerdictPersonne verdict = VerifiePersonne(travail, contact.prenom, contact.dateTexte);
        if (!verdict.acceptee()) {
            bilan.ignores.emplace_back(qui, TexteMotif(verdict.motif));
            continue;
        }
        // Added at once, so that the checks on the next contacts take this one into account.
        travail.Add(verdict.entree);
        bilan.ajoutees.append(verdict.entree);
    }
    if (!bilan.ajoutees.isEmpty()) {
        // Noted as text before remplace(), which clears the selection and may shift the rows;
        // IndexOf() then finds the new row.
        const QString selection = liste.TexteSelectionne();
        const bool avecSelection = liste.ItemIndex() >= 0;
        liste.remplace(travail.entrees());
        if (avecSelection)
            liste.setItemIndex(liste.IndexOf(selection));
    }
    return bilan;
}

QString TexteBilan(const BilanImport& bilan)
{
    const qsizetype n = bilan.ajoutees.size();
    // Zero and one have their own sentences because the French wording changes with the number.
    QString texte = n == 0   ? QStringLiteral("Aucune personne n'a été ajoutée.")
                    : n == 1 ? QStringLiteral("1 personne ajoutée.")
                             : QStringLiteral("%1 personnes ajoutées.").arg(n);
    if (!bilan.ignores.empty()) {
        texte += QStringLiteral("\r\n\r\n");
        texte += bilan.ignores.size() == 1
                     ? QStringLiteral("1 contact ignoré :")
                     : QStringLiteral("%1 contacts ignorés :").arg(bilan.ignores.size());
        for (const auto& [qui, pourquoi] : bilan.ignores)
            texte += QStringLiteral("\r\n- ") + qui + QStringLiteral(" : ") + pourquoi;
    }
    return texte;
}

} // namespace cyc
