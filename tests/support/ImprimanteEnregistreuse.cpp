/*
 * Logs print jobs in memory: BeginDoc() appends a Travail, the canvas records the drawing, and
 * EndDoc() or Abort() copies the operations into that last entry and marks how it ended.
 */
#include "ImprimanteEnregistreuse.h"

#include <stdexcept>

namespace cyc {

void CanvasEnregistreurPanne::TextOut(int x, int y, const QString& texte)
{
    // The whole text must match; the failing text itself is not recorded.
    if (textePanne && texte == *textePanne)
        throw std::runtime_error(messagePanne.toStdString());
    CanvasEnregistreur::TextOut(x, y, texte);
}

ImprimanteEnregistreuse::ImprimanteEnregistreuse(QSize portrait) : portrait_(portrait) {}

QSize ImprimanteEnregistreuse::taillePage() const
{
    // The default 2480 x 3508 becomes 3508 x 2480 in landscape.
    return orientation_ == Orientation::Paysage ? portrait_.transposed() : portrait_;
}

std::optional<QString> ImprimanteEnregistreuse::BeginDoc(const QString& nomDocument)
{
    if (enCours_)
        return QStringLiteral("Une impression est déjà en cours.");
    if (refusDebut)
        return *refusDebut;
    enCours_ = true;
    travaux.append(Travail{titre_, nomDocument, orientation_, taillePage(), false, false, {}});
    canvas_.operations.clear();
    canvas_.textePanne = textePanne;
    canvas_.messagePanne = messagePanne;
    // Runs last, with the job already open and the failure settings already copied to the canvas.
    if (pendantTravail)
        pendantTravail();
    return std::nullopt;
}

std::optional<QString> ImprimanteEnregistreuse::EndDoc()
{
    if (!enCours_)
        return QStringLiteral("Aucune impression en cours.");
    enCours_ = false;
    // Disarms the failure, so that drawing outside a job does not throw.
    canvas_.textePanne.reset();
    travaux.last().operations = canvas_.operations;
    travaux.last().termine = true;
    return std::nullopt;
}

void ImprimanteEnregistreuse::Abort()
{
    if (!enCours_)
        return;
    enCours_ = false;
    canvas_.textePanne.reset();
    travaux.last().operations = canvas_.operations;
    travaux.last().abandonne = true;
}

} // namespace cyc
