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
    // The keyboard reaches the days of the chart (see FormKeyDown).
    setFocusPolicy(Qt::StrongFocus);
}

void SurfaceCourbes::keyPressEvent(QKeyEvent* evenement)
{
    if (fenetre_.FormKeyDown(evenement->key()))
        evenement->accept();
    else
        QWidget::keyPressEvent(evenement);
}

void SurfaceCourbes::paintEvent(QPaintEvent*)
{
    fenetre_.FormPaint();
}

void SurfaceCourbes::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    fenetre_.FormResize();
}

void SurfaceCourbes::contextMenuEvent(QContextMenuEvent* evenement)
{
    fenetre_.PopupMenu1Popup();
    fenetre_.PopupMenu1->popup(evenement->globalPos());
}

void SurfaceCourbes::mousePressEvent(QMouseEvent* evenement)
{
    const QPoint point = evenement->position().toPoint();
    fenetre_.FormMouseDown(evenement->button(), evenement->modifiers(), point.x(), point.y());
    evenement->accept();
}

FenetrePrincipale::FenetrePrincipale(Application& application)
    : app(application), CalculCourant(application.ctx.calcul.CalculCourant)
{
    setWindowTitle(legende());
    setWindowIcon(Images::Icone(Images::Fenetre));
    Surface = new SurfaceCourbes(*this);
    Surface->setObjectName(QStringLiteral("Surface"));
    setCentralWidget(Surface);
    QPalette palette = Surface->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Surface->setPalette(palette);
    construitBarre();
    construitMenus();
    connect(&app.ctx.compteSynchro, &EtatCompteSynchro::change, this, &FenetrePrincipale::montreEchecSynchro);
    // Before the settings are read: a stored size below it becomes it.
    Surface->setMinimumSize(TailleMinimaleSurface(*Surface, *ToolBar1));
    // The window takes it (menu bar added) now, not at its first showing.
    layout()->activate();
    Aide::fixeContexte(this, Aide::Contexte::FenetrePrincipale);
    Aide::installeToucheF1();
    // A new calculation is drawn as it is until the next arrow key: the
    // marked day belonged to the chart before.
    connect(&app.ctx.calcul, &ModeleCalcul::change, this, [this] {
        jourMarque_.reset();
        jourMontre_.reset();
        // The caption is made from the calculation in the language in use
        // (the settings keep it in French).
        setWindowTitle(legende());
    });
    // The caption and the option ticks show the window's state.
    const EtatPrincipal& etat = app.ctx.principal;
    connect(&etat, &EtatPrincipal::titreChange, this, [this] { setWindowTitle(legende()); });
    connect(&etat, &EtatPrincipal::aideVisibleChange, this, &FenetrePrincipale::montreAideVisible);
    connect(&etat, &EtatPrincipal::toujoursVisibleChange, this,
            [this] { MnuFenVis->setChecked(app.ctx.principal.ToujoursVisible()); });
    move(GaucheDessin, HautDessin);
    resize(LargeurDessin, HauteurDessin);
    FormCreate();
}

FenetrePrincipale::~FenetrePrincipale() = default;

QToolButton* FenetrePrincipale::bouton(const QString& conseil, const QString& image,
                                       void (FenetrePrincipale::*commande)())
{
    auto* b = new QToolButton(ToolBar1);
    b->setToolTip(conseil);
    b->setIcon(Images::Icone(image));
    b->setAutoRaise(true);
    // Named by its hint for assistive technologies (the hint itself can be
    // switched off), and reachable with Tab; a click leaves the focus alone.
    b->setAccessibleName(conseil);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QToolButton::clicked, this, commande);
    ToolBar1->addWidget(b);
    return b;
}

