#include "FenetrePrincipale.h"

#include <algorithm>

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "affinites/FenetreAffinites.h"
#include "annorama/FenetreAnnorama.h"
#include "application/Application.h"
#include "application/DialogueAPropos.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/calculs/InfosJour.h"
#include "noyau/commun/Horloge.h"
#include "noyau/commun/Langues.h"
#include "noyau/dessin/BandesJours.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"
#include "noyau/etat/EtatCompteSynchro.h"
#include "noyau/etat/EtatPrincipal.h"
#include "noyau/etat/ModeleCalcul.h"
#include "noyau/fichiers/IniFile.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Ecran.h"
#include "plateforme/Exports.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Graphique.h"
#include "plateforme/Images.h"
#include "plateforme/Impression.h"
#include "plateforme/Imprimante.h"
#include "plateforme/Infobulles.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"
#include "plateforme/Traduction.h"
#include "plateforme/Wintop.h"
#include "rappels/DialogueRappels.h"
#include "synchro/DialogueSynchro.h"

namespace cyc {

namespace {
constexpr int GaucheDessin = 312;
constexpr int HautDessin = 194;
constexpr int LargeurDessin = 632;
constexpr int HauteurDessin = 339;

// Below this client area the day numbers would run together and the legends
// cover the tool bar: measured with the surface's own font metrics, as the
// chart is drawn.
QSize TailleMinimaleSurface(const QWidget& surface, const QToolBar& barre)
{
    return TailleMinimaleCourbes(MesureSur(&surface), barre.width(), barre.sizeHint().height());
}

// The tool bar's frame is one pixel wide; its buttons sit that much closer to
// its edge than the style's own frame would put them.
constexpr int EpaisseurCadreBarre = 1;

class CadreBarre : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric mesure, const QStyleOption* option, const QWidget* widget) const override
    {
        return mesure == PM_ToolBarFrameWidth ? EpaisseurCadreBarre
                                              : QProxyStyle::pixelMetric(mesure, option, widget);
    }
};

// A flat face in the window colour inside a line of the palette's mid colour.
// Drawn here, not by a style sheet, which would bring the whole style-sheet
// engine into memory at every start for one line.
class BarreOutils : public QToolBar
{
public:
    explicit BarreOutils(QWidget* parent) : QToolBar(parent)
    {
        auto* style = new CadreBarre;
        style->setParent(this);
        setStyle(style);
    }

    // A button kept out of the bar's layout, at the foot of its free part:
    // shown or hidden, it changes neither the bar's size nor the chart's.
    void fixePied(QWidget* pied)
    {
        pied_ = pied;
        placePied();
    }

protected:
    void resizeEvent(QResizeEvent* evenement) override
    {
        QToolBar::resizeEvent(evenement);
        placePied();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), palette().color(QPalette::Window));
        peintre.setPen(QPen(palette().color(QPalette::Mid), EpaisseurCadreBarre));
        peintre.drawRect(rect().adjusted(0, 0, -EpaisseurCadreBarre, -EpaisseurCadreBarre));
    }

private:
    // As the last button is, as far below it as the bar goes (never over it).
    void placePied()
    {
        if (!pied_ || actions().isEmpty())
            return;
        const QWidget* dernier = widgetForAction(actions().constLast());
        if (!dernier)
            return;
        const QRect d = dernier->geometry();
        const int y = std::max(height() - d.x() - d.height(), d.bottom() + 1);
        pied_->setGeometry(d.x(), y, d.width(), d.height());
    }

    QWidget* pied_ = nullptr;
};
} // namespace

SurfaceCourbes::SurfaceCourbes(FenetrePrincipale& fenetre) : QWidget(&fenetre), fenetre_(fenetre)
{
    // A chart named after the window's purpose, described by the person, the
    // month and the marked day.
    Graphique::DecritGraphique(*this, QCoreApplication::translate("cyc::FenetrePrincipale", "Biorythme"),
                               [&fenetre] { return fenetre.descriptionCourbes(); });
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard reaches the days of the chart (see toucheCourbes).
    setFocusPolicy(Qt::StrongFocus);
}

