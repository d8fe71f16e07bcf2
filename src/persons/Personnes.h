// Persons exist only as one-line entries "<first name> né(e) le dd/mm/yyyy".
// This module builds and splits entries, keeps the sorted master list, and
// reads and writes the person file.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/Collation.h"

namespace cyc {

// " né(e) le ": ten characters, the é being byte E9 in the file.
QString SeparateurEntree();

// Removes blanks and control characters (anything up to U+0020) at both ends.
QString SupprimeBlancs(const QString& texte);

QString ComposeEntree(const QString& prenom, const QString& dateTexte);

struct PartiesEntree
{
    QString prenom;    // first L-20 characters, blanks removed at both ends
    QString dateTexte; // last 10 characters (the whole entry when shorter)
};
// Counts from the end: the separator is never searched for.
PartiesEntree DecoupeEntree(const QString& entree);

// The master list: always sorted by the collation; equal entries keep the
// order in which they came (a new one goes after those equal to it).
class ListePersonnes : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListePersonnes(QObject* parent = nullptr);

    int count() const;
    QString entree(int index) const;
    QStringList entrees() const;

    // Replaces the whole content; sorts once (same order as adding one by one).
    void remplace(const QStringList& entrees);
    // Inserts at the sorted place and returns that place.
    int Add(const QString& entree);
    void Delete(int index);
    // Index of the first entry equal under the collation (case ignored), or -1.
    int IndexOf(const QString& entree) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Element
    {
        QString texte;
        Collation::Cle cle;
    };
    std::vector<Element> elements_;
};

// Cuts a file's bytes into lines: CR, LF or CR LF end a line, NUL ends the
// text, text after the last line end is a last line.
QStringList DecoupeLignes(const QByteArray& octets);

struct ChargementPersonnes
{
    enum class Etat { Absent, Lu, Illisible };
    Etat etat = Etat::Absent;
    QStringList lignes;
};
ChargementPersonnes ChargeFichierPersonnes(const QString& chemin);

// Each entry followed by CR LF, Windows-1252. Written to a new file that then
// replaces the old one, so a failure never leaves a shortened file. Returns
// false when the file could not be written (the old one is then untouched).
bool EnregistreFichierPersonnes(const QString& chemin, const QStringList& entrees);

} // namespace cyc
