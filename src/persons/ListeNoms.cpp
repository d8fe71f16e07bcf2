#include "ListeNoms.h"

#include <QListView>

namespace cyc {

ListeNoms::ListeNoms(QWidget* parent) : QComboBox(parent), modele_(new ListePersonnes(this))
{
    setEditable(false);
    // A placeholder keeps the box from selecting the first entry by itself
    // when the list gets its first entries.
    setPlaceholderText(QStringLiteral(" "));
    setModel(modele_);
    // Long lists (many thousands of persons) open at once: uniform rows and no
    // measuring of every entry.
    auto* vue = new QListView(this);
    vue->setUniformItemSizes(true);
    setView(vue);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setMaxVisibleItems(12);
    setCurrentIndex(-1);
}

void ListeNoms::setItemIndex(int index)
{
    setCurrentIndex(index >= 0 && index < Count() ? index : -1);
}

QString ListeNoms::TexteSelectionne() const
{
    const int i = ItemIndex();
    return i >= 0 ? modele_->entree(i) : QString();
}

int ListeNoms::Add(const QString& entree)
{
    const int avant = ItemIndex();
    const int place = modele_->Add(entree);
    const int apres = avant < 0 ? -1 : (place <= avant ? avant + 1 : avant);
    if (ItemIndex() != apres)
        setCurrentIndex(apres);
    return place;
}

void ListeNoms::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    const int avant = ItemIndex();
    modele_->Delete(index);
    int apres = -1;
    if (avant >= 0 && avant != index)
        apres = avant > index ? avant - 1 : avant;
    if (ItemIndex() != apres)
        setCurrentIndex(apres);
}

void ListeNoms::remplace(const QStringList& entrees)
{
    modele_->remplace(entrees);
    setCurrentIndex(-1);
}

void ListeNoms::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}

} // namespace cyc