void FenetrePrincipale::construitBarre()
{
    ToolBar1 = new BarreOutils(Surface);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setAutoFillBackground(true);
    QPalette palette = ToolBar1->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    ToolBar1->setPalette(palette);
    Aide::fixeContexte(ToolBar1, Aide::Contexte::BarreOutils);
    ToolButton1 = bouton(tr("Biorythme"), Images::Biorythme, &FenetrePrincipale::Biorythmes1Click);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton2 =
        bouton(tr("Autre période"), Images::AutrePeriode, &FenetrePrincipale::RecalculerBiorythmes1Click);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton3 = bouton(tr("Affinités"), Images::Affinites, &FenetrePrincipale::Affinits2Click);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton4 = bouton(tr("Annorama"), Images::Annorama, &FenetrePrincipale::Annorama1Click);
    ToolButton4->setObjectName(QStringLiteral("ToolButton4"));
    ToolButton5 = bouton(tr("Quitter"), Images::Quitter, &FenetrePrincipale::Quitter1Click);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton6 = bouton(tr("Configuration de l'imprimante"), Images::ConfigurationImpression,
                         &FenetrePrincipale::Configurationdelimpression1Click);
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));
    ToolButton8 =
        bouton(tr("Imprimer le Biorythme"), Images::Imprimer, &FenetrePrincipale::ImprimerBiorythmes1Click);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton9 = bouton(tr("Aide"), Images::Aide, &FenetrePrincipale::ToolButton9Click);
    ToolButton9->setObjectName(QStringLiteral("ToolButton9"));
    ToolButton10 = bouton(tr("A propos"), Images::APropos, &FenetrePrincipale::MnuApropClick);
    ToolButton10->setObjectName(QStringLiteral("ToolButton10"));
    // Sized to its buttons, full height of the client area.
    ToolBar1->setFixedWidth(ToolBar1->sizeHint().width());
    // An automatic synchronisation that failed: said here, without a box.
    EchecSynchro = new QToolButton(ToolBar1);
    EchecSynchro->setObjectName(QStringLiteral("EchecSynchro"));
    EchecSynchro->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    EchecSynchro->setIconSize(ToolBar1->iconSize());
    EchecSynchro->setAutoRaise(true);
    EchecSynchro->setFocusPolicy(Qt::TabFocus);
    EchecSynchro->hide();
    connect(EchecSynchro, &QToolButton::clicked, this, &FenetrePrincipale::Synchronisation1Click);
    static_cast<BarreOutils*>(ToolBar1)->fixePied(EchecSynchro);
}

void FenetrePrincipale::montreEchecSynchro()
{
    const EtatCompteSynchro::Resultat& r = app.ctx.compteSynchro.dernierResultat();
    if (!r.quand.isValid())
        return;
    if (r.reussi) {
        EchecSynchro->hide();
        return;
    }
    // A failure in the dialog is said there; an automatic one here, until
    // the next success.
    if (!r.automatique)
        return;
    const QString raison =
        tr("La synchronisation automatique a échoué : %1").arg(r.texte.section(QLatin1Char('\n'), 0, 0));
    EchecSynchro->setToolTip(raison);
    EchecSynchro->setAccessibleName(raison);
    EchecSynchro->show();
    EchecSynchro->raise();
}

