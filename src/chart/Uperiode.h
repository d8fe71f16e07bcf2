// The period dialog: month and year of the monthly chart. Its "Calculer" is
// the only place where the current calculation changes during a run, and it
// restores and saves that calculation with its settings.
#pragma once

#include "platform/Dialogue.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cyc {

class Contexte;
class UpDown;

class TFperiode : public Dialogue
{
    Q_OBJECT
public:
    explicit TFperiode(Contexte& contexte);
    ~TFperiode() override;

    Contexte& ctx;

    QLabel* Label1;
    QWidget* Panel1;
    QLineEdit* Edit2;
    cyc::UpDown* UpDown2;
    QLineEdit* Edit1;
    cyc::UpDown* UpDown1;
    QPushButton* Calculer;
    QPushButton* Annuler;

    static const QStringList& NomsMois();

    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void UpDown1Click();
    void CalculerClick();
    void AnnulerClick();
    void reject() override;

    void LitParametres();
    void EcritParametres();

    static QString messagePosterieure();

private:
    void FormDestroy();
};

} // namespace cyc
