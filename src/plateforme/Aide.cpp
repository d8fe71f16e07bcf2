#include "Aide.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QResource>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "plateforme/Ecran.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Images.h"
#include <QVBoxLayout>
#include <QWindow>

#include "noyau/commun/Langues.h"

namespace cyc::Aide {

namespace {
QString& fichierCourant()
{
    static QString f;
    return f;
}

// The help file packs the topic pages: one page per context number
// ("ctx-<number>.html") and a contents page. It is mounted under this root
// while the viewer shows it.
const QString RacineAide = QStringLiteral("/aide");

// The help window: the topic pages with their links, back and forward, and
// the contents one click away.
class FenetreAide : public QWidget
{
public:
    FenetreAide()
    {
        setObjectName(QStringLiteral("VisionneuseAide"));
        setWindowTitle(QCoreApplication::translate("cyc::Aide", "Cyclorelle - Aide"));
        setWindowIcon(Images::Icone(Images::Aide));
        auto* barre = new QToolBar(this);
        barre->setObjectName(QStringLiteral("BarreAide"));
        Texte = new QTextBrowser(this);
        Texte->setObjectName(QStringLiteral("TexteAide"));
        Texte->setOpenExternalLinks(true);
        Texte->setAccessibleName(QCoreApplication::translate("cyc::Aide", "Page d'aide"));
        Sommaire = barre->addAction(QCoreApplication::translate("cyc::Aide", "&Sommaire"), this,
                                    [this] { montre(PageSommaire); });
        Sommaire->setObjectName(QStringLiteral("Sommaire"));
        Precedent = barre->addAction(QCoreApplication::translate("cyc::Aide", "&Précédent"), Texte,
                                     &QTextBrowser::backward);
        Precedent->setObjectName(QStringLiteral("Precedent"));
        Suivant = barre->addAction(QCoreApplication::translate("cyc::Aide", "S&uivant"), Texte,
                                   &QTextBrowser::forward);
        Suivant->setObjectName(QStringLiteral("Suivant"));
        Precedent->setEnabled(false);
        Suivant->setEnabled(false);
        connect(Texte, &QTextBrowser::backwardAvailable, Precedent, &QAction::setEnabled);
        connect(Texte, &QTextBrowser::forwardAvailable, Suivant, &QAction::setEnabled);
        connect(Texte, &QTextBrowser::sourceChanged, this, [this] {
            const QString titre = Texte->documentTitle();
            setWindowTitle(titre.isEmpty()
                               ? QCoreApplication::translate("cyc::Aide", "Cyclorelle - Aide")
                               : QCoreApplication::translate("cyc::Aide", "Cyclorelle - Aide - ") + titre);
        });
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);
        disposition->addWidget(barre);
        disposition->addWidget(Texte);
        resize(560, 520);
    }

    ~FenetreAide() override { demonte(); }

    // Escape closes the help, as it closes a dialog.
    void keyPressEvent(QKeyEvent* evenement) override
    {
        if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(evenement);
    }

    // Mounts the help file (again if it changed) and shows the page.
    bool ouvre(const QString& fichier, const QString& page)
    {
        const bool nouveau = fichier != monte_;
        if (nouveau) {
            demonte();
            if (!QResource::registerResource(fichier, RacineAide))
                return false;
            monte_ = fichier;
        }
        montre(QFile::exists(QStringLiteral(":") + RacineAide + QStringLiteral("/") + page) ? page
                                                                                            : PageSommaire);
        // Pages of another file are not a way back.
        if (nouveau) {
            Texte->clearHistory();
            Precedent->setEnabled(false);
            Suivant->setEnabled(false);
        }
        return true;
    }

    void montre(const QString& page)
    {
        Texte->setSource(QUrl(QStringLiteral("qrc:") + RacineAide + QStringLiteral("/") + page));
    }

    static inline const QString PageSommaire = QStringLiteral("index.html");
    QTextBrowser* Texte;
    QAction* Sommaire;
    QAction* Precedent;
    QAction* Suivant;
    // Placed once by the program: later openings keep the user's place.
    bool place = false;

private:
    void demonte()
    {
        if (!monte_.isEmpty())
            QResource::unregisterResource(monte_, RacineAide);
        monte_.clear();
    }

    QString monte_;
};

// A modal dialog blocks every other window of the program, except the
// windows that are its transient children. The help window is made the child
// of the modal dialog in front, each time one is shown or closed, so that the
// user can read, scroll and follow the help about the dialog they are in
// while the dialog keeps every other window blocked.
class SuitLesDialogues : public QObject
{
public:
    explicit SuitLesDialogues(FenetreAide& aide) : QObject(&aide), aide_(aide)
    {
        qApp->installEventFilter(this);
    }