void FenetrePrincipale::construitMenus()
{
    auto action = [this](QMenu* menu, const QString& texte, int contexte,
                         void (FenetrePrincipale::*commande)()) {
        QAction* a = menu->addAction(texte);
        if (contexte != Aide::SansContexte)
            Aide::fixeContexte(a, contexte);
        if (commande)
            connect(a, &QAction::triggered, this, commande);
        return a;
    };

    Fichier1 = menuBar()->addMenu(tr("&Fichier"));
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Aide::fixeContexte(Fichier1, Aide::Contexte::MenuFichier);
    connect(Fichier1, &QMenu::aboutToShow, this, &FenetrePrincipale::Fichier1Click);
    Biorythmes1 = action(Fichier1, tr("&Biorythme..."), Aide::Contexte::Selection,
                         &FenetrePrincipale::Biorythmes1Click);
    Biorythmes1->setObjectName(QStringLiteral("Biorythmes1"));
    RecalculerBiorythmes1 = action(Fichier1, tr("&Autre période..."), Aide::Contexte::Periode,
                                   &FenetrePrincipale::RecalculerBiorythmes1Click);
    RecalculerBiorythmes1->setObjectName(QStringLiteral("RecalculerBiorythmes1"));
    Fichier1->addSeparator();
    Affinits2 =
        action(Fichier1, tr("A&ffinités..."), Aide::Contexte::Affinites, &FenetrePrincipale::Affinits2Click);
    Affinits2->setObjectName(QStringLiteral("Affinits2"));
    Annorama1 = action(Fichier1, tr("Ann&orama..."), Aide::SansContexte, &FenetrePrincipale::Annorama1Click);
    Annorama1->setObjectName(QStringLiteral("Annorama1"));
    Fichier1->addSeparator();
    Quitter1 =
        action(Fichier1, tr("&Quitter"), Aide::Contexte::MenuFichier, &FenetrePrincipale::Quitter1Click);
    Quitter1->setObjectName(QStringLiteral("Quitter1"));
    // The commands that take figures out and bring persons in.
    Fichier1->addSeparator();
    ExporterJoursCritiques1 = action(Fichier1, tr("E&xporter les jours critiques..."), AideJoursCritiques,
                                     &FenetrePrincipale::ExporterJoursCritiques1Click);
    ExporterJoursCritiques1->setObjectName(QStringLiteral("ExporterJoursCritiques1"));
    ImporterPersonnes1 = action(Fichier1, tr("&Importer des personnes..."), AideImport,
                                &FenetrePrincipale::ImporterPersonnes1Click);
    ImporterPersonnes1->setObjectName(QStringLiteral("ImporterPersonnes1"));
    EnregistrerImage1 = action(Fichier1, tr("&Enregistrer l'image..."), AideImage,
                               &FenetrePrincipale::EnregistrerImage1Click);
    EnregistrerImage1->setObjectName(QStringLiteral("EnregistrerImage1"));
    Synchronisation1 = action(Fichier1, tr("S&ynchronisation..."), AideSynchronisation,
                              &FenetrePrincipale::Synchronisation1Click);
    Synchronisation1->setObjectName(QStringLiteral("Synchronisation1"));

    MnuImpress = menuBar()->addMenu(tr("&Impression"));
    MnuImpress->setObjectName(QStringLiteral("MnuImpress"));
    Aide::fixeContexte(MnuImpress, Aide::Contexte::MenuImpression);
    connect(MnuImpress, &QMenu::aboutToShow, this, &FenetrePrincipale::MnuImpressClick);
    Configurationdelimpression1 =
        action(MnuImpress, tr("&Configuration de l'imprimante..."), Aide::SansContexte,
               &FenetrePrincipale::Configurationdelimpression1Click);
    Configurationdelimpression1->setObjectName(QStringLiteral("Configurationdelimpression1"));
    ImprimerBiorythmes1 = action(MnuImpress, tr("&Imprimer le Biorythme..."), Aide::SansContexte,
                                 &FenetrePrincipale::ImprimerBiorythmes1Click);
    ImprimerBiorythmes1->setObjectName(QStringLiteral("ImprimerBiorythmes1"));

    MnuOptions = menuBar()->addMenu(tr("&Options"));
    MnuOptions->setObjectName(QStringLiteral("MnuOptions"));
    Aide::fixeContexte(MnuOptions, Aide::Contexte::MenuOptions);
    MnuAidV = action(MnuOptions, tr("&Aide contextuelle visible"), Aide::SansContexte, nullptr);
    MnuAidV->setObjectName(QStringLiteral("MnuAidV"));
    // The ticks show the window's state; the handlers change the state, which
    // sets the ticks again (Qt's own inversion agrees with them).
    MnuAidV->setCheckable(true);
    MnuAidV->setChecked(app.ctx.principal.AideVisible());
    connect(MnuAidV, &QAction::triggered, this, &FenetrePrincipale::MnuAidVClick);
    MnuOptions->addSeparator();
    MnuFenVis = action(MnuOptions, tr("&Fenêtre toujours visible"), Aide::SansContexte, nullptr);
    MnuFenVis->setObjectName(QStringLiteral("MnuFenVis"));
    MnuFenVis->setCheckable(true);
    MnuFenVis->setChecked(app.ctx.principal.ToujoursVisible());
    connect(MnuFenVis, &QAction::triggered, this, &FenetrePrincipale::MnuFenVisClick);
    // The later commands come after the existing items.
    MnuOptions->addSeparator();
    MnuRappels = action(MnuOptions, tr("&Rappels..."), AideRappels, &FenetrePrincipale::MnuRappelsClick);
    MnuRappels->setObjectName(QStringLiteral("MnuRappels"));
    MnuLangue = MnuOptions->addMenu(tr("&Langue"));
    MnuLangue->setObjectName(QStringLiteral("MnuLangue"));
    auto* groupe = new QActionGroup(MnuLangue);
    for (const Langue& langue : Langues::Toutes()) {
        // Each language in its own name, whatever the language in use.
        QAction* a = MnuLangue->addAction(QString::fromUtf16(langue.entreeMenu));
        const QString code = QLatin1String(langue.code);
        a->setData(code);
        a->setCheckable(true);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { MnuLangueClick(code); });
        MnuLangues.append(a);
    }
    // Until a language is chosen the program speaks the desktop's; this
    // brings that back after a choice.
    MnuLangue->addSeparator();
    MnuLangueBureau = MnuLangue->addAction(tr("Langue du &bureau"));
    MnuLangueBureau->setObjectName(QStringLiteral("MnuLangueBureau"));
    MnuLangueBureau->setCheckable(true);
    groupe->addAction(MnuLangueBureau);
    connect(MnuLangueBureau, &QAction::triggered, this, [this] { MnuLangueClick(QString()); });
    MnuLangues.append(MnuLangueBureau);
    cocheLangue();

    MnuAide = menuBar()->addMenu(tr("&Aide"));
    MnuAide->setObjectName(QStringLiteral("MnuAide"));
    Aide::fixeContexte(MnuAide, Aide::Contexte::MenuAide);
    MnuRubAide =
        action(MnuAide, tr("&Rubriques d'aide..."), Aide::SansContexte, &FenetrePrincipale::MnuRubAideClick);
    MnuRubAide->setObjectName(QStringLiteral("MnuRubAide"));
    MnuAprop = action(MnuAide, tr("&A propos..."), Aide::SansContexte, &FenetrePrincipale::MnuApropClick);
    MnuAprop->setObjectName(QStringLiteral("MnuAprop"));

    for (auto [a, image] : {std::pair{Biorythmes1, Images::Biorythme},
                            {RecalculerBiorythmes1, Images::AutrePeriode},
                            {Affinits2, Images::Affinites},
                            {Annorama1, Images::Annorama},
                            {Quitter1, Images::Quitter},
                            {Configurationdelimpression1, Images::ConfigurationImpression},
                            {ImprimerBiorythmes1, Images::Imprimer},
                            {MnuRubAide, Images::Aide},
                            {MnuAprop, Images::APropos}})
        a->setIcon(Images::Icone(image));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Aide::fixeContexte(PopupMenu1, Aide::Contexte::MenuFichier);
    CalculerBiorythmes1 = action(PopupMenu1, tr("&Biorythme..."), Aide::Contexte::Selection,
                                 &FenetrePrincipale::Biorythmes1Click);
    CalculerBiorythmes1->setObjectName(QStringLiteral("CalculerBiorythmes1"));
    RecalculerBiorythmes2 = action(PopupMenu1, tr("&Autre période..."), Aide::Contexte::Periode,
                                   &FenetrePrincipale::RecalculerBiorythmes1Click);
    RecalculerBiorythmes2->setObjectName(QStringLiteral("RecalculerBiorythmes2"));
    PopupMenu1->addSeparator();
    Affinits1 = action(PopupMenu1, tr("A&ffinités..."), Aide::Contexte::Affinites,
                       &FenetrePrincipale::Affinits2Click);
    Affinits1->setObjectName(QStringLiteral("Affinits1"));
    Annorama2 = action(PopupMenu1, tr("Annorama..."), Aide::SansContexte, &FenetrePrincipale::Annorama1Click);
    Annorama2->setObjectName(QStringLiteral("Annorama2"));
    PopupMenu1->addSeparator();
    Quitter2 =
        action(PopupMenu1, tr("&Quitter"), Aide::Contexte::MenuFichier, &FenetrePrincipale::Quitter1Click);
    Quitter2->setObjectName(QStringLiteral("Quitter2"));
    // The chart's picture, as from the File menu.
    PopupMenu1->addSeparator();
    EnregistrerImage2 = action(PopupMenu1, tr("&Enregistrer l'image..."), AideImage,
                               &FenetrePrincipale::EnregistrerImage1Click);
    EnregistrerImage2->setObjectName(QStringLiteral("EnregistrerImage2"));
    for (auto [a, image] : {std::pair{CalculerBiorythmes1, Images::Biorythme},
                            {RecalculerBiorythmes2, Images::AutrePeriode},
                            {Affinits1, Images::Affinites},
                            {Annorama2, Images::Annorama},
                            {Quitter2, Images::Quitter}})
        a->setIcon(Images::Icone(image));
}

