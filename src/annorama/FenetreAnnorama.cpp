#include "FenetreAnnorama.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <type_traits>

#include "annorama/DialoguePreferences.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Langues.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Exports.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Graphique.h"
#include "plateforme/Images.h"
#include "plateforme/Impression.h"
#include "plateforme/Imprimante.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"
#include "plateforme/Wintop.h"

namespace cyc {

namespace {

// The client area a first start gives the diagram.
constexpr int CoteClient = 300;

// Help context numbers of the window and of its three menus.
constexpr int AideFenetre = Aide::Contexte::Annorama;
constexpr int AideFichier = Aide::Contexte::AnnoramaFichier;
constexpr int AideOptions = Aide::Contexte::AnnoramaOptions;
constexpr int AideImpression = Aide::Contexte::AnnoramaImpression;
} // namespace

SurfaceAnnee::SurfaceAnnee(FenetreAnnorama& fenetre) : QWidget(&fenetre), fenetre_(fenetre)
{
    // Described by its caption (the person and the year) and each month's level.
    Graphique::DecritGraphique(*this, QStringLiteral("Annorama"),
                               [&fenetre] { return fenetre.descriptionAnnee(); });
}

QString FenetreAnnorama::descriptionAnnee() const
{
    if (etat.ChoixAnnee().prenom.isEmpty())
        return etat.Titre();
    const QLocale locale = Langues::LocaleAffichage();
    QStringList mois;
    for (size_t i = 0; i < etat.MoisAnnee().size(); ++i)
        mois << tr("%1 : niveau %2 sur %3")
                    .arg(locale.standaloneMonthName(static_cast<int>(i) + 1))
                    .arg(etat.MoisAnnee()[i])
                    .arg(etat.Echelle());
    return etat.Titre() + QStringLiteral(". ") + mois.join(QStringLiteral(", "));
}

void SurfaceAnnee::paintEvent(QPaintEvent*)
{
    fenetre_.peintSurface();
}

void SurfaceAnnee::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The diagram's size follows the client area.
    fenetre_.DessineAnnee();
}

void SurfaceAnnee::contextMenuEvent(QContextMenuEvent* evenement)
{
    fenetre_.menuContextuel_->popup(evenement->globalPos());
}

FenetreAnnorama::FenetreAnnorama(Contexte& contexte) : ctx(contexte), etat(contexte.annorama)
{
    setObjectName(QStringLiteral("fenetreAnnorama"));
    setWindowIcon(Images::Icone(Images::FenetreAnnorama));
    // The window's face is the button face, the colour the diagram's
    // background is filled with.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, couleurs.color(QPalette::Button));
    setPalette(couleurs);
    Aide::fixeContexte(this, AideFenetre);

    surface_ = new SurfaceAnnee(*this);
    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    construitMenus();
    connect(&ctx.poids, &PoidsAnnee::appliques, this, &FenetreAnnorama::SuitLesPoids);
    // The caption and the option's tick show the state.
    connect(&etat, &EtatAnnorama::calculChange, this, [this] { setWindowTitle(etat.Titre()); });
    connect(&etat, &EtatAnnorama::toujoursVisibleChange, this,
            [this] { toujoursVisible_->setChecked(etat.ToujoursVisible()); });

    resize(CoteClient, CoteClient + menuBar()->sizeHint().height());
    litParametres();
    // The diagram's picture is made by the first drawing; until then the
    // surface shows the plain face (no picture held while the window is hidden).
    setWindowTitle(etat.Titre());
}

FenetreAnnorama::~FenetreAnnorama() = default;

