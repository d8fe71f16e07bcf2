// The language the user chose in the main window's Options menu. Read at
// start, written at the end into its section, which exists only once the
// user has chosen (a first run writes none). Until then the program speaks
// the desktop's language when it has it, French otherwise; once chosen, a
// missing key or an unknown code means French. Choosing to follow the desktop
// again removes the section.
#pragma once

#include <QObject>
#include <QString>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatLangue : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its key in the settings file, for its reading and its writing.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Langue"};
        static constexpr ReglageTexte code{u"Code"};
    };

    static const QString Section;

    // The code of the language in use: the one chosen, or the desktop's.
    QString code() const;
    // True once the user has chosen a language (in this run or before).
    bool choisi() const { return choisi_; }

    void lit(const IniFile& ini);
    void ecrit(IniFile& ini) const;

    // The user's choice; an unknown code is French.
    void choisit(const QString& code);
    // The user's choice to speak the desktop's language again.
    void suitLeBureau();

signals:
    void change();

private:
    void fixe(bool choisi, const QString& code);

    QString code_ = QStringLiteral("fr");
    bool choisi_ = false;
    bool choisiIci_ = false;
};

// The code of the language to speak by the settings file alone: the one it
// holds, French for an unknown one, the desktop's when it holds none (the
// command line reads it without the rest of the state).
QString CodeLangueDesParametres(const IniFile& ini);

} // namespace cyc
