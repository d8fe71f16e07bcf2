/*
 * Builds, edits and inspects vCards as raw bytes. Two line readers serve two needs: LignesLogiques
 * gives unfolded text, which ModifieCarte rewrites and folds again through Plie, while
 * LignesBrutes also keeps the physical bytes, so that MarqueExclusion can copy untouched lines
 * exactly. Both give each line an upper-case name without its group, and DebutValeur then finds
 * where its value starts. Text going into a card is escaped first and folded last, since folding
 * counts the final octets.
 */
#include "CarteVCard.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "noyau/fichiers/VCard.h"

namespace cyc {

namespace {

const QByteArray FinLigne = "\r\n";
const QByteArray Producteur = "-//Cyclorelle//Cyclorelle 2.0//FR";
// RFC 6350: lines longer than 75 octets are folded.
constexpr qsizetype LongueurMaxLigne = 75;
// A UTF-8 character is a lead byte and at most three continuation bytes.
constexpr qsizetype LongueurMaxSuiteUtf8 = 3;

// Folds one logical line and ends it with CRLF. An ASCII line of 160 octets is cut into 75, 74 and
// 11, the last two each after a leading blank.
QByteArray Plie(const QByteArray& ligne)
{
    QByteArray sortie;
    qsizetype debut = 0;
    qsizetype limite = LongueurMaxLigne;
    while (ligne.size() - debut > limite) {
        qsizetype fin = debut + limite;
        // Never cut inside a UTF-8 character: step back over at most the three
        // continuation bytes one character can have. A server's card may hold
        // longer runs of them (not UTF-8 at all); those are cut where they are,
        // so every fold moves on.
        const qsizetype plusTot = fin - LongueurMaxSuiteUtf8;
        // ligne[fin] is the first octet of the next piece, and it exists because more than limite
        // octets remain. If a two-byte character fills octets 74 and 75, fin steps back to 74 and
        // the character moves whole to the next line.
        while (fin > plusTot && (static_cast<unsigned char>(ligne[fin]) & 0xC0) == 0x80)
            --fin;
        if ((static_cast<unsigned char>(ligne[fin]) & 0xC0) == 0x80)
            fin = debut + limite;
        sortie += ligne.mid(debut, fin - debut) + FinLigne + ' ';
        debut = fin;
        // The blank that opens a continuation line takes one of its 75 octets.
        limite = LongueurMaxLigne - 1;
    }
    return sortie + ligne.mid(debut) + FinLigne;
}

// "dd/mm/yyyy" as "yyyymmdd" (4.0) or "yyyy-mm-dd" (3.0 and 2.1).
QByteArray DateCarte(const QString& dateTexte, bool version4)
{
    // The parts are cut at fixed places with no check, so day and month need two digits each:
    // 05/11/1980 gives 19801105 or 1980-11-05.
    const QString jour = dateTexte.mid(0, 2);
    const QString mois = dateTexte.mid(3, 2);
    const QString annee = dateTexte.mid(6, 4);
    const QString separateur = version4 ? QString() : QStringLiteral("-");
    return (annee + separateur + mois + separateur + jour).toUtf8();
}

// The logical lines of a card (folding undone) and, for each, its name in
// upper case without its group.
struct LigneCarte
{
    QByteArray texte;
    QByteArray nom;
};

QList<LigneCarte> LignesLogiques(const QByteArray& carte)
{
    QList<LigneCarte> lignes;
    for (QByteArray physique : carte.split('\n')) {
        if (physique.endsWith('\r'))
            physique.chop(1);
        // Only one blank belongs to the fold; further ones are part of the value. A blank at the
        // start of the very first line continues nothing and stays as it is.
        if (!lignes.isEmpty() && !physique.isEmpty() && (physique[0] == ' ' || physique[0] == '\t')) {
            lignes.last().texte += physique.mid(1);
            continue;
        }
        if (physique.isEmpty())
            continue;
        lignes.append({physique, {}});
    }
    // Names are taken once all lines are joined, since a fold may fall inside a name.
    // "item1.bday;VALUE=date:..." gives BDAY.
    for (LigneCarte& ligne : lignes) {
        qsizetype fin = 0;
        while (fin < ligne.texte.size() && ligne.texte[fin] != ':' && ligne.texte[fin] != ';')
            ++fin;
        QByteArray nom = ligne.texte.left(fin).trimmed().toUpper();
        const qsizetype point = nom.lastIndexOf('.');
        ligne.nom = point >= 0 ? nom.mid(point + 1) : nom;
    }
    return lignes;
}

// The value after the first ":" outside double quotes.
qsizetype DebutValeur(const QByteArray& ligne)
{
    // A quoted parameter may hold a colon: in FN;X="a:b":Jean the one at index 7 is passed over
    // and the result is 11.
    bool guillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (ligne[i] == '"')
            guillemets = !guillemets;
        else if (ligne[i] == ':' && !guillemets)
            return i + 1;
    }
    // No value at all; callers must test for this before cutting the line.
    return -1;
}

// The components of a structured value, split on unescaped ";".
QStringList Composantes(const QString& valeur)
{
    QStringList parties;
    QString courante;
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        // The escaped pair is copied with its backslash, so joining the parts with ";" gives the
        // same text back. "Du\;pont;Jean" makes two parts, not three.
        if (valeur[i] == QLatin1Char('\\') && i + 1 < valeur.size()) {
            courante += valeur[i];
            courante += valeur[++i];
        } else if (valeur[i] == QLatin1Char(';')) {
            parties.append(courante);
            courante.clear();
        } else {
            courante += valeur[i];
        }
    }
    parties.append(courante);
    return parties;
}

