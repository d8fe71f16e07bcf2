#include "Fenetres.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "noyau/fichiers/IniFile.h"
#include "plateforme/Ecran.h"

namespace cyc {

QPoint PositionFenetre(const QWidget* fenetre)
{
    return fenetre->pos();
}

namespace {
// The frame around a window: its own once the window system has framed it
// (or shown it without one), before that the frame windows get on this
// desktop, so that a window placed before its first showing already fits
// the screen with its title bar.
QMargins CadreDe(const QWidget* fenetre)
{
    const QRect exterieur = fenetre->frameGeometry();
    const QRect interieur = fenetre->geometry();
    const QMargins propre(interieur.left() - exterieur.left(), interieur.top() - exterieur.top(),
                          exterieur.right() - interieur.right(), exterieur.bottom() - interieur.bottom());
    if (!propre.isNull() || !fenetre->isWindow() || fenetre->testAttribute(Qt::WA_Mapped) ||
        fenetre->windowFlags().testFlag(Qt::FramelessWindowHint))
        return propre;
    return Ecran::CadreHabituel();
}
} // namespace

QSize TailleFenetre(const QWidget* fenetre)
{
    return fenetre->size().grownBy(CadreDe(fenetre));
}

namespace {
void VerifieEcranAuPremierAffichage(QWidget* fenetre);
} // namespace

void PlaceFenetre(QWidget* fenetre, int gauche, int haut)
{
    fenetre->move(gauche, haut);
    GardeSurEcran(fenetre);
}

void GardeSurEcran(QWidget* fenetre)
{
    const QRect zone = Ecran::Disponible(PositionFenetre(fenetre));
    if (zone.isEmpty())
        return;
    QSize taille = TailleFenetre(fenetre);
    if (taille.width() > zone.width() || taille.height() > zone.height()) {
        const QSize cadre = taille - fenetre->size();
        const QSize voulue = taille.boundedTo(zone.size());
        fenetre->resize(std::max(1, voulue.width() - cadre.width()),
                        std::max(1, voulue.height() - cadre.height()));
        taille = TailleFenetre(fenetre);
    }
    const QPoint position = PositionFenetre(fenetre);
    // Not std::clamp: a window held larger than the area by its minimum size
    // keeps its top-left corner, and so its title bar, on the screen.
    const int gauche =
        std::max(zone.left(), std::min(position.x(), zone.left() + zone.width() - taille.width()));
    const int haut =
        std::max(zone.top(), std::min(position.y(), zone.top() + zone.height() - taille.height()));
    if (QPoint(gauche, haut) != position)
        fenetre->move(gauche, haut);
    VerifieEcranAuPremierAffichage(fenetre);
}

namespace {

// The frame of a window is known only once it is on screen, shortly after its
// first showing. The corrections that need it (size, centring) are run then,
// each kind installed once per window; installing it again replaces it.
class AuPremierAffichage : public QObject
{
public:
    enum class Genre { Taille, Centrage, Ecran };