void SurfaceCourbes::keyPressEvent(QKeyEvent* evenement)
{
    if (fenetre_.toucheCourbes(evenement->key()))
        evenement->accept();
    else
        QWidget::keyPressEvent(evenement);
}

void SurfaceCourbes::paintEvent(QPaintEvent*)
{
    fenetre_.peintCourbes();
}

void SurfaceCourbes::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    fenetre_.redimensionneCourbes();
}

void SurfaceCourbes::contextMenuEvent(QContextMenuEvent* evenement)
{
    fenetre_.montreMenuContextuel(evenement->globalPos());
}

void SurfaceCourbes::mousePressEvent(QMouseEvent* evenement)
{
    fenetre_.cliqueCourbes(evenement->button(), evenement->position().toPoint().x());
    evenement->accept();
}

FenetrePrincipale::FenetrePrincipale(Application& application)
    : app_(application), calcul_(application.ctx.calcul.CalculCourant)
{
    setWindowTitle(legende());
    setWindowIcon(Images::Icone(Images::Fenetre));
    courbes_ = new SurfaceCourbes(*this);
    courbes_->setObjectName(QStringLiteral("courbes"));
    setCentralWidget(courbes_);
    QPalette palette = courbes_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    courbes_->setPalette(palette);
    creeCommandes();
    construitBarre();
    construitMenus();
    connect(&app_.ctx.compteSynchro, &EtatCompteSynchro::change, this,
            &FenetrePrincipale::montreEchecSynchro);
    // Before the settings are read: a stored size below it becomes it.
    courbes_->setMinimumSize(TailleMinimaleSurface(*courbes_, *barreOutils_));
    // The window takes it (menu bar added) now, not at its first showing.
    layout()->activate();
    Aide::fixeContexte(this, Aide::Contexte::FenetrePrincipale);
    Aide::installeToucheF1();
    // A new calculation is drawn as it is until the next arrow key: the
    // marked day belonged to the chart before.
    connect(&app_.ctx.calcul, &ModeleCalcul::change, this, [this] {
        jourMarque_.reset();
        jourMontre_.reset();
        // The caption is made from the calculation in the language in use
        // (the settings keep it in French).
        setWindowTitle(legende());
    });
    // The caption and the option ticks show the window's state.
    const EtatPrincipal& etat = app_.ctx.principal;
    connect(&etat, &EtatPrincipal::titreChange, this, [this] { setWindowTitle(legende()); });
    connect(&etat, &EtatPrincipal::aideVisibleChange, this, &FenetrePrincipale::montreAideVisible);
    connect(&etat, &EtatPrincipal::toujoursVisibleChange, this,
            [this] { toujoursVisible_.action->setChecked(app_.ctx.principal.ToujoursVisible()); });
    move(GaucheDessin, HautDessin);
    resize(LargeurDessin, HauteurDessin);
    prepare();
}

FenetrePrincipale::~FenetrePrincipale() = default;

std::vector<FenetrePrincipale::Commande*> FenetrePrincipale::commandes()
{
    return {&biorythme_,         &autrePeriode_,
            &affinites_,         &annorama_,
            &quitter_,           &exporterJoursCritiques_,
            &importerPersonnes_, &enregistrerImage_,
            &synchronisation_,   &configurationImprimante_,
            &imprimer_,          &aideVisible_,
            &toujoursVisible_,   &rappels_,
            &rubriquesAide_,     &aPropos_};
}

QAction* FenetrePrincipale::action(Commande& commande, const QString& texte, const QString& nom, int contexte,
                                   const QString& image)
{
    auto* a = new QAction(texte, this);
    a->setObjectName(nom);
    if (contexte != Aide::SansContexte)
        Aide::fixeContexte(a, contexte);
    if (!image.isEmpty())
        a->setIcon(Images::Icone(image));
    connect(a, &QAction::triggered, this, commande.execute);
    return a;
}

