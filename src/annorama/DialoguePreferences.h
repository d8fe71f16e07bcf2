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

    static const std::array<int, NombreLignes>& ValeursParDefaut();
    static const std::array<QString, NombreLignes>& Libelles();

    // The eleven values in order: the shared weights, which the spins show
    // and change.
    std::array<int, NombreLignes> valeurs() const;

    void ecritParametres(IniFile& ini) const;

protected:
    void construitControles() override;
    // Escape presses "&Fermer"; the title bar's close box runs no handler.
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void litParametres();
    // "&Fermer": the weights applied, the dialog closed.
    void ferme();
    // "&Valeurs par défaut": the spins back to the defaults, nothing scored.
    void remetValeursParDefaut();
    // "&Appliquer": the weights applied, the dialog stays.
    void applique();
    void champModifie(size_t ligne);

    Contexte& ctx;
    // Each row's field and its spin (null until built). The settings keys of
    // the weights keep the names of the first version's spins (UpDown1 ..
    // UpDown11, in PoidsAnnee), whatever these are called.
    std::array<QLineEdit*, NombreLignes> champs_{};
    std::array<cyc::UpDown*, NombreLignes> fleches_{};
    QPushButton* fermer_ = nullptr;
    QPushButton* valeursParDefaut_ = nullptr;
    QPushButton* appliquer_ = nullptr;
};

} // namespace cyc
