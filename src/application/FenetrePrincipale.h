// The main window: its client area is the monthly chart; a vertical tool bar,
// the menu bar and a pop-up menu reach every other window. It draws the shared
// current calculation; its caption and its two options are the state object
// EtatPrincipal, which it shows and its commands change.
#pragma once

#include <QMainWindow>

#include <optional>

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

    Application& app;

    // The shared current calculation, held by the application.
    const TCalculCourant& CalculCourant;
    bool FenetrePrete = false;
    // Pixels per day of the chart, computed when the calculation or the size
    // changes.
    int PasJour = 0;

    SurfaceCourbes* Surface;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QToolButton* ToolButton8;
    QToolButton* ToolButton9;
    QToolButton* ToolButton10;
    // Shown while the last automatic synchronisation failed; opens the
    // synchronisation dialog.
    QToolButton* EchecSynchro = nullptr;

    QMenu* Fichier1;
    QAction* Biorythmes1;
    QAction* RecalculerBiorythmes1;
    QAction* Affinits2;
    QAction* Annorama1;
    QAction* Quitter1;
    QAction* ExporterJoursCritiques1;
    QAction* ImporterPersonnes1;
    QAction* EnregistrerImage1;
    QAction* Synchronisation1;
    QMenu* MnuImpress;
    QAction* Configurationdelimpression1;
    QAction* ImprimerBiorythmes1;
    QMenu* MnuOptions;
    QAction* MnuAidV;
    QAction* MnuFenVis;
    QAction* MnuRappels;
    // The languages, each in its own name; the one in use is ticked.
    QMenu* MnuLangue;
    // The languages, then "follow the desktop" (MnuLangueBureau).
    QList<QAction*> MnuLangues;
    QAction* MnuLangueBureau = nullptr;
    QMenu* MnuAide;
    QAction* MnuRubAide;
    QAction* MnuAprop;

    QMenu* PopupMenu1;
    QAction* CalculerBiorythmes1;
    QAction* RecalculerBiorythmes2;
    QAction* Affinits1;
    QAction* Annorama2;
    QAction* Quitter2;
    QAction* EnregistrerImage2;

    // The calculation changed: the caption and the day step follow, and the
    // chart is redrawn at once (also while a modal dialog is in front).
    void TraceCourbes();
    // The whole chart onto a canvas of the client area's size.
    void TraceCourbesSur(Canvas& canvas) const;
    QString FichierAide() const;

    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormResize();
    // X, Y: the press in client coordinates (those of the chart surface).
    void FormMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int X, int Y);
    // The day under abscissa X into the day information window, shown or
    // brought to the front; outside the month's days it does nothing.
    void AfficheJour(int X);
    // The chart's left margin, measured as the chart measures it.
    int MargeGaucheCourbes() const;
    // The keyboard on the chart: the arrow keys move a day marker (it appears
    // at the first press, on day 1), Home and End take it to the month's ends,
    // Enter opens the marked day as a click on it does. False for other keys.
    bool FormKeyDown(int touche);
    // What the chart shows, for assistive technologies: the person and the
    // month, and the marked day.
    QString descriptionCourbes() const;

    void Biorythmes1Click();
    void RecalculerBiorythmes1Click();
    void Affinits2Click();
    void Annorama1Click();
    void Quitter1Click();
    void ExporterJoursCritiques1Click();
    void ImporterPersonnes1Click();
    void MnuRappelsClick();
    // Takes the language at once in every window and keeps the choice.
    // An empty code follows the desktop's language again.
    void MnuLangueClick(const QString& code);
    // Ticks the language chosen, or "follow the desktop" when none is.
    void cocheLangue();
    void EnregistrerImage1Click();
    void Synchronisation1Click();
    void Configurationdelimpression1Click();
    void ImprimerBiorythmes1Click();
    void Fichier1Click();
    void PopupMenu1Popup();
    void MnuImpressClick();
    void MnuAidVClick();
    void MnuFenVisClick();
    void ToolButton9Click();
    void MnuRubAideClick();
    void MnuApropClick();

    // The enabling conditions: an entry selected, the list not empty, a person
    // in the current calculation.
    bool conditionS() const;
    bool conditionC() const;
    bool conditionP() const;
    // Tool buttons 2, 3 and 4 from the list's state (the selection dialog calls
    // this when it closes).
    void actualiseBoutonsListe();

    void LitParametres();
    void EcritParametres(IniFile& ini) const;

    static QString messageAucunPrenom() { return MessageAucunPrenom(); }

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    // The caption shown: the chart's title in the language in use (the
    // settings keep it in French).
    QString legende() const;
    void construitBarre();
    void montreEchecSynchro();
    void construitMenus();
    QToolButton* bouton(const QString& conseil, const QString& image, void (FenetrePrincipale::*commande)());
    // The option's tick and the whole application's tool tips from the state.
    void montreAideVisible();
    // The caption and the day step from the calculation and the size.
    void actualiseCourbes();
    // The day under the keyboard's marker, counted from 0; none until an
    // arrow key is pressed on the chart.
    std::optional<int32_t> jourMarque_;
    // The day the day window shows, made again in another language.
    std::optional<int32_t> jourMontre_;

signals:
    // "Rappels..." in the Options menu: the application shows the dialog.
    void RappelsDemandes();
    void SynchronisationDemandee();
};

} // namespace cyc