QToolButton* FenetrePrincipale::bouton(Commande& commande, const QString& conseil, const QString& image,
                                       const QString& nom)
{
    auto* b = new QToolButton(barreOutils_);
    b->setObjectName(nom);
    b->setToolTip(conseil);
    b->setIcon(Images::Icone(image));
    b->setAutoRaise(true);
    // Named by its hint for assistive technologies (the hint itself can be
    // switched off), and reachable with Tab; a click leaves the focus alone.
    b->setAccessibleName(conseil);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QToolButton::clicked, this, commande.execute);
    barreOutils_->addWidget(b);
    commande.bouton = b;
    return b;
}

void FenetrePrincipale::creeCommandes()
{
    // The menu bar's and the pop-up menu's items. The pop-up menu shows the
    // year overview as "Annorama...", without the menu bar's letter.
    biorythme_.action = action(biorythme_, tr("&Biorythme..."), QStringLiteral("biorythme"),
                               Aide::Contexte::Selection, Images::Biorythme);
    autrePeriode_.action = action(autrePeriode_, tr("&Autre période..."), QStringLiteral("autrePeriode"),
                                  Aide::Contexte::Periode, Images::AutrePeriode);
    affinites_.action = action(affinites_, tr("A&ffinités..."), QStringLiteral("affinites"),
                               Aide::Contexte::Affinites, Images::Affinites);
    annorama_.action = action(annorama_, tr("Ann&orama..."), QStringLiteral("annorama"), Aide::SansContexte,
                              Images::Annorama);
    annorama_.actionContextuelle = action(annorama_, tr("Annorama..."), QStringLiteral("annoramaContextuel"),
                                          Aide::SansContexte, Images::Annorama);
    quitter_.action = action(quitter_, tr("&Quitter"), QStringLiteral("quitter"), Aide::Contexte::MenuFichier,
                             Images::Quitter);
    exporterJoursCritiques_.action = action(exporterJoursCritiques_, tr("E&xporter les jours critiques..."),
                                            QStringLiteral("exporterJoursCritiques"), AideJoursCritiques);
    importerPersonnes_.action = action(importerPersonnes_, tr("&Importer des personnes..."),
                                       QStringLiteral("importerPersonnes"), AideImport);
    enregistrerImage_.action = action(enregistrerImage_, tr("&Enregistrer l'image..."),
                                      QStringLiteral("enregistrerImage"), AideImage);
    synchronisation_.action = action(synchronisation_, tr("S&ynchronisation..."),
                                     QStringLiteral("synchronisation"), AideSynchronisation);
    configurationImprimante_.action = action(
        configurationImprimante_, tr("&Configuration de l'imprimante..."),
        QStringLiteral("configurationImprimante"), Aide::SansContexte, Images::ConfigurationImpression);
    imprimer_.action = action(imprimer_, tr("&Imprimer le Biorythme..."), QStringLiteral("imprimer"),
                              Aide::SansContexte, Images::Imprimer);
    // The ticks show the window's state; the handlers change the state, which
    // sets the ticks again (Qt's own inversion agrees with them).
    aideVisible_.action = action(aideVisible_, tr("&Aide contextuelle visible"),
                                 QStringLiteral("aideVisible"), Aide::SansContexte);
    aideVisible_.action->setCheckable(true);
    aideVisible_.action->setChecked(app_.ctx.principal.AideVisible());
    toujoursVisible_.action = action(toujoursVisible_, tr("&Fenêtre toujours visible"),
                                     QStringLiteral("toujoursVisible"), Aide::SansContexte);
    toujoursVisible_.action->setCheckable(true);
    toujoursVisible_.action->setChecked(app_.ctx.principal.ToujoursVisible());
    rappels_.action = action(rappels_, tr("&Rappels..."), QStringLiteral("rappels"), AideRappels);
    rubriquesAide_.action = action(rubriquesAide_, tr("&Rubriques d'aide..."),
                                   QStringLiteral("rubriquesAide"), Aide::SansContexte, Images::Aide);
    aPropos_.action =
        action(aPropos_, tr("&A propos..."), QStringLiteral("aPropos"), Aide::SansContexte, Images::APropos);
}

