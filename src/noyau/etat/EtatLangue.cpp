#include "EtatLangue.h"

#include "noyau/commun/Langues.h"
#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatLangue::Section = QStringLiteral("Langue");
const QString EtatLangue::Cle = QStringLiteral("Code");

QString CodeLangueDesParametres(const IniFile& ini)
{
    if (!ini.SectionExists(EtatLangue::Section))
        return QLatin1String(Langues::DuBureau().code);
    return QLatin1String(
        Langues::DuCode(ini.ReadString(EtatLangue::Section, EtatLangue::Cle, QString())).code);
}

QString EtatLangue::code() const
{
    // The desktop's is asked each time: a language change of the session is
    // followed at the next start, and the tests name theirs.
    return choisi_ ? code_ : QString(QLatin1String(Langues::DuBureau().code));
}

void EtatLangue::lit(const IniFile& ini)
{
    if (!ini.SectionExists(Section))
        return;
    choisi_ = true;
    code_ = CodeLangueDesParametres(ini);
}

void EtatLangue::ecrit(IniFile& ini) const
{
    // Unless the user chose in this run, the file keeps its section as it is
    // (a code of a later version stays for it).
    if (!choisiIci_)
        return;
    if (choisi_)
        ini.WriteString(Section, Cle, code_);
    else
        ini.EraseSection(Section);
}

void EtatLangue::fixe(bool choisi, const QString& code)
{
    const QString avant = this->code();
    choisi_ = choisi;
    choisiIci_ = true;
    code_ = code;
    if (this->code() != avant)
        emit change();
}

void EtatLangue::choisit(const QString& code)
{
    fixe(true, QLatin1String(Langues::DuCode(code).code));
}

void EtatLangue::suitLeBureau()
{
    fixe(false, QStringLiteral("fr"));
}

} // namespace cyc
