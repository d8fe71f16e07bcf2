// The frame every printout runs in. It keeps the printing window from starting
// the same printout twice (its commands are disabled for the time of the job),
// shows the hourglass on that window, forces the printout's orientation, pen
// and base font for this job only, begins the one-page job, has the page
// drawn, ends the job, and then puts the printer, the window and the commands
// back as they were, also after an error. Errors reach the general error box
// once everything is back; a page written to a PDF file is named in an
// information box.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

#include "noyau/calculs/Annee.h"
#include "noyau/calculs/CalculCourant.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Impression.h"
#include "noyau/dessin/PageAffinites.h"
#include "noyau/etat/EtatAnnorama.h"
#include "plateforme/Imprimante.h"

class QAbstractButton;
class QAction;
class QWidget;

namespace cyc {

// A command that starts a printout: a menu item or a button.
class CommandeImpression
{
public:
    CommandeImpression(QAction* action);
    CommandeImpression(QAbstractButton* bouton);

    void active(bool oui) const;
    // A button shows its new state at once, before the job holds the program.
    void repeint() const;

private:
    QPointer<QAction> action_;
    QPointer<QAbstractButton> bouton_;
};

// What sets one printout apart from the others in the frame.
struct ReglagesImpression
{
    Orientation orientation;
    int largeurStylo;     // device pixels, for the job
    bool avecPinceau;     // the brush colour belongs to the saved state
    bool policeDeBase;    // "Arial" 12 points before the job
    bool erreursIgnorees; // an error while drawing ends the job with what was drawn
    QColor couleurPied;
};

inline const ReglagesImpression ImpressionCourbes{Orientation::Paysage, 2, false, true, false,
                                                  QColor(0, 0, 0)};
inline const ReglagesImpression ImpressionAffinites{Orientation::Portrait, 2, false, true, false,
                                                    QColor(0, 0, 0)};
inline const ReglagesImpression ImpressionAnnee{Orientation::Portrait, 5, true, false, true,
                                                QColor(184, 134, 11)};

// The printer canvas as a page drawing receives it.
struct PageImprimee
{
    Canvas& canvas;
    QSize page; // W and H in device pixels, orientation of the printout
    const EtatImprimante& sauve;
    AccepteurPolice accepte;
    QColor couleurPied;
};

struct TravailImpression
{
    // Names the PDF file when the job goes to one: "Biorythme Paul".
    QString nom;
    // Measurements taken before the job begins, in the base font.
    std::function<void(PageImprimee&)> mesure;
    // The whole page, footer included.
    std::function<void(PageImprimee&)> dessine;
};

// fenetre: the printing window (its cursor); commandes: what starts this
// printout, disabled during the job.
void CadreImpression(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                     const ReglagesImpression& reglages, const TravailImpression& travail);

// The information box after a page was written to a PDF file.
QString MessageFichierPdf(const QString& chemin);

// The monthly chart of the calculation on a landscape page; nothing at all
// when the calculation has no first name.
void ImprimeCourbes(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                    const TCalculCourant& calcul);

// The year diagram of the year overview's last scoring, under its caption,
// on a portrait page; without a first name, only the message that it is
// missing.
void ImprimeAnnee(QWidget* fenetre, const QList<CommandeImpression>& commandes, const EtatAnnorama& annorama);

// The affinity results as the window shows them, on a portrait page.
void ImprimeAffinites(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                      const TextesAffinites& resultats);

} // namespace cyc
