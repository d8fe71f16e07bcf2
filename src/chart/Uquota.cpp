/*
 * Sets up a fixed-size window and carries its place from one run to the next through the settings
 * file. The constructor restores the place and the destructor writes it back, both under the same
 * section.
 */
#include "Uquota.h"

#include "core/Contexte.h"
#include "core/IniFile.h"
#include "platform/Aide.h"
#include "platform/Fenetres.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Fquota");
}

TFquota::TFquota(Contexte& contexte) : ctx(contexte)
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
    const IniFile ini(ctx.cheminIni());
    // Missing entries fall back to 0, the top-left corner.
    PlaceFenetre(this, ini.ReadInteger(Section, QStringLiteral("Gauche"), 0),
                 ini.ReadInteger(Section, QStringLiteral("Haut"), 0));
}

void TFquota::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    EcritPosition(ini, Section, this);
    ini.Enregistre();
}

} // namespace cyc
