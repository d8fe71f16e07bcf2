// The main window: its client area is the monthly chart; a vertical tool bar,
// the menu bar and a pop-up menu reach every other window. It draws the shared
// current calculation; its caption and its two options are the state object
// EtatPrincipal, which it shows and its commands change.
#pragma once

#include <QMainWindow>

#include <initializer_list>
#include <optional>
#include <vector>

#include "noyau/calculs/CalculCourant.h"
#include "noyau/personnes/Personnes.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;

namespace cyc {

class IniFile;

class Application;
class Canvas;

class FenetrePrincipale;

// The chart surface: fills the area below the menu bar; the tool bar is its
// child along the left edge, so x = 0 is under the tool bar.
class SurfaceCourbes : public QWidget
{
public:
    explicit SurfaceCourbes(FenetrePrincipale& fenetre);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    FenetrePrincipale& fenetre_;
};

class FenetrePrincipale : public QMainWindow
{
    Q_OBJECT
public:
    explicit FenetrePrincipale(Application& application);
    ~FenetrePrincipale() override;

    // The calculation changed: the caption and the day step follow, and the
    // chart is redrawn at once (also while a modal dialog is in front).
    void retraceCourbes();
    // The tool buttons that follow the list: "Autre période", "Affinités" and
    // "Annorama" (the selection dialog calls this when it closes).
    void actualiseBoutonsListe();
    // The tool button that follows the calculation: "Imprimer le Biorythme"
    // (the period dialog calls this when it closes).
    void actualiseBoutonsCalcul();
    // Its place and size, then its state's options, into its settings section.
    void ecritParametres(IniFile& ini) const;

    // True once the window has read its settings (at the end of its making).
    bool prete() const { return prete_; }
    // Pixels per day of the chart, computed when the calculation or the size
    // changes and by every click right of the chart's margin.
    int pasJour = 0;
    // The chart's left margin, measured as the chart measures it.
    int margeGaucheCourbes() const;
    // The day under abscissa x into the day information window, shown or
    // brought to the front; outside the month's days it does nothing.
    void montreJour(int x);

signals:
    // "Rappels..." in the Options menu: the application shows the dialog.
    void rappelsDemandes();
    // "Synchronisation..." in the Fichier menu, or the failure's button.
    void synchronisationDemandee();

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    // The chart surface is the window's client area: its events are the
    // window's handlers below.
    friend class SurfaceCourbes;

    // When a command may run, the same rule wherever it is reached from.
    bool entreeChoisie() const;    // an entry selected in the list
    bool listeNonVide() const;     // the list holds a person
    bool personneCalculee() const; // a person in the current calculation
    using Condition = bool (FenetrePrincipale::*)() const;

    // A command of the window: what it does and when it may run, written
    // once for the menu bar, the pop-up menu and the tool bar. Where those
    // show the same text at the same moments they share one item; a place
    // with a text of its own keeps its own item (actionContextuelle), and the
    // tool button its own moments of enabling, all running the same handler
    // under the same condition.
    struct Commande
    {
        void (FenetrePrincipale::*execute)();
        // nullptr: always available.
        Condition condition = nullptr;
        QAction* action = nullptr;
        QAction* actionContextuelle = nullptr;
        QToolButton* bouton = nullptr;
    };
    // The commands' handlers.
    void choisitPersonne();
    void choisitAutrePeriode();
    void montreAffinites();
    void montreAnnorama();
    void quitte();
    void exporteJoursCritiques();
    void importePersonnes();
    void enregistreImage();
    void synchronise();
    void configureImprimante();
    void imprime();
    void basculeAideVisible();
    void basculeToujoursVisible();
    void montreRappels();
    void montreRubriquesAide();
    void montreAPropos();

