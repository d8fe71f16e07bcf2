#include "Contacts.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "noyau/commun/Collation.h"
#include "noyau/fichiers/ContactLu.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/VerificationPersonne.h"

namespace cyc {

LectureContacts LitContacts(const QByteArray& octets, const QString& nomFichier)
{
    const QString nom = nomFichier.toLower();
    if (nom.endsWith(QStringLiteral(".vcf")) || nom.endsWith(QStringLiteral(".vcard")))
        return LitVCard(octets);
    if (nom.endsWith(QStringLiteral(".csv")))
        return LitCsv(octets);
    return octets.toUpper().contains("BEGIN:VCARD") ? LitVCard(octets) : LitCsv(octets);
}

namespace {

// The import's candidates, sorted by their collation keys: an entry of the
// list equals one of them when its key falls in their group of equal keys.
struct Candidat
{
    size_t contact;
    QString entree;
    Collation::Cle cle;
    bool doublon = false;
};

// The last ten characters of an entry as a number, when they are digits and
// "/" only (a well-formed entry's date); nullopt otherwise.
//
// Each digit and "/" weighs as one letter of its own in the collation
// (punctuation is not shifted: Collation), so two equal entries whose last
// ten characters are all digits and "/" end with the same ten characters. A
// contact's entry always ends with its "dd/mm/yyyy" date: an entry of the
// list that ends with another such date cannot equal it, and needs no key.
std::optional<quint64> FinEnChiffres(const QString& entree)
{
    constexpr qsizetype Longueur = 10;
    if (entree.size() < Longueur)
        return std::nullopt;
    quint64 valeur = 0;
    for (const QChar c : QStringView(entree).right(Longueur)) {
        const char16_t u = c.unicode();
        if (u == u'/')
            valeur = valeur * 11 + 10;
        else if (u >= u'0' && u <= u'9')
            valeur = valeur * 11 + (u - u'0');
        else
            return std::nullopt;
    }
    return valeur;
}

} // namespace

BilanImport BilanContacts(const ListePersonnes& liste, const std::vector<Contact>& contacts)
{
    // The add dialog's checks, each contact against an empty list first: the
    // test for an equal entry, the last of them, is made for all at once
    // below, on the list as it is held, without putting it in order.
    const ListePersonnes vide;
    const Collation& collation = Collation::instance();
    std::vector<QString> raisons(contacts.size());
    std::vector<Candidat> candidats;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        if (!contact.raison.isEmpty()) {
            raisons[i] = contact.raison;
            continue;
        }
        const VerdictPersonne verdict = VerifiePersonne(vide, contact.prenom, contact.dateTexte);
        if (!verdict.acceptee())
            raisons[i] = TexteMotif(verdict.motif);
        else
            candidats.push_back({i, verdict.entree, collation.cle(verdict.entree)});
    }

    // Equal keys are equal entries (Collation::compare gives 0): of the
    // contacts equal to one another, the first in the file is the one kept.
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const Candidat& a, const Candidat& b) { return comparer(a.cle, b.cle) < 0; });
    size_t groupes = 0;
    for (size_t i = 0; i < candidats.size(); ++i) {
        if (i > 0 && comparer(candidats[i - 1].cle, candidats[i].cle) == 0)
            candidats[i].doublon = true;
        else
            ++groupes;
    }
    // Every entry of the list once, in any order; the search stops when every
    // group has met its equal. Only the entries that may equal a contact (the
    // same date, or an end that is no date) cost a key.
    if (groupes > 0) {
        std::unordered_set<quint64> dates;
        for (const Candidat& c : candidats)
            if (const auto fin = FinEnChiffres(c.entree))
                dates.insert(*fin);
        for (const Personne& existante : liste.personnesTellesQuelles()) {
            if (const auto fin = FinEnChiffres(existante.entree()); fin && !dates.contains(*fin))
                continue;
            const Collation::Cle cle = collation.cle(existante.entree());
            const auto debut = std::lower_bound(
                candidats.begin(), candidats.end(), cle,
                [](const Candidat& c, const Collation::Cle& k) { return comparer(c.cle, k) < 0; });
            if (debut == candidats.end() || debut->doublon || comparer(debut->cle, cle) != 0)
                continue;
            for (auto c = debut; c != candidats.end() && comparer(c->cle, cle) == 0; ++c)
                c->doublon = true;
            if (--groupes == 0)
                break;
        }
    }
    for (const Candidat& candidat : candidats)
        if (candidat.doublon)
            raisons[candidat.contact] = TexteMotif(VerdictPersonne::Motif::ExisteDeja);
    std::sort(candidats.begin(), candidats.end(),
              [](const Candidat& a, const Candidat& b) { return a.contact < b.contact; });

    // The summary in the file's order.
    BilanImport bilan;
    auto candidat = candidats.cbegin();
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        while (candidat != candidats.cend() && candidat->contact < i)
            ++candidat;
        if (raisons[i].isEmpty() && candidat != candidats.cend() && candidat->contact == i) {
            bilan.ajoutees.append(candidat->entree);
            continue;
        }
        const QString qui = contact.dateTexte.isEmpty()
                                ? NomContact(contact)
                                : contact.prenom + SeparateurEntree() + contact.dateTexte;
        bilan.ignores.emplace_back(qui, raisons[i]);
    }
    return bilan;
}

BilanImport ImporteContacts(ListePersonnes& liste, const std::vector<Contact>& contacts)
{
    BilanImport bilan = BilanContacts(liste, contacts);
    liste.AddPlusieurs(bilan.ajoutees);
    return bilan;
}

QString TexteBilan(const BilanImport& bilan)
{
    const qsizetype n = bilan.ajoutees.size();
    QString texte = n == 0 ? QCoreApplication::translate("cyc::Contacts", "Aucune personne n'a été ajoutée.")
                    : n == 1 ? QCoreApplication::translate("cyc::Contacts", "1 personne ajoutée.")
                             : QCoreApplication::translate("cyc::Contacts", "%1 personnes ajoutées.").arg(n);
    if (!bilan.ignores.empty()) {
        texte += QStringLiteral("\r\n\r\n");
        texte += bilan.ignores.size() == 1
                     ? QCoreApplication::translate("cyc::Contacts", "1 contact ignoré :")
                     : QCoreApplication::translate("cyc::Contacts", "%1 contacts ignorés :")
                           .arg(bilan.ignores.size());
        for (const auto& [qui, pourquoi] : bilan.ignores)
            texte += QStringLiteral("\r\n- ") + qui + QStringLiteral(" : ") + pourquoi;
    }
    return texte;
}

} // namespace cyc
