/*
 * Reads the contacts of a vCard file, keeping a first name and a birth date for each card.
 * LitVCard first lets RefusContenu reject the content, then cuts it into physical lines, joins
 * these into logical lines, and parses each with LitPropriete. The first N, FN and BDAY of a card
 * collect in a Carte, which ContactDeCarte turns into a Contact holding either a date or the
 * reason it cannot be used. Values stay raw bytes until ValeurTexte, because encoding and
 * character set are declared property by property.
 */
#include "VCard.h"

#include <QList>
#include <QStringList>

namespace cyc {

namespace {

// Accepts CR LF, LF or CR alone as a line end. Blank lines are kept as empty entries, and a last
// line without an end is kept as well.
QList<QByteArray> LignesPhysiques(const QByteArray& octets)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(octets.mid(debut, i - debut));
        // CR LF is one end, not two: an extra empty line here would come between a folded line and
        // its continuation, which would then be joined to the wrong line.
        if (c == '\r' && i + 1 < n && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(octets.mid(debut));
    return lignes;
}

// Gives bytes, not characters: "Ren=C3=A9" becomes "Ren" followed by the bytes C3 and A9, which
// only the character set can turn into a letter.
QByteArray DecodeQuotedPrintable(const QByteArray& valeur)
{
    QByteArray sortie;
    sortie.reserve(valeur.size());
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        const char c = valeur[i];
        // Two characters must follow the "=". When they are not hexadecimal, the "=" is kept as
        // written and reading goes on with the next character.
        if (c == '=' && i + 2 < valeur.size()) {
            bool ok = false;
            const int octet = valeur.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                sortie.append(static_cast<char>(octet));
                i += 2;
                continue;
            }
        }
        if (c == '=' && i == valeur.size() - 1)
            break; // a soft line break left at the very end
        sortie.append(c);
    }
    return sortie;
}

// 3.0 and 4.0 escape ",", ";", "\" and line breaks in text values.
QString DesEchappe(const QString& texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    // One pass, so that an escaped backslash followed by "n" gives a backslash and an "n", not a
    // line break. A lone backslash at the very end is kept.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\\') && i + 1 < texte.size()) {
            const QChar suivant = texte[++i];
            sortie.append(suivant == QLatin1Char('n') || suivant == QLatin1Char('N')
                              ? QChar(QLatin1Char('\n'))
                              : suivant);
            continue;
        }
        sortie.append(c);
    }
    return sortie;
}

// Splits on the separators that are not escaped with "\".
QStringList Composantes(const QString& texte, QChar separateur)
{
    // The escapes stay in the parts, so a part can be split again on another separator before
    // DesEchappe removes them. There is always at least one part, even for an empty text, so
    // callers may take the first without a test.
    QStringList parties;
    QString courante;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\\') && i + 1 < texte.size()) {
            courante.append(c);
            courante.append(texte[++i]);
        } else if (c == separateur) {
            parties.append(courante);
            courante.clear();
        } else {
            courante.append(c);
        }
    }
    parties.append(courante);
    return parties;
}

// One logical line taken apart, before any decoding.
struct Propriete
{
    QByteArray nom;               // upper case, group removed
    QList<QByteArray> parametres; // upper case names, values as written
    QByteArray valeur;            // raw bytes

    // The value of the first parameter of that name, without its surrounding quotes, or empty when
    // there is none. The name asked for must be in upper case, since the comparison raises only
    // the card's side.
    QByteArray parametre(const QByteArray& cle) const
    {
        for (const QByteArray& p : parametres) {
            const qsizetype egal = p.indexOf('=');
            if (egal > 0 && p.left(egal).trimmed().toUpper() == cle) {
                QByteArray v = p.mid(egal + 1).trimmed();
                if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                    v = v.mid(1, v.size() - 2);
                return v;
            }
        }
        return {};
    }
    // 2.1 also writes a parameter's value alone: "BDAY;QUOTED-PRINTABLE:".
    bool aParametre(const QByteArray& valeurSeule) const
    {
        // Matches both the bare "QUOTED-PRINTABLE" and the full "ENCODING=QUOTED-PRINTABLE", in
        // any letter case.
        for (const QByteArray& p : parametres) {
            const QByteArray haut = p.trimmed().toUpper();
            if (haut == valeurSeule || haut.endsWith('=' + valeurSeule))
                return true;
        }
        return false;
    }
    bool quotedPrintable() const { return aParametre("QUOTED-PRINTABLE"); }
};

