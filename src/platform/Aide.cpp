/*
 * Sends every help request, whether from F1, a context number or a command, through one gate that
 * drops it while no help file is set, then on to a replaceable viewer. Topic numbers are kept as a
 * property on the objects themselves and looked up through their parents. F1 works only once its
 * filter is installed, which needs the application object.
 */
#include "Aide.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>

#include "core/Windows1252.h"

namespace cyc::Aide {

namespace {
QString& fichierCourant()
{
    static QString f;
    return f;
}

// A plain window showing the help text.
void montreVisionneuse()
{
    static QTextBrowser* fenetre = nullptr;
    if (!fenetre) {
        fenetre = new QTextBrowser;
        // Closing only hides the window, so the static pointer stays valid for the next request.
        fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
        fenetre->setWindowTitle(QStringLiteral("Cyclorelle - Aide"));
        fenetre->resize(520, 480);
        // Widgets must be destroyed before QApplication is, hence the deletion at aboutToQuit.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete fenetre;
            fenetre = nullptr;
        });
    }
    QFile f(fichierCourant());
    if (f.open(QIODevice::ReadOnly))
        fenetre->setPlainText(Windows1252::decode(f.readAll()));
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
        // The filter sits on the application and sees the events of QWindow objects too; only the
        // delivery to a widget counts.
        if (evenement->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1 && objet->isWidgetType()) {
            int numero = 0;
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (menu->activeAction())
                    numero = contexteDe(menu->activeAction());
                if (numero == 0)
                    numero = contexteDe(menu);
            } else if (QWidget* focus = QApplication::focusWidget()) {
                numero = contexteDe(focus);
            } else {
                numero = contexteDe(objet);
            }
            if (numero != 0)
                contexte(numero);
            // Consumed even when no number was found, so the key does not climb on to the parent
            // widgets.
            return true;
        }
        return QObject::eventFilter(objet, evenement);
    }
};
} // namespace

Substituable<void(const Demande&)> Visionneuse([](const Demande&) { montreVisionneuse(); });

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
    // Without an application nothing is stored, so a later call can still install the filter.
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
        // A stored 0 counts as no number: a control set to 0 in a dialog set to 1010 gives 1010.
        const QVariant v = o->property("contexteAide");
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
    }
    return 0;
}

} // namespace cyc::Aide