void FenetreAnnorama::construitMenus()
{
    // commande: a member of this window (a handler, a signal, close), or nullptr.
    const auto action = [this](QMenu* menu, const QString& texte, const char* nom, int contexte,
                               const QString& icone, auto commande) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        if (contexte != Aide::SansContexte)
            Aide::fixeContexte(a, contexte);
        if (!icone.isEmpty())
            a->setIcon(Images::Icone(icone));
        if constexpr (!std::is_null_pointer_v<decltype(commande)>)
            connect(a, &QAction::triggered, this, commande);
        return a;
    };
    const QString SansImage;
    const QString autreAnnee = tr("&Autre année...");
    const QString reactualise = tr("&Réactualise");
    const QString preferences = tr("&Préférences...");
    const QString fermer = tr("&Fermer");

    menuBar()->setObjectName(QStringLiteral("barreMenus"));
    menuFichier_ = menuBar()->addMenu(tr("&Fichier"));
    menuFichier_->setObjectName(QStringLiteral("menuFichier"));
    Aide::fixeContexte(menuFichier_, AideFichier);
    autreAnnee_ = action(menuFichier_, autreAnnee, "autreAnnee", AideFichier, Images::AutreAnnee,
                         &FenetreAnnorama::choisitAutreAnnee);
    reactualiser_ = action(menuFichier_, reactualise, "reactualiser", AideFichier, Images::Reactualise,
                           &FenetreAnnorama::reactualise);
    menuFichier_->addSeparator();
    fermer_ = action(menuFichier_, fermer, "fermer", AideFichier, Images::Fermer, &FenetreAnnorama::close);
    menuFichier_->addSeparator();
    const QString enregistreImage = tr("&Enregistrer l'image...");
    enregistrerImage_ = action(menuFichier_, enregistreImage, "enregistrerImage", AideImage, SansImage,
                               &FenetreAnnorama::enregistreImage);

    menuOptions_ = menuBar()->addMenu(tr("&Options"));
    menuOptions_->setObjectName(QStringLiteral("menuOptions"));
    Aide::fixeContexte(menuOptions_, AideOptions);
    preferences_ = action(menuOptions_, preferences, "preferences", AideOptions, Images::Preferences,
                          &FenetreAnnorama::montrePreferences);
    menuOptions_->addSeparator();
    toujoursVisible_ = action(menuOptions_, tr("&Fenêtre toujours visible"), "toujoursVisible", AideOptions,
                              SansImage, nullptr);
    // The tick shows the state; the handler changes the state, which sets the
    // tick again (Qt's own inversion agrees with it).
    toujoursVisible_->setCheckable(true);
    toujoursVisible_->setChecked(etat.ToujoursVisible());
    connect(toujoursVisible_, &QAction::triggered, this, &FenetreAnnorama::basculeToujoursVisible);

    menuImpression_ = menuBar()->addMenu(tr("&Impression"));
    menuImpression_->setObjectName(QStringLiteral("menuImpression"));
    Aide::fixeContexte(menuImpression_, AideImpression);
    configurationImprimante_ =
        action(menuImpression_, tr("&Configuration de l'imprimante..."), "configurationImprimante",
               AideImpression, Images::ConfigurationImpression, &FenetreAnnorama::configureImprimante);
    imprimer_ = action(menuImpression_, tr("&Imprimer..."), "imprimer", AideImpression, Images::Imprimer,
                       &FenetreAnnorama::impressionDemandee);

    // The pop-up items have no help number of their own: F1 gives the window's.
    menuContextuel_ = new QMenu(this);
    menuContextuel_->setObjectName(QStringLiteral("menuContextuel"));
    autreAnneeContextuel_ = action(menuContextuel_, autreAnnee, "autreAnneeContextuel", Aide::SansContexte,
                                   Images::AutreAnnee, &FenetreAnnorama::choisitAutreAnnee);
    reactualiserContextuel_ = action(menuContextuel_, reactualise, "reactualiserContextuel",
                                     Aide::SansContexte, Images::Reactualise, &FenetreAnnorama::reactualise);
    preferencesContextuel_ = action(menuContextuel_, preferences, "preferencesContextuel", Aide::SansContexte,
                                    Images::Preferences, &FenetreAnnorama::montrePreferences);
    imprimerContextuel_ = action(menuContextuel_, tr("Imprimer..."), "imprimerContextuel", Aide::SansContexte,
                                 Images::Imprimer, &FenetreAnnorama::impressionDemandee);
    menuContextuel_->addSeparator();
    fermerContextuel_ = action(menuContextuel_, fermer, "fermerContextuel", Aide::SansContexte,
                               Images::Fermer, &FenetreAnnorama::close);
    // The diagram's picture, as from the File menu, with the command's own page.
    menuContextuel_->addSeparator();
    enregistrerImageContextuel_ = action(menuContextuel_, enregistreImage, "enregistrerImageContextuel",
                                         AideImage, SansImage, &FenetreAnnorama::enregistreImage);
}

