// The scoring preferences: ten weights and the number of levels, each a spin
// with its own range, kept from one run to the next.
#pragma once

#include <QDialog>

#include <array>

namespace cyc {

class Application;
class UpDown;

class TPrefer : public QDialog
{
    Q_OBJECT
public:
    explicit TPrefer(Application& application);
    ~TPrefer() override;

    Application& app;
    // UpDown1 .. UpDown11.
    std::array<cyc::UpDown*, 11> UpDown{};

    static const std::array<int, 11>& ValeursParDefaut();

    void LitParametres();
    void EcritParametres();
};

} // namespace cyc
