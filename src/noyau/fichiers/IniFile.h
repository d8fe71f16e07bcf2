// The settings file in the INI layout: sections in brackets, "key=value" lines.
// Each routine that uses it builds one IniFile, which reads the file once. A
// write goes to disk at once (atomically), or, inside a batch, with the others
// of the batch in one replacement of the file: a window writes its whole
// section that way, and a failure then leaves none of its keys written.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace cyc {

// Raised by a write that cannot reach the disk; what() is not used, the French
// text is in message().
class ErreurEcriture : public std::runtime_error
{
public:
    explicit ErreurEcriture(const QString& message, const QString& raison = QString());
    const QString& message() const { return message_; }
    // What the system said, when it said something (may be empty).
    const QString& raison() const { return raison_; }
    // The message with the system's reason on a second line.
    QString texteComplet() const;

private:
    QString message_;
    QString raison_;
};

class IniFile
{
public:
    explicit IniFile(QString chemin);

    const QString& chemin() const { return chemin_; }
    bool existe() const;

    // Section and key names match without regard to letter case; blanks around
    // a value and one pair of matching quotes are removed; at most 2047
    // characters are read.
    QString ReadString(const QString& section, const QString& cle, const QString& defaut) const;
    // Decimal, or hexadecimal after "0x"/"0X" (more than two characters);
    // anything else gives the default.
    int ReadInteger(const QString& section, const QString& cle, int defaut) const;
    // Option text: on only when the value is exactly "True".
    bool ReadBool(const QString& section, const QString& cle, bool defaut) const;
    bool SectionExists(const QString& section) const;

    // Replaces the value in place, or appends the key at the end of its section,
    // or the section at the end of the file; creates the file. Throws
    // ErreurEcriture("Impossible d'écrire dans <path>") when the file cannot be written.
    void WriteString(const QString& section, const QString& cle, const QString& valeur);
    void WriteInteger(const QString& section, const QString& cle, int valeur);
    void WriteBool(const QString& section, const QString& cle, bool valeur);
    // Removes the key's line from its section (nothing when it is absent);
    // written like the other writes.
    void DeleteKey(const QString& section, const QString& cle);
    // Removes the section's heading and every line up to the next heading
    // (nothing when it is absent); written like the other writes.
    void EraseSection(const QString& section);

    // The writes that follow stay in memory until Enregistre, which puts them
    // all on disk in one replacement of the file (and throws ErreurEcriture).
    void commenceLot() { lot_ = true; }
    void Enregistre();

private:
    // Writes lignes to disk and adopts them; on failure the lines held stay those
    // of the file, so later reads still tell what is on disk.
    void enregistre(QStringList lignes);

    QString chemin_;
    // Each line with its own end ("\r\n", "\n" or none for an unterminated last
    // line), so that lines we do not touch go back to disk byte for byte.
    QStringList lignes_;
    // False when the file exists but could not be read: writing would then
    // replace it with our few lines, so every write fails instead.
    bool lisible_ = true;
    bool lot_ = false;
    bool modifie_ = false;
};

} // namespace cyc