void FenetrePrincipale::construitBarre()
{
    barreOutils_ = new BarreOutils(courbes_);
    barreOutils_->setObjectName(QStringLiteral("barreOutils"));
    barreOutils_->setOrientation(Qt::Vertical);
    barreOutils_->setMovable(false);
    barreOutils_->setIconSize(QSize(20, 20));
    barreOutils_->setAutoFillBackground(true);
    QPalette palette = barreOutils_->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    barreOutils_->setPalette(palette);
    Aide::fixeContexte(barreOutils_, Aide::Contexte::BarreOutils);
    bouton(biorythme_, tr("Biorythme"), Images::Biorythme, QStringLiteral("boutonBiorythme"));
    bouton(autrePeriode_, tr("Autre période"), Images::AutrePeriode, QStringLiteral("boutonAutrePeriode"));
    bouton(affinites_, tr("Affinités"), Images::Affinites, QStringLiteral("boutonAffinites"));
    bouton(annorama_, tr("Annorama"), Images::Annorama, QStringLiteral("boutonAnnorama"));
    bouton(quitter_, tr("Quitter"), Images::Quitter, QStringLiteral("boutonQuitter"));
    bouton(configurationImprimante_, tr("Configuration de l'imprimante"), Images::ConfigurationImpression,
           QStringLiteral("boutonConfigurationImprimante"));
    bouton(imprimer_, tr("Imprimer le Biorythme"), Images::Imprimer, QStringLiteral("boutonImprimer"));
    bouton(rubriquesAide_, tr("Aide"), Images::Aide, QStringLiteral("boutonAide"));
    bouton(aPropos_, tr("A propos"), Images::APropos, QStringLiteral("boutonAPropos"));
    // Sized to its buttons, full height of the client area.
    barreOutils_->setFixedWidth(barreOutils_->sizeHint().width());
    // An automatic synchronisation that failed: said here, without a box.
    echecSynchro_ = new QToolButton(barreOutils_);
    echecSynchro_->setObjectName(QStringLiteral("echecSynchro"));
    echecSynchro_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    echecSynchro_->setIconSize(barreOutils_->iconSize());
    echecSynchro_->setAutoRaise(true);
    echecSynchro_->setFocusPolicy(Qt::TabFocus);
    echecSynchro_->hide();
    connect(echecSynchro_, &QToolButton::clicked, this, &FenetrePrincipale::synchronise);
    static_cast<BarreOutils*>(barreOutils_)->fixePied(echecSynchro_);
}

void FenetrePrincipale::montreEchecSynchro()
{
    const EtatCompteSynchro::Resultat& r = app_.ctx.compteSynchro.dernierResultat();
    if (!r.quand.isValid())
        return;
    if (r.reussi) {
        echecSynchro_->hide();
        return;
    }
    // A failure in the dialog is said there; an automatic one here, until
    // the next success.
    if (!r.automatique)
        return;
    const QString raison =
        tr("La synchronisation automatique a échoué : %1").arg(r.texte.section(QLatin1Char('\n'), 0, 0));
    echecSynchro_->setToolTip(raison);
    echecSynchro_->setAccessibleName(raison);
    echecSynchro_->show();
    echecSynchro_->raise();
}

