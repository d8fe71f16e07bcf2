// The contacts whose person was removed from the register, here or on another
// device, while their card stays on the server (another program's contact,
// marked as excluded): listed in the synchronisation dialog with "Rétablir",
// which asks the next synchronisation to take the mark off and add the
// person again (then every device adds it at its own next synchronisation).
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace cyc {

class RegistrePersonnes;

class ContactsExclus : public QWidget
{
    Q_OBJECT
public:
    explicit ContactsExclus(RegistrePersonnes& registre, QWidget* parent = nullptr);

    // Read again from the state file (at each showing, after each run).
    void actualise();
    // While a synchronisation runs, nothing is asked.
    void fixeDisponible(bool disponible);

signals:
    // The user asked to bring a contact back: a synchronisation does it.
    void retablissementDemande();

protected:
    void changeEvent(QEvent* evenement) override;

private:
    void metAJourBouton();
    // "Rétablir": the contact chosen is marked to be brought back.
    void retablit();

    QLabel* titre_ = nullptr;
    QListWidget* liste_ = nullptr;
    QPushButton* retablir_ = nullptr;

    RegistrePersonnes& registre_;
    bool disponible_ = true;
};

} // namespace cyc
