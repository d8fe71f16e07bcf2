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
// longueurMax characters; an empty result gives "Cyclorelle". A name that
// continues after the text asks for less than the whole length.
QString NomDeFichierSur(const QString& texte, int longueurMax = LongueurMaxNomDeFichier);

// The address of a resource named after uid in a server collection: only
// ASCII letters, digits and '-' of uid are kept, so the name can neither
// leave the collection nor need escaping; suffixe is ".vcf" or ".ics".
QString HrefRessource(const QString& collection, const QString& uid, const QString& suffixe);

} // namespace cyc
