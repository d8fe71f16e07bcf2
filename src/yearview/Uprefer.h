// The scoring preferences: ten weights and the number of levels, each a spin
// with its own range, kept from one run to the next.
#pragma once

#include <QDialog>

#include <array>

namespace cyc {

class Contexte;
class UpDown;

class TPrefer : public QDialog
{
    Q_OBJECT
public:
    explicit TPrefer(Contexte& contexte);
    ~TPrefer() override;

    Contexte& ctx;
    // UpDown1 .. UpDown11.
    std::array<cyc::UpDown*, 11> UpDown{};

    static const std::array<int, 11>& ValeursParDefaut();

    // The positions of the eleven spins, in order.
    std::array<int, 11> valeurs() const;

    void LitParametres();
    void EcritParametres();
};

} // namespace cyc
