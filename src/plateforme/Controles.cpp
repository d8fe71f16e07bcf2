/*
 * Implements a spin control made of two arrow buttons, a masked date field that refuses to be left
 * with an incomplete year, and what assistive technologies are told about the spin. Every move of
 * the spin, by arrow, key, program or assistive tool, ends in position_, and montre() then writes
 * it to the attached edit and announces it. Steps and user moves also emit Click, which
 * setPosition() does not. The date field keeps two flags: one for an edit by the user, one for a
 * refused exit that the dialog reads once with consommeRefus().
 */
#include "Controles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "plateforme/Messages.h"

namespace cyc {

namespace {

// What assistive technologies see of a spin button: one spin button with its
// value and range, named after its field, rather than two nameless arrow
// buttons. The arrows stay reachable as its increase and decrease actions.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit UpDownAccessible(UpDown* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    UpDown* spin() const { return static_cast<UpDown*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the class has two bases, and the caller takes the untyped pointer for
        // the value interface, whose address is not that of the first base.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return NomAccessible(spin());
        if (t == QAccessible::Value)
            return QString::number(spin()->Position());
        return QAccessibleWidget::text(t);
    }

    // The field it steps, which shows its value.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation filtre) const override
    {
        auto liste = QAccessibleWidget::relations(filtre);
        // A spin without a field reports no such relation, and the filter is honoured because
        // callers may ask for other relations only.
        if (QWidget* champ = spin()->champ(); champ && (filtre & QAccessible::Controlled))
            liste.append({QAccessible::queryAccessibleInterface(champ), QAccessible::Controlled});
        return liste;
    }

    // These three hide the arrow buttons, which the base class would report as children.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& action) override
    {
        if (action == increaseAction() || action == decreaseAction())
            spin()->pas(action == increaseAction());
    }

    QVariant currentValue() const override { return spin()->Position(); }
    // va() rather than setPosition(), so that listeners of Click hear of the move. A value that is
    // not a number becomes 0 and is then brought into the range.
    void setCurrentValue(const QVariant& valeur) override { spin()->va(valeur.toInt()); }
    QVariant maximumValue() const override { return spin()->Max(); }
    QVariant minimumValue() const override { return spin()->Min(); }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet)
{
    // Null tells Qt that this factory does not handle the class, so it goes on looking.
    if (classe == QLatin1String(UpDown::staticMetaObject.className()))
        return new UpDownAccessible(static_cast<UpDown*>(objet));
    return nullptr;
}

} // namespace

QString NomAccessible(const QWidget* controle)
{
    if (!controle)
        return {};
    if (!controle->accessibleName().isEmpty())
        return controle->accessibleName();
    // A spin without a field passes null here, which the first test turns into an empty name.
    if (const auto* spin = qobject_cast<const UpDown*>(controle))
        return NomAccessible(spin->champ());
    // The label bound to the control, without its mnemonic mark.
    const auto etiquettes = controle->window()->findChildren<QLabel*>();
    // Removes each "&" not followed by another: "&Nom" gives "Nom", and "A && B" gives "A & B", as
    // the label shows it.
    for (const QLabel* etiquette : etiquettes)
        if (etiquette->buddy() == controle)
            return QString(etiquette->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return {};
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this))
{
    // A static local is initialised once, so the factory is installed with the first spin and not
    // again for later ones.
    static const bool fabriqueInstallee = (QAccessible::installFactory(&FabriqueAccessible), true);
    Q_UNUSED(fabriqueInstallee);
    haut_->setArrowType(Qt::UpArrow);
    bas_->setArrowType(Qt::DownArrow);
    haut_->setAutoRepeat(true);
    bas_->setAutoRepeat(true);
    // Without focus of their own, the arrows leave it in the field when clicked.
    haut_->setFocusPolicy(Qt::NoFocus);
    bas_->setFocusPolicy(Qt::NoFocus);
    connect(haut_, &QToolButton::clicked, this, [this] { pas(true); });
    connect(bas_, &QToolButton::clicked, this, [this] { pas(false); });
    resize(16, 21);
}

// Pushes the maximum up when needed, because std::clamp in setPosition() requires min <= max. With
// 0..100, setMin(150) gives 150..150 and the position becomes 150. setMax() does the same the
// other way.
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
    // Shown even when the position is unchanged, so that a text typed in the edit is replaced by
    // the real value.
    montre();
    if (position_ != avant)
        emit positionChangee(position_);
}

void UpDown::annonce()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent evenement(this, position_);
    QAccessible::updateAccessibility(&evenement);
}

