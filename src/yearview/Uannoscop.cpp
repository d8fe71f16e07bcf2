/*
 * Keeps the year window's saved settings and decides whether the selected person can be shown for
 * the chosen year. The constructor builds the menu and reads the settings from the INI file; the
 * destructor writes them back. VerifieChoix turns the selected list entry into a name and a birth
 * date, compares it with 1 January of the year, and fills ChoixAnnee only when it succeeds.
 * SuitLeChoix repeats that check for a window that is already open.
 */
#include "Uannoscop.h"

#include <QMenuBar>

#include "core/Contexte.h"
#include "core/DatesTexte.h"
#include "core/IniFile.h"
#include "core/Personnes.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Fenetres.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Annoscop");
}

TAnnoscop::TAnnoscop(Contexte& contexte) : ctx(contexte)
{
    Aide::fixeContexte(this, 900);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Aide::fixeContexte(options, 950);
    MnuFenTJV = options->addAction(QStringLiteral("&Fenêtre toujours visible"));
    MnuFenTJV->setCheckable(true);
    setCentralWidget(new QWidget(this));
    // The menu bar's height is added so that 300 by 300 remain below it; its size hint is used
    // because the window has not been laid out yet.
    resize(300, 300 + menuBar()->sizeHint().height());
    // Comes after the menu and the first size: it ticks MnuFenTJV, which must exist, and a saved
    // size must not be overwritten by the default one.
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
    const IniFile ini(ctx.cheminIni());
    LitTailleEtPosition(ini, Section, this);
    MnuFenTJV->setChecked(ini.ReadInteger(Section, QStringLiteral("TJV"), 0) != 0);
}

void TAnnoscop::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    EcritPosition(ini, Section, this);
    const QSize taille = TailleFenetre(this);
    ini.WriteInteger(Section, QStringLiteral("Largeur"), taille.width());
    ini.WriteInteger(Section, QStringLiteral("Hauteur"), taille.height());
    ini.WriteInteger(Section, QStringLiteral("TJV"), MnuFenTJV->isChecked() ? 1 : 0);
    ini.Enregistre();
}

QString TAnnoscop::messageAnterieure(const Date& premierJanvier, const Date& naissance)
{
    return QStringLiteral("La date de calcul de Annorama est antérieure\r\nà la date de naissance : \r\n") +
           DateVersTexte(premierJanvier) + QStringLiteral("\r\n") + DateVersTexte(naissance);
}

bool TAnnoscop::VerifieChoix()
{
    const ListePersonnes& liste = ctx.personnes;
    if (liste.ItemIndex() < 0) {
        Messages::information(MessageAucunPrenom());
        if (isVisible())
            close();
        return false;
    }
    const PartiesEntree parties = DecoupeEntree(liste.TexteSelectionne());
    // Without a provider the current year is used; calling an empty std::function would throw.
    const Date premierJanvier{anneeChoisie ? anneeChoisie() : Horloge::Aujourdhui().annee, 1, 1};
    const auto naissance = TexteVersDate(parties.dateTexte);
    if (!naissance) {
        if (isVisible())
            close();
        return false;
    }
    // Someone born on 03/11/1975 is refused for 1975, since 1 January comes before the birth, and
    // accepted from 1976. Equality passes, so a person born on 1 January can see their year of
    // birth.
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
    // A hidden window is left alone, so changing the person or the year shows no message about an
    // overview nobody has open.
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
