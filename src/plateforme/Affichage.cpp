/*
 * Looks for a sign of a display in three environment variables, then in the arguments; the first
 * one found settles the answer.
 */
#include "Affichage.h"

#include <cstdlib>
#include <string_view>

namespace cyc {

bool AffichageIndique(int argc, char** argv)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valeur = std::getenv(variable);
        // A variable that is set but empty does not count.
        if (valeur && *valeur)
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The equals sign in the prefix keeps out longer options such as -platformtheme.
        if (argument == "-platform" || argument.starts_with("-platform="))
            return true;
    }
    return false;
}

} // namespace cyc