void FenetrePrincipale::construitMenus()
{
    const auto menu = [this](QMenu* m, const QString& nom, int contexte) {
        m->setObjectName(nom);
        Aide::fixeContexte(m, contexte);
        // Each item takes its command's rule when its menu opens.
        connect(m, &QMenu::aboutToShow, this, [this, m] { actualiseMenu(m); });
        return m;
    };

    menuFichier_ =
        menu(menuBar()->addMenu(tr("&Fichier")), QStringLiteral("menuFichier"), Aide::Contexte::MenuFichier);
    menuFichier_->addActions({biorythme_.action, autrePeriode_.action});
    menuFichier_->addSeparator();
    menuFichier_->addActions({affinites_.action, annorama_.action});
    menuFichier_->addSeparator();
    menuFichier_->addAction(quitter_.action);
    // The commands that take figures out and bring persons in.
    menuFichier_->addSeparator();
    menuFichier_->addActions({exporterJoursCritiques_.action, importerPersonnes_.action,
                              enregistrerImage_.action, synchronisation_.action});

    menuImpression_ = menu(menuBar()->addMenu(tr("&Impression")), QStringLiteral("menuImpression"),
                           Aide::Contexte::MenuImpression);
    menuImpression_->addActions({configurationImprimante_.action, imprimer_.action});

    menuOptions_ =
        menu(menuBar()->addMenu(tr("&Options")), QStringLiteral("menuOptions"), Aide::Contexte::MenuOptions);
    menuOptions_->addAction(aideVisible_.action);
    menuOptions_->addSeparator();
    menuOptions_->addAction(toujoursVisible_.action);
    // The later commands come after the existing items.
    menuOptions_->addSeparator();
    menuOptions_->addAction(rappels_.action);
    menuLangue_ = menuOptions_->addMenu(tr("&Langue"));
    menuLangue_->setObjectName(QStringLiteral("menuLangue"));
    auto* groupe = new QActionGroup(menuLangue_);
    for (const Langue& langue : Langues::Toutes()) {
        // Each language in its own name, whatever the language in use.
        QAction* a = menuLangue_->addAction(QString::fromUtf16(langue.entreeMenu));
        const QString code = QLatin1String(langue.code);
        a->setObjectName(QStringLiteral("langue") + code.left(1).toUpper() + code.mid(1));
        a->setData(code);
        a->setCheckable(true);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { choisitLangue(code); });
        langues_.append(a);
    }
    // Until a language is chosen the program speaks the desktop's; this
    // brings that back after a choice.
    menuLangue_->addSeparator();
    langueBureau_ = menuLangue_->addAction(tr("Langue du &bureau"));
    langueBureau_->setObjectName(QStringLiteral("langueBureau"));
    langueBureau_->setCheckable(true);
    groupe->addAction(langueBureau_);
    connect(langueBureau_, &QAction::triggered, this, [this] { choisitLangue(QString()); });
    langues_.append(langueBureau_);
    cocheLangue();

    menuAide_ = menu(menuBar()->addMenu(tr("&Aide")), QStringLiteral("menuAide"), Aide::Contexte::MenuAide);
    menuAide_->addActions({rubriquesAide_.action, aPropos_.action});

    menuContextuel_ = menu(new QMenu(this), QStringLiteral("menuContextuel"), Aide::Contexte::MenuFichier);
    menuContextuel_->addActions({biorythme_.action, autrePeriode_.action});
    menuContextuel_->addSeparator();
    menuContextuel_->addActions({affinites_.action, annorama_.actionContextuelle});
    menuContextuel_->addSeparator();
    menuContextuel_->addAction(quitter_.action);
    // The chart's picture, as from the File menu.
    menuContextuel_->addSeparator();
    menuContextuel_->addAction(enregistrerImage_.action);

    // Each item belongs to the first menu that shows it: an item without a
    // help number of its own gives its menu's.
    for (QMenu* m : {menuFichier_, menuImpression_, menuOptions_, menuAide_, menuContextuel_})
        for (QAction* a : m->actions())
            if (a->parent() == this)
                a->setParent(m);
}

void FenetrePrincipale::actualiseMenu(const QMenu* menu)
{
    const QList<QAction*> items = menu->actions();
    for (Commande* c : commandes())
        if (c->condition)
            for (QAction* a : {c->action, c->actionContextuelle})
                if (a && items.contains(a))
                    a->setEnabled((this->*c->condition)());
}

void FenetrePrincipale::actualiseBoutons(std::initializer_list<Condition> conditions)
{
    for (Commande* c : commandes())
        if (c->bouton && c->condition &&
            std::find(conditions.begin(), conditions.end(), c->condition) != conditions.end())
            c->bouton->setEnabled((this->*c->condition)());
}

void FenetrePrincipale::actualiseBoutonsListe()
{
    actualiseBoutons({&FenetrePrincipale::entreeChoisie, &FenetrePrincipale::listeNonVide});
}

