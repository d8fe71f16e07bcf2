/*
 * Turns the bytes of a CSV table into contacts, one for each data record. The text is decoded, cut
 * into records, and the first record decides where the name and the date are, either by its
 * headers or by the look of its cells. The order of day and month is then settled once for the
 * whole date column, before any row is converted. A row that lacks a name or a usable date still
 * yields a contact, with its reason set; erreur is for a table that cannot be used as a whole.
 */
#include "Csv.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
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
    // Stays true until the line shows a quote, a separator or an ordinary character. An empty line
    // is thus dropped by finLigne, while a line holding only ";" is kept as two empty fields.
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
                // A doubled quote inside a quoted field stands for one quote and the second is
                // skipped: "a""b" in the file gives a"b.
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
            // CR LF counts as one line end; a lone CR or LF ends the record too.
            if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            finLigne();
        } else {
            champ.append(c);
            vide = false;
        }
    }
    // Keeps a last record that has no line break after it. After a final line break both are
    // empty, so no extra record appears.
    if (!champ.isEmpty() || !champs.isEmpty())
        finLigne();
    return lignes;
}

bool RessembleADate(const QString& texte)
{
    QString raison;
    // A date without a year still counts as a date, so a first line such as "Paul;12/05" is taken
    // as data and not as headers.
    return !DateContact(texte, &raison).isEmpty() || raison == RaisonSansAnnee();
}

// A header as compared: blanks at the ends, letter case and accents aside
// ("Prénom", "PRENOM" and "prénom" are one column).
QString FormeEnTete(const QString& texte)
{
    QString forme = texte.trimmed().normalized(QString::NormalizationForm_D);
    // Decomposition has split "é" into "e" and a combining accent, which is what makes the accent
    // removable here; it must therefore run first.
    forme.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return forme.toCaseFolded();
}

