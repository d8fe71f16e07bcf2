// What the contact readers share: one contact as a reader gives it (a first
// name and a birth date, or why there is none), the limits and refusals both
// readers apply before looking at the format, the decoding of their text and
// the reading of a birth date as contacts write it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace cyc {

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

// The reasons a contact is left out before any check of the list.
QString RaisonSansDate();   // "sans date de naissance"
QString RaisonSansAnnee();  // "sans année de naissance"
QString RaisonSansPrenom(); // "sans prénom"
// "date de naissance illisible (<the text as written, 40 characters at most>)".
QString RaisonDateIllisible(const QString& texte);

// How a left-out contact is named to the user: its first name, or "(sans
// nom)" when it has none.
QString NomContact(const Contact& contact);

// A birth date as contacts write it ("1990-02-01", "19900201", "01/02/1990",
// with a time or not) into "dd/mm/yyyy"; the reason in raison otherwise.
QString DateContact(const QString& texte, QString* raison);

// The two files' refusals.
QString MessagePasContacts();  // neither a vCard file nor a CSV table
QString MessageAucunContact(); // nothing to read

// What both readers refuse before looking at the format: nothing to read, or
// binary bytes.
std::optional<QString> RefusContenu(const QByteArray& octets);

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), else
// the Windows code page that older exports use. A character set named by the
// file (jeu) is tried first.
QString DecodeTexte(QByteArrayView octets, const QByteArray& jeu = {});

} // namespace cyc
