// One person as a card of the user's address book (vCard 4.0: UID, FN, N,
// BDAY), and the changes of name and birth date made to a card that may come
// from another program: every other property of it is kept as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include "noyau/fichiers/ContactLu.h"

namespace cyc {

// A new card; dateTexte is "dd/mm/yyyy".
QByteArray NouvelleCarte(const QString& uid, const QString& prenom, const QString& dateTexte);

// The card with the given name and BDAY set to the person's: in N, the given
// name; FN when it was the old first name or held it as a word (else as it
// was); BDAY in the card's version's form. Other lines are kept byte for byte.
QByteArray ModifieCarte(const QByteArray& carte, const QString& ancienPrenom, const QString& prenom,
                        const QString& dateTexte);

// True when this program wrote the card (its PRODID), on any device.
bool CarteDeCyclorelle(const QByteArray& carte);

// The card's UID (empty when it has none).
QString UidCarte(const QByteArray& carte);

// The first contact of the bytes, as the contact import reads it; the reason
// set when there is none.
Contact ContactCarte(const QByteArray& carte);

// The mark of a card whose person the user removed from the register on one
// device while the card itself (another program's: a phone's contact) stays:
// every device reads it at its next synchronisation and removes the person
// too. An extended property ("X-" name with the program's own prefix, so that
// it clashes with no other program's, and RFC 6350's boolean value), which
// servers and other address-book programs keep with the card.
inline constexpr char ProprieteExclusion[] = "X-CYCLORELLE-EXCLU";

// True when the card carries the mark (any value but FALSE).
bool CarteExclue(const QByteArray& carte);

// The card with the mark added (before its END:VCARD) or removed (every line
// of it). Every other physical line is kept byte for byte, its folding and
// line ends included; a card already as asked comes back unchanged.
QByteArray MarqueExclusion(const QByteArray& carte, bool exclue);

// A text value escaped as vCard 4.0 and iCalendar write it.
QString EchappeTexteVCard(const QString& texte);

} // namespace cyc
