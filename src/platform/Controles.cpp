#include "Controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "platform/Messages.h"

namespace cyc {

UpDown::UpDown(QWidget* parent) : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this))
{
    haut_->setArrowType(Qt::UpArrow);
    bas_->setArrowType(Qt::DownArrow);
    haut_->setAutoRepeat(true);
    bas_->setAutoRepeat(true);
    haut_->setFocusPolicy(Qt::NoFocus);
    bas_->setFocusPolicy(Qt::NoFocus);
    connect(haut_, &QToolButton::clicked, this, [this] { pas(true); });
    connect(bas_, &QToolButton::clicked, this, [this] { pas(false); });
    resize(16, 21);
}

void UpDown::setMin(int v)
{
    min_ = v;
    if (max_ < min_)
        max_ = min_;
    setPosition(position_);
}

void UpDown::setMax(int v)
{
    max_ = v;
    if (min_ > max_)
        min_ = max_;
    setPosition(position_);
}

void UpDown::setPosition(int v)
{
    const int avant = position_;
    position_ = std::clamp(v, min_, max_);
    montre();
    if (position_ != avant)
        emit positionChangee(position_);
}

void UpDown::setAssocie(QLineEdit* edit)
{
    associe_ = edit;
    if (associe_)
        associe_->installEventFilter(this);
    montre();
}

void UpDown::pas(bool versLeHaut)
{
    int v = position_ + (versLeHaut ? 1 : -1);
    if (v > max_)
        v = wrap_ ? min_ : max_;
    if (v < min_)
        v = wrap_ ? max_ : min_;
    const int avant = position_;
    position_ = v;
    montre();
    if (position_ != avant)
        emit positionChangee(position_);
    emit Click(versLeHaut);
}

void UpDown::montre()
{
    if (associe_)
        associe_->setText(QString::number(position_));
}

void UpDown::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    const int moitie = height() / 2;
    haut_->setGeometry(0, 0, width(), moitie);
    bas_->setGeometry(0, moitie, width(), height() - moitie);
}

bool UpDown::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == associe_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
            pas(touche == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's "0" is an optional digit and "9" a required one.
    setInputMask(QStringLiteral("00/00/9999;_"));
    connect(this, &QLineEdit::textEdited, this, [this] { modifie_ = true; });
    // Any change of the text (typing, pasting from the context menu, a drop)
    // ends a refusal: the next click is the user's new attempt.
    connect(this, &QLineEdit::textChanged, this, [this] { refus_ = false; });
}

QString MaskEdit::messageErreur()
{
    return QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications");
}

void MaskEdit::vide()
{
    setTexte(QString());
}

void MaskEdit::setTexte(const QString& texte)
{
    setText(texte);
    modifie_ = false;
    refus_ = false;
}

bool MaskEdit::consommeRefus()
{
    const bool r = refus_;
    refus_ = false;
    return r;
}

bool MaskEdit::anneeIncomplete() const
{
    const QString t = displayText();
    return t.size() < 10 || t.mid(6, 4).contains(QLatin1Char('_'));
}

void MaskEdit::focusOutEvent(QFocusEvent* evenement)
{
    QLineEdit::focusOutEvent(evenement);
    // Leaving after a change with a year position still untyped: the field
    // keeps the focus and says why. Leaving the dialog altogether (Escape,
    // another window) is not checked.
    if (!modifie_ || !anneeIncomplete() || !isVisible() || !window()->isVisible())
        return;
    if (evenement->reason() == Qt::ActiveWindowFocusReason || evenement->reason() == Qt::PopupFocusReason)
        return;
    refus_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        // The button pressed to leave the field must not click when the mouse
        // comes up after the box, nor stay pressed.
        if (auto* bouton = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            bouton->setDown(false);
        setFocus(Qt::OtherFocusReason);
        Messages::erreur(messageErreur());
    });
}

void MaskEdit::keyPressEvent(QKeyEvent* evenement)
{
    refus_ = false;
    QLineEdit::keyPressEvent(evenement);
}

void CouleurDuTexte(QWidget* controle, const QColor& couleur)
{
    QPalette couleurs = controle->palette();
    couleurs.setColor(QPalette::WindowText, couleur);
    couleurs.setColor(QPalette::Text, couleur);
    controle->setPalette(couleurs);
}

} // namespace cyc