    Commande biorythme_{&FenetrePrincipale::choisitPersonne};
    Commande autrePeriode_{&FenetrePrincipale::choisitAutrePeriode, &FenetrePrincipale::entreeChoisie};
    Commande affinites_{&FenetrePrincipale::montreAffinites, &FenetrePrincipale::listeNonVide};
    Commande annorama_{&FenetrePrincipale::montreAnnorama, &FenetrePrincipale::entreeChoisie};
    Commande quitter_{&FenetrePrincipale::quitte};
    Commande exporterJoursCritiques_{&FenetrePrincipale::exporteJoursCritiques,
                                     &FenetrePrincipale::personneCalculee};
    Commande importerPersonnes_{&FenetrePrincipale::importePersonnes};
    Commande enregistrerImage_{&FenetrePrincipale::enregistreImage, &FenetrePrincipale::personneCalculee};
    Commande synchronisation_{&FenetrePrincipale::synchronise};
    Commande configurationImprimante_{&FenetrePrincipale::configureImprimante};
    Commande imprimer_{&FenetrePrincipale::imprime, &FenetrePrincipale::personneCalculee};
    Commande aideVisible_{&FenetrePrincipale::basculeAideVisible};
    Commande toujoursVisible_{&FenetrePrincipale::basculeToujoursVisible};
    Commande rappels_{&FenetrePrincipale::montreRappels};
    Commande rubriquesAide_{&FenetrePrincipale::montreRubriquesAide};
    Commande aPropos_{&FenetrePrincipale::montreAPropos};
    // Every command, for the menus and the tool bar to follow their rules.
    std::vector<Commande*> commandes();

    // The command's item: text, object name, help context, image; it runs
    // the command's handler.
    QAction* action(Commande& commande, const QString& texte, const QString& nom, int contexte,
                    const QString& image = QString());
    // The command's tool button, named by its hint for assistive technologies.
    QToolButton* bouton(Commande& commande, const QString& conseil, const QString& image, const QString& nom);
    // An opening menu's items take their commands' rules.
    void actualiseMenu(const QMenu* menu);
    // The tool buttons whose commands follow one of these rules.
    void actualiseBoutons(std::initializer_list<Condition> conditions);

    void creeCommandes();
    void construitBarre();
    void construitMenus();
    void montreEchecSynchro();
    // The caption shown: the chart's title in the language in use (the
    // settings keep it in French).
    QString legende() const;
    QString fichierAide() const;
    // The settings read, the first run's size and place.
    void prepare();
    void litParametres();
    void montreEnPremier();
    // The option's tick and the whole application's tool tips from the state.
    void montreAideVisible();
    // The caption and the day step from the calculation and the size.
    void actualiseCourbes();
    // The whole chart onto a canvas of the client area's size.
    void traceCourbesSur(Canvas& canvas) const;
    // What the chart shows, for assistive technologies: the person and the
    // month, and the marked day.
    QString descriptionCourbes() const;

    // The chart surface's events.
    void peintCourbes();
    void redimensionneCourbes();
    void montreMenuContextuel(const QPoint& position);
    // x: the press in client coordinates (those of the chart surface); the
    // height of the press does not matter.
    void cliqueCourbes(Qt::MouseButton bouton, int x);
    // The keyboard on the chart: the arrow keys move a day marker (it appears
    // at the first press, on day 1), Home and End take it to the month's ends,
    // Enter opens the marked day as a click on it does. False for other keys.
    bool toucheCourbes(int touche);

    // Takes the language at once in every window and keeps the choice.
    // An empty code follows the desktop's language again.
    void choisitLangue(const QString& code);
    // Ticks the language chosen, or "follow the desktop" when none is.
    void cocheLangue();

    Application& app_;
    // The shared current calculation, held by the application.
    const TCalculCourant& calcul_;
    bool prete_ = false;

    SurfaceCourbes* courbes_ = nullptr;
    QToolBar* barreOutils_ = nullptr;
    // Shown while the last automatic synchronisation failed; opens the
    // synchronisation dialog.
    QToolButton* echecSynchro_ = nullptr;
    QMenu* menuFichier_ = nullptr;
    QMenu* menuImpression_ = nullptr;
    QMenu* menuOptions_ = nullptr;
    // The languages, each in its own name; the one in use is ticked.
    QMenu* menuLangue_ = nullptr;
    // The languages, then "follow the desktop" (langueBureau_).
    QList<QAction*> langues_;
    QAction* langueBureau_ = nullptr;
    QMenu* menuAide_ = nullptr;
    QMenu* menuContextuel_ = nullptr;

    // The day under the keyboard's marker, counted from 0; none until an
    // arrow key is pressed on the chart.
    std::optional<int32_t> jourMarque_;
    // The day the day window shows, made again in another language.
    std::optional<int32_t> jourMontre_;
};

} // namespace cyc