std::optional<Propriete> LitPropriete(const QByteArray& ligne)
{
    // The name and the parameters end at the first ":" outside double quotes.
    bool guillemets = false;
    qsizetype deuxPoints = -1;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (ligne[i] == '"')
            guillemets = !guillemets;
        else if (ligne[i] == ':' && !guillemets) {
            deuxPoints = i;
            break;
        }
    }
    // No colon, or nothing before it: the line is not a property, and the caller skips it.
    if (deuxPoints <= 0)
        return std::nullopt;
    Propriete propriete;
    const QByteArray tete = ligne.left(deuxPoints);
    QList<QByteArray> morceaux;
    guillemets = false;
    qsizetype debut = 0;
    // The index runs one past the end so that the last piece is stored too:
    // "item1.BDAY;VALUE=date" gives "item1.BDAY" and "VALUE=date". The list therefore holds at
    // least the name.
    for (qsizetype i = 0; i <= tete.size(); ++i) {
        if (i < tete.size() && tete[i] == '"')
            guillemets = !guillemets;
        if (i == tete.size() || (tete[i] == ';' && !guillemets)) {
            morceaux.append(tete.mid(debut, i - debut));
            debut = i + 1;
        }
    }
    QByteArray nom = morceaux.takeFirst().trimmed().toUpper();
    // A group prefix only ties lines together, so "ITEM1.BDAY" is treated as "BDAY".
    const qsizetype point = nom.lastIndexOf('.');
    if (point >= 0)
        nom = nom.mid(point + 1);
    propriete.nom = nom;
    propriete.parametres = morceaux;
    propriete.valeur = ligne.mid(deuxPoints + 1);
    return propriete;
}

// The order matters: quoted-printable hides bytes, and the character set applies to the bytes it
// reveals.
QString ValeurTexte(const Propriete& propriete)
{
    const QByteArray brute =
        propriete.quotedPrintable() ? DecodeQuotedPrintable(propriete.valeur) : propriete.valeur;
    return DecodeTexte(brute, propriete.parametre("CHARSET"));
}

// What is kept of a card between its BEGIN and its END. An absent property differs from one that
// is present with an empty value.
struct Carte
{
    QByteArray version;
    std::optional<Propriete> fn;
    std::optional<Propriete> n;
    std::optional<Propriete> bday;
};

// The first name comes from N, or failing that from the whole of FN. A missing name is reported
// before a missing date, so a contact carries a single reason.
Contact ContactDeCarte(const Carte& carte)
{
    // 2.1 has no backslash escapes for "," in text values; 3.0 and 4.0 do.
    const bool echappe = carte.version != "2.1";
    Contact contact;
    if (carte.n) {
        const QString n = ValeurTexte(*carte.n);
        // Splitting comes before unescaping, or an escaped separator would cut the name. In 3.0,
        // "Martin;Anne\,Lise,Marie" gives the given names "Anne\,Lise,Marie", whose first item
        // unescapes to "Anne,Lise".
        const QStringList parties = Composantes(n, QLatin1Char(';'));
        // Family; given; additional; prefixes; suffixes. A list of given
        // names is separated by ",": the first is the first name.
        if (parties.size() > 1)
            contact.prenom = echappe ? DesEchappe(Composantes(parties[1], QLatin1Char(','))[0]) : parties[1];
        contact.prenom = contact.prenom.trimmed();
    }
    // The trim above makes a given name of blanks count as missing, so FN is tried for it too.
    if (contact.prenom.isEmpty() && carte.fn) {
        const QString fn = ValeurTexte(*carte.fn);
        contact.prenom = (echappe ? DesEchappe(fn) : fn).trimmed();
    }
    if (contact.prenom.isEmpty()) {
        contact.raison = RaisonSansPrenom();
        return contact;
    }
    if (!carte.bday) {
        contact.raison = RaisonSansDate();
        return contact;
    }
    QString raison;
    const QString date = DateContact(ValeurTexte(*carte.bday), &raison);
    if (date.isEmpty())
        contact.raison = raison;
    else
        contact.dateTexte = date;
    return contact;
}

} // namespace

