// One pattern for every piece of the system that tests stand in for (message
// boxes, modal showing, the clock, the screen, help, printer set-up, shell
// opening): production calls the default routine; a test installs a stand-in
// with remplace() and an empty function restores the default.
#pragma once

#include <functional>
#include <utility>

namespace cyc {

template <typename Signature> class Substituable;

template <typename R, typename... A> class Substituable<R(A...)>
{
public:
    using Fonction = std::function<R(A...)>;

    explicit Substituable(Fonction defaut) : defaut_(std::move(defaut)) {}
    Substituable(const Substituable&) = delete;
    Substituable& operator=(const Substituable&) = delete;

    R operator()(A... arguments) const
    {
        const Fonction& f = substitut_ ? substitut_ : defaut_;
        return f(std::forward<A>(arguments)...);
    }

    // The default routine, for a stand-in that wraps it.
    R parDefaut(A... arguments) const { return defaut_(std::forward<A>(arguments)...); }

    // An empty function brings the default back.
    void remplace(Fonction substitut) { substitut_ = std::move(substitut); }
    bool remplace() const { return static_cast<bool>(substitut_); }

private:
    Fonction defaut_;
    Fonction substitut_;
};

} // namespace cyc
