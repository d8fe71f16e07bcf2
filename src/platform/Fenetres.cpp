#include "Fenetres.h"

#include <algorithm>
#include <limits>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "core/IniFile.h"
#include "platform/Ecran.h"
#include "platform/Messages.h"

namespace cyc {

QPoint PositionFenetre(const QWidget* fenetre)
{
    return fenetre->pos();
}

QSize TailleFenetre(const QWidget* fenetre)
{
    // Before the window is first shown its frame is unknown; its size is then
    // the client size.
    return fenetre->frameGeometry().size();
}

void PlaceFenetre(QWidget* fenetre, int gauche, int haut)
{
    fenetre->move(gauche, haut);
}

namespace {

// The frame of a window is known only once it is on screen. A size asked for
// before that is remembered here and the outer size brought back to it after
// the first show, so a stored size does not grow from run to run by the frame.
class CorrectionCadre : public QObject
{
public:
    CorrectionCadre(QWidget* fenetre, QSize voulue) : QObject(fenetre), taille(voulue), fenetre_(fenetre)
    {
        fenetre->installEventFilter(this);
    }

    QSize taille;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == fenetre_ && evenement->type() == QEvent::Show && !evenement->spontaneous()) {
            fenetre_->removeEventFilter(this);
            QTimer::singleShot(200, fenetre_, [fenetre = fenetre_, voulue = taille] {
                if (fenetre->isVisible() && !fenetre->isMaximized() && TailleFenetre(fenetre) != voulue)
                    DimensionneFenetre(fenetre, voulue.width(), voulue.height());
            });
            deleteLater();
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QWidget* fenetre_;
};

} // namespace

void DimensionneFenetre(QWidget* fenetre, int largeur, int hauteur)
{
    // A hand-edited size is kept within what a screen can hold, so the
    // arithmetic on it below can never overflow.
    largeur = std::clamp(largeur, 1, TailleMaxFenetre);
    hauteur = std::clamp(hauteur, 1, TailleMaxFenetre);
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->size();
    fenetre->resize(std::max(1, largeur - cadre.width()), std::max(1, hauteur - cadre.height()));
    if (!fenetre->isVisible()) {
        const QSize voulue(largeur, hauteur);
        for (QObject* enfant : fenetre->children())
            if (auto* correction = dynamic_cast<CorrectionCadre*>(enfant)) {
                correction->taille = voulue;
                return;
            }
        new CorrectionCadre(fenetre, voulue);
    }
}

namespace {
QPoint Centre(const QSize& taille)
{
    const QSize ecran = Ecran::Taille();
    return QPoint((ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) / 2);
}

// The centring formulas use the outer frame, which the window manager gives
// only once the window is on screen: a window centred before that is centred
// again with its real frame at its first showing, unless it was moved since.
class RecentrageCadre : public QObject
{
public:
    explicit RecentrageCadre(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == fenetre_ && evenement->type() == QEvent::Show && !evenement->spontaneous()) {
            fenetre_->removeEventFilter(this);
            const QPoint centree = PositionFenetre(fenetre_);
            QTimer::singleShot(250, fenetre_, [fenetre = fenetre_, centree] {
                if (fenetre->isVisible() && !fenetre->isMaximized() && PositionFenetre(fenetre) == centree)
                    PlaceFenetre(fenetre, Centre(TailleFenetre(fenetre)).x(),
                                 Centre(TailleFenetre(fenetre)).y());
            });
            deleteLater();
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QWidget* fenetre_;
};

void RecentreAuPremierAffichage(QWidget* fenetre)
{
    if (fenetre->isVisible())
        return;
    for (QObject* enfant : fenetre->children())
        if (dynamic_cast<RecentrageCadre*>(enfant))
            return;
    new RecentrageCadre(fenetre);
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
    const int gauche = ini.ReadInteger(section, QStringLiteral("Gauche"), position.x());
    const int haut = ini.ReadInteger(section, QStringLiteral("Haut"), position.y());
    PlaceFenetre(fenetre, gauche, haut);
}

void LitTailleEtPosition(const IniFile& ini, const QString& section, QWidget* fenetre, bool tailleInterieure)
{
    constexpr int Absente = std::numeric_limits<int>::min();
    const int largeur = ini.ReadInteger(section, QStringLiteral("Largeur"), Absente);
    const int hauteur = ini.ReadInteger(section, QStringLiteral("Hauteur"), Absente);
    // Without a stored size, a window whose default is its inner size keeps
    // it: the frame the window manager adds comes around it.
    if (!tailleInterieure || largeur != Absente || hauteur != Absente) {
        const QSize taille = TailleFenetre(fenetre);
        DimensionneFenetre(fenetre, largeur != Absente ? largeur : taille.width(),
                           hauteur != Absente ? hauteur : taille.height());
    }
    const QPoint centre = Centre(TailleFenetre(fenetre));
    const int gauche = ini.ReadInteger(section, QStringLiteral("Gauche"), Absente);
    const int haut = ini.ReadInteger(section, QStringLiteral("Haut"), Absente);
    PlaceFenetre(fenetre, gauche != Absente ? gauche : centre.x(), haut != Absente ? haut : centre.y());
    if (gauche == Absente && haut == Absente)
        RecentreAuPremierAffichage(fenetre);
}

void EcritALaFin(const std::function<void()>& ecrit, bool signale)
{
    try {
        ecrit();
    } catch (const ErreurEcriture& erreur) {
        if (signale)
            Messages::erreur(erreur.texteComplet());
    }
}

void EcritPosition(IniFile& ini, const QString& section, const QWidget* fenetre)
{
    const QPoint position = PositionFenetre(fenetre);
    ini.WriteInteger(section, QStringLiteral("Gauche"), position.x());
    ini.WriteInteger(section, QStringLiteral("Haut"), position.y());
}

} // namespace cyc
