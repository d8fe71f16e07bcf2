#include "Fenetres.h"

#include <algorithm>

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

void CentreFenetre(QWidget* fenetre)
{
    const QSize ecran = Ecran::Taille();
    const QSize taille = TailleFenetre(fenetre);
    PlaceFenetre(fenetre, (ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) / 2);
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

void LitTailleEtPosition(const IniFile& ini, const QString& section, QWidget* fenetre)
{
    const QSize taille = TailleFenetre(fenetre);
    DimensionneFenetre(fenetre, ini.ReadInteger(section, QStringLiteral("Largeur"), taille.width()),
                       ini.ReadInteger(section, QStringLiteral("Hauteur"), taille.height()));
    const QSize ecran = Ecran::Taille();
    const QSize lue = TailleFenetre(fenetre);
    PlaceFenetre(fenetre,
                 ini.ReadInteger(section, QStringLiteral("Gauche"), (ecran.width() - lue.width()) / 2),
                 ini.ReadInteger(section, QStringLiteral("Haut"), (ecran.height() - lue.height()) / 2));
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
