#include "EtatLangue.h"

#include "core/commun/Langues.h"
#include "core/fichiers/IniFile.h"

namespace cyc {

const QString EtatLangue::Section = QStringLiteral("Langue");
const QString EtatLangue::Cle = QStringLiteral("Code");

QString CodeLangueDesParametres(const IniFile& ini)
{
    return QLatin1String(
        Langues::DuCode(ini.ReadString(EtatLangue::Section, EtatLangue::Cle, QString())).code);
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
    if (choisiIci_)
        ini.WriteString(Section, Cle, code_);
}

void EtatLangue::choisit(const QString& code)
{
    const QString nouveau = QLatin1String(Langues::DuCode(code).code);
    const bool different = nouveau != code_;
    choisi_ = true;
    choisiIci_ = true;
    code_ = nouveau;
    if (different)
        emit change();
}

} // namespace cyc