LectureContacts LitVCard(const QByteArray& octets)
{
    LectureContacts lecture;
    lecture.erreur = RefusContenu(octets);
    if (lecture.erreur)
        return lecture;
    const QList<QByteArray> physiques = LignesPhysiques(octets);
    // Logical lines: a line that starts with a blank continues the one before
    // (folding); a quoted-printable value that ends with "=" goes on in the
    // next line (2.1's soft line break).
    // 2.1 folds before a blank that belongs to the value; 3.0 and 4.0 insert
    // the blank, which unfolding removes.
    QList<QByteArray> lignes;
    // Both flags describe the logical line built so far and decide how the next physical line is
    // joined to it.
    bool suiteQp = false;
    bool version21 = false;
    for (const QByteArray& ligne : physiques) {
        if (!lignes.isEmpty() && suiteQp) {
            // Drops the "=" and joins the next line whole, even when it starts with a blank, since
            // that blank belongs to the value. This is why the case is tested before folding.
            lignes.last().chop(1);
            lignes.last().append(ligne);
        } else if (!lignes.isEmpty() && !ligne.isEmpty() && (ligne[0] == ' ' || ligne[0] == '\t')) {
            // With "FN:Jean" followed by " Paul", 2.1 gives "FN:Jean Paul" and the later versions
            // "FN:JeanPaul".
            lignes.last().append(version21 ? ligne : ligne.mid(1));
        } else {
            lignes.append(ligne);
        }
        const QByteArray& courante = lignes.last();
        // The version is needed while lines are still being joined, before properties are parsed,
        // so it is picked up here. Each BEGIN resets it, because one file may mix versions.
        const QByteArray haut = courante.trimmed().toUpper();
        if (haut == "BEGIN:VCARD")
            version21 = false;
        else if (haut.startsWith("VERSION:"))
            version21 = haut.mid(8).trimmed() == "2.1";
        // Only the part before the colon is searched, so the word inside a value does not count.
        // The joined line keeps that part, so a value can run over more than two lines.
        const qsizetype deuxPoints = courante.indexOf(':');
        suiteQp = courante.endsWith('=') && deuxPoints > 0 &&
                  courante.left(deuxPoints).toUpper().contains("QUOTED-PRINTABLE");
    }

    // Empty outside a card, so lines before the first BEGIN or after an END are ignored.
    std::optional<Carte> carte;
    bool carteVue = false;
    for (const QByteArray& ligne : lignes) {
        const auto propriete = LitPropriete(ligne);
        if (!propriete)
            continue;
        const QByteArray valeur = propriete->valeur.trimmed().toUpper();
        if (propriete->nom == "BEGIN" && valeur == "VCARD") {
            carte = Carte{};
            carteVue = true;
            continue;
        }
        if (!carte)
            continue;
        if (propriete->nom == "END" && valeur == "VCARD") {
            // A card without a usable name or date is added as well, with its reason, so that the
            // caller can account for it.
            lecture.contacts.push_back(ContactDeCarte(*carte));
            carte.reset();
        } else if (propriete->nom == "VERSION") {
            carte->version = propriete->valeur.trimmed();
        } else if (propriete->nom == "FN" && !carte->fn) {
            // The first FN wins, as do the first N and BDAY; repeats, such as translations of the
            // name, are ignored.
            carte->fn = propriete;
        } else if (propriete->nom == "N" && !carte->n) {
            carte->n = propriete;
        } else if (propriete->nom == "BDAY" && !carte->bday) {
            carte->bday = propriete;
        }
    }
    // A last card cut short still counts.
    if (carte)
        lecture.contacts.push_back(ContactDeCarte(*carte));
    // Tells content without a single BEGIN:VCARD from a file whose cards merely lack names or
    // dates.
    if (!carteVue)
        lecture.erreur = MessagePasContacts();
    return lecture;
}

} // namespace cyc
