// The program's dialogs: quandMontre runs each time the program shows one,
// quandFerme each time it closes, whichever way (its buttons, Escape, the title
// bar). Events the window system sends on its own (a minimised desktop) are not
// showings or closings of the dialog.
#pragma once

#include <QDialog>

namespace cyc {

class Dialogue : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    virtual void quandMontre() {}
    virtual void quandFerme() {}

signals:
    // After quandFerme: windows that follow this dialog refresh themselves.
    void Ferme();

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
};

} // namespace cyc
