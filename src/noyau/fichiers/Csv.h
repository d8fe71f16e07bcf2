// The CSV reader: a table of contacts with a first-name column and a birth
// date. The separator is ";" (French spreadsheets) or ","; quoted fields may
// hold the separator, doubled quotes and line breaks (RFC 4180). A first line
// of headers names the columns; without one, the first column that holds a
// date is the birth date and the first other one with text is the first name.
#pragma once

#include <QByteArray>

#include "noyau/fichiers/ContactLu.h"

namespace cyc {

LectureContacts LitCsv(const QByteArray& octets);

} // namespace cyc
