// The vCard reader (versions 2.1, 3.0 and 4.0): each card's first name (the
// given name of N, else FN) and birth date (BDAY). Folded lines, 2.1's
// quoted-printable values and character sets, and 3.0's and 4.0's escapes are
// undone; a last card cut short still counts.
#pragma once

#include <QByteArray>

#include "noyau/fichiers/ContactLu.h"

namespace cyc {

LectureContacts LitVCard(const QByteArray& octets);

} // namespace cyc