void FenetreAnnorama::litParametres()
{
    const IniFile& ini = ctx.parametres();
    // The default is the size that gives a drawing area of 300 x 300.
    LitTailleEtPosition(ini, EtatAnnorama::Section, this, true);
    etat.lit(ini);
}

void FenetreAnnorama::ecritParametres(IniFile& ini) const
{
    EcritTailleEtPosition(ini, EtatAnnorama::Section, this);
    etat.ecrit(ini);
}

QString FenetreAnnorama::messageAnterieure(const Date& premierJanvier, const Date& naissance)
{
    return tr("La date de calcul de Annorama est antérieure\r\nà la date de naissance : \r\n") +
           DateVersTexte(premierJanvier) + QStringLiteral("\r\n") + DateVersTexte(naissance);
}

void FenetreAnnorama::fermeFenetre()
{
    if (!isVisible())
        return;
    // Hiding a window from inside its own show would leave the native window
    // mapped: close once the show is over.
    if (enAffichage_)
        QTimer::singleShot(0, this, [this] { close(); });
    else
        close();
}

bool FenetreAnnorama::VerifieChoix()
{
    const ListePersonnes& liste = ctx.personnes;
    if (liste.ItemIndex() < 0) {
        Messages::information(MessageAucunPrenom());
        fermeFenetre();
        return false;
    }
    const Personne personne = liste.PersonneSelectionnee();
    const Date premierJanvier{ctx.periode.Annee(), 1, 1};
    const std::optional<Date> naissance = personne.naissance();
    if (!naissance) {
        // Only a hand-edited person file holds such an entry: nothing to say.
        fermeFenetre();
        return false;
    }
    if (!CommenceAvantNaissance(premierJanvier, *naissance)) {
        etat.fixeChoix(TChoixAnnee{personne.prenom(), *naissance, premierJanvier});
        return true;
    }
    Messages::information(messageAnterieure(premierJanvier, *naissance));
    fermeFenetre();
    return false;
}

void FenetreAnnorama::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() != QEvent::LanguageChange)
        return;
    const auto& choix = etat.ChoixAnnee();
    setWindowTitle(choix.prenom.isEmpty() ? etat.Titre()
                                          : TitreAnnee(choix.prenom, choix.premierJanvier.annee));
    update();
}

void FenetreAnnorama::CalculeAnnee()
{
    // The caption follows through the state's signal.
    etat.calcule(ctx.poids.valeurs());
}

void FenetreAnnorama::DessineAnnee()
{
    const int largeur = surface_->width();
    const int hauteur = surface_->height();
    // Nothing to draw on an empty client area; the next resize draws again.
    if (largeur <= 0 || hauteur <= 0)
        return;
    // At the screen's own resolution, so that a scaled-up screen shows sharp
    // edges and letters instead of the enlarged pixels of a scale-1 drawing.
    const qreal echelle = surface_->devicePixelRatioF();
    const QSize pixels(qRound(largeur * echelle), qRound(hauteur * echelle));
    if (image_.size() != pixels || image_.devicePixelRatio() != echelle) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(echelle);
    }
    {
        QPainter peintre(&image_);
        if (!peintre.isActive())
            return;
        CanvasPeintre canvas(peintre);
        cyc::DessineAnnee(canvas, largeur, hauteur, etat.resultat(), palette().color(QPalette::Button));
    }
    surface_->update();
}

void FenetreAnnorama::peintSurface()
{
    QPainter peintre(surface_);
    if (image_.isNull())
        peintre.fillRect(surface_->rect(), palette().color(QPalette::Button));
    else
        peintre.drawImage(0, 0, image_);
}

void FenetreAnnorama::SuitLeChoix()
{
    if (!isVisible())
        return;
    if (VerifieChoix()) {
        CalculeAnnee();
        DessineAnnee();
    } else {
        fermeFenetre();
    }
}

