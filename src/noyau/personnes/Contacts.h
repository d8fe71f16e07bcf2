// Persons brought in from the user's contacts. The readers (noyau/fichiers:
// VCard, Csv) only turn bytes into first names and birth dates; whether a
// person enters the list is decided here, by the same checks as the add
// dialog's, and the list changes once, at the end, for the whole import.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "noyau/fichiers/ContactLu.h"
#include "noyau/fichiers/Csv.h"
#include "noyau/fichiers/VCard.h"

namespace cyc {

class ListePersonnes;

// By the file's suffix (".vcf", ".vcard", ".csv"), else by its content.
LectureContacts LitContacts(const QByteArray& octets, const QString& nomFichier);

struct BilanImport
{
    QStringList ajoutees;                             // the entries added
    std::vector<std::pair<QString, QString>> ignores; // who, and why
};

// Puts every contact through the add dialog's checks, against the list and
// the contacts accepted before it: the entries to add and the contacts left.
BilanImport BilanContacts(const ListePersonnes& liste, const std::vector<Contact>& contacts);
// The same, then adds the accepted ones to the list in one change (the
// selection stays on the same entry).
BilanImport ImporteContacts(ListePersonnes& liste, const std::vector<Contact>& contacts);

// "2 personnes ajoutées." and, one per line, each contact skipped and why.
QString TexteBilan(const BilanImport& bilan);

} // namespace cyc
