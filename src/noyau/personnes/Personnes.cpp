#include "Personnes.h"

#include "noyau/commun/Horloge.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/PersonneAffichee.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace cyc {

namespace {

bool estBlanc(QChar c)
{
    return c.unicode() <= 0x20;
}

QList<Personne> lisPersonnes(const QByteArray& octets, qsizetype nombre);

} // namespace

QString SeparateurEntree()
{
    return QStringLiteral(" né(e) le ");
}

QString SupprimeBlancs(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString ComposeEntree(const QString& prenom, const QString& dateTexte)
{
    return SupprimeBlancs(prenom) + SeparateurEntree() + dateTexte;
}

ListePersonnes::ListePersonnes(QObject* parent) : QAbstractListModel(parent) {}

int ListePersonnes::count() const
{
    return static_cast<int>(contenu_.isNull() ? elements_.size() : nombreContenu_);
}

const Personne& ListePersonnes::personne(int index) const
{
    static const Personne aucune;
    if (index < 0 || index >= count())
        return aucune;
    ordonne();
    return elements_.at(index);
}

const QList<Personne> ListePersonnes::personnes() const
{
    ordonne();
    return elements_;
}

const QList<Personne> ListePersonnes::personnesTellesQuelles() const
{
    if (!contenu_.isNull()) {
        elements_ = lisPersonnes(contenu_, nombreContenu_);
        contenu_ = QByteArray();
    }
    return elements_;
}

QString ListePersonnes::entree(int index) const
{
    return personne(index).entree();
}

QStringList ListePersonnes::entrees() const
{
    ordonne();
    QStringList entrees;
    entrees.reserve(elements_.size());
    for (const Personne& p : std::as_const(elements_))
        entrees.append(p.entree());
    return entrees;
}

void ListePersonnes::remplace(const QStringList& nouvelles)
{
    enChangement_ = true;
    beginResetModel();
    contenu_ = QByteArray();
    elements_ = PersonnesDepuisEntrees(nouvelles);
    aOrdonner_ = elements_.size() > 1;
    endResetModel();
    enChangement_ = false;
    selection_ = -1;
    emit selectionChangee(selection_);
    emit listeChangee();
}

void ListePersonnes::remplaceParContenu(const QByteArray& octets)
{
    enChangement_ = true;
    beginResetModel();
    elements_.clear();
    // Never null, even for an empty file: the content is still to be split.
    contenu_ = octets.isNull() ? QByteArray("") : octets;
    nombreContenu_ = CompteLignes(contenu_);
    aOrdonner_ = nombreContenu_ > 1;
    endResetModel();
    enChangement_ = false;
    selection_ = -1;
    emit selectionChangee(selection_);
    emit listeChangee();
}

namespace {

bool enOrdre(const QList<Personne>& personnes)
{
    const Collation& collation = Collation::instance();
    return std::adjacent_find(personnes.cbegin(), personnes.cend(),
                              [&collation](const Personne& a, const Personne& b) {
                                  return collation.compare(a.entree(), b.entree()) > 0;
                              }) == personnes.cend();
}

} // namespace

void ListePersonnes::ordonne() const
{
    personnesTellesQuelles();
    if (!aOrdonner_)
        return;
    aOrdonner_ = false;
    // A file this program wrote is in order already: one pass of comparisons
    // tells, and a stable sort would leave it as it is.
    if (enOrdre(elements_))
        return;

    const Collation& collation = Collation::instance();
    std::vector<Collation::Cle> cles;
    cles.reserve(static_cast<size_t>(elements_.size()));
    for (const Personne& personne : std::as_const(elements_))
        cles.push_back(collation.cle(personne.entree()));
    // Stable, so that entries that compare equal keep the order they came in,
    // exactly as if they had been added one after the other.
    std::vector<qsizetype> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), qsizetype{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&cles](qsizetype a, qsizetype b) {
        return comparer(cles[static_cast<size_t>(a)], cles[static_cast<size_t>(b)]) < 0;
    });
    QList<Personne> tries;
    tries.reserve(elements_.size());
    for (qsizetype i : ordre)
        tries.append(std::move(elements_[i]));
    elements_ = std::move(tries);
}