// The first of the names (in the order given) that heads a column.
int ColonneEnTete(const QStringList& entete, std::initializer_list<const char*> noms)
{
    QStringList formes;
    for (const QString& cellule : entete)
        formes.append(FormeEnTete(cellule));
    // The names lead the search, not the columns: with the headers "Nom;Prénom", "prénom" comes
    // earlier in the list and column 1 is chosen over column 0.
    for (const char* nom : noms) {
        const qsizetype i = formes.indexOf(FormeEnTete(QString::fromUtf8(nom)));
        if (i >= 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The birth date columns' names. Programs with English headers write the
// date in one column ("Birthday") or in three (year, month, day).
const std::initializer_list<const char*> NomsDateFrancais = {"date de naissance", "naissance", "né(e) le",
                                                             "date", "anniversaire"};
const std::initializer_list<const char*> NomsDateAnglais = {"birthday", "birth date", "birthdate", "bday"};
const std::initializer_list<const char*> NomsAnnee = {"année de naissance", "birth year"};
const std::initializer_list<const char*> NomsMois = {"mois de naissance", "birth month"};
// Blanks inside a header are kept by FormeEnTete, so "birth day" here and "birthday" among the
// one-column names remain two different headers.
const std::initializer_list<const char*> NomsJour = {"jour de naissance", "birth day"};

// Day and month with "/" or ".", and a year or not.
const QRegularExpression& DateABarres()
{
    // Group 1 is the first number, 2 the separator, 3 the second number and 4 the year if there is
    // one. The back-reference asks for the same separator twice.
    static const QRegularExpression expression(
        QStringLiteral("^(\\d{1,2})([/.])(\\d{1,2})(?:\\2(\\d{4}))?$"));
    return expression;
}

// Whether a column's dates with "/" give the month first, as programs with
// English headers write them ("2/21/1990"). A day above 12 in either place
// decides for the whole column; otherwise the headers' language does.
bool MoisEnPremier(const QList<QStringList>& lignes, int colonne, bool enTeteAnglais)
{
    bool jourDabord = false;
    bool moisDabord = false;
    for (const QStringList& ligne : lignes) {
        const auto m = DateABarres().match(ligne.value(colonne).trimmed());
        if (!m.hasMatch())
            continue;
        const int premier = m.captured(1).toInt();
        const int second = m.captured(3).toInt();
        // Only a pair with exactly one number above 12 is evidence. "2/21/1990" sets moisDabord,
        // and "3/4/1990" in the same column is then read as 4 March.
        jourDabord = jourDabord || (premier > 12 && second <= 12);
        moisDabord = moisDabord || (second > 12 && premier <= 12);
    }
    if (jourDabord != moisDabord)
        return moisDabord;
    // Both flags are equal here. If both are set the column contradicts itself and the day comes
    // first; if neither is, an English header means month first.
    return enTeteAnglais && !jourDabord;
}

// "0/0/00", "00/00/0000": a date field left empty by the program that wrote it.
bool DateVide(const QString& texte)
{
    static const QRegularExpression zeros(QStringLiteral("^0+[/.-]0+[/.-]0+$"));
    return zeros.match(texte.trimmed()).hasMatch();
}

QString DateCsv(const QString& texte, bool moisEnPremier, QString* raison)
{
    // Must come before DateContact, which would call "00/00/0000" unreadable because its month is
    // 0.
    if (DateVide(texte)) {
        *raison = RaisonSansDate();
        return {};
    }
    const auto m = DateABarres().match(texte.trimmed());
    if (!moisEnPremier || !m.hasMatch())
        return DateContact(texte, raison);
    // Swaps the first two numbers, since DateContact expects the day first: "2/21/1990" becomes
    // "21/2/1990" and comes back as "21/02/1990". Without a year, "2/21" becomes "21/2" and is
    // refused for that reason.
    const QString jourDabord = m.captured(3) + m.captured(2) + m.captured(1) +
                               (m.hasCaptured(4) ? m.captured(2) + m.captured(4) : QString());
    const QString date = DateContact(jourDabord, raison);
    // The reason quotes the date as the file wrote it.
    if (date.isEmpty() && *raison != RaisonSansAnnee())
        *raison = RaisonDateIllisible(texte);
    return date;
}

// A date written in three columns: each may be empty, or 0 when unknown.
QString DateTroisColonnes(const QString& annee, const QString& mois, const QString& jour, QString* raison)
{
    auto connu = [](const QString& partie) {
        const QString t = partie.trimmed();
        // An empty cell and one made only of zeros, such as "00", are both unknown.
        return !t.isEmpty() && t.count(QLatin1Char('0')) != t.size();
    };
    if (!connu(annee) && !connu(mois) && !connu(jour)) {
        *raison = RaisonSansDate();
        return {};
    }
    if (!connu(annee) && connu(mois) && connu(jour)) {
        *raison = RaisonSansAnnee();
        return {};
    }
    const QString ecrite =
        annee.trimmed() + QLatin1Char('-') + mois.trimmed() + QLatin1Char('-') + jour.trimmed();
    bool okAnnee = false;
    bool okMois = false;
    bool okJour = false;
    const int a = annee.trimmed().toInt(&okAnnee);
    const int m = mois.trimmed().toInt(&okMois);
    const int j = jour.trimmed().toInt(&okJour);
    // An empty cell fails toInt and ends here. The bound on the year keeps it to the four digits
    // that the form built below needs.
    if (!okAnnee || !okMois || !okJour || a < 0 || a > 9999 || m < 0 || j < 0) {
        *raison = RaisonDateIllisible(ecrite);
        return {};
    }
    // Padding gives the form DateContact reads: 1990, 2 and 1 become "1990-02-01". A month of 0 or
    // 13 gets this far and is refused there.
    const QString iso = QStringLiteral("%1-%2-%3")
                            .arg(a, 4, 10, QLatin1Char('0'))
                            .arg(m, 2, 10, QLatin1Char('0'))
                            .arg(j, 2, 10, QLatin1Char('0'));
    const QString date = DateContact(iso, raison);
    if (date.isEmpty())
        *raison = RaisonDateIllisible(ecrite);
    return date;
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
    // On a tie, which includes a first line with neither character, ";" is chosen.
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
    int colAnnee = -1;
    int colMois = -1;
    int colJour = -1;
    bool enTeteAnglais = false;
    const QStringList& tete = lignes.first();
    // A single cell that reads as a date is enough to make the first line a contact instead of
    // headers.
    bool entete = true;
    for (const QString& cellule : tete)
        if (RessembleADate(cellule))
            entete = false;
    if (entete) {
        colPrenom = ColonneEnTete(tete, {"prénom", "prenom", "first name", "given name", "prénoms", "nom",
                                         "name", "nom complet", "full name"});
        colDate = ColonneEnTete(tete, NomsDateFrancais);
        // English names are tried only when no French one matched, and the three separate columns
        // only when no single date column was found.
        if (colDate < 0) {
            colDate = ColonneEnTete(tete, NomsDateAnglais);
            enTeteAnglais = colDate >= 0;
        }
        if (colDate < 0) {
            colAnnee = ColonneEnTete(tete, NomsAnnee);
            colMois = ColonneEnTete(tete, NomsMois);
            colJour = ColonneEnTete(tete, NomsJour);
        }
        // tete refers to the record removed here, so it must not be used after this line.
        lignes.removeFirst();
    } else {
        // At least one cell is a date in this branch, so colDate gets set; it has to be known
        // before the name search, which skips that column.
        for (int i = 0; i < tete.size(); ++i)
            if (colDate < 0 && RessembleADate(tete[i]))
                colDate = i;
        for (int i = 0; i < tete.size(); ++i)
            if (colPrenom < 0 && i != colDate && !tete[i].trimmed().isEmpty())
                colPrenom = i;
    }
    const bool troisColonnes = colAnnee >= 0 && colMois >= 0 && colJour >= 0;
    if (colPrenom < 0 || (colDate < 0 && !troisColonnes)) {
        lecture.erreur = QCoreApplication::translate(
            "cyc::Csv", "Le tableau n'a pas de colonne de prénom et de date de naissance.");
        return lecture;
    }
    const bool moisEnPremier = colDate >= 0 && MoisEnPremier(lignes, colDate, enTeteAnglais);
    // value() gives an empty string for a cell that a short row lacks, so such a row gets a reason
    // instead of reading out of bounds.
    for (const QStringList& ligne : lignes) {
        Contact contact;
        contact.prenom = ligne.value(colPrenom).trimmed();
        if (contact.prenom.isEmpty()) {
            contact.raison = RaisonSansPrenom();
        } else {
            QString raison;
            contact.dateTexte = colDate >= 0 ? DateCsv(ligne.value(colDate), moisEnPremier, &raison)
                                             : DateTroisColonnes(ligne.value(colAnnee), ligne.value(colMois),
                                                                 ligne.value(colJour), &raison);
            if (contact.dateTexte.isEmpty())
                contact.raison = raison;
        }
        lecture.contacts.push_back(contact);
    }
    // Reached with no contact when the table held nothing but its header line.
    if (lecture.contacts.empty())
        lecture.erreur = MessageAucunContact();
    return lecture;
}

} // namespace cyc