void FenetrePrincipale::actualiseBoutonsCalcul()
{
    actualiseBoutons({&FenetrePrincipale::personneCalculee});
}

QString FenetrePrincipale::fichierAide() const
{
    return app_.cheminHlp();
}

void FenetrePrincipale::prepare()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    prete_ = false;
    Aide::fixeFichier(QFileInfo::exists(fichierAide()) ? fichierAide() : QString());
    litParametres();
    if (!app_.iniExiste()) {
        const QSize ecran = Ecran::Taille();
        const int hauteur = TailleFenetre(this).height();
        DimensionneFenetre(this, ecran.width(), hauteur);
        PlaceFenetre(this, (ecran.width() - ecran.width()) / 2, (ecran.height() - hauteur) / 2);
    }
    QApplication::restoreOverrideCursor();
    prete_ = true;
}

void FenetrePrincipale::litParametres()
{
    const IniFile& ini = app_.ctx.parametres();
    const QPoint position = PositionFenetre(this);
    const QSize taille = TailleFenetre(this);
    const int gauche = ini.ReadInteger(EtatPrincipal::Section, CleGauche, position.x());
    const int haut = ini.ReadInteger(EtatPrincipal::Section, CleHaut, position.y());
    const int largeur = ini.ReadInteger(EtatPrincipal::Section, CleLargeur, taille.width());
    const int hauteur = ini.ReadInteger(EtatPrincipal::Section, CleHauteur, taille.height());
    PlaceFenetre(this, gauche, haut);
    DimensionneFenetre(this, largeur, hauteur);
    app_.ctx.principal.lit(ini);
    // The tool tips are the whole application's: set them whatever was read.
    montreAideVisible();
}

void FenetrePrincipale::ecritParametres(IniFile& ini) const
{
    EcritTailleEtPosition(ini, EtatPrincipal::Section, this);
    app_.ctx.principal.ecrit(ini);
}

void FenetrePrincipale::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    if (evenement->spontaneous())
        return;
    montreEnPremier();
}

void FenetrePrincipale::montreEnPremier()
{
    actualiseBoutonsListe();
    actualiseBoutonsCalcul();
    // Changing the stacking re-creates the native window: not from inside the
    // show itself.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            PremierPlan(this, app_.ctx.principal.ToujoursVisible());
    });
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement)
{
    QMainWindow::closeEvent(evenement);
    QApplication::quit();
}

void FenetrePrincipale::actualiseCourbes()
{
    pasJour = (courbes_->width() - margeGaucheCourbes()) / JoursLargeur;
    if (!calcul_.Prenom.isEmpty())
        app_.ctx.principal.fixeTitre(TitreCourbes(calcul_));
}

void FenetrePrincipale::traceCourbesSur(Canvas& canvas) const
{
    SortieCourbes sortie;
    const EntreeCourbes entree{calcul_, courbes_->width(), courbes_->height(), barreOutils_->width(),
                               Horloge::Aujourdhui()};
    TraceCourbes(canvas, entree, sortie);
}

void FenetrePrincipale::retraceCourbes()
{
    actualiseCourbes();
    if (courbes_->isVisible())
        courbes_->repaint();
}

void FenetrePrincipale::peintCourbes()
{
    QPainter peintre(courbes_);
    CanvasPeintre canvas(peintre);
    traceCourbesSur(canvas);
    if (jourMarque_)
        TraceMarqueJour(canvas, *jourMarque_, margeGaucheCourbes(), courbes_->width(), courbes_->height());
}

void FenetrePrincipale::redimensionneCourbes()
{
    barreOutils_->setGeometry(0, 0, barreOutils_->width(), courbes_->height());
    actualiseCourbes();
    if (prete_)
        courbes_->update();
}

void FenetrePrincipale::montreMenuContextuel(const QPoint& position)
{
    menuContextuel_->popup(position);
}

