// The scoring preferences: ten weights and the number of levels, each a spin
// with its own range, kept from one run to the next.
//
// The spins are the one source of the weights: every change of a position is
// passed on to the shared weights at once (the next scoring uses it), and the
// two action buttons apply them, which has the open year overview score and
// draw again. The values read at start go to the shared weights at once; the
// controls are built on the first showing and start from those weights.
#pragma once

#include <QDialog>

#include <array>

#include "noyau/calculs/PoidsAnnee.h"
#include "plateforme/Differe.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cyc {

class IniFile;

class Contexte;
class UpDown;

class DialoguePreferences : public Differee<QDialog>
{
    Q_OBJECT
public:
    static constexpr size_t NombreLignes = PoidsAnnee::Nombre;

    explicit DialoguePreferences(Contexte& contexte);
    ~DialoguePreferences() override;

    Contexte& ctx;
    // Label1 .. Label11, Edit1 .. Edit11, UpDown1 .. UpDown11 (null until built).
    std::array<QLabel*, NombreLignes> Label{};
    std::array<QLineEdit*, NombreLignes> Edit{};
    std::array<cyc::UpDown*, NombreLignes> UpDown{};
    QPushButton* Button1 = nullptr; // "&Fermer"
    QPushButton* Button2 = nullptr; // "&Valeurs par défaut"
    QPushButton* Button3 = nullptr; // "&Appliquer"

    static const std::array<int, NombreLignes>& ValeursParDefaut();
    static const std::array<QString, NombreLignes>& Libelles();

    // The eleven values in order: the shared weights, which the spins show
    // and change.
    std::array<int, NombreLignes> valeurs() const;

    void Button1Click();
    void Button2Click();
    void Button3Click();

    void LitParametres();
    void EcritParametres(IniFile& ini) const;

protected:
    void construitControles() override;
    // Escape presses "&Fermer"; the title bar's close box runs no handler.
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void champModifie(size_t ligne);
};

} // namespace cyc