// A logical line as it stands in the card: its physical lines with their own
// line ends (brut), unfolded (texte), and its name in upper case without its
// group. A 2.1 quoted-printable value goes on after a soft line break ("="
// at the end) in a line that need not start with a blank.
struct LigneBrute
{
    QByteArray brut;
    QByteArray texte;
    QByteArray nom;
};

// Joining every brut in order restores the card exactly, blank lines included; MarqueExclusion
// relies on this.
QList<LigneBrute> LignesBrutes(const QByteArray& carte)
{
    QList<LigneBrute> lignes;
    bool suiteQp = false;
    const qsizetype n = carte.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype fin = i;
        while (fin < n && carte[fin] != '\n' && carte[fin] != '\r')
            ++fin;
        qsizetype apres = fin;
        // Accepts CRLF, a lone LF or a lone CR; a last line with no line end also passes.
        if (apres < n && carte[apres] == '\r')
            ++apres;
        if (apres < n && carte[apres] == '\n')
            ++apres;
        const QByteArray contenu = carte.mid(i, fin - i);
        const QByteArray brut = carte.mid(i, apres - i);
        i = apres;
        const bool pliee = !contenu.isEmpty() && (contenu[0] == ' ' || contenu[0] == '\t');
        if (!lignes.isEmpty() && (suiteQp || pliee)) {
            LigneBrute& derniere = lignes.last();
            derniere.brut += brut;
            // The "=" of a soft break is not data and goes before the next piece is added. That
            // piece is then taken whole, because a leading blank in it belongs to the value.
            if (suiteQp)
                derniere.texte.chop(1);
            derniere.texte += suiteQp ? contenu : contenu.mid(1);
        } else {
            lignes.append({brut, contenu, {}});
        }
        const QByteArray& texte = lignes.last().texte;
        const qsizetype deuxPoints = texte.indexOf(':');
        // The encoding must be named before the colon, so base64 data that merely ends in "=" does
        // not swallow the next line.
        suiteQp = texte.endsWith('=') && deuxPoints > 0 &&
                  texte.left(deuxPoints).toUpper().contains("QUOTED-PRINTABLE");
    }
    for (LigneBrute& ligne : lignes) {
        qsizetype fin = 0;
        while (fin < ligne.texte.size() && ligne.texte[fin] != ':' && ligne.texte[fin] != ';')
            ++fin;
        const QByteArray nom = ligne.texte.left(fin).trimmed().toUpper();
        const qsizetype point = nom.lastIndexOf('.');
        ligne.nom = point >= 0 ? nom.mid(point + 1) : nom;
    }
    return lignes;
}

QByteArray FinDeLigne(const QByteArray& brut)
{
    // Tested before the lone LF, which would match a CRLF too.
    if (brut.endsWith("\r\n"))
        return "\r\n";
    if (brut.endsWith('\n'))
        return "\n";
    if (brut.endsWith('\r'))
        return "\r";
    return {};
}

} // namespace