QString FenetrePrincipale::FichierAide() const
{
    return app.cheminHlp();
}

void FenetrePrincipale::FormCreate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FenetrePrete = false;
    Aide::fixeFichier(QFileInfo::exists(FichierAide()) ? FichierAide() : QString());
    LitParametres();
    if (!app.iniExiste()) {
        const QSize ecran = Ecran::Taille();
        const int hauteur = TailleFenetre(this).height();
        DimensionneFenetre(this, ecran.width(), hauteur);
        PlaceFenetre(this, (ecran.width() - ecran.width()) / 2, (ecran.height() - hauteur) / 2);
    }
    QApplication::restoreOverrideCursor();
    FenetrePrete = true;
}

void FenetrePrincipale::LitParametres()
{
    const IniFile& ini = app.ctx.parametres();
    const QPoint position = PositionFenetre(this);
    const QSize taille = TailleFenetre(this);
    const int gauche = ini.ReadInteger(EtatPrincipal::Section, QStringLiteral("Gauche"), position.x());
    const int haut = ini.ReadInteger(EtatPrincipal::Section, QStringLiteral("Haut"), position.y());
    const int largeur = ini.ReadInteger(EtatPrincipal::Section, QStringLiteral("Largeur"), taille.width());
    const int hauteur = ini.ReadInteger(EtatPrincipal::Section, QStringLiteral("Hauteur"), taille.height());
    PlaceFenetre(this, gauche, haut);
    DimensionneFenetre(this, largeur, hauteur);
    app.ctx.principal.lit(ini);
    // The tool tips are the whole application's: set them whatever was read.
    montreAideVisible();
}