    static void installe(QWidget* fenetre, Genre genre, std::function<void()> action)
    {
        if (fenetre->isVisible())
            return;
        for (QObject* enfant : fenetre->children())
            if (auto* existant = dynamic_cast<AuPremierAffichage*>(enfant);
                existant && existant->genre_ == genre) {
                existant->action_ = std::move(action);
                return;
            }
        new AuPremierAffichage(fenetre, genre, std::move(action));
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == fenetre_ && evenement->type() == QEvent::Show && !evenement->spontaneous()) {
            fenetre_->removeEventFilter(this);
            // The action may install a correction of its own kind again.
            const std::function<void()> action = std::move(action_);
            action_ = [] {};
            action();
            deleteLater();
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    AuPremierAffichage(QWidget* fenetre, Genre genre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), genre_(genre), action_(std::move(action))
    {
        fenetre->installEventFilter(this);
    }

    QWidget* fenetre_;
    Genre genre_;
    std::function<void()> action_;
};

// Time for the window manager to frame a window that has just been shown.
constexpr int DelaiCadre = 200;

// Before the first show the frame is unknown: once it is, the window is kept
// on the screen with it, after the size and centring corrections. A window
// placed at start, before any window had a frame to learn from, is first kept
// on the screen with the usual frame as it appears (the show event comes
// before the window system's showing).
void VerifieEcranAuPremierAffichage(QWidget* fenetre)
{
    AuPremierAffichage::installe(fenetre, AuPremierAffichage::Genre::Ecran, [fenetre] {
        if (!fenetre->isMaximized())
            GardeSurEcran(fenetre);
        QTimer::singleShot(DelaiCadre + 100, fenetre, [fenetre] {
            if (fenetre->isVisible() && !fenetre->isMaximized())
                GardeSurEcran(fenetre);
        });
    });
}

} // namespace

void DimensionneFenetre(QWidget* fenetre, int largeur, int hauteur)
{
    // A hand-edited size is kept within what a screen can hold, so the
    // arithmetic on it below can never overflow.
    largeur = std::clamp(largeur, 1, TailleMaxFenetre);
    hauteur = std::clamp(hauteur, 1, TailleMaxFenetre);
    const QSize cadre = TailleFenetre(fenetre) - fenetre->size();
    fenetre->resize(std::max(1, largeur - cadre.width()), std::max(1, hauteur - cadre.height()));
    GardeSurEcran(fenetre);
    // Asked before the first show: the outer size is brought back to this
    // one once the frame is known, so a stored size does not grow by the
    // frame from run to run. It is the size as fitted to the screen (and as
    // raised to the window's minimum, if any; a minimum set only at the
    // first showing still holds then, as no window goes below its minimum).
    const QSize voulue = TailleFenetre(fenetre);
    AuPremierAffichage::installe(fenetre, AuPremierAffichage::Genre::Taille, [fenetre, voulue] {
        QTimer::singleShot(DelaiCadre, fenetre, [fenetre, voulue] {
            if (fenetre->isVisible() && !fenetre->isMaximized() && TailleFenetre(fenetre) != voulue)
                DimensionneFenetre(fenetre, voulue.width(), voulue.height());
        });
    });
}

namespace {
QPoint Centre(const QSize& taille)
{
    const QSize ecran = Ecran::Taille();
    return QPoint((ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) / 2);
}

// The centring formulas use the outer frame: a window centred before its
// first showing is centred again with its real frame then, unless it was
// moved in between. Later than the size correction, so the size is final.
void RecentreAuPremierAffichage(QWidget* fenetre)
{
    AuPremierAffichage::installe(fenetre, AuPremierAffichage::Genre::Centrage, [fenetre] {
        const QPoint centree = PositionFenetre(fenetre);
        QTimer::singleShot(DelaiCadre + 50, fenetre, [fenetre, centree] {
            if (fenetre->isVisible() && !fenetre->isMaximized() && PositionFenetre(fenetre) == centree) {
                const QPoint centre = Centre(TailleFenetre(fenetre));
                PlaceFenetre(fenetre, centre.x(), centre.y());
            }
        });
    });
}
} // namespace

void CentreFenetre(QWidget* fenetre)
{
    const QPoint centre = Centre(TailleFenetre(fenetre));
    PlaceFenetre(fenetre, centre.x(), centre.y());
    RecentreAuPremierAffichage(fenetre);
}

void MontreDevant(QWidget* fenetre)
{
    fenetre->show();
    if (fenetre->isMinimized())
        fenetre->showNormal();
    fenetre->raise();
    fenetre->activateWindow();
}

void BordureOutil(QWidget* fenetre, bool avecFermeture)
{
    Qt::WindowFlags drapeaux = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (avecFermeture)
        drapeaux |= Qt::WindowCloseButtonHint;
    fenetre->setWindowFlags(drapeaux);
}

void LitPosition(const IniFile& ini, const QString& section, QWidget* fenetre)
{
    const QPoint position = PositionFenetre(fenetre);
    const int gauche = ini.ReadInteger(section, CleGauche, position.x());
    const int haut = ini.ReadInteger(section, CleHaut, position.y());
    PlaceFenetre(fenetre, gauche, haut);
}

void LitTailleEtPosition(const IniFile& ini, const QString& section, QWidget* fenetre, bool tailleInterieure)
{
    constexpr int Absente = std::numeric_limits<int>::min();
    const int largeur = ini.ReadInteger(section, CleLargeur, Absente);
    const int hauteur = ini.ReadInteger(section, CleHauteur, Absente);
    // Without a stored size, a window whose default is its inner size keeps
    // it: the frame the window manager adds comes around it.
    if (!tailleInterieure || largeur != Absente || hauteur != Absente) {
        const QSize taille = TailleFenetre(fenetre);
        DimensionneFenetre(fenetre, largeur != Absente ? largeur : taille.width(),
                           hauteur != Absente ? hauteur : taille.height());
    }
    const QPoint centre = Centre(TailleFenetre(fenetre));
    const int gauche = ini.ReadInteger(section, CleGauche, Absente);
    const int haut = ini.ReadInteger(section, CleHaut, Absente);
    PlaceFenetre(fenetre, gauche != Absente ? gauche : centre.x(), haut != Absente ? haut : centre.y());
    if (gauche == Absente && haut == Absente)
        RecentreAuPremierAffichage(fenetre);
}

void EcritPosition(IniFile& ini, const QString& section, const QWidget* fenetre)
{
    const QPoint position = PositionFenetre(fenetre);
    ini.WriteInteger(section, CleGauche, position.x());
    ini.WriteInteger(section, CleHaut, position.y());
}

void EcritTailleEtPosition(IniFile& ini, const QString& section, const QWidget* fenetre)
{
    EcritPosition(ini, section, fenetre);
    const QSize taille = TailleFenetre(fenetre);
    ini.WriteInteger(section, CleLargeur, taille.width());
    ini.WriteInteger(section, CleHauteur, taille.height());
}

} // namespace cyc
