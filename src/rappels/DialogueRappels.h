// The reminders dialog: which persons to follow, how many days ahead, the
// time of the daily reminder, the reminder at the opening of the session and
// the calendars kept current (with the address of their folder, to subscribe
// to from a calendar program). It shows the reminders' state object and
// changes it on OK; the entry that starts the reminder with the session is
// written or removed at that moment.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QListWidget;
class QSpinBox;
class QTimeEdit;

namespace cyc {

class Contexte;

// The help topic of the dialog (help/ctx-1040.html).
inline constexpr int AideRappels = 1040;

class DialogueRappels : public QDialog
{
    Q_OBJECT
public:
    explicit DialogueRappels(Contexte& contexte, QWidget* parent = nullptr);

    // Fills the controls from the state and the register, before showing.
    void montre();

private:
    // OK: the choices become the reminders' state, once the session's entry
    // is written or removed.
    void valide();
    void copieAdresse();

    Contexte& ctx;

    QListWidget* personnes_ = nullptr;
    QSpinBox* jours_ = nullptr;
    QTimeEdit* heure_ = nullptr;
    QCheckBox* session_ = nullptr;
    QCheckBox* calendriers_ = nullptr;
    // Shown while calendriers_ is ticked: the folder's file:// address.
    QWidget* abonnement_ = nullptr;
    QLineEdit* adresse_ = nullptr;
    QPushButton* copierAdresse_ = nullptr;
};

} // namespace cyc
