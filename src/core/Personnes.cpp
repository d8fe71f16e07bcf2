/*
 * Keeps the list of persons in collation order, with one selected row, and moves it between memory
 * and a Windows-1252 text file of one entry per line. Each element stores its text with its
 * collation key, so insertion and lookup are binary searches that hold only while the order is
 * kept. Changes go through remplace(), ajoute() or retire(), which set enChangement_ while views
 * are told and settle the selection afterwards. FichierPersonnes must run charge() before
 * enregistre(): an unreadable file found there sends later saves to a dated file beside it.
 */
#include "Personnes.h"

#include "core/Windows1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace cyc {

namespace {

// The separator and the date make the last 20 characters of a well-formed entry.
constexpr qsizetype LongueurDate = 10;
// Ten characters of separator plus ten of date: " né(e) le " followed by "dd/mm/yyyy". A change in
// either length breaks the cutting in DecoupeEntree().
constexpr qsizetype LongueurFin = 20;

bool estBlanc(QChar c)
{
    // Takes in the tab and the other control characters below the space, but not the no-break
    // space (0xA0).
    return c.unicode() <= 0x20;
}

} // namespace

QString SeparateurEntree()
{
    return QStringLiteral(" né(e) le ");
}

QString SupprimeBlancs(const QString& texte)
{
    // The two bounds close in from each end and stop when they meet, so a text made of blanks
    // alone gives an empty string.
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

PartiesEntree DecoupeEntree(const QString& entree)
{
    const qsizetype l = entree.size();
    PartiesEntree parties;
    // The cut goes by length alone and the separator is not checked. "Paul né(e) le 01/02/1990"
    // has 24 characters: the last 10 are the date and the first 24 - 20 = 4 are "Paul". With 20
    // characters or fewer the first name stays empty, and under 10 the whole text is taken as the
    // date.
    parties.dateTexte = l < LongueurDate ? entree : entree.right(LongueurDate);
    if (l > LongueurFin)
        parties.prenom = SupprimeBlancs(entree.left(l - LongueurFin));
    return parties;
}

ListePersonnes::ListePersonnes(QObject* parent) : QAbstractListModel(parent) {}

int ListePersonnes::count() const
{
    return static_cast<int>(elements_.size());
}

QString ListePersonnes::entree(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return elements_[static_cast<size_t>(index)].texte;
}

QStringList ListePersonnes::entrees() const
{
    QStringList liste;
    liste.reserve(count());
    for (const Element& e : elements_)
        liste.append(e.texte);
    return liste;
}

void ListePersonnes::remplace(const QStringList& nouvelles)
{
    // Each key is computed once here rather than at every comparison of the sort.
    const Collation& collation = Collation::instance();
    std::vector<Collation::Cle> cles;
    cles.reserve(static_cast<size_t>(nouvelles.size()));
    for (const QString& texte : nouvelles)
        cles.push_back(collation.cle(texte));

    // Stable, so that entries that compare equal keep the order they came in,
    // exactly as if they had been added one after the other.
    std::vector<size_t> ordre(cles.size());
    // The indexes are sorted instead of the texts, so one order serves both nouvelles and cles.
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&cles](size_t a, size_t b) { return comparer(cles[a], cles[b]) < 0; });

    std::vector<Element> tries;
    tries.reserve(ordre.size());
    for (size_t i : ordre)
        tries.push_back(Element{nouvelles[static_cast<qsizetype>(i)], std::move(cles[i])});

    // Views may call setItemIndex() during the reset; the flag makes it return at once. The old
    // selection means nothing in the new list, so it becomes -1, and the signals leave only when
    // the elements and the selection agree.
    enChangement_ = true;
    beginResetModel();
    elements_ = std::move(tries);
    endResetModel();
    enChangement_ = false;
    selection_ = -1;
    emit selectionChangee(selection_);
    emit listeChangee();
}

