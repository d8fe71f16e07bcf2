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

    // One step, as a click on an arrow: moves the position (wrapping at the
    // ends when Wrap) and emits Click.
    void pas(bool versLeHaut);

signals:
    void Click(bool versLeHaut);
    // Any new position, set by a program or by a step.
    void positionChangee(int position);

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void montre();

    QToolButton* haut_;
    QToolButton* bas_;
    QLineEdit* associe_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool wrap_ = false;
};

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
