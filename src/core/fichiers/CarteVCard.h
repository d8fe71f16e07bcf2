// One person as a card of the user's address book (vCard 4.0: UID, FN, N,
// BDAY), and the changes of name and birth date made to a card that may come
// from another program: every other property of it is kept as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/fichiers/ContactLu.h"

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

// A text value escaped as vCard 4.0 and iCalendar write it.
QString EchappeTexteVCard(const QString& texte);

} // namespace cyc
