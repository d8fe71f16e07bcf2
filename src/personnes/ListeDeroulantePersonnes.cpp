#include "ListeDeroulantePersonnes.h"

#include <QListView>

namespace cyc {

ListeDeroulantePersonnes::ListeDeroulantePersonnes(ListePersonnes& modele, QWidget* parent)
    : QComboBox(parent), modele_(modele)
{
    setEditable(false);
    // A placeholder keeps the box from selecting the first entry by itself
    // when the list gets its first entries.
    setPlaceholderText(QStringLiteral(" "));
    setModel(&modele_);
    // Long lists (many thousands of persons) open at once: uniform rows and no
    // measuring of every entry.
    auto* vue = new QListView(this);
    vue->setUniformItemSizes(true);
    setView(vue);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setMaxVisibleItems(12);
    setCurrentIndex(modele_.ItemIndex());
    // The model holds the selection; the box shows it and passes on the
    // user's choices.
    connect(&modele_, &ListePersonnes::selectionChangee, this, [this](int index) {
        if (currentIndex() != index)
            setCurrentIndex(index);
    });
    connect(this, &QComboBox::currentIndexChanged, &modele_, &ListePersonnes::setItemIndex);
}

void ListeDeroulantePersonnes::showPopup()
{
    emit seDeroule();
    QComboBox::showPopup();
}

} // namespace cyc