void FenetrePrincipale::cliqueCourbes(Qt::MouseButton bouton, int x)
{
    // The right button opens the pop-up menu; the height of the press does
    // not matter (a press on the legends picks the day below them).
    if (bouton == Qt::LeftButton && !calcul_.Prenom.isEmpty())
        montreJour(x);
}

int FenetrePrincipale::margeGaucheCourbes() const
{
    // The chart measures "1" in its bold face on the surface: the surface's
    // own metrics give the same width outside a paint.
    Police gras;
    gras.gras = true;
    return MargeGauche(QFontMetrics(PoliceQt(gras), courbes_).horizontalAdvance(QStringLiteral("1")),
                       barreOutils_->width());
}

void FenetrePrincipale::montreJour(int x)
{
    // Whatever goes wrong here, the click simply shows nothing.
    try {
        const JourClique jour =
            JourSousClic(x, margeGaucheCourbes(), courbes_->width(), calcul_.dernier_jour);
        if (jour.PasJour)
            pasJour = *jour.PasJour;
        if (!jour.k)
            return;
        const std::optional<TextesJour> textes = TextesDuJour(calcul_, *jour.k);
        if (!textes)
            return;
        app_.fenetreJour->Remplit(*textes);
        jourMontre_ = *jour.k;
        // Shown the first time, otherwise brought to the front with the focus.
        MontreDevant(app_.fenetreJour);
    } catch (...) {
    }
}

bool FenetrePrincipale::toucheCourbes(int touche)
{
    if (!personneCalculee() || calcul_.dernier_jour <= 0)
        return false;
    const int32_t dernier = calcul_.dernier_jour - 1;
    switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        jourMarque_ =
            jourMarque_ ? std::clamp(*jourMarque_ + (touche == Qt::Key_Right ? 1 : -1), 0, dernier) : 0;
        break;
    case Qt::Key_Home:
        jourMarque_ = 0;
        break;
    case Qt::Key_End:
        jourMarque_ = dernier;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!jourMarque_)
            return false;
        if (const std::optional<int> x = MilieuDuJour(*jourMarque_, margeGaucheCourbes(), courbes_->width()))
            montreJour(*x);
        return true;
    default:
        return false;
    }
    courbes_->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent evenement(courbes_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&evenement);
    }
    return true;
}

QString FenetrePrincipale::descriptionCourbes() const
{
    if (!personneCalculee())
        return tr("Aucun biorythme calculé");
    QString description = TitreCourbesAffiche(calcul_);
    if (jourMarque_) {
        if (const std::optional<TextesJour> jour = TextesDuJour(calcul_, *jourMarque_))
            description += QStringLiteral(". ") + jour->date + QStringLiteral(". ") + jour->indiceForme;
    }
    return description;
}

bool FenetrePrincipale::entreeChoisie() const
{
    return app_.ctx.personnes.ItemIndex() >= 0;
}

bool FenetrePrincipale::listeNonVide() const
{
    return app_.ctx.personnes.count() > 0;
}

bool FenetrePrincipale::personneCalculee() const
{
    return !calcul_.Prenom.isEmpty();
}

void FenetrePrincipale::choisitPersonne()
{
    biorythme_.bouton->repaint();
    Modal::Montre(*app_.dialogueSelection);
}

void FenetrePrincipale::choisitAutrePeriode()
{
    if (!entreeChoisie()) {
        Messages::information(MessageAucunPrenom());
        return;
    }
    autrePeriode_.bouton->repaint();
    app_.dialoguePeriode->Choisit();
    app_.fenetreAnnorama->SuitLeChoix();
}

void FenetrePrincipale::montreAffinites()
{
    if (!listeNonVide()) {
        Messages::information(tr("La liste des prénoms est vide"));
        return;
    }
    affinites_.bouton->repaint();
    Modal::Montre(*app_.fenetreAffinites);
}

void FenetrePrincipale::montreAnnorama()
{
    if (!entreeChoisie()) {
        Messages::information(MessageAucunPrenom());
        return;
    }
    annorama_.bouton->repaint();
    if (app_.fenetreAnnorama->VerifieChoix())
        MontreDevant(app_.fenetreAnnorama);
}