void FenetrePrincipale::EcritParametres(IniFile& ini) const
{
    const QPoint position = PositionFenetre(this);
    const QSize taille = TailleFenetre(this);
    ini.WriteInteger(EtatPrincipal::Section, QStringLiteral("Gauche"), position.x());
    ini.WriteInteger(EtatPrincipal::Section, QStringLiteral("Haut"), position.y());
    ini.WriteInteger(EtatPrincipal::Section, QStringLiteral("Largeur"), taille.width());
    ini.WriteInteger(EtatPrincipal::Section, QStringLiteral("Hauteur"), taille.height());
    app.ctx.principal.ecrit(ini);
}

void FenetrePrincipale::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    if (evenement->spontaneous())
        return;
    FormShow();
}

void FenetrePrincipale::FormShow()
{
    actualiseBoutonsListe();
    ToolButton8->setEnabled(conditionP());
    // Changing the stacking re-creates the native window: not from inside the
    // show itself.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            PremierPlan(this, app.ctx.principal.ToujoursVisible());
    });
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement)
{
    QMainWindow::closeEvent(evenement);
    QApplication::quit();
}

void FenetrePrincipale::actualiseCourbes()
{
    PasJour = (Surface->width() - MargeGaucheCourbes()) / JoursLargeur;
    if (!CalculCourant.Prenom.isEmpty())
        app.ctx.principal.fixeTitre(TitreCourbes(CalculCourant));
}

void FenetrePrincipale::TraceCourbesSur(Canvas& canvas) const
{
    SortieCourbes sortie;
    const EntreeCourbes entree{CalculCourant, Surface->width(), Surface->height(), ToolBar1->width(),
                               Horloge::Aujourdhui()};
    cyc::TraceCourbes(canvas, entree, sortie);
}

void FenetrePrincipale::TraceCourbes()
{
    actualiseCourbes();
    if (Surface->isVisible())
        Surface->repaint();
}

void FenetrePrincipale::FormPaint()
{
    QPainter peintre(Surface);
    CanvasPeintre canvas(peintre);
    TraceCourbesSur(canvas);
    if (jourMarque_)
        TraceMarqueJour(canvas, *jourMarque_, MargeGaucheCourbes(), Surface->width(), Surface->height());
}

void FenetrePrincipale::FormResize()
{
    ToolBar1->setGeometry(0, 0, ToolBar1->width(), Surface->height());
    actualiseCourbes();
    if (FenetrePrete)
        Surface->update();
}

void FenetrePrincipale::FormMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int X, int Y)
{
    // The right button opens the pop-up menu; the height of the press does
    // not matter (a press on the legends picks the day below them).
    Q_UNUSED(etat);
    Q_UNUSED(Y);
    if (bouton == Qt::LeftButton && !CalculCourant.Prenom.isEmpty())
        AfficheJour(X);
}

