// The period dialog: month and year of the monthly chart. Its "Calculer" is
// the only place where the current calculation changes during a run, and it
// restores and saves that calculation with its settings.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cyc {

class Application;
class UpDown;

class TFperiode : public QDialog
{
    Q_OBJECT
public:
    explicit TFperiode(Application& application);
    ~TFperiode() override;

    Application& app;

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
    void FormShow();
    void FormClose();
    void UpDown1Click();
    void CalculerClick();
    void AnnulerClick();
    void reject() override;

    void LitParametres();
    void EcritParametres();

    static QString messagePosterieure();

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;

private:
    void FormDestroy();
};

} // namespace cyc
