// The two controls the dialogs need beyond Qt's own: a spin button with a
// position, a range and wrap-around, and the masked birth-date field; and the
// colour of a control's text.
#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace cyc {

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    bool Wrap() const { return wrap_; }
    void setMin(int v);
    void setMax(int v);
    void setWrap(bool oui) { wrap_ = oui; }
    // Kept within Min..Max; the attached edit shows the new position.
    void setPosition(int v);
    // An edit that shows the position and whose up/down keys move it.
    void setAssocie(QLineEdit* edit);
    // A field whose Up and Down keys step this spin as its arrows do (the
    // edit it shows its position in is one already).
    void ecouteFleches(QWidget* champ);
    // A field whose Page Up and Page Down keys move the position by that
    // many steps, stopping at the ends.
    void ecoutePages(QWidget* champ, int pas);
    QLineEdit* Associe() const { return associe_; }
    // The field the spin belongs to: its edit, else the first field whose
    // arrow keys step it.
    QWidget* champ() const { return associe_ ? associe_ : fleches_.value(0); }

    // One step, as a click on an arrow: moves the position (wrapping at the
    // ends when Wrap) and emits Click.
    void pas(bool versLeHaut);
    // A move asked by the user other than one step (Page Up and Page Down, an
    // assistive technology): kept within Min..Max; when the position changes,
    // Click tells the listeners, in the direction of the move.
    void va(int v);

signals:
    void Click(bool versLeHaut);
    // Any new position, set by a program or by a step.
    void positionChangee(int position);

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void montre();
    // Tells assistive technologies the new position.
    void annonce();

    QToolButton* haut_;
    QToolButton* bas_;
    QLineEdit* associe_ = nullptr;
    QList<QWidget*> fleches_;
    QList<QWidget*> pages_;
    int pasPage_ = 0;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool wrap_ = false;
};

// The name assistive technologies give a control: its accessible name, else
// the text of the label bound to it; a spin button is named after its field.
QString NomAccessible(const QWidget* controle);

// The birth-date field "dd/mm/yyyy": day and month positions optional, the four
// year positions required, "_" in untyped positions. Its displayed text (always
// ten characters) is what the dialogs check and store.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr);

    // The text with "_" in untyped positions, separators included.
    QString texteAffiche() const { return displayText(); }
    void vide();
    void setTexte(const QString& texte);

    // True while the latest attempt to leave the field was refused; consumed by
    // the dialog so that the click that tried to leave does nothing.
    bool consommeRefus();

    static QString messageErreur();

protected:
    void focusOutEvent(QFocusEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    bool anneeIncomplete() const;

    bool modifie_ = false;
    bool refus_ = false;
};

// The control's text in that colour, in every state. Through the palette, not
// a style sheet: a style sheet puts the control under a style of its own,
// which costs far more to create and to lay out.
void CouleurDuTexte(QWidget* controle, const QColor& couleur);

} // namespace cyc