int FenetrePrincipale::MargeGaucheCourbes() const
{
    // The chart measures "1" in its bold face on the surface: the surface's
    // own metrics give the same width outside a paint.
    Police gras;
    gras.gras = true;
    return MargeGauche(QFontMetrics(PoliceQt(gras), Surface).horizontalAdvance(QStringLiteral("1")),
                       ToolBar1->width());
}

void FenetrePrincipale::AfficheJour(int X)
{
    // Whatever goes wrong here, the click simply shows nothing.
    try {
        const JourClique jour =
            JourSousClic(X, MargeGaucheCourbes(), Surface->width(), CalculCourant.dernier_jour);
        if (jour.PasJour)
            PasJour = *jour.PasJour;
        if (!jour.k)
            return;
        const std::optional<TextesJour> textes = TextesDuJour(CalculCourant, *jour.k);
        if (!textes)
            return;
        app.fenetreJour->Remplit(*textes);
        jourMontre_ = *jour.k;
        // Shown the first time, otherwise brought to the front with the focus.
        MontreDevant(app.fenetreJour);
    } catch (...) {
    }
}

bool FenetrePrincipale::FormKeyDown(int touche)
{
    if (!conditionP() || CalculCourant.dernier_jour <= 0)
        return false;
    const int32_t dernier = CalculCourant.dernier_jour - 1;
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
        if (const std::optional<int> X = MilieuDuJour(*jourMarque_, MargeGaucheCourbes(), Surface->width()))
            AfficheJour(*X);
        return true;
    default:
        return false;
    }
    Surface->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent evenement(Surface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&evenement);
    }
    return true;
}

QString FenetrePrincipale::descriptionCourbes() const
{
    if (!conditionP())
        return tr("Aucun biorythme calculé");
    QString description = TitreCourbesAffiche(CalculCourant);
    if (jourMarque_) {
        if (const std::optional<TextesJour> jour = TextesDuJour(CalculCourant, *jourMarque_))
            description += QStringLiteral(". ") + jour->LblDate + QStringLiteral(". ") + jour->PnlQuota;
    }
    return description;
}

bool FenetrePrincipale::conditionS() const
{
    return app.ctx.personnes.ItemIndex() >= 0;
}
bool FenetrePrincipale::conditionC() const
{
    return app.ctx.personnes.count() > 0;
}
bool FenetrePrincipale::conditionP() const
{
    return !CalculCourant.Prenom.isEmpty();
}

void FenetrePrincipale::actualiseBoutonsListe()
{
    ToolButton2->setEnabled(conditionS());
    ToolButton4->setEnabled(conditionS());
    ToolButton3->setEnabled(conditionC());
}

void FenetrePrincipale::Biorythmes1Click()
{
    ToolButton1->repaint();
    Modal::Montre(*app.dialogueSelection);
}

void FenetrePrincipale::RecalculerBiorythmes1Click()
{
    if (!conditionS()) {
        Messages::information(messageAucunPrenom());
        return;
    }
    ToolButton2->repaint();
    app.dialoguePeriode->Choisit();
    app.fenetreAnnorama->SuitLeChoix();
}

void FenetrePrincipale::Affinits2Click()
{
    if (!conditionC()) {
        Messages::information(tr("La liste des prénoms est vide"));
        return;
    }
    ToolButton3->repaint();
    Modal::Montre(*app.fenetreAffinites);
}

void FenetrePrincipale::Annorama1Click()
{
    if (!conditionS()) {
        Messages::information(messageAucunPrenom());
        return;
    }
    ToolButton4->repaint();
    if (app.fenetreAnnorama->VerifieChoix())
        MontreDevant(app.fenetreAnnorama);
}

void FenetrePrincipale::Quitter1Click()
{
    ToolButton5->repaint();
    close();
}

void FenetrePrincipale::Configurationdelimpression1Click()
{
    ToolButton6->repaint();
    Imprimante::Configuration(this);
}

void FenetrePrincipale::ImprimerBiorythmes1Click()
{
    // Without a person in the calculation nothing happens at all.
    if (!conditionP())
        return;
    ImprimeCourbes(this, {ImprimerBiorythmes1, ToolButton8}, CalculCourant);
}

