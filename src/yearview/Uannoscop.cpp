#include "Uannoscop.h"

#include <QMenuBar>

#include "app/Application.h"
#include "app/Fenetres.h"
#include "app/Uprincipal.h"
#include "chart/Uperiode.h"
#include "persons/ListeNoms.h"
#include "persons/Personnes.h"
#include "persons/Uselect.h"
#include "platform/Controles.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Annoscop");
}

TAnnoscop::TAnnoscop(Application& application) : app(application)
{
    Aide::fixeContexte(this, 900);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Aide::fixeContexte(options, 950);
    MnuFenTJV = options->addAction(QStringLiteral("&Fenêtre toujours visible"));
    MnuFenTJV->setCheckable(true);
    setCentralWidget(new QWidget(this));
    resize(300, 300 + menuBar()->sizeHint().height());
    LitParametres();
    setWindowTitle(QStringLiteral("Annorama"));
}

TAnnoscop::~TAnnoscop()
{
    // This window lets the user know, even while the program ends.
    EcritALaFin([this] { EcritParametres(); }, true);
}

void TAnnoscop::LitParametres()
{
    const IniFile ini(app.cheminIni());
    LitTailleEtPosition(ini, Section, this);
    MnuFenTJV->setChecked(ini.ReadInteger(Section, QStringLiteral("TJV"), 0) != 0);
}

void TAnnoscop::EcritParametres()
{
    IniFile ini(app.cheminIni());
    EcritPosition(ini, Section, this);
    const QSize taille = TailleFenetre(this);
    ini.WriteInteger(Section, QStringLiteral("Largeur"), taille.width());
    ini.WriteInteger(Section, QStringLiteral("Hauteur"), taille.height());
    ini.WriteInteger(Section, QStringLiteral("TJV"), MnuFenTJV->isChecked() ? 1 : 0);
}

QString TAnnoscop::messageAnterieure(const Date& premierJanvier, const Date& naissance)
{
    return QStringLiteral("La date de calcul de Annorama est antérieure\r\nà la date de naissance : \r\n") +
           DateVersTexte(premierJanvier) + QStringLiteral("\r\n") + DateVersTexte(naissance);
}

bool TAnnoscop::VerifieChoix()
{
    const cyc::ListeNoms& liste = *app.Fselect->ListeNoms;
    if (liste.ItemIndex() < 0) {
        Messages::information(TForm1::messageAucunPrenom());
        if (isVisible())
            close();
        return false;
    }
    const PartiesEntree parties = DecoupeEntree(liste.TexteSelectionne());
    const Date premierJanvier{app.Fperiode->UpDown2->Position(), 1, 1};
    const auto naissance = TexteVersDate(parties.dateTexte);
    if (!naissance) {
        if (isVisible())
            close();
        return false;
    }
    if (Quantieme(premierJanvier) >= Quantieme(*naissance)) {
        ChoixAnnee = TChoixAnnee{parties.prenom, *naissance, premierJanvier};
        return true;
    }
    Messages::information(messageAnterieure(premierJanvier, *naissance));
    if (isVisible())
        close();
    return false;
}

void TAnnoscop::SuitLeChoix()
{
    if (!isVisible())
        return;
    if (VerifieChoix()) {
        CalculeAnnee();
        DessineAnnee();
    } else {
        close();
    }
}

void TAnnoscop::CalculeAnnee() {}

void TAnnoscop::DessineAnnee() {}

} // namespace cyc
