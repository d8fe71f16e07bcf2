#include "Synchronisation.h"

#include <QCoreApplication>
#include <QSet>

#include "noyau/commun/Collation.h"
#include "noyau/fichiers/CarteVCard.h"
#include "noyau/fichiers/NomDeFichier.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/VerificationPersonne.h"

namespace cyc {

namespace {

using Genre = ActionSynchro::Genre;

// A card read as a person: the person it makes (its entry empty when it
// makes none), or why it makes none.
struct LectureCarte
{
    Personne personne;
    QString qui;
    QString raison;

    const QString& entree() const { return personne.entree(); }
};

LectureCarte LitCarte(const QByteArray& octets)
{
    const Contact contact = ContactCarte(octets);
    LectureCarte lecture;
    lecture.qui = NomContact(contact);
    if (!contact.raison.isEmpty()) {
        lecture.raison = contact.raison;
        return lecture;
    }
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
        const QString date = personne.dateTexte();
        for (auto it = parDate_.constFind(date); it != parDate_.cend() && it.key() == date; ++it)
            if (!pris.contains(*it) && Egales(*it, personne.entree()))
                return *it;
        return std::nullopt;
    }

private:
    QMultiHash<QString, QString> parDate_;
};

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

QStringList CartesALire(std::span<const Personne> personnes, const EtatSynchro& etat,
                        const std::vector<CarteListee>& liste)
{
    const QSet<QString> registre = EntreesDe(personnes);
    QHash<QString, const LienCarte*> liens;
    for (const LienCarte& lien : etat.liens)
        liens.insert(lien.href, &lien);
    QHash<QString, const CarteRetiree*> retirees;
    for (const CarteRetiree& r : etat.retirees)
        retirees.insert(r.href, &r);
    QStringList aLire;
    for (const CarteListee& carte : liste) {
        const LienCarte* lien = liens.value(carte.href);
        const CarteRetiree* retiree = retirees.value(carte.href);
        if (retiree) {
            // Changed since its mark was seen (brought back elsewhere?), never
            // seen with its mark, or to be brought back here.
            if (retiree->etag.isEmpty() || retiree->etag != carte.etag || retiree->aRetablir)
                aLire.append(carte.href);
        } else if (!lien) {
            aLire.append(carte.href);
        } else if (lien->etag != carte.etag || !registre.contains(lien->entree)) {
            aLire.append(carte.href);
        }
    }
    return aLire;
}

PlanSynchro PlanifieSynchro(std::span<const Personne> personnes, const EtatSynchro& etat,
                            const std::vector<CarteListee>& liste, const QHash<QString, QByteArray>& cartes,
                            const QString& carnet, const std::function<QString()>& nouvelUid)
{
    PlanSynchro plan;
    const IndexEntrees index(personnes);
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
        for (const auto& [avant, apres] : etat.modifiees)
            journal.insert(avant, apres);
        for (const LienCarte& lien : etat.liens) {
            const QString apres = journal.value(lien.entree);
            const Personne* nouvelle = nouvellesParEntree.value(apres);
            if (!registre.contains(lien.entree) && !apres.isEmpty() && nouvelle && !notees.contains(apres)) {
                modifiees.insert(lien.href, nouvelle);
                notees.insert(apres);
            }
        }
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
        a.lien = lien;
        a.lien->etag = etag;
        a.lien->entree = entree;
        plan.actions.push_back(a);
        return plan.actions.back();
    };
    auto lie = [&](const LienCarte& lien, const QString& etag, const QString& entree) {
        lieeA(Genre::Lie, lien, etag, entree);
    };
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
        ajoutees.insert(entree);
    };
    // A card whose person left the register here, remembered (its link
    // dropped) at the ETag where it carries the exclusion's mark.
    auto retient = [&](const LienCarte& lien, const QString& etag, const QString& entree) {
        ActionSynchro a;
        a.genre = Genre::Lie;
        a.href = lien.href;
        a.retireLien = true;
        a.retiree = CarteRetiree{lien.href, lien.uid, etag, entree};
        plan.actions.push_back(a);
    };
    // The mark written on the card read (If-Match on its ETag), every other
    // line kept; remembered at the ETag the server answers with.
    auto exclut = [&](const QString& href, const QString& uid, const QString& etag, const QByteArray& corps,
                      const QString& entree) {
        ActionSynchro a;
        a.genre = Genre::ModifieCarte;
        a.href = href;
        a.etag = etag;
        a.carte = MarqueExclusion(corps, true);
        a.retireLien = true;
        a.retiree = CarteRetiree{href, uid, {}, entree};
        plan.actions.push_back(a);
    };
    // A card the register does not know: linked to the same person of the
    // register, added as a new one, or left alone (nothing, with the reason
    // listed). The link, and whether the person is added.
    QSet<QString> nouvellesLiees;
    auto accueille = [&](const QString& href, const QString& etag,
                         const QByteArray& corps) -> std::optional<std::pair<LienCarte, bool>> {
        const LectureCarte l = LitCarte(corps);
        if (l.entree().isEmpty()) {
            laisse(l);
            return std::nullopt;
        }
        LienCarte lien{href, UidCarte(corps), etag, l.entree(), CarteDeCyclorelle(corps)};
        // The same person in the register, not linked yet: linked.
        QSet<QString> pris = liees;
        pris.unite(prises);
        pris.unite(nouvellesLiees);
        if (const auto egale = index.egale(l.personne, pris)) {
            nouvellesLiees.insert(*egale);
            lien.entree = *egale;
            return std::pair{lien, false};
        }
        if (dejaLa(l.personne, QString())) {
            plan.laissees.emplace_back(l.qui, TexteMotif(VerdictPersonne::Motif::ExisteDeja));
            return std::nullopt;
        }
        ajoutees.insert(l.entree());
        return std::pair{lien, true};
    };
    auto accueilleEtLie = [&](const QString& href, const QString& etag, const QByteArray& corps) {
        if (const auto accueil = accueille(href, etag, corps))
            lieeA(accueil->second ? Genre::AjoutePersonne : Genre::Lie, accueil->first, etag,
                  accueil->first.entree);
    };

    QSet<QString> hrefsLies;
    for (const LienCarte& lien : etat.liens) {
        hrefsLies.insert(lien.href);
        const bool present = registre.contains(lien.entree);
        const auto modifiee = modifiees.constFind(lien.href);
        const bool surServeur = etagsServeur.contains(lien.href);
        const bool changeServeur = surServeur && etagsServeur.value(lien.href) != lien.etag;
        if (!surServeur) {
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
        if ((changeServeur || modifiee != modifiees.cend()) && !corpsLu)
            continue; // not read: decided at the next synchronisation
        const QByteArray corps = cartes.value(lien.href);
        if (present && CarteExclue(corps)) {
            // Removed from the register on another device: removed here too.
            ActionSynchro a;
            a.genre = Genre::SupprimePersonne;
            a.entree = lien.entree;
            a.href = lien.href;
            a.retireLien = true;
            a.retiree = CarteRetiree{lien.href, lien.uid, etag, lien.entree};
            plan.actions.push_back(a);
            ++plan.suppressionsRegistre;
            continue;
        }
        if (present) {
            // Changed on the server only.
            const LectureCarte l = LitCarte(corps);
            if (l.entree().isEmpty()) {
                laisse(l);
                lie(lien, etag, lien.entree);
            } else if (l.entree() == lien.entree || dejaLa(l.personne, lien.entree)) {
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
            // register's version becomes a card of its own. A card removed
            // on another device stays so; the person modified here is kept.
            if (CarteExclue(corps)) {
                retient(lien, etag, lien.entree);
                creeCarte(apres);
                continue;
            }
            const LectureCarte l = LitCarte(corps);
            if (!l.entree().isEmpty() && Egales(l.entree(), nouvelle)) {
                lie(lien, etag, nouvelle);
                continue;
            }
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
        if (!changeServeur && lien.creeeIci) {
            ActionSynchro a;
            a.genre = Genre::SupprimeCarte;
            a.href = lien.href;
            a.etag = lien.etag;
            a.retireLien = true;
            plan.actions.push_back(a);
            continue;
        }
        if (!corpsLu)
            continue; // not read: decided at the next synchronisation
        // Removed on another device too.
        if (CarteExclue(corps)) {
            retient(lien, etag, lien.entree);
            continue;
        }
        // A card from elsewhere is kept, marked for the other devices; also
        // when only its other properties changed there (a telephone added,
        // or a write refused because of that and read again).
        const LectureCarte l = LitCarte(corps);
        if (!lien.creeeIci && (!changeServeur || Egales(l.entree(), lien.entree))) {
            exclut(lien.href, lien.uid, etag, corps, lien.entree);
            continue;
        }
        // Removed here, changed there: the server's version comes back.
        if (l.entree().isEmpty() || dejaLa(l.personne, QString())) {
            if (l.entree().isEmpty())
                laisse(l);
            oublie(lien);
            continue;
        }
        ajoute(lien, etag, l.entree());
    }

    // The cards whose person was removed from the register.
    QSet<QString> retirees;
    for (const CarteRetiree& r : etat.retirees) {
        retirees.insert(r.href);
        if (hrefsLies.contains(r.href))
            continue;
        auto oublieRetiree = [&] {
            ActionSynchro a;
            a.genre = Genre::Lie;
            a.href = r.href;
            a.retireLien = true;
            plan.actions.push_back(a);
        };
        if (!etagsServeur.contains(r.href)) {
            oublieRetiree(); // deleted on the server
            continue;
        }
        const QString etagListe = etagsServeur.value(r.href);
        if (!cartes.contains(r.href)) {
            // Asked for and not given (only a card never seen has no ETag):
            // deleted on the server; else unchanged.
            if (etagListe.isEmpty())
                oublieRetiree();
            continue;
        }
        const QString& etag = etagListe;
        const QByteArray& corps = cartes[r.href];
        const QString uid = r.uid.isEmpty() ? UidCarte(corps) : r.uid;
        const bool marquee = CarteExclue(corps);
        if (r.aRetablir && marquee) {
            // Brought back: the mark taken off (the other devices add the
            // person again), the person added here or linked to its equal.
            ActionSynchro a;
            a.genre = Genre::ModifieCarte;
            a.href = r.href;
            a.etag = etag;
            a.carte = MarqueExclusion(corps, false);
            a.retireLien = true;
            a.retablit = true;
            const auto accueil = accueille(r.href, etag, corps);
            if (accueil) {
                a.lien = accueil->first;
                a.entree = accueil->first.entree;
            }
            plan.actions.push_back(a);
            if (accueil && accueil->second) {
                // The link is the write's (its ETag); this adds the person.
                ActionSynchro ajout;
                ajout.genre = Genre::AjoutePersonne;
                ajout.href = r.href;
                ajout.entree = accueil->first.entree;
                plan.actions.push_back(ajout);
            }
            continue;
        }
        if (marquee) {
            // Still excluded: remembered at the ETag it has now.
            if (etag != r.etag || r.entree.isEmpty()) {
                ActionSynchro a;
                a.genre = Genre::Lie;
                a.href = r.href;
                a.retiree =
                    CarteRetiree{r.href, uid, etag, r.entree.isEmpty() ? LitCarte(corps).qui : r.entree};
                plan.actions.push_back(a);
            }
            continue;
        }
        if (r.etag.isEmpty() && !r.aRetablir) {
            // Removed here before the exclusion was kept on the server:
            // shared now.
            exclut(r.href, uid, etag, corps, r.entree.isEmpty() ? LitCarte(corps).qui : r.entree);
            continue;
        }
        // Its mark taken off on another device (brought back there), or the
        // user's wish here: a card like any new one.
        oublieRetiree();
        accueilleEtLie(r.href, etag, corps);
    }

    // Cards new to this program; one removed on another device is only
    // remembered.
    for (const CarteListee& carte : liste) {
        if (hrefsLies.contains(carte.href) || retirees.contains(carte.href) || !cartes.contains(carte.href))
            continue;
        const QByteArray& corps = cartes[carte.href];
        if (CarteExclue(corps)) {
            ActionSynchro a;
            a.genre = Genre::Lie;
            a.href = carte.href;
            a.retiree = CarteRetiree{carte.href, UidCarte(corps), carte.etag, LitCarte(corps).qui};
            plan.actions.push_back(a);
            continue;
        }
        accueilleEtLie(carte.href, carte.etag, corps);
    }
    // Persons new to the server.
    for (const Personne* p : nouvelles)
        if (!prises.contains(p->entree()) && !nouvellesLiees.contains(p->entree()))
            creeCarte(*p);

    plan.tropDeSuppressions = plan.suppressionsRegistre > SuppressionsMaxSansAccord &&
                              qsizetype(plan.suppressionsRegistre) * 4 > qsizetype(personnes.size());
    return plan;
}

void AppliqueAuLien(EtatSynchro& etat, const ActionSynchro& action, const QString& etagEcrit)
{
    auto& liens = etat.liens;
    // A card is linked, or remembered as removed, or neither: never both.
    if (action.retireLien || action.lien || action.retiree) {
        std::erase_if(liens, [&](const LienCarte& l) { return l.href == action.href; });
        std::erase_if(etat.retirees, [&](const CarteRetiree& r) { return r.href == action.href; });
    }
    if (action.lien) {
        LienCarte lien = *action.lien;
        if (action.surServeur())
            lien.etag = etagEcrit;
        liens.push_back(lien);
    }
    if (action.retiree) {
        CarteRetiree retiree = *action.retiree;
        if (action.surServeur())
            retiree.etag = etagEcrit;
        etat.retirees.push_back(retiree);
    }
}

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
    for (const auto& [qui, raison] : plan.laissees)
        lignes.append(QCoreApplication::translate("cyc::Synchronisation", "%1 : laissée sur le serveur (%2).")
                          .arg(TexteAffichable(qui), TexteAffichable(raison)));
    return lignes.join(QLatin1Char('\n'));
}

} // namespace cyc
