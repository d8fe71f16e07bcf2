// The network module's entry: the table of what it gives, read by the program
// once, at the first synchronisation (synchro/ModuleReseau.cpp).
#include "synchro/reseau/Fabriques.h"

namespace cyc {

namespace {

const FonctionsReseau Fonctions{VersionModuleReseau, CreeTransportReseau, CreeCoffreKeychain};

} // namespace

} // namespace cyc

extern "C" Q_DECL_EXPORT const void* cyc_module_reseau()
{
    return &cyc::Fonctions;
}