void FenetreAnnorama::SuitLesPoids()
{
    if (VerifieChoix()) {
        CalculeAnnee();
        DessineAnnee();
        // The change is to be seen: the overview comes in front of the main
        // window, still behind the preferences the user is in.
        if (isVisible()) {
            raise();
            if (dialoguePreferences && dialoguePreferences->isVisible())
                dialoguePreferences->raise();
        }
        return;
    }
    // The weights cannot be shown on this person and year: the preferences
    // close with the overview.
    if (dialoguePreferences && dialoguePreferences->isVisible())
        dialoguePreferences->close();
    fermeFenetre();
}

void FenetreAnnorama::setVisible(bool visible)
{
    if (visible)
        appliqueTailleMinimale();
    QMainWindow::setVisible(visible);
}

void FenetreAnnorama::appliqueTailleMinimale()
{
    if (tailleMinimaleAppliquee_)
        return;
    tailleMinimaleAppliquee_ = true;
    // Below this the month letters run together. Measuring the bold letters
    // loads their glyphs and most runs never open this window, so it waits
    // for the first showing; a stored size below it becomes it then, before
    // the window reaches the screen. Measured for an image like the one the
    // diagram is drawn into (of the same resolution), without a painter.
    const QImage image(1, 1, QImage::Format_RGB32);
    const int cote = CoteMinimalAnnee(MesureSur(&image));
    surface_->setMinimumSize(cote, cote);
    // The window takes it (menu bar added) now, not when the layout next runs,
    // and a window that grew for it still opens on the screen.
    layout()->activate();
    GardeSurEcran(this);
}

void FenetreAnnorama::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    // The window system's own showings (a restored desktop) and the showing
    // again that a change of stacking makes are not showings of the window.
    if (evenement->spontaneous() || enEmpilement_)
        return;
    prepareAffichage();
}

void FenetreAnnorama::prepareAffichage()
{
    enAffichage_ = true;
    const bool accepte = VerifieChoix();
    if (accepte)
        CalculeAnnee();
    enAffichage_ = false;
    if (accepte) {
        // Changing the stacking re-creates the native window: not from inside
        // the show itself.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                appliquePremierPlan();
        });
    }
    DessineAnnee();
}

void FenetreAnnorama::appliquePremierPlan()
{
    enEmpilement_ = true;
    PremierPlan(this, etat.ToujoursVisible());
    enEmpilement_ = false;
}

void FenetreAnnorama::choisitAutreAnnee()
{
    if (ctx.personnes.ItemIndex() < 0) {
        Messages::information(MessageAucunPrenom());
        fermeFenetre();
        return;
    }
    emit AutreAnneeDemandee();
    // However the period dialog was closed, its year is the year.
    if (VerifieChoix()) {
        CalculeAnnee();
        DessineAnnee();
    }
}

void FenetreAnnorama::reactualise()
{
    if (VerifieChoix()) {
        CalculeAnnee();
        DessineAnnee();
    }
}

void FenetreAnnorama::enregistreImage()
{
    if (etat.ChoixAnnee().prenom.isEmpty())
        return;
    // A picture of the client area's size, its title band included.
    const QSize taille = surface_->size();
    const DessinImage dessin =
        DessinAnnee(etat.resultat(), taille, palette().color(QPalette::Button), surface_->logicalDpiY());
    CommandeEnregistreImage(this,
                            NomImageAnnee(etat.ChoixAnnee().prenom, etat.ChoixAnnee().premierJanvier.annee),
                            taille, dessin, ctx.dossiers);
}

void FenetreAnnorama::montrePreferences()
{
    if (dialoguePreferences)
        Modal::Montre(*dialoguePreferences);
}

void FenetreAnnorama::basculeToujoursVisible()
{
    etat.fixeToujoursVisible(!etat.ToujoursVisible());
    // A hidden window takes the option when it is shown.
    if (isVisible())
        appliquePremierPlan();
}

void FenetreAnnorama::configureImprimante()
{
    // The set-up dialog cannot be started a second time while it is open.
    configurationImprimante_->setEnabled(false);
    Imprimante::Configuration(this);
    configurationImprimante_->setEnabled(true);
}

QList<CommandeImpression> FenetreAnnorama::commandesImpression() const
{
    return {imprimer_, imprimerContextuel_};
}

} // namespace cyc