    void rattache(QWidget* modal)
    {
        if (modal == &aide_)
            modal = nullptr;
        aide_.winId(); // its native window exists from now on
        QWindow* parent = modal ? modal->windowHandle() : nullptr;
        if (aide_.windowHandle() && aide_.windowHandle()->transientParent() != parent)
            aide_.windowHandle()->setTransientParent(parent);
    }

    // Under the modal dialog in front, if any.
    void rattache() { rattache(QApplication::activeModalWidget()); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && objet->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(objet);
            // Once the dialog is shown, or closed, the program's modal
            // state is settled: the help goes under the dialog then in front.
            // (Attached earlier, it would be judged against the dialog under
            // it and stay blocked.)
            if (widget != &aide_ && widget->isWindow() && widget->isModal())
                QTimer::singleShot(0, this, [this] { rattache(); });
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    FenetreAide& aide_;
};

// The help is placed by the program, not left to the window manager (which
// may put it across the bottom of the screen, over the window it was asked
// from): at its first opening centred in the available area of the screen of
// the window in front, later where the user left it; each time kept whole in
// the available area of its screen, frame included, and cut to it when its
// designed size is taller.
void placeVisionneuse(FenetreAide& fenetre)
{
    if (!fenetre.place) {
        const QWidget* devant = QApplication::activeWindow();
        const QRect zone =
            Ecran::Disponible(devant && devant != &fenetre ? devant->frameGeometry().center() : QPoint());
        const QSize taille = TailleFenetre(&fenetre).boundedTo(zone.size());
        fenetre.move(zone.left() + (zone.width() - taille.width()) / 2,
                     zone.top() + (zone.height() - taille.height()) / 2);
        fenetre.place = true;
    } else {
        // A place given by the program is one the window system keeps.
        fenetre.move(fenetre.pos());
    }
    GardeSurEcran(&fenetre);
}

void montreVisionneuse(const Demande& d)
{
    static FenetreAide* fenetre = nullptr;
    static SuitLesDialogues* suivi = nullptr;
    if (!fenetre) {
        fenetre = new FenetreAide;
        suivi = new SuitLesDialogues(*fenetre);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete fenetre;
            fenetre = nullptr;
            suivi = nullptr;
        });
    }
    suivi->rattache();
    const QString page =
        d.estContexte ? QStringLiteral("ctx-%1.html").arg(d.valeur) : FenetreAide::PageSommaire;
    if (!fenetre->ouvre(FichierDeLaLangue(fichierCourant()), page))
        return;
    // Its designed size is taller than a small or scaled-up screen: it opens
    // within the screen, frame included.
    if (!fenetre->isVisible())
        placeVisionneuse(*fenetre);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

void demande(const Demande& d)
{
    if (fichierCourant().isEmpty())
        return;
    Visionneuse(d);
}

class FiltreF1 : public QObject
{
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1 && objet->isWidgetType()) {
            int numero = 0;
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (menu->activeAction())
                    numero = contexteDe(menu->activeAction());
                if (numero == 0)
                    numero = contexteDe(menu);
            } else {
                // The widget the key reached: the focus widget of the window
                // that has the keyboard, even while the window system is still
                // handing the activation over to a dialog just shown.
                numero = contexteDe(objet);
                if (QWidget* focus = QApplication::focusWidget(); numero == 0 && focus)
                    numero = contexteDe(focus);
            }
            if (numero != 0)
                contexte(numero);
            return true;
        }
        return QObject::eventFilter(objet, evenement);
    }
};
} // namespace

Substituable<void(const Demande&)> Visionneuse([](const Demande& d) { montreVisionneuse(d); });

QString FichierDeLaLangue(const QString& francais)
{
    const QString code = QLatin1String(Langues::EnCours().code);
    if (Langues::EstFrancais(code) || !francais.endsWith(QStringLiteral(".HLP")))
        return francais;
    QString autre = francais;
    autre.insert(autre.size() - 4, QLatin1Char('-') + code);
    return QFileInfo::exists(autre) ? autre : francais;
}

void fixeFichier(const QString& chemin)
{
    fichierCourant() = chemin;
}

QString fichier()
{
    return fichierCourant();
}

void contexte(int numero)
{
    demande(Demande{true, numero, 0});
}

void commande(int cmd, int donnee)
{
    demande(Demande{false, cmd, donnee});
}

void installeToucheF1()
{
    static FiltreF1* filtre = nullptr;
    if (!filtre && qApp) {
        filtre = new FiltreF1;
        filtre->setParent(qApp);
        qApp->installEventFilter(filtre);
    }
}

void fixeContexte(QObject* objet, int numero)
{
    objet->setProperty("contexteAide", numero);
}

int contexteDe(QObject* objet)
{
    // The control itself, else the nearest parent that has a number.
    for (QObject* o = objet; o; o = o->parent()) {
        const QVariant v = o->property("contexteAide");
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
    }
    return 0;
}

} // namespace cyc::Aide
