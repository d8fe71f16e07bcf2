// The year overview window (Annorama): checks the person and year, and keeps
// its size, place and always-on-top option from one run to the next.
#pragma once

#include <QMainWindow>

#include <functional>

#include "calendar/Quantiem.h"

class QAction;

namespace cyc {

class Contexte;

// The accepted choice of the year overview.
struct TChoixAnnee
{
    QString prenom;
    Date naissance = DateZero;
    Date premierJanvier = DateZero;
};

class TAnnoscop : public QMainWindow
{
    Q_OBJECT
public:
    explicit TAnnoscop(Contexte& contexte);
    ~TAnnoscop() override;

    Contexte& ctx;
    QAction* MnuFenTJV;
    TChoixAnnee ChoixAnnee;
    // The year of the calculation, which the period dialog chooses.
    std::function<int()> anneeChoisie;

    // Takes the selected person and the period dialog's year; false (after
    // saying why, and closing this window) when they cannot be used.
    bool VerifieChoix();
    // Scoring and drawing of the year come with the diagram itself.
    void CalculeAnnee();
    void DessineAnnee();
    // After the person or the year may have changed: an open overview follows
    // them, or closes when they cannot be used.
    void SuitLeChoix();

    void LitParametres();
    void EcritParametres();

    static QString messageAnterieure(const Date& premierJanvier, const Date& naissance);
};

} // namespace cyc
