// The setters of the state objects: the field takes the value, and true comes
// back only when it was different, so that a signal goes out for a real
// change only (a window that shows the state is not redrawn for nothing).
#pragma once

#include <utility>

namespace cyc {

template <class T, class U> bool ChangeValeur(T& champ, U&& valeur)
{
    if (champ == valeur)
        return false;
    champ = std::forward<U>(valeur);
    return true;
}

} // namespace cyc
