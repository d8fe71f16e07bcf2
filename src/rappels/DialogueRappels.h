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

    Contexte& ctx;

    QListWidget* Personnes = nullptr;
    QSpinBox* Jours = nullptr;
    QTimeEdit* Heure = nullptr;
    QCheckBox* Session = nullptr;
    QCheckBox* Calendriers = nullptr;
    // Shown while Calendriers is ticked: the folder's file:// address.
    QWidget* Abonnement = nullptr;
    QLineEdit* Adresse = nullptr;
    QPushButton* CopierAdresse = nullptr;

    // Fills the controls from the state and the register, before showing.
    void montre();
    void OKClick();
    void CopierAdresseClick();
};

} // namespace cyc
