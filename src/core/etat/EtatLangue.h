// The language the user chose in the main window's Options menu. Read at
// start, written at the end into its section, which exists only once the
// user has chosen (a first run writes none, and a missing key or an unknown
// code means French).
#pragma once

#include <QObject>
#include <QString>

namespace cyc {

class IniFile;

class EtatLangue : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static const QString Section;
    static const QString Cle;

    // The code of the language chosen, "fr" when none was.
    QString code() const { return code_; }
    bool choisi() const { return choisi_; }

    void lit(const IniFile& ini);
    void ecrit(IniFile& ini) const;

    // The user's choice; an unknown code is French.
    void choisit(const QString& code);

signals:
    void change();

private:
    QString code_ = QStringLiteral("fr");
    bool choisi_ = false;
    bool choisiIci_ = false;
};

// The code the settings file holds, French when it holds none or an unknown one
// (the command line reads it without the rest of the state).
QString CodeLangueDesParametres(const IniFile& ini);

} // namespace cyc
