#include "EtatLangue.h"

#include "noyau/commun/Langues.h"

namespace cyc {

using R = EtatLangue::Reglages;

const QString EtatLangue::Section = R::section.nom();

QString CodeLangueDesParametres(const IniFile& ini)
{
    if (!R::section.existe(ini))
        return QLatin1String(Langues::DuBureau().code);
    return QLatin1String(Langues::DuCode(R::section.lit(ini, R::code)).code);
}

QString EtatLangue::code() const
{
    // The desktop's is asked each time: a language change of the session is
    // followed at the next start, and the tests name theirs.
    return choisi_ ? code_ : QString(QLatin1String(Langues::DuBureau().code));
}

void EtatLangue::lit(const IniFile& ini)
{
    if (!R::section.existe(ini))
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
        R::section.ecrit(ini, R::code, code_);
    else
        R::section.efface(ini);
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
