// The file is held as its list of lines, each with its own line end, decoded
// from Windows-1252. Reads look the section and the key up in that list; a
// write changes one line (or adds one or two), then the whole list goes back
// to disk through EcritFichierEntier, so the file on disk is always either the
// old one or the new one, never a half-written one. Any byte, NUL included,
// stays in its line, so the lines a write does not touch keep their bytes.
#include "IniFile.h"

#include "EcritureSure.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace cyc {

ErreurEcriture::ErreurEcriture(const QString& message, const QString& raison)
    : std::runtime_error("write failed"), message_(message), raison_(raison)
{
}

QString ErreurEcriture::texteComplet() const
{
    return raison_.isEmpty() ? message_ : message_ + QStringLiteral("\r\n") + raison_;
}

namespace {

// A value is read up to this many characters, the capacity of the buffer that
// files written by other programs were sized for.
constexpr qsizetype LongueurMaxValeur = 2047;

const QString FinDeLigne = QStringLiteral("\r\n");

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView sansBlancs(QStringView texte)
{
    while (!texte.isEmpty() && estBlanc(texte.front()))
        texte = texte.sliced(1);
    while (!texte.isEmpty() && estBlanc(texte.back()))
        texte.chop(1);
    return texte;
}

// The text of a line without its end.
QStringView contenu(const QString& ligne)
{
    QStringView t(ligne);
    if (t.endsWith(u'\n'))
        t.chop(1);
    if (t.endsWith(u'\r'))
        t.chop(1);
    return t;
}

QStringView finDe(const QString& ligne)
{
    return QStringView(ligne).sliced(contenu(ligne).size());
}

// Splits after every LF; a CR before it stays with the line end. The last
// line keeps no end when the file does not finish with one.
QStringList decoupe(const QString& texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    while (debut < texte.size()) {
        const qsizetype lf = texte.indexOf(u'\n', debut);
        const qsizetype fin = lf < 0 ? texte.size() : lf + 1;
        lignes.append(texte.sliced(debut, fin - debut));
        debut = fin;
    }
    return lignes;
}

// "[name]" with blanks allowed around the name; a header whose bracket is not
// closed still names a section, up to the end of the line.
std::optional<QStringView> entete(const QString& ligne)
{
    const QStringView t = sansBlancs(contenu(ligne));
    if (!t.startsWith(u'['))
        return std::nullopt;
    QStringView nom = t.sliced(1);
    const qsizetype fermeture = nom.indexOf(u']');
    if (fermeture >= 0)
        nom = nom.first(fermeture);
    return sansBlancs(nom);
}

struct Entree
{
    QStringView cle;
    QStringView valeur;
};

// "key=value"; comment lines (";") and lines without "=" hold no key.
std::optional<Entree> entree(const QString& ligne)
{
    const QStringView t = sansBlancs(contenu(ligne));
    if (t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype egal = t.indexOf(u'=');
    if (egal < 0)
        return std::nullopt;
    return Entree{sansBlancs(t.first(egal)), sansBlancs(t.sliced(egal + 1))};
}

bool memeNom(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section lies in the list: its header line, and the line after its
// last line (the next header, or the end of the file).
struct Plage
{
    qsizetype titre = -1;
    qsizetype fin = -1;
};

// The first section of that name counts; a later duplicate is never read.
std::optional<Plage> chercheSection(const QStringList& lignes, QStringView section)
{
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const auto nom = entete(lignes[i]);
        if (!nom || !memeNom(*nom, section))
            continue;
        qsizetype fin = i + 1;
        while (fin < lignes.size() && !entete(lignes[fin]))
            ++fin;
        return Plage{i, fin};
    }
    return std::nullopt;
}

qsizetype chercheCle(const QStringList& lignes, const Plage& plage, QStringView cle)
{
    for (qsizetype i = plage.titre + 1; i < plage.fin; ++i) {
        const auto e = entree(lignes[i]);
        if (e && memeNom(e->cle, cle))
            return i;
    }
    return -1;
}

std::optional<int32_t> chiffre(QChar c, int base)
{
    const char16_t u = c.unicode();
    int32_t v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    if (v < 0 || v >= base)
        return std::nullopt;
    return v;
}

// Hexadecimal text is a 32-bit pattern, as such values are usually written:
// 0xFFFFFFFF reads -1. Decimal text must fit a 32-bit signed integer.
std::optional<int32_t> entier(QStringView texte)
{
    if (texte.size() > 2 && (texte.startsWith(u"0x") || texte.startsWith(u"0X"))) {
        uint64_t v = 0;
        for (QChar c : texte.sliced(2)) {
            const auto d = chiffre(c, 16);
            if (!d)
                return std::nullopt;
            v = v * 16 + static_cast<uint64_t>(*d);
            if (v > UINT32_MAX)
                return std::nullopt;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    bool negatif = false;
    if (texte.startsWith(u'-') || texte.startsWith(u'+')) {
        negatif = texte.front() == u'-';
        texte = texte.sliced(1);
    }
    if (texte.isEmpty())
        return std::nullopt;
    int64_t v = 0;
    for (QChar c : texte) {
        const auto d = chiffre(c, 10);
        if (!d)
            return std::nullopt;
        v = v * 10 + *d;
        if (v > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negatif)
        v = -v;
    if (v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

// A line break inside a value would start a new line of the file; the value
// stays on its own line instead.
QString surUneLigne(const QString& valeur)
{
    QString v = valeur;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

} // namespace

IniFile::IniFile(QString chemin) : chemin_(std::move(chemin))
{
    QFile fichier(chemin_);
    if (!fichier.exists())
        return;
    if (!fichier.open(QIODevice::ReadOnly)) {
        lisible_ = false;
        return;
    }
    const QByteArray octets = fichier.readAll();
    // A file read only in part would be written back shortened.
    if (fichier.error() != QFileDevice::NoError) {
        lisible_ = false;
        return;
    }
    lignes_ = decoupe(Windows1252::decode(octets));
}

bool IniFile::existe() const
{
    return QFileInfo::exists(chemin_);
}

QString IniFile::ReadString(const QString& section, const QString& cle, const QString& defaut) const
{
    const auto plage = chercheSection(lignes_, section);
    if (!plage)
        return defaut;
    const qsizetype i = chercheCle(lignes_, *plage, cle);
    if (i < 0)
        return defaut;
    QStringView valeur = entree(lignes_[i])->valeur;
    if (valeur.size() >= 2 && (valeur.front() == u'"' || valeur.front() == u'\'') &&
        valeur.back() == valeur.front())
        valeur = valeur.sliced(1, valeur.size() - 2);
    return valeur.first(std::min(valeur.size(), LongueurMaxValeur)).toString();
}

int IniFile::ReadInteger(const QString& section, const QString& cle, int defaut) const
{
    return entier(ReadString(section, cle, QString())).value_or(defaut);
}

bool IniFile::ReadBool(const QString& section, const QString& cle, bool defaut) const
{
    const auto plage = chercheSection(lignes_, section);
    if (!plage || chercheCle(lignes_, *plage, cle) < 0)
        return defaut;
    return ReadString(section, cle, QString()) == u"True";
}

bool IniFile::SectionExists(const QString& section) const
{
    return chercheSection(lignes_, section).has_value();
}

void IniFile::WriteString(const QString& section, const QString& cle, const QString& valeur)
{
    QStringList lignes = lignes_;
    const QString ligneCle = cle + u'=' + surUneLigne(valeur);

    // An unterminated last line gets its end before anything follows it. Only
    // a line feed ends a line here: a last line ending in a lone CR would
    // otherwise run into the text appended after it.
    const auto termineDerniere = [&lignes] {
        if (!lignes.isEmpty() && !lignes.back().endsWith(u'\n'))
            lignes.back() = contenu(lignes.back()).toString() + FinDeLigne;
    };

    if (const auto plage = chercheSection(lignes, section)) {
        if (const qsizetype i = chercheCle(lignes, *plage, cle); i >= 0) {
            const QStringView fin = finDe(lignes[i]);
            lignes[i] = ligneCle + (fin.isEmpty() ? FinDeLigne : fin.toString());
        } else {
            // After the section's last key, so that the blank lines that part
            // it from the next section stay between them.
            qsizetype apres = plage->titre;
            for (qsizetype j = plage->titre + 1; j < plage->fin; ++j)
                if (entree(lignes[j]))
                    apres = j;
            if (apres == lignes.size() - 1)
                termineDerniere();
            lignes.insert(apres + 1, ligneCle + FinDeLigne);
        }
    } else {
        termineDerniere();
        lignes.append(u'[' + section + u']' + FinDeLigne);
        lignes.append(ligneCle + FinDeLigne);
    }
    if (lot_) {
        lignes_ = std::move(lignes);
        modifie_ = true;
        return;
    }
    enregistre(std::move(lignes));
}

void IniFile::DeleteKey(const QString& section, const QString& cle)
{
    const auto plage = chercheSection(lignes_, section);
    if (!plage)
        return;
    const qsizetype i = chercheCle(lignes_, *plage, cle);
    if (i < 0)
        return;
    QStringList lignes = lignes_;
    lignes.removeAt(i);
    if (lot_) {
        lignes_ = std::move(lignes);
        modifie_ = true;
        return;
    }
    enregistre(std::move(lignes));
}

void IniFile::EraseSection(const QString& section)
{
    const auto plage = chercheSection(lignes_, section);
    if (!plage)
        return;
    QStringList lignes = lignes_;
    lignes.remove(plage->titre, plage->fin - plage->titre);
    if (lot_) {
        lignes_ = std::move(lignes);
        modifie_ = true;
        return;
    }
    enregistre(std::move(lignes));
}

void IniFile::Enregistre()
{
    if (!modifie_)
        return;
    enregistre(lignes_);
    modifie_ = false;
}

void IniFile::WriteInteger(const QString& section, const QString& cle, int valeur)
{
    WriteString(section, cle, QString::number(valeur));
}

void IniFile::WriteBool(const QString& section, const QString& cle, bool valeur)
{
    WriteString(section, cle, valeur ? QStringLiteral("True") : QStringLiteral("False"));
}

void IniFile::enregistre(QStringList lignes)
{
    const auto echec = [this](const QString& raison = QString()) {
        return ErreurEcriture(
            QCoreApplication::translate("cyc::IniFile", "Impossible d'écrire dans %1").arg(chemin_), raison);
    };
    if (!lisible_)
        throw echec();
    // A file marked read-only by its owner is refused by the writer, whoever
    // runs the program.
    if (const auto panne = EcritFichierEntier(chemin_, Windows1252::encode(lignes.join(QString()))))
        throw echec(panne->raison);
    lignes_ = std::move(lignes);
}

} // namespace cyc
