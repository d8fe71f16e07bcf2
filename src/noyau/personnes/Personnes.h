// The register keeps persons as one-line entries "<first name> né(e) le
// dd/mm/yyyy", each read once into a Personne (Personne.h). This module
// builds entries, keeps the sorted master list of persons, and reads and
// writes the person file.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "noyau/commun/Collation.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

// " né(e) le ": ten characters, the é being byte E9 in the file.
QString SeparateurEntree();

// Removes blanks and control characters (anything up to U+0020) at both ends.
QString SupprimeBlancs(const QString& texte);

QString ComposeEntree(const QString& prenom, const QString& dateTexte);

// The master list of persons: always sorted by the collation of their entries;
// equal entries keep the order in which they came (a new one goes after those
// equal to it). A whole new content is read into persons and put in order the
// first time it is needed (a person or the list read, a search, a change): the
// program starts without waiting for that, and a file this program wrote,
// already in order, is only checked. It holds
// the selection too, with the register's rules: adding never selects, deleting
// the selected entry leaves none selected, and otherwise the selection stays
// on the same entry. Windows that show or copy the list listen to it.
class ListePersonnes : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListePersonnes(QObject* parent = nullptr);

    // -1 when no entry is selected; an index that does not exist selects none.
    int ItemIndex() const { return selection_; }
    void setItemIndex(int index);
    QString TexteSelectionne() const { return entree(selection_); }
    // An empty person when none is selected.
    const Personne& PersonneSelectionnee() const { return personne(selection_); }

    int count() const;
    // The person at index, or an empty person for an index that does not
    // exist. The reference lasts until the next change of the list.
    const Personne& personne(int index) const;
    // The persons in the list's order, shared with the list, not copied: const,
    // so that going through them (a loop, a span) never makes a copy of its own.
    const QList<Personne> personnes() const;
    // The persons in the order they are held: a new content not put in order
    // yet is left as it came (a check against every person needs no order).
    const QList<Personne> personnesTellesQuelles() const;
    // The entries, as the list shows them and the file writes them.
    QString entree(int index) const;
    QStringList entrees() const;

    // Replaces the whole content (the same order as adding one by one, sorted
    // when first needed). Nothing is selected afterwards.
    void remplace(const QStringList& entrees);
    // The same with the lines of a person file's bytes, which are only counted
    // now and split and decoded when first needed.
    void remplaceParContenu(const QByteArray& octets);
    // Inserts at the sorted place and returns that place.
    int Add(const QString& entree);
    // Adds the entries in one change of the list, each where Add would put it.
    // A content not put in order yet is only lengthened and sorted when first
    // needed. The selection stays on the same entry.
    void AddPlusieurs(const QStringList& nouvelles);
    void Delete(int index);
    // Deletes the entry at index and adds the new text: one change of the list.
    int Modifie(int index, const QString& entree);
    // Index of the first entry equal under the collation (case ignored), or -1.
    int IndexOf(const QString& entree) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Shown (DisplayRole), a person is in the language in use; its entry as
    // stored is the EditRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The language in use changed: every shown text is made again.
    void langueChangee();

signals:
    // After every add, modify, delete or replacement of the content.
    void listeChangee();
    // Just before listeChangee, for the one entry a modification or a
    // deletion changed (whoever keeps entries follows them).
    void entreeModifiee(const QString& ancienne, const QString& nouvelle);
    void entreeSupprimee(const QString& entree);
    void selectionChangee(int index);

private:
    int ajoute(const QString& entree);
    void retire(int index);
    // Splits and puts a new content in order; nothing to do afterwards.
    void ordonne() const;

    int selection_ = -1;
    bool enChangement_ = false;
    // Sorted, unless aOrdonner_: the content as it came.
    mutable QList<Personne> elements_;
    mutable bool aOrdonner_ = false;
    // A file's bytes not split yet (null when there are none) and their lines.
    mutable QByteArray contenu_;
    qsizetype nombreContenu_ = 0;
};

// The message of the commands that need a selected person.
QString MessageAucunPrenom();

// Cuts a file's bytes into lines: CR, LF or CR LF end a line, text after the
// last line end is a last line; any other byte (NUL included) stays in its
// line, so that writing the lines back gives the same bytes. Each line is
// decoded on its own, in the same pass.
QStringList DecoupeLignes(const QByteArray& octets);
// The same lines, each read as a person.
QList<Personne> DecoupePersonnes(const QByteArray& octets);
// The number of lines DecoupeLignes would give.
qsizetype CompteLignes(const QByteArray& octets);

struct ChargementPersonnes
{
    enum class Etat { Absent, Lu, Illisible };
    Etat etat = Etat::Absent;
    QByteArray octets; // the file's content when read
    QStringList lignes() const { return DecoupeLignes(octets); }
    QList<Personne> personnes() const { return DecoupePersonnes(octets); }
};
ChargementPersonnes ChargeFichierPersonnes(const QString& chemin);

// The bytes of a person file: each entry followed by CR LF, in Windows-1252.
QByteArray OctetsFichierPersonnes(const QStringList& entrees);
// The dated copy beside a file: "cyclorelle-20250301-142500.DAT".
QString CheminDate(const QString& chemin, const QDateTime& moment);
// Each entry followed by CR LF, Windows-1252, written whole or not at all
// (EcritFichierEntier). Returns false when the file could not be written (the
// old one is then untouched); raison, when given, receives why.
bool EnregistreFichierPersonnes(const QString& chemin, const QStringList& entrees, QString* raison = nullptr);

// The person file of one run: loaded at start, saved after every change and
// at the end. A file that existed but could not be read is never replaced: the
// run's list goes to a dated file beside it instead, the same one all run long.
class FichierPersonnes
{
public:
    explicit FichierPersonnes(QString chemin) : chemin_(std::move(chemin)) {}

    const QString& chemin() const { return chemin_; }
    ChargementPersonnes charge();
    // True when the file existed at start but could not be read.
    bool illisible() const { return illisible_; }

    struct Resultat
    {
        enum class Etat {
            Enregistre,         // the person file holds the list
            Echec,              // it could not be written; the old one is kept
            LaisseIllisible,    // unreadable at start, and nothing to keep beside it
            EnregistreAilleurs, // unreadable at start: the list went to the dated file
            EchecAilleurs       // unreadable at start, and the dated file failed too
        };
        Etat etat = Etat::Enregistre;
        QString cheminEcrit; // the file written or tried
        QString raison;      // what the system said of a failure
    };
    // The file is not written again when it holds these bytes already (as
    // read at start or as last written); a list already saved with success
    // to the dated file is not written there again.
    Resultat enregistre(const QStringList& entrees);

private:
    Resultat ecrit(const QStringList& entrees);

    QString chemin_;
    // The bytes the person file holds, when known (read or written by us).
    std::optional<QByteArray> surDisque_;
    QStringList dernierEcrit_;
    std::optional<Resultat> dernierResultat_;
    QString cheminDate_;
    bool illisible_ = false;
};

} // namespace cyc
