#include "Uquota.h"

#include "app/Application.h"
#include "app/Fenetres.h"
#include "platform/IniFile.h"
#include "platform/Systeme.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Fquota");
}

TFquota::TFquota(Application& application) : app(application)
{
    BordureOutil(this, true);
    setWindowTitle(QStringLiteral("Cyclorelle - Informations"));
    setFixedSize(401, 221);
    Aide::fixeContexte(this, 800);
    move(0, 0);
    LitParametres();
}

TFquota::~TFquota()
{
    // Ignored: only a window position.
    EcritALaFin([this] { EcritParametres(); });
}

void TFquota::LitParametres()
{
    const IniFile ini(app.cheminIni());
    PlaceFenetre(this, ini.ReadInteger(Section, QStringLiteral("Gauche"), 0),
                 ini.ReadInteger(Section, QStringLiteral("Haut"), 0));
}

void TFquota::EcritParametres()
{
    IniFile ini(app.cheminIni());
    EcritPosition(ini, Section, this);
}

} // namespace cyc