void ListePersonnes::setItemIndex(int index)
{
    if (enChangement_)
        return;
    const int nouvelle = index >= 0 && index < count() ? index : -1;
    if (nouvelle == selection_)
        return;
    selection_ = nouvelle;
    emit selectionChangee(selection_);
}

int ListePersonnes::Add(const QString& texte)
{
    const int place = ajoute(texte);
    emit listeChangee();
    return place;
}

void ListePersonnes::AddPlusieurs(const QStringList& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // The selection is a place in the sorted list.
    if (selection_ >= 0)
        ordonne();
    personnesTellesQuelles();
    // A content still to be put in order is most often in order already (the
    // program writes its file sorted): the check the first read would make,
    // made now, lets the new entries go to their places instead of forcing a
    // full sort later.
    if (aOrdonner_)
        aOrdonner_ = !enOrdre(elements_);
    QList<Personne> arrivees = PersonnesDepuisEntrees(nouvelles);
    enChangement_ = true;
    beginResetModel();
    if (aOrdonner_) {
        // The stable sort to come puts each after the entries equal to it.
        elements_ += arrivees;
    } else {
        const Collation& collation = Collation::instance();
        auto avant = [&collation](const Personne& a, const Personne& b) {
            return collation.compare(a.entree(), b.entree()) < 0;
        };
        std::stable_sort(arrivees.begin(), arrivees.end(), avant);
        QList<Personne> fusion;
        fusion.reserve(elements_.size() + arrivees.size());
        auto suivant = elements_.cbegin();
        int decalage = 0;
        for (const Personne& nouvelle : std::as_const(arrivees)) {
            // After the entries equal to it, as Add does.
            const auto place = std::upper_bound(suivant, elements_.cend(), nouvelle, avant);
            fusion.append(QList<Personne>(suivant, place));
            fusion.append(nouvelle);
            suivant = place;
            if (selection_ >= 0 && place - elements_.cbegin() <= selection_)
                ++decalage;
        }
        fusion.append(QList<Personne>(suivant, elements_.cend()));
        elements_ = std::move(fusion);
        if (selection_ >= 0)
            selection_ += decalage;
    }
    endResetModel();
    enChangement_ = false;
    emit selectionChangee(selection_);
    emit listeChangee();
}

void ListePersonnes::Delete(int index)
{
    if (index < 0 || index >= count())
        return;
    const QString supprimee = entree(index);
    retire(index);
    emit entreeSupprimee(supprimee);
    emit listeChangee();
}

int ListePersonnes::Modifie(int index, const QString& texte)
{
    const QString ancienne = entree(index);
    retire(index);
    const int place = ajoute(texte);
    emit entreeModifiee(ancienne, texte);
    emit listeChangee();
    return place;
}

int ListePersonnes::ajoute(const QString& texte)
{
    ordonne();
    const Collation& collation = Collation::instance();
    // After the entries equal to it: a duplicate goes behind the ones already there.
    const auto place = std::upper_bound(
        elements_.cbegin(), elements_.cend(), texte,
        [&collation](const QString& t, const Personne& e) { return collation.compare(t, e.entree()) < 0; });
    const int index = static_cast<int>(place - elements_.cbegin());
    const int avant = selection_;
    // Views may move their own current row while rows come and go; what they
    // report then is not a choice of the user.
    enChangement_ = true;
    beginInsertRows(QModelIndex(), index, index);
    elements_.insert(index, Personne::depuisEntree(texte));
    endInsertRows();
    enChangement_ = false;
    selection_ = avant < 0 ? -1 : (index <= avant ? avant + 1 : avant);
    emit selectionChangee(selection_);
    return index;
}

