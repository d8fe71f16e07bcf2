/*
 * Compares three things, the register, the links kept from the last synchronisation and the
 * server's list of cards, and works out what must change on each side. CartesALire comes first and
 * names the cards whose content is needed; PlanifieSynchro takes those contents and returns a plan
 * of actions without carrying any out. AppliqueAuLien then records an action in the state, which
 * is what the next comparison starts from. TexteResultat sums the plan up for the user.
 */
#include "Synchronisation.h"

#include <QCoreApplication>
#include <QSet>

#include "core/commun/Collation.h"
#include "core/fichiers/CarteVCard.h"
#include "core/fichiers/NomDeFichier.h"
#include "core/personnes/Personne.h"
#include "core/personnes/Personnes.h"
#include "core/personnes/VerificationPersonne.h"

namespace cyc {

namespace {

using Genre = ActionSynchro::Genre;

// A card read as a person: the person it makes (its entry empty when it
// makes none), or why it makes none.
struct LectureCarte
{
    Personne personne;
    // The name to show when the card is reported: the contact's own, replaced by the whole entry
    // once the card is accepted.
    QString qui;
    QString raison;

    const QString& entree() const { return personne.entree(); }
};

// Turns a card into an entry under the same check as other persons. On either early return
// lecture.personne stays as constructed, and callers test for the empty entry rather than for
// raison.
LectureCarte LitCarte(const QByteArray& octets)
{
    const Contact contact = ContactCarte(octets);
    LectureCarte lecture;
    lecture.qui = NomContact(contact);
    if (!contact.raison.isEmpty()) {
        lecture.raison = contact.raison;
        return lecture;
    }
    // The check runs against an empty list, so a person already in the register is not refused
    // here; the planner settles duplicates itself with dejaLa and the index.
    static const ListePersonnes vide;
    const VerdictPersonne verdict = VerifiePersonne(vide, contact.prenom, contact.dateTexte);
    if (!verdict.acceptee()) {
        lecture.raison = TexteMotif(verdict.motif);
        return lecture;
    }
    lecture.personne = Personne::depuisEntree(verdict.entree);
    lecture.qui = verdict.entree;
    return lecture;
}

// Equality as the list sorts, letter case aside. It is wider than the exact comparison of the QSet
// lookups, so two texts can be equal here and still be different keys there.
bool Egales(const QString& a, const QString& b)
{
    return Collation::instance().compare(a, b) == 0;
}

// The register's entries, found by equality under the collation through
// their dates (equal entries have the same date text).
class IndexEntrees
{
public:
    explicit IndexEntrees(std::span<const Personne> personnes)
    {
        for (const Personne& p : personnes)
            parDate_.insert(p.dateTexte(), p.entree());
    }
    // The first entry equal to the person's that pris does not hold, or nothing.
    std::optional<QString> egale(const Personne& personne, const QSet<QString>& pris) const
    {
        // QMultiHash keeps the values of one key next to each other, so the loop ends at the first
        // other date. Only persons born on the same day are compared by collation. pris is matched
        // by exact text.
        const QString date = personne.dateTexte();
        for (auto it = parDate_.constFind(date); it != parDate_.cend() && it.key() == date; ++it)
            if (!pris.contains(*it) && Egales(*it, personne.entree()))
                return *it;
        return std::nullopt;
    }

private:
    QMultiHash<QString, QString> parDate_;
};

// The set holds exact texts: an entry whose letter case alone was changed counts as gone from the
// register, and its new form as a new entry.
QSet<QString> EntreesDe(std::span<const Personne> personnes)
{
    QSet<QString> entrees;
    entrees.reserve(static_cast<qsizetype>(personnes.size()));
    for (const Personne& p : personnes)
        entrees.insert(p.entree());
    return entrees;
}

} // namespace

QString HrefNouvelleCarte(const QString& carnet, const QString& uid)
{
    return HrefRessource(carnet, uid, QStringLiteral(".vcf"));
}

// Picks the cards whose content PlanifieSynchro will need. A linked card is skipped while its etag
// and its entry are both unchanged: a link at etag "5" is read when the server lists "6", or when
// its entry has left the register. The loop runs over the server's list, so a card deleted there
// is not asked for.
QStringList CartesALire(std::span<const Personne> personnes, const EtatSynchro& etat,
                        const std::vector<CarteListee>& liste)
{
    const QSet<QString> registre = EntreesDe(personnes);
    QHash<QString, const LienCarte*> liens;
    for (const LienCarte& lien : etat.liens)
        liens.insert(lien.href, &lien);
    QSet<QString> retirees;
    for (const CarteRetiree& r : etat.retirees)
        retirees.insert(r.href);
    QStringList aLire;
    for (const CarteListee& carte : liste) {
        const LienCarte* lien = liens.value(carte.href);
        if (!lien) {
            // A retired card was dropped from the register on purpose; reading it again would
            // bring the person back.
            if (!retirees.contains(carte.href))
                aLire.append(carte.href);
        } else if (lien->etag != carte.etag || !registre.contains(lien->entree)) {
            aLire.append(carte.href);
        }
    }
    return aLire;
}

// Works in a fixed order: pair the gone entries with their new forms, decide each link, then the
// cards without a link, and last the persons without a card. The later steps rely on the sets the
// earlier ones fill, so that a person or a card is not handled twice.
PlanSynchro PlanifieSynchro(std::span<const Personne> personnes, const EtatSynchro& etat,
                            const std::vector<CarteListee>& liste, const QHash<QString, QByteArray>& cartes,
                            const QString& carnet, const std::function<QString()>& nouvelUid)
{
    PlanSynchro plan;
    const IndexEntrees index(personnes);
    // Also tells whether a card still exists: an href missing here has been deleted on the server.
    QHash<QString, QString> etagsServeur;
    for (const CarteListee& carte : liste)
        etagsServeur.insert(carte.href, carte.etag);
    const QSet<QString> registre = EntreesDe(personnes);

    // The entries the links hold; the others are new in the register, or a
    // linked person modified.
    QSet<QString> liees;
    for (const LienCarte& lien : etat.liens)
        if (registre.contains(lien.entree))
            liees.insert(lien.entree);
    // These point into personnes, which must stay unchanged until the plan is returned. An entry
    // without a valid birth date is left out, so it gets no card and cannot be taken for the new
    // form of a linked person.
    std::vector<const Personne*> nouvelles;
    QHash<QString, const Personne*> nouvellesParEntree;
    for (const Personne& p : personnes)
        if (!liees.contains(p.entree()) && p.naissance()) {
            nouvelles.push_back(&p);
            nouvellesParEntree.insert(p.entree(), &p);
        }

    // A link whose entry is gone takes the entry the window noted it became;
    // else the one new entry with its first name or its birth date, when no
    // other gone entry claims it.
    QHash<QString, const Personne*> modifiees; // href -> the person now
    QSet<QString> notees;
    {
        QHash<QString, QString> journal;
        // When one entry was noted twice, the later note replaces the earlier.
        for (const auto& [avant, apres] : etat.modifiees)
            journal.insert(avant, apres);
        for (const LienCarte& lien : etat.liens) {
            const QString apres = journal.value(lien.entree);
            const Personne* nouvelle = nouvellesParEntree.value(apres);
            // The note counts only if its result is still an unlinked entry of the register, and
            // notees lets one link alone take it.
            if (!registre.contains(lien.entree) && !apres.isEmpty() && nouvelle && !notees.contains(apres)) {
                modifiees.insert(lien.href, nouvelle);
                notees.insert(apres);
            }
        }
        // Guesses for the links without a usable note. If "Anne" born 01/02/1980 is gone and
        // "Anna" with that date is new, the date pairs them. If "Paul" with the same date is new
        // too, there are two candidates and no pairing: Anne counts as removed, Anna and Paul as
        // new.
        QHash<QString, std::vector<const Personne*>> candidats;
        QHash<const Personne*, int> demandes;
        for (const LienCarte& lien : etat.liens) {
            if (registre.contains(lien.entree) || modifiees.contains(lien.href))
                continue;
            // The entry the state file keeps: the person as it was.
            const Personne avant = Personne::depuisEntree(lien.entree);
            const QString prenomAvant = avant.prenom();
            const QString dateAvant = avant.dateTexte();
            std::vector<const Personne*>& siens = candidats[lien.href];
            for (const Personne* apres : nouvelles) {
                if (notees.contains(apres->entree()))
                    continue;
                if (Collation::instance().compare(prenomAvant, apres->prenom()) == 0 ||
                    dateAvant == apres->dateTexte())
                    siens.push_back(apres);
            }
            if (siens.size() == 1)
                ++demandes[siens.front()];
        }
        for (auto it = candidats.cbegin(); it != candidats.cend(); ++it)
            if (it->size() == 1 && demandes.value(it->front()) == 1)
                modifiees.insert(it.key(), it->front());
    }
    QSet<QString> prises; // new entries that now have a card
    for (const Personne* p : std::as_const(modifiees))
        prises.insert(p->entree());

    auto creeCarte = [&](const Personne& p) {
        const QString uid = nouvelUid();
        ActionSynchro a;
        a.genre = Genre::CreeCarte;
        a.href = HrefNouvelleCarte(carnet, uid);
        a.carte = NouvelleCarte(uid, p.prenom(), p.dateTexte());
        a.entree = p.entree();
        // The etag stays empty until AppliqueAuLien fills in the one the server gave. The final
        // true marks the card as created here, which later allows its deletion from the server.
        a.lien = LienCarte{a.href, uid, {}, p.entree(), true};
        plan.actions.push_back(a);
    };
    // An action after which the card stays linked, at the etag the server
    // gave, to the entry named.
    auto lieeA = [&](Genre genre, const LienCarte& lien, const QString& etag,
                     const QString& entree) -> ActionSynchro& {
        ActionSynchro a;
        a.genre = genre;
        a.href = lien.href;
        a.entree = entree;
        // Starts from a copy of the link, so its uid and creeeIci survive the change of etag and
        // entry.
        a.lien = lien;
        a.lien->etag = etag;
        a.lien->entree = entree;
        plan.actions.push_back(a);
        // Callers complete the returned action at once, before another one is added to the plan.
        return plan.actions.back();
    };
    auto lie = [&](const LienCarte& lien, const QString& etag, const QString& entree) {
        lieeA(Genre::Lie, lien, etag, entree);
    };
    // Drops the link alone: the action carries no new link, and neither the card nor the register
    // is touched.
    auto oublie = [&](const LienCarte& lien) {
        ActionSynchro a;
        a.genre = Genre::Lie;
        a.href = lien.href;
        a.retireLien = true;
        plan.actions.push_back(a);
    };
    auto laisse = [&](const LectureCarte& l) { plan.laissees.emplace_back(l.qui, l.raison); };
    // The register's entries once the plan is done: a card's entry that
    // another person already holds is not added twice.
    QSet<QString> ajoutees;
    // Looks first among the entries this plan adds, then in the register. sauf is the entry about
    // to be replaced; without it, a card that only changes the letter case of its own person would
    // be refused as a duplicate.
    auto dejaLa = [&](const Personne& personne, const QString& sauf) {
        for (const QString& a : std::as_const(ajoutees))
            if (Egales(a, personne.entree()))
                return true;
        QSet<QString> pris;
        if (!sauf.isEmpty())
            pris.insert(sauf);
        return index.egale(personne, pris).has_value();
    };
    // A card of the server that becomes a person of the register.
    auto ajoute = [&](const LienCarte& lien, const QString& etag, const QString& entree) {
        lieeA(Genre::AjoutePersonne, lien, etag, entree);
        // Remembered so that a second card for the same person, met later in this plan, is found
        // by dejaLa.
        ajoutees.insert(entree);
    };

    QSet<QString> hrefsLies;
    for (const LienCarte& lien : etat.liens) {
        hrefsLies.insert(lien.href);
        // Each link is decided from four facts: whether its entry is still in the register,
        // whether that entry took a new form, whether the card still exists and whether the card's
        // etag moved.
        const bool present = registre.contains(lien.entree);
        const auto modifiee = modifiees.constFind(lien.href);
        const bool surServeur = etagsServeur.contains(lien.href);
        const bool changeServeur = surServeur && etagsServeur.value(lien.href) != lien.etag;
        if (!surServeur) {
            // Deleted on the server and untouched here: the person goes too, and is counted for
            // the limit checked at the end. If the entry was modified here, the modification wins
            // and gets a new card.
            if (present) {
                ActionSynchro a;
                a.genre = Genre::SupprimePersonne;
                a.entree = lien.entree;
                a.href = lien.href;
                a.retireLien = true;
                plan.actions.push_back(a);
                ++plan.suppressionsRegistre;
            } else {
                oublie(lien);
                if (modifiee != modifiees.cend())
                    creeCarte(**modifiee);
            }
            continue;
        }
        const QString etag = etagsServeur.value(lien.href);
        const bool corpsLu = cartes.contains(lien.href);
        if (present && !changeServeur)
            continue;
        // A plain removal here, with the card unchanged, passes this test because it needs no
        // content.
        if ((changeServeur || modifiee != modifiees.cend()) && !corpsLu)
            continue; // not read: decided at the next synchronisation
        const QByteArray corps = cartes.value(lien.href);
        if (present) {
            // Changed on the server only.
            const LectureCarte l = LitCarte(corps);
            if (l.entree().isEmpty()) {
                laisse(l);
                // The link takes the new etag although the register keeps its entry; otherwise the
                // same unusable card would be read and reported again at each synchronisation.
                lie(lien, etag, lien.entree);
            } else if (l.entree() == lien.entree || dejaLa(l.personne, lien.entree)) {
                // An identical entry means that something else on the card changed, so only the
                // etag is updated. If another person already holds the card's entry, the
                // register's person stays as it is and the card is reported.
                if (l.entree() != lien.entree)
                    plan.laissees.emplace_back(l.qui, TexteMotif(VerdictPersonne::Motif::ExisteDeja));
                lie(lien, etag, lien.entree);
            } else {
                lieeA(Genre::ModifiePersonne, lien, etag, l.entree()).ancienne = lien.entree;
            }
            continue;
        }
        if (modifiee != modifiees.cend()) {
            const Personne& apres = **modifiee;
            const QString& nouvelle = apres.entree();
            if (!changeServeur) {
                // Written only if the card is still the one read; the link then
                // takes the etag the server answers with. The entry the state
                // file keeps is the person as the card still has it.
                const Personne avant = Personne::depuisEntree(lien.entree);
                ActionSynchro& a = lieeA(Genre::ModifieCarte, lien, lien.etag, nouvelle);
                a.etag = lien.etag;
                a.carte = ModifieCarte(corps, avant.prenom(), apres.prenom(), apres.dateTexte());
                continue;
            }
            // Changed on both sides: the card stays what it says, the
            // register's version becomes a card of its own.
            const LectureCarte l = LitCarte(corps);
            // Both sides were changed to the same person: linking is enough, with no conflict and
            // no second card.
            if (!l.entree().isEmpty() && Egales(l.entree(), nouvelle)) {
                lie(lien, etag, nouvelle);
                continue;
            }
            // When the server's version cannot enter the register, its link is dropped and the
            // card stays where it is. In all three branches the old link no longer stands for the
            // register's version, which is why a new card follows.
            if (l.entree().isEmpty()) {
                laisse(l);
                oublie(lien);
            } else if (dejaLa(l.personne, QString())) {
                plan.laissees.emplace_back(l.qui, TexteMotif(VerdictPersonne::Motif::ExisteDeja));
                oublie(lien);
            } else {
                ajoute(lien, etag, l.entree());
            }
            plan.conflits.append(nouvelle);
            creeCarte(apres);
            continue;
        }
        // Removed from the register.
        if (!changeServeur) {
            // Only a card marked as created here is deleted from the server. Another card stays
            // there and is recorded as retired, so the next synchronisation neither reads it nor
            // adds the person again.
            if (lien.creeeIci) {
                ActionSynchro a;
                a.genre = Genre::SupprimeCarte;
                a.href = lien.href;
                a.etag = lien.etag;
                a.retireLien = true;
                plan.actions.push_back(a);
            } else {
                ActionSynchro a;
                a.genre = Genre::Lie;
                a.href = lien.href;
                a.retireLien = true;
                a.retiree = CarteRetiree{lien.href, lien.uid};
                plan.actions.push_back(a);
            }
            continue;
        }
        // Removed here, changed there: the server's version comes back.
        const LectureCarte l = LitCarte(corps);
        // The link goes without a CarteRetiree, so the next synchronisation treats the card as a
        // new one.
        if (l.entree().isEmpty() || dejaLa(l.personne, QString())) {
            if (l.entree().isEmpty())
                laisse(l);
            oublie(lien);
            continue;
        }
        ajoute(lien, etag, l.entree());
    }

    // Cards new to this program.
    QSet<QString> retirees;
    for (const CarteRetiree& r : etat.retirees)
        retirees.insert(r.href);
    QSet<QString> nouvellesLiees;
    for (const CarteListee& carte : liste) {
        // hrefsLies also holds the links this plan drops: their cards were decided above. A card
        // whose content was not supplied waits for another synchronisation.
        if (hrefsLies.contains(carte.href) || retirees.contains(carte.href) || !cartes.contains(carte.href))
            continue;
        const QByteArray& corps = cartes[carte.href];
        const LectureCarte l = LitCarte(corps);
        if (l.entree().isEmpty()) {
            laisse(l);
            continue;
        }
        const LienCarte lien{carte.href, UidCarte(corps), carte.etag, l.entree(), CarteDeCyclorelle(corps)};
        // The same person in the register, not linked yet: linked.
        QSet<QString> pris = liees;
        pris.unite(prises);
        pris.unite(nouvellesLiees);
        if (const auto egale = index.egale(l.personne, pris)) {
            nouvellesLiees.insert(*egale);
            // The link keeps the register's spelling, since later lookups compare exact texts.
            lie(lien, carte.etag, *egale);
            continue;
        }
        if (dejaLa(l.personne, QString())) {
            plan.laissees.emplace_back(l.qui, TexteMotif(VerdictPersonne::Motif::ExisteDeja));
            continue;
        }
        ajoute(lien, carte.etag, l.entree());
    }
    // Persons new to the server.
    for (const Personne* p : nouvelles)
        if (!prises.contains(p->entree()) && !nouvellesLiees.contains(p->entree()))
            creeCarte(*p);

    // Both limits must be passed: the fixed number, and a quarter of the register as it was before
    // the plan. With 20 persons, 5 removals give 20 > 20, which is false; 6 give 24 > 20, which is
    // true if 6 also exceeds the fixed number.
    plan.tropDeSuppressions = plan.suppressionsRegistre > SuppressionsMaxSansAccord &&
                              qsizetype(plan.suppressionsRegistre) * 4 > qsizetype(personnes.size());
    return plan;
}

// Brings the state up to date with one action. For an action on the server its answer must be
// known first, since the new link takes etagEcrit; other actions keep the etag set in the plan.
void AppliqueAuLien(EtatSynchro& etat, const ActionSynchro& action, const QString& etagEcrit)
{
    auto& liens = etat.liens;
    // The old link is erased before the new one is added, which keeps a single link per href. An
    // action with neither leaves the links alone.
    if (action.retireLien || action.lien)
        std::erase_if(liens, [&](const LienCarte& l) { return l.href == action.href; });
    if (action.lien) {
        LienCarte lien = *action.lien;
        if (action.surServeur())
            lien.etag = etagEcrit;
        liens.push_back(lien);
    }
    if (action.retiree)
        etat.retirees.push_back(*action.retiree);
}

// Swaps each control character or separator for one visible character, so the length is unchanged.
// Line breaks are among them: a name read from a card cannot split its line of the result.
QString TexteAffichable(const QString& texte)
{
    QString sortie = texte;
    for (QChar& c : sortie)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    return sortie;
}

QString TexteResultat(const PlanSynchro& plan)
{
    QStringList lignes;
    int cartes = 0;
    int personnes = 0;
    for (const ActionSynchro& a : plan.actions) {
        // Actions that only touch a link change neither side and are not counted.
        if (a.surServeur())
            ++cartes;
        else if (a.genre != Genre::Lie)
            ++personnes;
    }
    lignes.append(
        QCoreApplication::translate("cyc::Synchronisation",
                                    "%1 changement(s) dans la liste des prénoms, %2 sur le serveur.")
            .arg(personnes)
            .arg(cartes));
    for (const QString& c : plan.conflits)
        lignes.append(
            QCoreApplication::translate("cyc::Synchronisation",
                                        "%1 : modifiée des deux côtés, les deux versions sont gardées.")
                .arg(c));
    // Both texts go into one arg call: with two chained calls, a "%2" inside a name would be taken
    // for the place of the reason.
    for (const auto& [qui, raison] : plan.laissees)
        lignes.append(QCoreApplication::translate("cyc::Synchronisation", "%1 : laissée sur le serveur (%2).")
                          .arg(TexteAffichable(qui), TexteAffichable(raison)));
    return lignes.join(QLatin1Char('\n'));
}

} // namespace cyc
