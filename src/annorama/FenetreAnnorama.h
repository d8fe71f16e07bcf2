// The year overview window (Annorama): checks the person and year, has the
// twelve months scored with the preferences' weights, and shows the circular
// year diagram. The choice, the scoring, its caption and the always-on-top
// option are the state object EtatAnnorama (which the printout also reads);
// the window keeps only its size and place.
//
// The diagram is drawn into an off-screen image that the window owns (at the
// screen's device pixel ratio), each time the scoring or the size changes;
// painting only copies that image.
#pragma once

#include <QImage>
#include <QMainWindow>

#include "noyau/calculs/Annee.h"
#include "noyau/etat/EtatAnnorama.h"

class QAction;
class QMenu;

namespace cyc {

class CommandeImpression;
class IniFile;

class Contexte;
class FenetreAnnorama;
class DialoguePreferences;

// The paint surface that fills the client area below the menu bar.
class SurfaceAnnee : public QWidget
{
public:
    explicit SurfaceAnnee(FenetreAnnorama& fenetre);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

private:
    FenetreAnnorama& fenetre_;
};

class FenetreAnnorama : public QMainWindow
{
    Q_OBJECT
public:
    explicit FenetreAnnorama(Contexte& contexte);
    ~FenetreAnnorama() override;

    Contexte& ctx;

    // The preferences dialog that "Préférences..." opens; the application
    // gives it once both windows exist.
    DialoguePreferences* dialoguePreferences = nullptr;

    // What the window shows: the choice, the last scoring and the option.
    EtatAnnorama& etat;

    // Takes the selected person and the period's year into the state; false
    // (after saying why, and closing this window) when they cannot be used.
    bool VerifieChoix();
    // Scores the state's choice with the current weights; the caption names
    // the person and the year.
    void CalculeAnnee();
    // Draws the diagram of the last scoring into the window's image at the
    // size of the client area and has it copied onto the paint surface.
    void DessineAnnee();
    // The diagram as last drawn (null until the first drawing).
    const QImage& image() const { return image_; }
    // After the person or the year may have changed: an open overview follows
    // them, or closes when they cannot be used.
    void SuitLeChoix();
    // The preferences' weights were applied: check, score and draw again and
    // come in front of the main window (under the preferences), or close
    // both the preferences and this window.
    void SuitLesPoids();
    // What starts this window's printout (both "Imprimer..."), disabled during the job.
    QList<CommandeImpression> commandesImpression() const;

    // What the diagram shows, for assistive technologies: the caption and
    // each month's level.
    QString descriptionAnnee() const;

    void ecritParametres(IniFile& ini) const;

    static QString messageAnterieure(const Date& premierJanvier, const Date& naissance);

    // The smallest size at which the diagram reads becomes the window's
    // minimum (once; the first showing does it).
    void appliqueTailleMinimale();
    void setVisible(bool visible) override;

signals:
    // "Autre année...": the period dialog is to be shown modally now.
    void AutreAnneeDemandee();
    // "Imprimer...": the year overview is to be printed.
    void impressionDemandee();

protected:
    void showEvent(QShowEvent* evenement) override;
    // The caption and the dial's texts in the new language.
    void changeEvent(QEvent* evenement) override;

private:
    friend class SurfaceAnnee;

    void construitMenus();
    void litParametres();
    // Each showing by the program: the choice checked and scored.
    void prepareAffichage();
    // The surface's painting: the image copied.
    void peintSurface();
    void choisitAutreAnnee();
    void reactualise();
    void enregistreImage();
    void montrePreferences();
    void basculeToujoursVisible();
    void configureImprimante();
    void fermeFenetre();
    void appliquePremierPlan();

    SurfaceAnnee* surface_;
    QImage image_;

    // The menu bar's commands.
    QMenu* menuFichier_;
    QAction* autreAnnee_;
    QAction* reactualiser_;
    QAction* fermer_;
    QAction* enregistrerImage_;
    QMenu* menuOptions_;
    QAction* preferences_;
    QAction* toujoursVisible_;
    QMenu* menuImpression_;
    QAction* configurationImprimante_;
    QAction* imprimer_;

    // The pop-up menu's: the same commands without a help page of their own.
    QMenu* menuContextuel_;
    QAction* autreAnneeContextuel_;
    QAction* reactualiserContextuel_;
    QAction* preferencesContextuel_;
    QAction* imprimerContextuel_;
    QAction* fermerContextuel_;
    QAction* enregistrerImageContextuel_;

    // While the show handler runs, closing waits for the show to end.
    bool enAffichage_ = false;
    // Changing the stacking shows the window again: that is not a showing.
    bool enEmpilement_ = false;
    bool tailleMinimaleAppliquee_ = false;
};

} // namespace cyc
