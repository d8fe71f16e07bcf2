#include "Infobulles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace cyc::Infobulles {

namespace {
// One filter on the application swallows every tool tip while they are off.
class Filtre : public QObject
{
public:
    bool actif = true;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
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

Substituable<void(QWidget*, const QString&)> Signale([](QWidget* controle, const QString& texte) {
    // Shown directly, not through a tool-tip event: the filter above leaves it.
    QToolTip::showText(controle->mapToGlobal(QPoint(0, controle->height())), texte, controle);
});

} // namespace cyc::Infobulles
