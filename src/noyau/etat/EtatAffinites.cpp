#include "EtatAffinites.h"

#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {

const QString EtatAffinites::Section = QStringLiteral("Faffinite");
const QString EtatAffinites::ValeurVide = QStringLiteral("0");
const QString EtatAffinites::NomVide = QStringLiteral("     ");

namespace {
// Each result under the name of the label that shows it.
const struct
{
    const char16_t* cle;
    QString TextesAffinites::*champ;
} Cles[] = {
    {u"Phy", &TextesAffinites::Phy},
    {u"emo", &TextesAffinites::emo},
    {u"intel", &TextesAffinites::intel},
    {u"moy", &TextesAffinites::moy},
    {u"prenom1", &TextesAffinites::prenom1},
    {u"prenom2", &TextesAffinites::prenom2},
    {u"phy_emo", &TextesAffinites::phy_emo},
    {u"Phy_intel", &TextesAffinites::Phy_intel},
    {u"Emo_intel", &TextesAffinites::Emo_intel},
};
const QString CleChoix1 = QStringLiteral("ItIndex1");
const QString CleChoix2 = QStringLiteral("ItIndex2");
} // namespace

bool EtatAffinites::aDesResultats() const
{
    return !SupprimeBlancs(textes_.prenom1).isEmpty();
}

void EtatAffinites::lit(const IniFile& ini, qsizetype nombre)
{
    TextesAffinites lus = textes_;
    for (const auto& c : Cles)
        lus.*c.champ = ini.ReadString(Section, QString::fromUtf16(c.cle), textes_.*c.champ);
    fixeTextes(lus);
    const auto borne = [nombre](int i) { return i >= 0 && i < nombre ? i : -1; };
    fixeChoix(borne(ini.ReadInteger(Section, CleChoix1, -1)), borne(ini.ReadInteger(Section, CleChoix2, -1)));
}

void EtatAffinites::ecrit(IniFile& ini) const
{
    for (const auto& c : Cles)
        ini.WriteString(Section, QString::fromUtf16(c.cle), textes_.*c.champ);
    ini.WriteInteger(Section, CleChoix1, choix1_);
    ini.WriteInteger(Section, CleChoix2, choix2_);
}

void EtatAffinites::fixeTextes(const TextesAffinites& textes)
{
    textes_ = textes;
    emit textesChanges();
}

void EtatAffinites::fixeChoix(int itIndex1, int itIndex2)
{
    if (itIndex1 == choix1_ && itIndex2 == choix2_)
        return;
    choix1_ = itIndex1;
    choix2_ = itIndex2;
    emit choixChanges();
}

} // namespace cyc