void FenetrePrincipale::Fichier1Click()
{
    ExporterJoursCritiques1->setEnabled(conditionP());
    EnregistrerImage1->setEnabled(conditionP());
    RecalculerBiorythmes1->setEnabled(conditionS());
    Annorama1->setEnabled(conditionS());
    Affinits2->setEnabled(conditionC());
}

void FenetrePrincipale::ExporterJoursCritiques1Click()
{
    CommandeJoursCritiques(this, CalculCourant.Prenom, CalculCourant.DateIndividu, CalculCourant.DateCalcul,
                           app.ctx.dossiers);
}

void FenetrePrincipale::MnuLangueClick(const QString& code)
{
    const bool bureau = code.isEmpty();
    if (!Traduction::Applique(bureau ? QString(QLatin1String(Langues::DuBureau().code)) : code)) {
        Messages::erreur(tr("Le catalogue de cette langue est introuvable : Cyclorelle reste dans la "
                            "langue actuelle."));
        cocheLangue();
        return;
    }
    if (bureau)
        app.ctx.langue.suitLeBureau();
    else
        app.ctx.langue.choisit(code);
    cocheLangue();
}

void FenetrePrincipale::cocheLangue()
{
    const bool choisi = app.ctx.langue.choisi();
    for (QAction* a : std::as_const(MnuLangues))
        a->setChecked(a == MnuLangueBureau ? !choisi
                                           : choisi && a->data().toString() == app.ctx.langue.code());
}

void FenetrePrincipale::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange) {
        setWindowTitle(legende());
        Surface->update();
        // The day window's explanations, made from the day it shows.
        if (jourMontre_ && app.fenetreJour)
            if (const std::optional<TextesJour> textes = TextesDuJour(CalculCourant, *jourMontre_))
                app.fenetreJour->Remplit(*textes);
    }
}

QString FenetrePrincipale::legende() const
{
    if (CalculCourant.Prenom.isEmpty())
        return app.ctx.principal.Titre();
    return TitreCourbesAffiche(CalculCourant);
}

void FenetrePrincipale::MnuRappelsClick()
{
    emit RappelsDemandes();
}

void FenetrePrincipale::Synchronisation1Click()
{
    emit SynchronisationDemandee();
}

void FenetrePrincipale::ImporterPersonnes1Click()
{
    CommandeImportPersonnes(this, app.ctx);
    actualiseBoutonsListe();
}

void FenetrePrincipale::EnregistrerImage1Click()
{
    // Before a person is chosen there is no chart, only the empty frame.
    if (!conditionP())
        return;
    // A picture of the client area's size: the title band, then the chart
    // as the screen draws it on the rest.
    const QSize taille = Surface->size();
    const DessinImage dessin = DessinCourbes(CalculCourant, taille, ToolBar1->width(), Horloge::Aujourdhui(),
                                             Surface->logicalDpiY());
    CommandeEnregistreImage(this, NomImageCourbes(CalculCourant), taille, dessin, app.ctx.dossiers);
}

void FenetrePrincipale::PopupMenu1Popup()
{
    RecalculerBiorythmes2->setEnabled(conditionS());
    Annorama2->setEnabled(conditionS());
    Affinits1->setEnabled(conditionC());
    EnregistrerImage2->setEnabled(conditionP());
}

void FenetrePrincipale::MnuImpressClick()
{
    ImprimerBiorythmes1->setEnabled(conditionP());
}

void FenetrePrincipale::MnuAidVClick()
{
    app.ctx.principal.fixeAideVisible(!app.ctx.principal.AideVisible());
}

void FenetrePrincipale::montreAideVisible()
{
    MnuAidV->setChecked(app.ctx.principal.AideVisible());
    Infobulles::active(app.ctx.principal.AideVisible());
}

void FenetrePrincipale::MnuFenVisClick()
{
    app.ctx.principal.fixeToujoursVisible(!app.ctx.principal.ToujoursVisible());
    PremierPlan(this, app.ctx.principal.ToujoursVisible());
}

void FenetrePrincipale::ToolButton9Click()
{
    ToolButton9->repaint();
    Aide::commande(Aide::CommandeSommaire, 0);
}

void FenetrePrincipale::MnuRubAideClick()
{
    Aide::commande(Aide::CommandeSommaire, 0);
}

void FenetrePrincipale::MnuApropClick()
{
    ToolButton10->repaint();
    Modal::Montre(*app.dialogueAPropos);
}

} // namespace cyc
