// Persons brought in from the user's contacts: vCard files (versions 2.1, 3.0
// and 4.0) and CSV tables (a first-name and a birth-date column). The readers
// only turn bytes into first names and birth dates; whether a person enters
// the list is decided by the same checks as the add dialog's, and the list
// changes once, at the end, for the whole import.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace cyc {

class ListePersonnes;

// One contact as read: a first name and a "dd/mm/yyyy" birth date, or the
// reason it cannot give one.
struct Contact
{
    QString prenom;
    QString dateTexte; // empty when raison is set
    QString raison;    // "sans date de naissance", "sans année de naissance", ...
};

struct LectureContacts
{
    std::vector<Contact> contacts;
    // Set when the bytes are not a contact file at all (binary, empty...).
    std::optional<QString> erreur;
};

// Files larger than this are refused before being read.
inline constexpr qint64 TailleMaxContacts = 16 * 1024 * 1024;

LectureContacts LitVCard(const QByteArray& octets);
LectureContacts LitCsv(const QByteArray& octets);
// By the file's suffix (".vcf", ".vcard", ".csv"), else by its content.
LectureContacts LitContacts(const QByteArray& octets, const QString& nomFichier);

// A birth date as contacts write it ("1990-02-01", "19900201", "01/02/1990",
// with a time or not) into "dd/mm/yyyy"; the reason in raison otherwise.
QString DateContact(const QString& texte, QString* raison);

struct BilanImport
{
    QStringList ajoutees;                             // the entries added
    std::vector<std::pair<QString, QString>> ignores; // who, and why
};

// Puts every contact through the add dialog's checks, against the list and
// the contacts accepted before it, then adds the accepted ones to the list in
// one change (the selection stays on the same entry).
BilanImport ImporteContacts(ListePersonnes& liste, const std::vector<Contact>& contacts);

// "2 personnes ajoutées." and, one per line, each contact skipped and why.
QString TexteBilan(const BilanImport& bilan);

} // namespace cyc
