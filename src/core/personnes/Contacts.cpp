#include "Contacts.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "calendar/Quantiem.h"
#include "core/commun/DatesTexte.h"
#include "core/personnes/Personnes.h"
#include "core/personnes/VerificationPersonne.h"

namespace cyc {

namespace {

const QString SansDate = QStringLiteral("sans date de naissance");
const QString SansAnnee = QStringLiteral("sans année de naissance");
const QString SansPrenom = QStringLiteral("sans prénom");

QString MessagePasContacts()
{
    return QStringLiteral("Le fichier n'est ni un fichier vCard ni un tableau CSV de contacts.");
}
QString MessageVide()
{
    return QStringLiteral("Le fichier ne contient aucun contact.");
}

// What both readers refuse before looking at the format: nothing to read, or
// binary bytes.
std::optional<QString> RefusContenu(const QByteArray& octets)
{
    if (octets.trimmed().isEmpty())
        return MessageVide();
    if (octets.contains('\0'))
        return MessagePasContacts();
    return std::nullopt;
}

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), else
// the Windows code page that older exports use.
QString DecodeTexte(QByteArrayView octets, const QByteArray& jeu = {})
{
    if (!jeu.isEmpty()) {
        QStringDecoder decodeur(jeu.constData());
        if (decodeur.isValid()) {
            QString texte = decodeur.decode(octets);
            if (!decodeur.hasError())
                return texte;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError()) {
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte;
    }
    QStringDecoder ansi("windows-1252");
    return ansi.decode(octets);
}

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
        if (c == '\r' && i + 1 < n && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(octets.mid(debut));
    return lignes;
}

QByteArray DecodeQuotedPrintable(const QByteArray& valeur)
{
    QByteArray sortie;
    sortie.reserve(valeur.size());
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        const char c = valeur[i];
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

struct Propriete
{
    QByteArray nom;               // upper case, group removed
    QList<QByteArray> parametres; // upper case names, values as written
    QByteArray valeur;            // raw bytes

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
    if (deuxPoints <= 0)
        return std::nullopt;
    Propriete propriete;
    const QByteArray tete = ligne.left(deuxPoints);
    QList<QByteArray> morceaux;
    guillemets = false;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= tete.size(); ++i) {
        if (i < tete.size() && tete[i] == '"')
            guillemets = !guillemets;
        if (i == tete.size() || (tete[i] == ';' && !guillemets)) {
            morceaux.append(tete.mid(debut, i - debut));
            debut = i + 1;
        }
    }
    QByteArray nom = morceaux.takeFirst().trimmed().toUpper();
    const qsizetype point = nom.lastIndexOf('.');
    if (point >= 0)
        nom = nom.mid(point + 1);
    propriete.nom = nom;
    propriete.parametres = morceaux;
    propriete.valeur = ligne.mid(deuxPoints + 1);
    return propriete;
}

QString ValeurTexte(const Propriete& propriete)
{
    const QByteArray brute =
        propriete.quotedPrintable() ? DecodeQuotedPrintable(propriete.valeur) : propriete.valeur;
    return DecodeTexte(brute, propriete.parametre("CHARSET"));
}

struct Carte
{
    QByteArray version;
    std::optional<Propriete> fn;
    std::optional<Propriete> n;
    std::optional<Propriete> bday;
};

Contact ContactDeCarte(const Carte& carte)
{
    // 2.1 has no backslash escapes for "," in text values; 3.0 and 4.0 do.
    const bool echappe = carte.version != "2.1";
    Contact contact;
    if (carte.n) {
        const QString n = ValeurTexte(*carte.n);
        const QStringList parties = Composantes(n, QLatin1Char(';'));
        // Family; given; additional; prefixes; suffixes. A list of given
        // names is separated by ",": the first is the first name.
        if (parties.size() > 1)
            contact.prenom = echappe ? DesEchappe(Composantes(parties[1], QLatin1Char(','))[0]) : parties[1];
        contact.prenom = contact.prenom.trimmed();
    }
    if (contact.prenom.isEmpty() && carte.fn) {
        const QString fn = ValeurTexte(*carte.fn);
        contact.prenom = (echappe ? DesEchappe(fn) : fn).trimmed();
    }
    if (contact.prenom.isEmpty()) {
        contact.raison = SansPrenom;
        return contact;
    }
    if (!carte.bday) {
        contact.raison = SansDate;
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

QString DeuxChiffres(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateContact(const QString& texteBrut, QString* raison)
{
    auto refuse = [raison](const QString& pourquoi) {
        if (raison)
            *raison = pourquoi;
        return QString();
    };
    QString texte = texteBrut.trimmed();
    if (texte.isEmpty())
        return refuse(SansDate);
    // A time of day, when there is one, does not change the day of birth.
    const qsizetype t = texte.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    if (t >= 0)
        texte = texte.left(t);
    static const QRegularExpression sansAnnee(QStringLiteral("^--\\d{2}-?\\d{2}$|^\\d{1,2}[/.]\\d{1,2}$"));
    if (sansAnnee.match(texte).hasMatch())
        return refuse(SansAnnee);
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression francaise(QStringLiteral("^(\\d{1,2})[/.](\\d{1,2})[/.](\\d{4})$"));
    int annee = 0;
    int mois = 0;
    int jour = 0;
    if (const auto m = iso.match(texte); m.hasMatch()) {
        annee = m.captured(1).toInt();
        mois = m.captured(2).toInt();
        jour = m.captured(3).toInt();
    } else if (const auto f = francaise.match(texte); f.hasMatch()) {
        jour = f.captured(1).toInt();
        mois = f.captured(2).toInt();
        annee = f.captured(3).toInt();
    }
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31)
        return refuse(QStringLiteral("date de naissance illisible (%1)").arg(texteBrut.trimmed().left(40)));
    return DeuxChiffres(jour) + QLatin1Char('/') + DeuxChiffres(mois) + QLatin1Char('/') +
           QStringLiteral("%1").arg(annee, 4, 10, QLatin1Char('0'));
}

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
    bool suiteQp = false;
    bool version21 = false;
    for (const QByteArray& ligne : physiques) {
        if (!lignes.isEmpty() && suiteQp) {
            lignes.last().chop(1);
            lignes.last().append(ligne);
        } else if (!lignes.isEmpty() && !ligne.isEmpty() && (ligne[0] == ' ' || ligne[0] == '\t')) {
            lignes.last().append(version21 ? ligne : ligne.mid(1));
        } else {
            lignes.append(ligne);
        }
        const QByteArray& courante = lignes.last();
        const QByteArray haut = courante.trimmed().toUpper();
        if (haut == "BEGIN:VCARD")
            version21 = false;
        else if (haut.startsWith("VERSION:"))
            version21 = haut.mid(8).trimmed() == "2.1";
        const qsizetype deuxPoints = courante.indexOf(':');
        suiteQp = courante.endsWith('=') && deuxPoints > 0 &&
                  courante.left(deuxPoints).toUpper().contains("QUOTED-PRINTABLE");
    }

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
            lecture.contacts.push_back(ContactDeCarte(*carte));
            carte.reset();
        } else if (propriete->nom == "VERSION") {
            carte->version = propriete->valeur.trimmed();
        } else if (propriete->nom == "FN" && !carte->fn) {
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
    if (!carteVue)
        lecture.erreur = MessagePasContacts();
    return lecture;
}

namespace {

// RFC 4180 records: quoted fields may hold the separator, "" and line breaks.
QList<QStringList> EnregistrementsCsv(const QString& texte, QChar separateur)
{
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool guillemets = false;
    bool vide = true;
    auto finLigne = [&] {
        champs.append(champ);
        if (!(vide && champs.size() == 1 && champs[0].trimmed().isEmpty()))
            lignes.append(champs);
        champs.clear();
        champ.clear();
        vide = true;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (guillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('"')) {
                    champ.append(c);
                    ++i;
                } else {
                    guillemets = false;
                }
            } else {
                champ.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            guillemets = true;
            vide = false;
        } else if (c == separateur) {
            champs.append(champ);
            champ.clear();
            vide = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            finLigne();
        } else {
            champ.append(c);
            vide = false;
        }
    }
    if (!champ.isEmpty() || !champs.isEmpty())
        finLigne();
    return lignes;
}

bool RessembleADate(const QString& texte)
{
    QString raison;
    return !DateContact(texte, &raison).isEmpty() || raison == SansAnnee;
}

int ColonneEnTete(const QStringList& entete, std::initializer_list<const char*> noms)
{
    for (const char* nom : noms)
        for (int i = 0; i < entete.size(); ++i)
            if (entete[i].trimmed().compare(QString::fromUtf8(nom), Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

} // namespace

LectureContacts LitCsv(const QByteArray& octets)
{
    LectureContacts lecture;
    lecture.erreur = RefusContenu(octets);
    if (lecture.erreur)
        return lecture;
    const QString texte = DecodeTexte(octets);
    // The separator of the first line: ";" (French spreadsheets) or ",".
    const QString premiere = texte.left(texte.indexOf(QLatin1Char('\n')));
    const QChar separateur = premiere.count(QLatin1Char(';')) >= premiere.count(QLatin1Char(','))
                                 ? QLatin1Char(';')
                                 : QLatin1Char(',');
    QList<QStringList> lignes = EnregistrementsCsv(texte, separateur);
    if (lignes.isEmpty()) {
        lecture.erreur = MessageVide();
        return lecture;
    }
    int colPrenom = -1;
    int colDate = -1;
    const QStringList& tete = lignes.first();
    bool entete = true;
    for (const QString& cellule : tete)
        if (RessembleADate(cellule))
            entete = false;
    if (entete) {
        colPrenom = ColonneEnTete(tete, {"prénom", "prenom", "first name", "given name", "prénoms", "nom",
                                         "name", "nom complet", "full name"});
        colDate = ColonneEnTete(tete, {"date de naissance", "naissance", "né(e) le", "date", "anniversaire",
                                       "birthday", "birth date", "birthdate", "bday"});
        lignes.removeFirst();
    } else {
        for (int i = 0; i < tete.size(); ++i)
            if (colDate < 0 && RessembleADate(tete[i]))
                colDate = i;
        for (int i = 0; i < tete.size(); ++i)
            if (colPrenom < 0 && i != colDate && !tete[i].trimmed().isEmpty())
                colPrenom = i;
    }
    if (colPrenom < 0 || colDate < 0) {
        lecture.erreur = QStringLiteral("Le tableau n'a pas de colonne de prénom et de date de naissance.");
        return lecture;
    }
    for (const QStringList& ligne : lignes) {
        Contact contact;
        contact.prenom = ligne.value(colPrenom).trimmed();
        if (contact.prenom.isEmpty()) {
            contact.raison = SansPrenom;
        } else {
            QString raison;
            contact.dateTexte = DateContact(ligne.value(colDate), &raison);
            if (contact.dateTexte.isEmpty())
                contact.raison = raison;
        }
        lecture.contacts.push_back(contact);
    }
    if (lecture.contacts.empty())
        lecture.erreur = MessageVide();
    return lecture;
}

LectureContacts LitContacts(const QByteArray& octets, const QString& nomFichier)
{
    const QString nom = nomFichier.toLower();
    if (nom.endsWith(QStringLiteral(".vcf")) || nom.endsWith(QStringLiteral(".vcard")))
        return LitVCard(octets);
    if (nom.endsWith(QStringLiteral(".csv")))
        return LitCsv(octets);
    return octets.toUpper().contains("BEGIN:VCARD") ? LitVCard(octets) : LitCsv(octets);
}

BilanImport ImporteContacts(ListePersonnes& liste, const std::vector<Contact>& contacts)
{
    BilanImport bilan;
    // The checks run against the list and the contacts accepted before, on a
    // copy: the list itself changes once, at the end.
    ListePersonnes travail;
    travail.remplace(liste.entrees());
    for (const Contact& contact : contacts) {
        const QString qui = contact.dateTexte.isEmpty()
                                ? (contact.prenom.isEmpty() ? QStringLiteral("(sans nom)") : contact.prenom)
                                : contact.prenom + SeparateurEntree() + contact.dateTexte;
        if (!contact.raison.isEmpty()) {
            bilan.ignores.emplace_back(qui, contact.raison);
            continue;
        }
        const VerdictPersonne verdict = VerifiePersonne(travail, contact.prenom, contact.dateTexte);
        if (!verdict.acceptee()) {
            bilan.ignores.emplace_back(qui, TexteMotif(verdict.motif));
            continue;
        }
        travail.Add(verdict.entree);
        bilan.ajoutees.append(verdict.entree);
    }
    if (!bilan.ajoutees.isEmpty()) {
        const QString selection = liste.TexteSelectionne();
        const bool avecSelection = liste.ItemIndex() >= 0;
        liste.remplace(travail.entrees());
        if (avecSelection)
            liste.setItemIndex(liste.IndexOf(selection));
    }
    return bilan;
}

QString TexteBilan(const BilanImport& bilan)
{
    const qsizetype n = bilan.ajoutees.size();
    QString texte = n == 0   ? QStringLiteral("Aucune personne n'a été ajoutée.")
                    : n == 1 ? QStringLiteral("1 personne ajoutée.")
                             : QStringLiteral("%1 personnes ajoutées.").arg(n);
    if (!bilan.ignores.empty()) {
        texte += QStringLiteral("\r\n\r\n");
        texte += bilan.ignores.size() == 1
                     ? QStringLiteral("1 contact ignoré :")
                     : QStringLiteral("%1 contacts ignorés :").arg(bilan.ignores.size());
        for (const auto& [qui, pourquoi] : bilan.ignores)
            texte += QStringLiteral("\r\n- ") + qui + QStringLiteral(" : ") + pourquoi;
    }
    return texte;
}

} // namespace cyc
