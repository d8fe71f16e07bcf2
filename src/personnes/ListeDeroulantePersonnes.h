// The drop-down list that shows the register's persons: a choice-only combo
// box over the shared sorted model, whose selection it shows and sets.
#pragma once

#include <QComboBox>

#include "noyau/personnes/Personnes.h"

namespace cyc {

class ListeDeroulantePersonnes : public QComboBox
{
    Q_OBJECT
public:
    ListeDeroulantePersonnes(ListePersonnes& modele, QWidget* parent = nullptr);

    ListePersonnes& Items() { return modele_; }
    const ListePersonnes& Items() const { return modele_; }
    int Count() const { return modele_.count(); }
    // -1 when no entry is selected.
    int ItemIndex() const { return modele_.ItemIndex(); }
    // An index that does not exist leaves no entry selected.
    void setItemIndex(int index) { modele_.setItemIndex(index); }
    QString Texte(int index) const { return modele_.entree(index); }
    QString TexteSelectionne() const { return modele_.TexteSelectionne(); }

    int IndexOf(const QString& entree) const { return modele_.IndexOf(entree); }

signals:
    // The list is about to open.
    void seDeroule();

protected:
    void showPopup() override;

private:
    ListePersonnes& modele_;
};

} // namespace cyc
