/*
 * Gives a drawing surface a chart role, a fixed name and a live description for screen readers:
 * registration fills a table keyed by object address, which Qt's accessibility factory consults
 * when an interface is requested.
 */
#include "Graphique.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include <utility>

namespace cyc::Graphique {

namespace {

struct Description
{
    QString nom;
    std::function<QString()> texte;
};

QHash<const QObject*, Description>& surfaces()
{
    static QHash<const QObject*, Description> table;
    return table;
}

class GraphiqueAccessible : public QAccessibleWidget
{
public:
    GraphiqueAccessible(QWidget* surface, Description description)
        : QAccessibleWidget(surface, QAccessible::Chart), description_(std::move(description))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return description_.nom;
        // Called at each query, so the answer follows the current drawing; an empty function would
        // throw here.
        if (t == QAccessible::Description)
            return description_.texte();
        return QAccessibleWidget::text(t);
    }

private:
    Description description_;
};

QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    const auto trouve = surfaces().constFind(objet);
    // Null leaves the object to Qt's other factories.
    if (trouve == surfaces().cend() || !objet->isWidgetType())
        return nullptr;
    return new GraphiqueAccessible(static_cast<QWidget*>(objet), *trouve);
}

} // namespace

void DecritGraphique(QWidget& surface, const QString& nom, std::function<QString()> description)
{
    // The static initialiser installs the factory once, however many surfaces are registered.
    static const bool installee = (QAccessible::installFactory(&fabrique), true);
    Q_UNUSED(installee);
    surfaces().insert(&surface, Description{nom, std::move(description)});
    // Without this removal, a later object at the same address would inherit the description.
    QObject::connect(&surface, &QObject::destroyed, [](QObject* objet) { surfaces().remove(objet); });
}

} // namespace cyc::Graphique