// Escapes in a single pass, so the backslashes it adds are not escaped again: "a;b" becomes
// "a\;b". A CR is dropped, which turns a CRLF into one "\n" escape.
QString EchappeTexteVCard(const QString& texte)
{
    QString sortie;
    for (const QChar c : texte) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            sortie += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) {
            sortie += QStringLiteral("\\n");
            continue;
        }
        if (c == QLatin1Char('\r'))
            continue;
        sortie += c;
    }
    return sortie;
}

QByteArray NouvelleCarte(const QString& uid, const QString& prenom, const QString& dateTexte)
{
    // Escaped once for both FN and N; in N a bare ";" would shift the components after it.
    const QByteArray nom = EchappeTexteVCard(prenom).toUtf8();
    QByteArray carte = "BEGIN:VCARD" + FinLigne + "VERSION:4.0" + FinLigne;
    carte += Plie("PRODID:" + Producteur);
    carte += Plie("UID:" + EchappeTexteVCard(uid).toUtf8());
    carte += Plie("FN:" + nom);
    carte += Plie("N:;" + nom + ";;;");
    carte += Plie("BDAY:" + DateCarte(dateTexte, true));
    carte += "END:VCARD" + FinLigne;
    return carte;
}

// A first pass finds the version, on which the form of BDAY depends; the second rewrites the first
// BDAY, N and FN and copies the rest through Plie. Whichever of the three never turned up is added
// at the end.
QByteArray ModifieCarte(const QByteArray& carte, const QString& ancienPrenom, const QString& prenom,
                        const QString& dateTexte)
{
    const QList<LigneCarte> lignes = LignesLogiques(carte);
    bool version4 = false;
    for (const LigneCarte& ligne : lignes)
        if (ligne.nom == "VERSION")
            version4 = ligne.texte.mid(DebutValeur(ligne.texte)).trimmed() == "4.0";
    const QString nouveau = EchappeTexteVCard(prenom);
    const QString ancien = EchappeTexteVCard(ancienPrenom);
    QByteArray sortie;
    bool bdayVu = false;
    bool nVu = false;
    bool fnVu = false;
    qsizetype fin = -1;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const LigneCarte& ligne = lignes[i];
        const qsizetype debut = DebutValeur(ligne.texte);
        if (debut < 0 || (ligne.nom != "BDAY" && ligne.nom != "N" && ligne.nom != "FN")) {
            // Remembers where the first END starts in the output, for the insertion of missing
            // properties.
            if (ligne.nom == "END" && fin < 0)
                fin = sortie.size();
            sortie += Plie(ligne.texte);
            continue;
        }
        const QByteArray tete = ligne.texte.left(debut);
        const QString valeur = QString::fromUtf8(ligne.texte.mid(debut));
        if (ligne.nom == "BDAY" && !bdayVu) {
            bdayVu = true;
            // A text birthday ("VALUE=text") becomes a date again.
            static const QRegularExpression valeurTexte(QStringLiteral(";VALUE=[^;:]*"),
                                                        QRegularExpression::CaseInsensitiveOption);
            // The whole VALUE parameter goes, whatever it names, and the others stay:
            // "BDAY;VALUE=text:" becomes "BDAY:".
            const QByteArray teteDate = QString::fromUtf8(tete).remove(valeurTexte).toUtf8();
            sortie += Plie(teteDate + DateCarte(dateTexte, version4));
        } else if (ligne.nom == "N" && !nVu) {
            nVu = true;
            QStringList parties = Composantes(valeur);
            // Guarantees that parties[1] exists: with Marie as the new name, "Dupont" becomes
            // "Dupont;Marie;;;".
            while (parties.size() < 5)
                parties.append(QString());
            // A list of given names: the first is the person's first name.
            QStringList donnes = parties[1].split(QLatin1Char(','));
            // Splitting an empty text still yields one empty element, so index 0 is valid.
            donnes[0] = nouveau;
            parties[1] = donnes.join(QLatin1Char(','));
            sortie += Plie(tete + parties.join(QLatin1Char(';')).toUtf8());
        } else if (ligne.nom == "FN" && !fnVu) {
            fnVu = true;
            QString fn = valeur;
            // Compared in escaped form, as the card holds it. From Jean to Paul, "Jean" becomes
            // "Paul" and "Jean Dupont" becomes "Paul Dupont", but "Jeanne Dupont" stays, since the
            // match below needs whole words.
            if (fn.trimmed() == ancien || fn.trimmed().isEmpty()) {
                fn = nouveau;
            } else {
                const QRegularExpression mot(
                    QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(ancien)));
                fn.replace(mot, nouveau);
            }
            sortie += Plie(tete + fn.toUtf8());
        } else {
            // A repeated BDAY, N or FN keeps its value; only the first of each is rewritten.
            sortie += Plie(ligne.texte);
        }
    }
    // The properties a card lacked go before its end.
    QByteArray ajouts;
    if (!fnVu)
        ajouts += Plie("FN:" + nouveau.toUtf8());
    if (!nVu)
        ajouts += Plie("N:;" + nouveau.toUtf8() + ";;;");
    if (!bdayVu)
        ajouts += Plie("BDAY:" + DateCarte(dateTexte, version4));
    if (fin < 0)
        return sortie + ajouts;
    // The offset still holds, because the output has only grown at its end since it was taken.
    return sortie.insert(fin, ajouts);
}

