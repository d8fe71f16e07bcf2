// The period dialog: month and year of the monthly chart. Its "Calculer" is
// the only place where the current calculation changes during a run, and it
// restores and saves that calculation with its settings.
#pragma once

#include <optional>

#include "calendar/Quantiem.h"
#include "core/IniFile.h"
#include "platform/Dialogue.h"
#include "platform/Differe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cyc {

class Contexte;
class UpDown;

class TFperiode : public Differee<Dialogue>
{
    Q_OBJECT
public:
    explicit TFperiode(Contexte& contexte);
    ~TFperiode() override;

    Contexte& ctx;

    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    cyc::UpDown* UpDown2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    cyc::UpDown* UpDown1 = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Annuler = nullptr;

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

    // The year the controls hold (built first if they are not yet).
    int annee();

protected:
    // The current calculation and the window's place are restored at start;
    // the controls wait for the first showing and take the month and year read
    // then, or those of the day the program started.
    void construitControles() override;

private:
    void FormDestroy();
    void appliqueMoisAnnee(const IniFile& ini);

    Date aujourdhui_;
    // The settings section as read at start, until the controls take it.
    std::optional<IniFile> reglages_;
};

} // namespace cyc
