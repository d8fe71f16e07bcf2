// The default names of the files the program offers (exports, pictures,
// printouts) are made from first names, which the register takes as typed:
// "../../x" or "a/b" must stay one plain name in the folder offered.
#pragma once

#include <QString>

namespace cyc {

// Longer names are cut: every file system takes this many characters.
inline constexpr int LongueurMaxNomDeFichier = 100;

// The text as one file name: path separators, control characters and the
// characters some systems refuse become "_", blanks are simplified, leading
// dots go (no hidden file, no "..") and the name is cut to
// LongueurMaxNomDeFichier characters; an empty result gives "Cyclorelle".
QString NomDeFichierSur(const QString& texte);

} // namespace cyc
