// Windows whose controls are built the first time the program needs them (the
// first showing, or a command that fills them) instead of at start. Whatever
// a window must do at start (read its settings section into its state object
// or a shared model) stays in its constructor; only the controls wait, and
// the settings are written from that state, built or not. Nobody can tell the
// difference, and a start with ten windows costs about what one costs.
#pragma once

#include <QWidget>

#include "plateforme/Traduction.h"

namespace cyc {

class Differe
{
public:
    virtual ~Differe() = default;

    // Builds the controls now if they are not yet; once only.
    void construit()
    {
        if (construit_)
            return;
        construit_ = true;
        construitControles();
        // Built in another language than French: the texts may need more room.
        if (auto* fenetre = dynamic_cast<QWidget*>(this))
            Traduction::Ajuste(fenetre);
    }
    bool estConstruit() const { return construit_; }

protected:
    virtual void construitControles() = 0;

private:
    bool construit_ = false;
};

// A window of class Base (a dialog, a main window) built on its first showing.
template <class Base> class Differee : public Base, public Differe
{
public:
    using Base::Base;

    void setVisible(bool visible) override
    {
        if (visible)
            construit();
        Base::setVisible(visible);
    }
};

// Builds the controls of a window that waits for its first showing; any other
// window is left as it is. For code that reaches a window's controls before
// showing it (a modal showing that tests stand in for).
inline void Construit(QWidget& fenetre)
{
    if (auto* differe = dynamic_cast<Differe*>(&fenetre))
        differe->construit();
}

} // namespace cyc
