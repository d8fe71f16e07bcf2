// The one printer of the application, chosen with the set-up dialog and used by
// every printout. Its canvas keeps pen, brush and font from one job to the
// next, as a printer object does; the print frame saves them before a job and
// puts them back after it. A job is one page.
//
// Without any printer on the machine, and whenever the set-up dialog chose a
// file, a job becomes a PDF file at 300 dots per inch: never written over an
// earlier one, in the folder and under the name the set-up dialog chose, or
// else in the user's documents folder under the printout's own name with the
// date and time.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "noyau/commun/Substituable.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Impression.h"

class QWidget;

namespace cyc {

enum class Orientation { Portrait, Paysage };

class Imprimante
{
public:
    virtual ~Imprimante() = default;

    virtual Orientation orientation() const = 0;
    virtual void fixeOrientation(Orientation orientation) = 0;
    // The job's name in the system's print queue.
    virtual QString titre() const = 0;
    virtual void fixeTitre(const QString& titre) = 0;
    // Width and height in device pixels for the orientation in force.
    virtual QSize taillePage() const = 0;
    // Its drawing state lasts from job to job; it measures text at any time
    // and draws on the page while a job is open.
    virtual Canvas& canvas() = 0;
    // Whether the printer takes this font; a refused value gives way to the
    // one saved before the printout.
    virtual bool accepte(const Police& police) const { return PoliceAcceptee(police); }

    // Begins a one-page job; nomDocument names the file when the job goes to a
    // PDF. Returns the reason when the job could not begin.
    virtual std::optional<QString> BeginDoc(const QString& nomDocument) = 0;
    // Ends the job; returns the reason when the page could not be finished.
    virtual std::optional<QString> EndDoc() = 0;
    // Drops the open job after a failure: nothing of it is kept.
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    // The PDF file the last job wrote; empty when it went to a printer.
    virtual QString fichierEcrit() const = 0;

    // The PDF file the next jobs go to when they go to a file (numbered when
    // it exists already); an empty path brings back the printout's own name
    // in the default folder. A printer that writes no file ignores it.
    virtual void fixeFichierPdf(const QString& chemin) { Q_UNUSED(chemin); }

    // The set-up dialog: printer (or PDF file), paper and orientation.
    virtual void Configure(QWidget* parent) = 0;

    // The windows' set-up command: the current printer's set-up dialog.
    // Tests replace it.
    static Substituable<void(QWidget*)> Configuration;
};

// The printer of this run; tests put a recording printer, or a PDF printer of
// their own, in its place.
extern Substituable<Imprimante&()> ImprimanteCourante;

// A name nobody has taken in the folder of chemin: chemin itself, else with
// " (2)", " (3)"... before the extension. The file is created empty so that
// nothing else takes the name before the job writes it; empty on failure.
QString ReserveFichierLibre(const QString& chemin);

} // namespace cyc
