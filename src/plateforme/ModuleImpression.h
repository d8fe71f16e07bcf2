// What the printing module gives the program: the machine's printer and the
// SVG pictures (see impression/). Opened at the first printout, set-up or SVG
// picture.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

namespace cyc {

class Imprimante;

// Changed whenever this table changes: a module of another build is refused.
constexpr int VersionModuleImpression = 1;

struct FonctionsImpression
{
    int version;
    // The printer of the machine; every job goes to a PDF file when it has
    // none, or when toutEnPdf.
    Imprimante* (*creeImprimante)(bool toutEnPdf);
    // Paints an SVG picture of that size and resolution into sortie.
    bool (*peintSvg)(QIODevice& sortie, QSize taille, int resolution,
                     const std::function<void(QPainter&)>& peint);
};

// The module, opened at the first call; null with the reason when it cannot be.
const FonctionsImpression* ModuleImpression(QString* raison = nullptr);

} // namespace cyc
