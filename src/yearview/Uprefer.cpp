#include "Uprefer.h"

#include <QLineEdit>

#include "app/Application.h"
#include "app/Fenetres.h"
#include "platform/Controles.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Prefer");
struct Plage
{
    int min;
    int max;
};
constexpr std::array<Plage, 11> Plages{{{-30, -1},
                                        {-30, -1},
                                        {-30, -1},
                                        {-20, -1},
                                        {-20, -1},
                                        {-20, -1},
                                        {1, 30},
                                        {1, 30},
                                        {1, 30},
                                        {1, 30},
                                        {3, 10}}};
} // namespace

const std::array<int, 11>& TPrefer::ValeursParDefaut()
{
    static const std::array<int, 11> valeurs{-18, -9, -8, -3, -2, -1, 6, 7, 8, 9, 7};
    return valeurs;
}

TPrefer::TPrefer(Application& application) : app(application)
{
    BordureOutil(this, true);
    setWindowTitle(QStringLiteral("Préférences"));
    setFixedSize(465, 477);
    Aide::fixeContexte(this, 950);
    for (size_t i = 0; i < UpDown.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        const int y = 16 + static_cast<int>(i) * 36;
        edit->setGeometry(300, y, 41, 21);
        UpDown[i] = new cyc::UpDown(this);
        UpDown[i]->setGeometry(341, y, 15, 21);
        UpDown[i]->setMin(Plages[i].min);
        UpDown[i]->setMax(Plages[i].max);
        UpDown[i]->setAssocie(edit);
        UpDown[i]->setPosition(ValeursParDefaut()[i]);
    }
    LitParametres();
}

TPrefer::~TPrefer()
{
    // Lost weights matter to the user: say so, even while the program ends.
    EcritALaFin([this] { EcritParametres(); }, true);
}

void TPrefer::LitParametres()
{
    const IniFile ini(app.cheminIni());
    LitTailleEtPosition(ini, Section, this);
    for (size_t i = 0; i < UpDown.size(); ++i)
        UpDown[i]->setPosition(
            ini.ReadInteger(Section, QStringLiteral("UpDown%1").arg(i + 1), ValeursParDefaut()[i]));
}

void TPrefer::EcritParametres()
{
    IniFile ini(app.cheminIni());
    EcritPosition(ini, Section, this);
    const QSize taille = TailleFenetre(this);
    ini.WriteInteger(Section, QStringLiteral("Largeur"), taille.width());
    ini.WriteInteger(Section, QStringLiteral("Hauteur"), taille.height());
    for (size_t i = 0; i < UpDown.size(); ++i)
        ini.WriteInteger(Section, QStringLiteral("UpDown%1").arg(i + 1), UpDown[i]->Position());
}

} // namespace cyc
