/*
 * Lays out eleven spins, each with a read-only field, and keeps their positions in the INI file.
 * The constructor gives each spin its range and default, then LitParametres puts the saved values
 * over them and hands the result to the shared context through valeurs. The destructor saves the
 * positions. The order of the spins links everything: the same index selects the range, the
 * default, the INI key and the weight, so reordering them would change the meaning of saved files.
 */
#include "Uprefer.h"

#include <QLineEdit>

#include "core/Contexte.h"
#include "core/IniFile.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Fenetres.h"
#include "platform/Messages.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Prefer");
constexpr auto& Plages = PoidsAnnee::Plages;
} // namespace

const std::array<int, 11>& TPrefer::ValeursParDefaut()
{
    return PoidsAnnee::ParDefaut;
}

TPrefer::TPrefer(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this, true);
    setWindowTitle(QStringLiteral("Préférences"));
    setFixedSize(465, 477);
    Aide::fixeContexte(this, 950);
    for (size_t i = 0; i < UpDown.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        // Rows are 36 pixels apart, from y = 16 for the first spin to 16 + 10 * 36 = 376 for the
        // eleventh.
        const int y = 16 + static_cast<int>(i) * 36;
        edit->setGeometry(300, y, 41, 21);
        UpDown[i] = new cyc::UpDown(this);
        UpDown[i]->setGeometry(341, y, 15, 21);
        UpDown[i]->setMin(Plages[i].min);
        UpDown[i]->setMax(Plages[i].max);
        UpDown[i]->setAssocie(edit);
        UpDown[i]->setPosition(ValeursParDefaut()[i]);
    }
    // Has to follow the loop, because it uses all eleven spins.
    LitParametres();
}

TPrefer::~TPrefer()
{
    // Lost weights matter to the user: say so, even while the program ends.
    EcritALaFin([this] { EcritParametres(); }, true);
}

void TPrefer::LitParametres()
{
    const IniFile ini(ctx.cheminIni());
    LitTailleEtPosition(ini, Section, this);
    // The keys count from 1 while the array counts from 0: index 0 is read from UpDown1 and index
    // 10 from UpDown11. A missing key gives the default.
    for (size_t i = 0; i < UpDown.size(); ++i)
        UpDown[i]->setPosition(
            ini.ReadInteger(Section, QStringLiteral("UpDown%1").arg(i + 1), ValeursParDefaut()[i]));
    // The weights are taken back from the spins and not from the file, so the context holds
    // exactly what the dialog shows.
    ctx.poids.fixe(valeurs());
}

std::array<int, PoidsAnnee::Nombre> TPrefer::valeurs() const
{
    std::array<int, PoidsAnnee::Nombre> v{};
    for (size_t i = 0; i < UpDown.size(); ++i)
        v[i] = UpDown[i]->Position();
    return v;
}

void TPrefer::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    EcritPosition(ini, Section, this);
    const QSize taille = TailleFenetre(this);
    ini.WriteInteger(Section, QStringLiteral("Largeur"), taille.width());
    ini.WriteInteger(Section, QStringLiteral("Hauteur"), taille.height());
    for (size_t i = 0; i < UpDown.size(); ++i)
        ini.WriteInteger(Section, QStringLiteral("UpDown%1").arg(i + 1), UpDown[i]->Position());
    ini.Enregistre();
}

} // namespace cyc
