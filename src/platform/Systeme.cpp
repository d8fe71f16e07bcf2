/*
 * Answers what the windows ask of the system, keeping the state in function-local statics. A
 * stored replacement is looked at first: the modal script, the fixed day, the fixed screen size
 * and the help interceptor win over the real dialog, clock, screen and viewer. Tool tips and F1
 * are handled by event filters on the application object. An F1 press is turned into a context
 * number, which reaches demande() through contexte(), where commande() also ends.
 */
#include "Systeme.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTextBrowser>

#include "platform/Windows1252.h"

namespace cyc {

namespace Modal {
namespace {
Intercepteur& courant()
{
    // Built on first use, so a call made during another file's static initialisation finds it
    // ready.
    static Intercepteur i;
    return i;
}
} // namespace

int Montre(QDialog& dialogue)
{
    if (courant())
        return courant()(dialogue);
    return dialogue.exec();
}

void intercepte(Intercepteur intercepteur)
{
    courant() = std::move(intercepteur);
}
} // namespace Modal

namespace Horloge {
namespace {
std::optional<Date>& fixee()
{
    static std::optional<Date> d;
    return d;
}
} // namespace

Date Aujourdhui()
{
    if (fixee())
        return *fixee();
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

void fixe(std::optional<Date> jour)
{
    fixee() = jour;
}
} // namespace Horloge

namespace Ecran {
namespace {
std::optional<QSize>& fixee()
{
    static std::optional<QSize> t;
    return t;
}
} // namespace

QSize Taille()
{
    if (fixee())
        return *fixee();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->geometry().size();
    return QSize(1024, 768);
}

void fixe(std::optional<QSize> taille)
{
    fixee() = taille;
}
} // namespace Ecran

QString DateVersTexte(const Date& date)
{
    // Day and month are padded to two digits and the year to four: 5 March 2024 gives 05/03/2024.
    return QStringLiteral("%1/%2/%3")
        .arg(date.jour, 2, 10, QLatin1Char('0'))
        .arg(date.mois, 2, 10, QLatin1Char('0'))
        .arg(date.annee, 4, 10, QLatin1Char('0'));
}

std::optional<Date> TexteVersDate(const QString& texte)
{
    // toLatin1() cannot keep characters outside Latin-1, so non-ASCII text is refused before the
    // conversion.
    for (QChar c : texte)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    const QByteArray ascii = texte.toLatin1();
    return LitDate(std::string_view(ascii.constData(), static_cast<size_t>(ascii.size())));
}

namespace Infobulles {
namespace {
class Filtre : public QObject
{
public:
    bool actif = true;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Returning true ends the event here, so the widget never receives the request and shows
        // no tip.
        if (!actif && evenement->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(objet, evenement);
    }
};

Filtre* filtre()
{
    static Filtre* f = [] {
        auto* nouveau = new Filtre;
        if (qApp) {
            nouveau->setParent(qApp);
            qApp->installEventFilter(nouveau);
        }
        return nouveau;
    }();
    return f;
}
} // namespace

void active(bool oui)
{
    filtre()->actif = oui;
}
bool actives()
{
    return filtre()->actif;
}
} // namespace Infobulles

namespace Aide {
namespace {
QString& fichierCourant()
{
    static QString f;
    return f;
}
Intercepteur& intercepteurCourant()
{
    static Intercepteur i;
    return i;
}

// A plain window showing the help text; the topics come with the help file.
void montreVisionneuse()
{
    static QTextBrowser* fenetre = nullptr;
    if (!fenetre) {
        fenetre = new QTextBrowser;
        fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
        fenetre->setWindowTitle(QStringLiteral("Cyclorelle - Aide"));
        fenetre->resize(520, 480);
        // The window has no parent to delete it, so it goes while the application still exists;
        // the cleared pointer makes a later call build a new one.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete fenetre;
            fenetre = nullptr;
        });
    }
    // Read again at each request; if the file cannot be opened, the window keeps its previous
    // text.
    QFile f(fichierCourant());
    if (f.open(QIODevice::ReadOnly))
        fenetre->setPlainText(Windows1252::decode(f.readAll()));
    fenetre->show();
    fenetre->raise();
}

void demande(const Demande& d)
{
    if (fichierCourant().isEmpty())
        return;
    if (intercepteurCourant()) {
        intercepteurCourant()(d);
        return;
    }
    montreVisionneuse();
}

class FiltreF1 : public QObject
{
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Qt also passes key events through the native window object, which is no widget; letting
        // that one through avoids a second request.
        if (evenement->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1 && objet->isWidgetType()) {
            int numero = 0;
            // An open menu comes before the focused control: its highlighted item first, then the
            // menu itself.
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
            // F1 is swallowed even when no number was found.
            return true;
        }
        return QObject::eventFilter(objet, evenement);
    }
};
} // namespace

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
void intercepte(Intercepteur intercepteur)
{
    intercepteurCourant() = std::move(intercepteur);
}

void installeToucheF1()
{
    static FiltreF1* filtre = nullptr;
    // Without an application object nothing is installed and a later call tries again; once
    // installed, further calls do nothing.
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
        // A 0 counts as no number and the search goes on upwards: a field at 0 inside a dialog at
        // 12 gives 12.
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
    }
    return 0;
}
} // namespace Aide

} // namespace cyc
