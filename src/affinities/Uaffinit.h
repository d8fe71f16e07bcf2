// The affinity window: two copies of the master list and the result labels,
// kept across runs. The comparison itself is built on top of this frame.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace cyc {

class Contexte;

class TFaffinite : public QDialog
{
    Q_OBJECT
public:
    explicit TFaffinite(Contexte& contexte);
    ~TFaffinite() override;

    Contexte& ctx;

    QComboBox* ListeNoms1;
    QComboBox* ListeNoms2;
    QLabel* Phy;
    QLabel* emo;
    QLabel* intel;
    QLabel* moy;
    QLabel* prenom1;
    QLabel* prenom2;
    QLabel* phy_emo;
    QLabel* Phy_intel;
    QLabel* Emo_intel;

    // Refills both lists from the master list; each keeps its selection index
    // when it still exists.
    void RemplitListes();

    void LitParametres();
    void EcritParametres();

private:
    QList<QLabel*> etiquettes() const;
};

} // namespace cyc