bool CarteDeCyclorelle(const QByteArray& carte)
{
    for (const LigneCarte& ligne : LignesLogiques(carte))
        if (ligne.nom == "PRODID") {
            const qsizetype debut = DebutValeur(ligne.texte);
            // The first PRODID decides. The prefix stops before the product and its version, so a
            // change of version does not matter.
            return debut >= 0 && ligne.texte.mid(debut).trimmed().startsWith("-//Cyclorelle//");
        }
    return false;
}

QString UidCarte(const QByteArray& carte)
{
    for (const LigneCarte& ligne : LignesLogiques(carte))
        if (ligne.nom == "UID") {
            const qsizetype debut = DebutValeur(ligne.texte);
            // A UID line without a colon is passed over and the search goes on.
            if (debut >= 0)
                return QString::fromUtf8(ligne.texte.mid(debut)).trimmed();
        }
    return {};
}

bool CarteExclue(const QByteArray& carte)
{
    for (const LigneBrute& ligne : LignesBrutes(carte))
        if (ligne.nom == ProprieteExclusion) {
            const qsizetype debut = DebutValeur(ligne.texte);
            // An empty value counts as the mark too, and a FALSE line does not stop the search for
            // another.
            if (debut >= 0 && ligne.texte.mid(debut).trimmed().toUpper() != "FALSE")
                return true;
        }
    return false;
}

QByteArray MarqueExclusion(const QByteArray& carte, bool exclue)
{
    const QList<LigneBrute> lignes = LignesBrutes(carte);
    const bool marquee = std::any_of(lignes.cbegin(), lignes.cend(),
                                     [](const LigneBrute& l) { return l.nom == ProprieteExclusion; });
    // The two tests differ: adding stops only if a mark is in force, whereas removing goes on for
    // any mark line, even one saying FALSE.
    if (exclue ? CarteExclue(carte) : !marquee)
        return carte;
    // The mark takes the card's own line end.
    QByteArray finLigne = "\r\n";
    for (const LigneBrute& ligne : lignes)
        if (const QByteArray f = FinDeLigne(ligne.brut); !f.isEmpty()) {
            finLigne = f;
            break;
        }
    const QByteArray marque = QByteArray(ProprieteExclusion) + ":TRUE" + finLigne;
    QByteArray sortie;
    // When removing, the mark counts as already placed, so neither the loop nor the end adds one.
    bool posee = !exclue;
    for (const LigneBrute& ligne : lignes) {
        // A mark saying FALSE is replaced, not doubled.
        if (ligne.nom == ProprieteExclusion)
            continue;
        if (!posee && ligne.nom == "END") {
            const qsizetype debut = DebutValeur(ligne.texte);
            // Only an END of VCARD closes the card; the mark goes before the first such line.
            if (debut >= 0 && ligne.texte.mid(debut).trimmed().toUpper() == "VCARD") {
                sortie += marque;
                posee = true;
            }
        }
        sortie += ligne.brut;
    }
    if (!posee) {
        // A card cut short: the mark at its end.
        if (!sortie.isEmpty() && FinDeLigne(sortie).isEmpty())
            sortie += finLigne;
        sortie += marque;
    }
    return sortie;
}

Contact ContactCarte(const QByteArray& carte)
{
    // Uses the import's own parser, so a card reads here as it does there. With no contact, the
    // parser's error is the reason, or the general message if it gave none.
    const LectureContacts lecture = LitVCard(carte);
    if (lecture.contacts.empty())
        return Contact{{}, {}, lecture.erreur.value_or(MessagePasContacts())};
    return lecture.contacts.front();
}

} // namespace cyc