void UpDown::setAssocie(QLineEdit* edit)
{
    associe_ = edit;
    if (associe_)
        ecouteFleches(associe_);
    montre();
}

void UpDown::ecouteFleches(QWidget* champ)
{
    if (!fleches_.contains(champ) && !pages_.contains(champ))
        champ->installEventFilter(this);
    if (!fleches_.contains(champ))
        fleches_.append(champ);
}

// The page step is held once for the whole spin: the latest call sets it for every field
// registered here.
void UpDown::ecoutePages(QWidget* champ, int pas)
{
    if (!fleches_.contains(champ) && !pages_.contains(champ))
        champ->installEventFilter(this);
    if (!pages_.contains(champ))
        pages_.append(champ);
    pasPage_ = pas;
}

// With a range of 1..12 at 12, a step up gives 13, which becomes 1 with wrapping and stays 12
// without. Click goes out even when the position could not move, unlike in va(). The edit is
// updated before either signal, so listeners can read it.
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

// At 95 in 0..100, a page of 10 up stops at 100 and emits Click(true); a second one changes
// nothing and emits no Click. positionChangee comes first, from setPosition().
void UpDown::va(int v)
{
    const int avant = position_;
    setPosition(v);
    if (position_ != avant)
        emit Click(position_ > avant);
}

void UpDown::montre()
{
    if (associe_)
        associe_->setText(QString::number(position_));
    annonce();
}

void UpDown::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // An odd height gives its spare pixel to the lower arrow: 21 splits into 10 and 11.
    const int moitie = height() / 2;
    haut_->setGeometry(0, 0, width(), moitie);
    bas_->setGeometry(0, moitie, width(), height() - moitie);
}

bool UpDown::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        auto* champ = qobject_cast<QWidget*>(objet);
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if ((touche == Qt::Key_Up || touche == Qt::Key_Down) && fleches_.contains(champ)) {
            pas(touche == Qt::Key_Up);
            // Returning true keeps the key from the field, which would otherwise handle it as
            // well.
            return true;
        }
        if ((touche == Qt::Key_PageUp || touche == Qt::Key_PageDown) && pages_.contains(champ)) {
            va(position_ + (touche == Qt::Key_PageUp ? pasPage_ : -pasPage_));
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's "0" is an optional digit and "9" a required one.
    setInputMask(QStringLiteral("00/00/9999;_"));
    // textEdited is emitted for the user's edits but not for setText(), so a text set by the
    // program does not count as a change.
    connect(this, &QLineEdit::textEdited, this, [this] { modifie_ = true; });
    // Any change of the text (typing, pasting from the context menu, a drop)
    // ends a refusal: the next click is the user's new attempt.
    connect(this, &QLineEdit::textChanged, this, [this] { refus_ = false; });
}

QString MaskEdit::messageErreur()
{
    return tr("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications");
}

void MaskEdit::vide()
{
    setTexte(QString());
}

// Clears both flags, so a date loaded with an incomplete year can be left as it is until the user
// edits it.
void MaskEdit::setTexte(const QString& texte)
{
    setText(texte);
    modifie_ = false;
    refus_ = false;
}

// Reading clears the flag, so one refusal holds back one click only.
bool MaskEdit::consommeRefus()
{
    const bool r = refus_;
    refus_ = false;
    return r;
}

bool MaskEdit::anneeIncomplete() const
{
    const QString t = displayText();
    // Characters 6 to 9 are the year: "01/02/19__" is incomplete, while "__/__/1990" passes.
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
    // Switching windows or opening a popup, such as the context menu, does not count as leaving
    // the field.
    if (evenement->reason() == Qt::ActiveWindowFocusReason || evenement->reason() == Qt::PopupFocusReason)
        return;
    // Set at once, before the delayed part, so that a click handled in between already finds the
    // refusal.
    refus_ = true;
    // Focus is still changing hands here, so taking it back waits for the event loop. Passing this
    // as context drops the call if the field is destroyed first.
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

// Any key ends the refusal, even one that leaves the text unchanged and so emits no textChanged.
void MaskEdit::keyPressEvent(QKeyEvent* evenement)
{
    refus_ = false;
    QLineEdit::keyPressEvent(evenement);
}

void CouleurDuTexte(QWidget* controle, const QColor& couleur)
{
    QPalette couleurs = controle->palette();
    // Labels draw with WindowText and edit fields with Text, so both roles are set.
    couleurs.setColor(QPalette::WindowText, couleur);
    couleurs.setColor(QPalette::Text, couleur);
    controle->setPalette(couleurs);
}

} // namespace cyc