void FenetrePrincipale::quitte()
{
    quitter_.bouton->repaint();
    close();
}

void FenetrePrincipale::configureImprimante()
{
    configurationImprimante_.bouton->repaint();
    Imprimante::Configuration(this);
}

void FenetrePrincipale::imprime()
{
    // Without a person in the calculation nothing happens at all.
    if (!personneCalculee())
        return;
    ImprimeCourbes(this, {imprimer_.action, imprimer_.bouton}, calcul_);
}

void FenetrePrincipale::exporteJoursCritiques()
{
    CommandeJoursCritiques(this, calcul_.Prenom, calcul_.DateIndividu, calcul_.DateCalcul, app_.ctx.dossiers);
}

void FenetrePrincipale::choisitLangue(const QString& code)
{
    const bool bureau = code.isEmpty();
    if (!Traduction::Applique(bureau ? QString(QLatin1String(Langues::DuBureau().code)) : code)) {
        Messages::erreur(tr("Le catalogue de cette langue est introuvable : Cyclorelle reste dans la "
                            "langue actuelle."));
        cocheLangue();
        return;
    }
    if (bureau)
        app_.ctx.langue.suitLeBureau();
    else
        app_.ctx.langue.choisit(code);
    cocheLangue();
}

void FenetrePrincipale::cocheLangue()
{
    const bool choisi = app_.ctx.langue.choisi();
    for (QAction* a : std::as_const(langues_))
        a->setChecked(a == langueBureau_ ? !choisi
                                         : choisi && a->data().toString() == app_.ctx.langue.code());
}

void FenetrePrincipale::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange) {
        setWindowTitle(legende());
        courbes_->update();
        // The day window's explanations, made from the day it shows.
        if (jourMontre_ && app_.fenetreJour)
            if (const std::optional<TextesJour> textes = TextesDuJour(calcul_, *jourMontre_))
                app_.fenetreJour->Remplit(*textes);
    }
}

QString FenetrePrincipale::legende() const
{
    if (calcul_.Prenom.isEmpty())
        return app_.ctx.principal.Titre();
    return TitreCourbesAffiche(calcul_);
}

void FenetrePrincipale::montreRappels()
{
    emit rappelsDemandes();
}

void FenetrePrincipale::synchronise()
{
    emit synchronisationDemandee();
}

void FenetrePrincipale::importePersonnes()
{
    CommandeImportPersonnes(this, app_.ctx);
    actualiseBoutonsListe();
}

void FenetrePrincipale::enregistreImage()
{
    // Before a person is chosen there is no chart, only the empty frame.
    if (!personneCalculee())
        return;
    // A picture of the client area's size: the title band, then the chart
    // as the screen draws it on the rest.
    const QSize taille = courbes_->size();
    const DessinImage dessin =
        DessinCourbes(calcul_, taille, barreOutils_->width(), Horloge::Aujourdhui(), courbes_->logicalDpiY());
    CommandeEnregistreImage(this, NomImageCourbes(calcul_), taille, dessin, app_.ctx.dossiers);
}

void FenetrePrincipale::basculeAideVisible()
{
    app_.ctx.principal.fixeAideVisible(!app_.ctx.principal.AideVisible());
}

void FenetrePrincipale::montreAideVisible()
{
    aideVisible_.action->setChecked(app_.ctx.principal.AideVisible());
    Infobulles::active(app_.ctx.principal.AideVisible());
}

void FenetrePrincipale::basculeToujoursVisible()
{
    app_.ctx.principal.fixeToujoursVisible(!app_.ctx.principal.ToujoursVisible());
    PremierPlan(this, app_.ctx.principal.ToujoursVisible());
}

void FenetrePrincipale::montreRubriquesAide()
{
    rubriquesAide_.bouton->repaint();
    Aide::commande(Aide::CommandeSommaire, 0);
}

void FenetrePrincipale::montreAPropos()
{
    aPropos_.bouton->repaint();
    Modal::Montre(*app_.dialogueAPropos);
}

} // namespace cyc