void ListePersonnes::setItemIndex(int index)
{
    if (enChangement_)
        return;
    // An index outside the list means no selection, stored as -1.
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

void ListePersonnes::Delete(int index)
{
    if (index < 0 || index >= count())
        return;
    retire(index);
    emit listeChangee();
}

int ListePersonnes::Modifie(int index, const QString& texte)
{
    // Removing then inserting puts the new text at its sorted place, so the index returned may
    // differ from the one given. If the changed entry was selected, retire() drops the selection
    // and ajoute() does not bring it back: the caller selects the returned index if it wants to
    // keep it.
    retire(index);
    const int place = ajoute(texte);
    emit listeChangee();
    return place;
}

int ListePersonnes::ajoute(const QString& texte)
{
    Collation::Cle cle = Collation::instance().cle(texte);
    // After the entries equal to it: a duplicate goes behind the ones already there.
    const auto place =
        std::upper_bound(elements_.begin(), elements_.end(), cle,
                         [](const Collation::Cle& k, const Element& e) { return comparer(k, e.cle) < 0; });
    // Taken before the insertion, which invalidates the iterator.
    const int index = static_cast<int>(place - elements_.begin());
    const int avant = selection_;
    // Views may move their own current row while rows come and go; what they
    // report then is not a choice of the user.
    enChangement_ = true;
    beginInsertRows(QModelIndex(), index, index);
    elements_.insert(place, Element{texte, std::move(cle)});
    endInsertRows();
    enChangement_ = false;
    // The selection follows its entry, not its row number. With row 2 selected, an insertion at 2
    // or before moves it to 3, and one at 3 leaves it at 2.
    selection_ = avant < 0 ? -1 : (index <= avant ? avant + 1 : avant);
    emit selectionChangee(selection_);
    return index;
}

void ListePersonnes::retire(int index)
{
    if (index < 0 || index >= count())
        return;
    const int avant = selection_;
    enChangement_ = true;
    beginRemoveRows(QModelIndex(), index, index);
    elements_.erase(elements_.begin() + index);
    endRemoveRows();
    enChangement_ = false;
    // With row 3 selected, removing row 1 gives 2, removing row 3 gives -1, and removing row 5
    // changes nothing.
    selection_ = avant < 0 || avant == index ? -1 : (avant > index ? avant - 1 : avant);
    emit selectionChangee(selection_);
}

QString MessageAucunPrenom()
{
    return QStringLiteral(
        "Aucun prénom  n'est sélectionné dans la liste des prénoms,\r\nou cette liste est vide...");
}

int ListePersonnes::IndexOf(const QString& texte) const
{
    // Equality is that of the collation keys, not of the characters. Among several equal entries
    // the first one is returned, and -1 when there is none.
    const Collation::Cle cle = Collation::instance().cle(texte);
    const auto place =
        std::lower_bound(elements_.begin(), elements_.end(), cle,
                         [](const Element& e, const Collation::Cle& k) { return comparer(e.cle, k) < 0; });
    if (place == elements_.end() || comparer(place->cle, cle) != 0)
        return -1;
    return static_cast<int>(place - elements_.begin());
}

int ListePersonnes::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, so a valid parent must answer 0.
    return parent.isValid() ? 0 : count();
}

QVariant ListePersonnes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return elements_[static_cast<size_t>(index.row())].texte;
}

QStringList DecoupeLignes(const QByteArray& octets)
{
    // The text ends at the first null byte; what follows it is dropped.
    const qsizetype nul = octets.indexOf('\0');
    const QString texte = Windows1252::decode(nul < 0 ? octets : octets.left(nul));

    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
        // CR LF counts as one line end, while a CR or LF alone counts as one too. "a\r\n\r\nb"
        // gives "a", "" and "b".
        if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    // Only a last line without a line end is added here: "a\r\n" gives the single line "a", with
    // no empty one after it.
    if (debut < texte.size())
        lignes.append(texte.mid(debut));
    return lignes;
}