void ListePersonnes::retire(int index)
{
    if (index < 0 || index >= count())
        return;
    ordonne();
    const int avant = selection_;
    enChangement_ = true;
    beginRemoveRows(QModelIndex(), index, index);
    elements_.removeAt(index);
    endRemoveRows();
    enChangement_ = false;
    selection_ = avant < 0 || avant == index ? -1 : (avant > index ? avant - 1 : avant);
    emit selectionChangee(selection_);
}

QString MessageAucunPrenom()
{
    return QCoreApplication::translate(
        "cyc::ListePersonnes",
        "Aucun prénom  n'est sélectionné dans la liste des prénoms,\r\nou cette liste est vide...");
}

int ListePersonnes::IndexOf(const QString& texte) const
{
    ordonne();
    const Collation& collation = Collation::instance();
    const auto place = std::lower_bound(
        elements_.cbegin(), elements_.cend(), texte,
        [&collation](const Personne& e, const QString& t) { return collation.compare(e.entree(), t) < 0; });
    if (place == elements_.cend() || collation.compare(place->entree(), texte) != 0)
        return -1;
    return static_cast<int>(place - elements_.cbegin());
}

int ListePersonnes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListePersonnes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    ordonne();
    const Personne& personne = elements_.at(index.row());
    return role == Qt::EditRole ? personne.entree() : PersonneAffichee(personne);
}

void ListePersonnes::langueChangee()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {Qt::DisplayRole});
}

