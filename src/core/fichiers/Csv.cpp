/*
 * Reads a CSV table into contacts. The bytes are first checked and decoded, the separator is
 * guessed from the first line, and the text is cut into records. The name and date columns are
 * then found by header or, without one, by the look of the first row. Each remaining record gives
 * one contact, which carries a reason when its name or date is missing or unusable; only a table
 * that cannot be used as a whole sets erreur.
 */
#include "Csv.h"

#include <QList>
#include <QStringList>

#include <initializer_list>

namespace cyc {

namespace {

// RFC 4180 records: quoted fields may hold the separator, "" and line breaks.
QList<QStringList> EnregistrementsCsv(const QString& texte, QChar separateur)
{
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool guillemets = false;
    // Stays true until the line shows a character, a quote or a separator.
    bool vide = true;
    auto finLigne = [&] {
        champs.append(champ);
        // An empty line is no record, but a line holding only "" is one, since the quote has
        // cleared vide.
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
                // Inside quotes a doubled quote stands for one: "a""b" between outer quotes gives
                // a"b. A single one closes the quoted part.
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
    // The last record may lack its line end. After "Paul;" champ is empty but champs is not, and
    // the empty second field is still added.
    if (!champ.isEmpty() || !champs.isEmpty())
        finLigne();
    return lignes;
}

bool RessembleADate(const QString& texte)
{
    QString raison;
    // A date refused only for its missing year still counts as a date, so that a first row holding
    // one is not mistaken for a header.
    return !DateContact(texte, &raison).isEmpty() || raison == RaisonSansAnnee();
}

int ColonneEnTete(const QStringList& entete, std::initializer_list<const char*> noms)
{
    // The order of the names comes before the order of the columns: with "Nom;Prénom" the result
    // is 1, because "prénom" is tried before "nom".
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
    // A tie goes to ";", including a first line with neither sign. Without any LF, indexOf() gives
    // -1 and left(-1) keeps the whole text for the count.
    const QChar separateur = premiere.count(QLatin1Char(';')) >= premiere.count(QLatin1Char(','))
                                 ? QLatin1Char(';')
                                 : QLatin1Char(',');
    QList<QStringList> lignes = EnregistrementsCsv(texte, separateur);
    if (lignes.isEmpty()) {
        lecture.erreur = MessageAucunContact();
        return lecture;
    }
    int colPrenom = -1;
    int colDate = -1;
    const QStringList& tete = lignes.first();
    bool entete = true;
    // One cell that reads as a date is enough to make the first row a person rather than a header.
    for (const QString& cellule : tete)
        if (RessembleADate(cellule))
            entete = false;
    if (entete) {
        colPrenom = ColonneEnTete(tete, {"prénom", "prenom", "first name", "given name", "prénoms", "nom",
                                         "name", "nom complet", "full name"});
        colDate = ColonneEnTete(tete, {"date de naissance", "naissance", "né(e) le", "date", "anniversaire",
                                       "birthday", "birth date", "birthdate", "bday"});
        // Done after both searches, because tete refers to this very row.
        lignes.removeFirst();
    } else {
        // The first date-like cell gives the date column, then the first other non-empty cell the
        // name: "Paul;01/02/1990" gives colDate 1 and colPrenom 0.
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
        // value() gives an empty string past the end of a short row, which then becomes a contact
        // with a reason.
        contact.prenom = ligne.value(colPrenom).trimmed();
        if (contact.prenom.isEmpty()) {
            contact.raison = RaisonSansPrenom();
        } else {
            QString raison;
            contact.dateTexte = DateContact(ligne.value(colDate), &raison);
            if (contact.dateTexte.isEmpty())
                contact.raison = raison;
        }
        lecture.contacts.push_back(contact);
    }
    // Reached when the table has a header and no row under it.
    if (lecture.contacts.empty())
        lecture.erreur = MessageAucunContact();
    return lecture;
}

} // namespace cyc
