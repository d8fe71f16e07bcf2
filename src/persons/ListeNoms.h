// The drop-down list that holds the master list of persons: a choice-only
// combo box over the sorted model, with the selection rules of the register
// (adding never selects, deleting the selected entry leaves none selected).
#pragma once

#include <QComboBox>

#include "persons/Personnes.h"

namespace cyc {

class ListeNoms : public QComboBox
{
    Q_OBJECT
public:
    explicit ListeNoms(QWidget* parent = nullptr);

    ListePersonnes& Items() { return *modele_; }
    const ListePersonnes& Items() const { return *modele_; }
    int Count() const { return modele_->count(); }
    // -1 when no entry is selected.
    int ItemIndex() const { return currentIndex(); }
    // An index that does not exist leaves no entry selected.
    void setItemIndex(int index);
    QString Texte(int index) const { return modele_->entree(index); }
    QString TexteSelectionne() const;

    // Inserts at the sorted place; the selection stays on the same entry.
    int Add(const QString& entree);
    // Removes; deleting the selected entry leaves none selected.
    void Delete(int index);
    int IndexOf(const QString& entree) const { return modele_->IndexOf(entree); }
    void remplace(const QStringList& entrees);

signals:
    void DropDown();

protected:
    void showPopup() override;

private:
    ListePersonnes* modele_;
};

} // namespace cyc