namespace {

// Calls ligne(start, length) for each line of the text: CR, LF or CR LF end a
// line, text after the last line end is a last line. Every other byte, NUL
// included, belongs to its line: a damaged line is kept as it is, and the
// lines after it are not lost.
template <typename Ligne> void parcourtLignes(const QByteArray& octets, Ligne ligne)
{
    const qsizetype taille = octets.size();
    const char* const texte = octets.constData();
    qsizetype debut = 0;
    // The next LF, searched again only once passed: a file whose lines end
    // with CR alone is not scanned to its end for every line.
    qsizetype finLf = -1;
    while (debut < taille) {
        // The line ends at the first CR or LF: the next LF, or a CR before it.
        if (finLf < debut) {
            const auto* lf = static_cast<const char*>(std::memchr(texte + debut, '\n', taille - debut));
            finLf = lf ? lf - texte : taille;
        }
        const auto* cr = static_cast<const char*>(std::memchr(texte + debut, '\r', finLf - debut));
        qsizetype fin = cr ? cr - texte : finLf;
        ligne(debut, fin - debut);
        if (fin < taille && texte[fin] == '\r' && fin + 1 < taille && texte[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
}

} // namespace

QStringList DecoupeLignes(const QByteArray& octets)
{
    QStringList lignes;
    // Most files end each line with CR LF: two bytes and some thirty characters.
    lignes.reserve(octets.size() / 32 + 1);
    parcourtLignes(octets, [&](qsizetype debut, qsizetype longueur) {
        lignes.append(Windows1252::decode(QByteArrayView(octets.constData() + debut, longueur)));
    });
    return lignes;
}

namespace {
// The persons of a file's lines, their number known: the list holds exactly
// them, with no room to spare (100,000 persons stay in memory all run long).
QList<Personne> lisPersonnes(const QByteArray& octets, qsizetype nombre)
{
    QList<Personne> personnes;
    personnes.reserve(nombre);
    parcourtLignes(octets, [&](qsizetype debut, qsizetype longueur) {
        personnes.append(Personne::depuisEntree(
            Windows1252::decode(QByteArrayView(octets.constData() + debut, longueur))));
    });
    return personnes;
}
} // namespace

QList<Personne> DecoupePersonnes(const QByteArray& octets)
{
    return lisPersonnes(octets, CompteLignes(octets));
}

qsizetype CompteLignes(const QByteArray& octets)
{
    qsizetype nombre = 0;
    parcourtLignes(octets, [&nombre](qsizetype, qsizetype) { ++nombre; });
    return nombre;
}

ChargementPersonnes ChargeFichierPersonnes(const QString& chemin)
{
    ChargementPersonnes resultat;
    const QFileInfo info(chemin);
    if (!info.exists())
        return resultat;

    resultat.etat = ChargementPersonnes::Etat::Illisible;
    // A folder or a device at that path is no person file.
    if (!info.isFile())
        return resultat;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return resultat;
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return resultat;

    resultat.etat = ChargementPersonnes::Etat::Lu;
    resultat.octets = octets;
    return resultat;
}

QByteArray OctetsFichierPersonnes(const QStringList& entrees)
{
    QByteArray octets;
    for (const QString& e : entrees) {
        octets += Windows1252::encode(e);
        octets += "\r\n";
    }
    return octets;
}

namespace {
bool ecritOctets(const QString& chemin, const QByteArray& octets, QString* raison)
{
    const std::optional<EchecEcriture> echec = EcritFichierEntier(chemin, octets);
    if (echec && raison)
        *raison = echec->raison;
    return !echec;
}
} // namespace

QString CheminDate(const QString& chemin, const QDateTime& moment)
{
    const QFileInfo info(chemin);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-") +
                               moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".") +
                               info.suffix());
}

bool EnregistreFichierPersonnes(const QString& chemin, const QStringList& entrees, QString* raison)
{
    return ecritOctets(chemin, OctetsFichierPersonnes(entrees), raison);
}

ChargementPersonnes FichierPersonnes::charge()
{
    ChargementPersonnes chargement = ChargeFichierPersonnes(chemin_);
    illisible_ = chargement.etat == ChargementPersonnes::Etat::Illisible;
    surDisque_.reset();
    if (chargement.etat == ChargementPersonnes::Etat::Lu)
        surDisque_ = chargement.octets;
    return chargement;
}

FichierPersonnes::Resultat FichierPersonnes::enregistre(const QStringList& entrees)
{
    using Etat = Resultat::Etat;
    if (!illisible_)
        return ecrit(entrees);
    if (dernierResultat_ && entrees == dernierEcrit_ &&
        (dernierResultat_->etat == Etat::Enregistre || dernierResultat_->etat == Etat::EnregistreAilleurs))
        return *dernierResultat_;
    dernierResultat_ = ecrit(entrees);
    dernierEcrit_ = entrees;
    return *dernierResultat_;
}

FichierPersonnes::Resultat FichierPersonnes::ecrit(const QStringList& entrees)
{
    using Etat = Resultat::Etat;
    Resultat resultat;
    if (!illisible_) {
        resultat.cheminEcrit = chemin_;
        // The same bytes as the file holds: nothing to write (a start and an
        // exit with nothing changed leave the file alone).
        QByteArray octets = OctetsFichierPersonnes(entrees);
        if (surDisque_ && octets == *surDisque_)
            return resultat;
        if (ecritOctets(chemin_, octets, &resultat.raison))
            surDisque_ = std::move(octets);
        else
            resultat.etat = Etat::Echec;
        return resultat;
    }
    // The file that could not be read may hold persons this run never saw:
    // leave it alone and keep the run's list beside it.
    if (entrees.isEmpty() && cheminDate_.isEmpty()) {
        resultat.etat = Etat::LaisseIllisible;
        return resultat;
    }
    if (cheminDate_.isEmpty())
        cheminDate_ = CheminDate(chemin_, Horloge::Maintenant());
    resultat.cheminEcrit = cheminDate_;
    resultat.etat = EnregistreFichierPersonnes(cheminDate_, entrees, &resultat.raison)
                        ? Etat::EnregistreAilleurs
                        : Etat::EchecAilleurs;
    return resultat;
}

} // namespace cyc