ChargementPersonnes ChargeFichierPersonnes(const QString& chemin)
{
    ChargementPersonnes resultat;
    const QFileInfo info(chemin);
    // A missing file returns with the initial state, apart from Illisible: it holds nobody to
    // protect.
    if (!info.exists())
        return resultat;

    // Set before the attempts, so that each early return below reports an unreadable file. Only a
    // complete read replaces it with Lu.
    resultat.etat = ChargementPersonnes::Etat::Illisible;
    // A folder or a device at that path is no person file.
    if (!info.isFile())
        return resultat;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return resultat;
    const QByteArray octets = fichier.readAll();
    // readAll() returns what it got even when the read breaks off, so the error is asked for
    // separately. Otherwise a partial list would pass for the whole file and could then be saved
    // over it.
    if (fichier.error() != QFileDevice::NoError)
        return resultat;

    resultat.etat = ChargementPersonnes::Etat::Lu;
    resultat.lignes = DecoupeLignes(octets);
    return resultat;
}

bool EnregistreFichierPersonnes(const QString& chemin, const QStringList& entrees, QString* raison)
{
    const auto echec = [raison](const QString& texte) {
        if (raison)
            *raison = texte;
        return false;
    };
    // The owner's write bit is what the user set; checked here because a
    // process with every right would otherwise replace a file marked read-only.
    const QFileInfo info(chemin);
    // The reason is left empty here, since no system call has failed.
    if (info.exists() && !info.permissions().testFlag(QFileDevice::WriteOwner))
        return echec(QString());

    QByteArray octets;
    for (const QString& e : entrees) {
        octets += Windows1252::encode(e);
        octets += "\r\n";
    }

    QSaveFile fichier(chemin);
    // A writable file in a folder that is not is written in place.
    fichier.setDirectWriteFallback(true);
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(fichier.errorString());
    if (fichier.write(octets) != octets.size()) {
        // Taken before cancelWriting(), which puts its own message in place of the real cause.
        const QString texte = fichier.errorString();
        fichier.cancelWriting();
        return echec(texte);
    }
    // The writes are buffered, so a full disk may show only here. The target is replaced by this
    // call, unless the file was opened for direct writing.
    if (!fichier.commit())
        return echec(fichier.errorString());
    return true;
}

ChargementPersonnes FichierPersonnes::charge()
{
    ChargementPersonnes chargement = ChargeFichierPersonnes(chemin_);
    // Remembered for ecrit(), which must not touch the original after a failed read.
    illisible_ = chargement.etat == ChargementPersonnes::Etat::Illisible;
    return chargement;
}

FichierPersonnes::Resultat FichierPersonnes::enregistre(const QStringList& entrees)
{
    using Etat = Resultat::Etat;
    // The same list is not written twice once it has been saved, under either path. After a
    // failure, or when the unreadable file was left alone, the next call tries again.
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
        if (!EnregistreFichierPersonnes(chemin_, entrees, &resultat.raison))
            resultat.etat = Etat::Echec;
        return resultat;
    }
    // The file that could not be read may hold persons this run never saw:
    // leave it alone and keep the run's list beside it.
    if (entrees.isEmpty() && cheminDate_.isEmpty()) {
        // With nothing to keep, no dated file is created. Once one exists, an empty list is
        // written to it as well, so that it does not go on holding removed persons.
        resultat.etat = Etat::LaisseIllisible;
        return resultat;
    }
    // The name is made once and reused, so later saves replace the same dated file instead of
    // adding one each time. "liste.txt" becomes "liste-yyyyMMdd-HHmmss.txt" in the same folder,
    // with the time of that first save.
    if (cheminDate_.isEmpty()) {
        const QFileInfo info(chemin_);
        cheminDate_ =
            info.dir().filePath(info.completeBaseName() + QStringLiteral("-") +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                QStringLiteral(".") + info.suffix());
    }
    resultat.cheminEcrit = cheminDate_;
    resultat.etat = EnregistreFichierPersonnes(cheminDate_, entrees, &resultat.raison)
                        ? Etat::EnregistreAilleurs
                        : Etat::EchecAilleurs;
    return resultat;
}

} // namespace cyc
