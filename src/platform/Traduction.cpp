#include "Traduction.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "core/commun/Langues.h"
#include "platform/TraductionsQt.h"

namespace cyc::Traduction {

namespace {
const QString RacineCatalogues = QStringLiteral(":/traductions/cyclorelle_");

// Where a text shown came from.
struct Origine
{
    QByteArray contexte;
    QByteArray source;
    QByteArray desambiguation;
};

// Every text given by tr() while the program ran, in any language, with its
// source: what a change of language looks up to set a control's text again.
QHash<QString, QList<Origine>>& origines()
{
    static QHash<QString, QList<Origine>> table;
    return table;
}

void retient(const QString& texte, const char* contexte, const char* source, const char* desambiguation)
{
    QList<Origine>& liste = origines()[texte];
    for (const Origine& o : std::as_const(liste))
        if (o.contexte == contexte && o.source == source)
            return;
    liste.append({contexte, source, desambiguation});
}

// Asked first by tr(): answers with the program's catalogue of the language
// in use (none in French) and remembers the text given. Qt's catalogue
// comes after it, for Qt's own texts.
class Programme : public QTranslator
{
public:
    explicit Programme(std::unique_ptr<QTranslator> catalogue) : catalogue_(std::move(catalogue)) {}

    QString translate(const char* contexte, const char* source, const char* desambiguation,
                      int n) const override
    {
        if (!contexte || !source)
            return {};
        QString texte = catalogue_ ? catalogue_->translate(contexte, source, desambiguation, n) : QString();
        // Texts with a count are made again by their window.
        if (n < 0)
            retient(texte.isEmpty() ? QString::fromUtf8(source) : texte, contexte, source, desambiguation);
        return texte;
    }
    bool isEmpty() const override { return false; }

private:
    std::unique_ptr<QTranslator> catalogue_;
};

struct Catalogues
{
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> complements;
    std::unique_ptr<QTranslator> programme;
};
Catalogues& installes()
{
    static Catalogues c;
    return c;
}

void retire(std::unique_ptr<QTranslator>& t)
{
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

// The class of the program's window an object belongs to: the nearest of its
// ancestors (itself included) that is a window of the program's own classes
// (a menu is a window of Qt's, inside one of the program's).
QByteArray contexteDe(const QObject* objet)
{
    for (const QObject* o = objet; o; o = o->parent()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && qstrncmp(o->metaObject()->className(), "cyc::", 5) == 0)
            return o->metaObject()->className();
    }
    return {};
}

// The text in the language in use, when it came from tr(); else nothing. A
// French text given in several windows is taken in the object's own.
std::optional<QString> traduit(const QString& texte, const QObject* objet)
{
    if (texte.isEmpty())
        return std::nullopt;
    const auto liste = origines().constFind(texte);
    if (liste == origines().cend() || liste->isEmpty())
        return std::nullopt;
    const Origine* choisie = &liste->first();
    if (liste->size() > 1) {
        const QByteArray contexte = contexteDe(objet);
        for (const Origine& o : *liste)
            if (o.contexte == contexte)
                choisie = &o;
    }
    return QCoreApplication::translate(
        choisie->contexte.constData(), choisie->source.constData(),
        choisie->desambiguation.isEmpty() ? nullptr : choisie->desambiguation.constData());
}

// The properties of Qt's controls that hold a text the user reads.
constexpr const char* Proprietes[] = {"text",      "toolTip",        "windowTitle",
                                      "title",     "accessibleName", "accessibleDescription",
                                      "statusTip", "whatsThis"};

void retraduitObjet(QObject* objet)
{
    for (const char* propriete : Proprietes) {
        const QVariant valeur = objet->property(propriete);
        if (valeur.typeId() != QMetaType::QString)
            continue;
        // What the user typed in a field is never a text of the program.
        if (qstrcmp(propriete, "text") == 0 && !qobject_cast<QLabel*>(objet) &&
            !qobject_cast<QAbstractButton*>(objet) && !qobject_cast<QAction*>(objet))
            continue;
        if (const auto nouveau = traduit(valeur.toString(), objet); nouveau && *nouveau != valeur.toString())
            objet->setProperty(propriete, *nouveau);
    }
    if (auto* liste = qobject_cast<QComboBox*>(objet))
        for (int i = 0; i < liste->count(); ++i)
            if (const auto nouveau = traduit(liste->itemText(i), objet))
                liste->setItemText(i, *nouveau);
}
} // namespace

bool CatalogueExiste(const QString& code)
{
    return Langues::EstFrancais(code) || QFile::exists(RacineCatalogues + code + QStringLiteral(".qm"));
}

bool Applique(const QString& code)
{
    const Langue& langue = Langues::DuCode(code);
    const bool francais = Langues::EstFrancais(QLatin1String(langue.code));
    Catalogues& c = installes();
    // Already in use: nothing to load again (a French start reads no catalogue twice).
    if (c.programme && &langue == &Langues::EnCours())
        return true;
    std::unique_ptr<QTranslator> catalogue;
    if (!francais) {
        catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(RacineCatalogues + QLatin1String(langue.code)))
            return false;
    }
    retire(c.complements);
    retire(c.programme);
    retire(c.qt);
    Langues::FixeEnCours(QLatin1String(langue.code));
    // Qt's own dialogs (printer set-up and its properties, page margins, file
    // chooser, standard buttons) in the same language: their numbers in its
    // way, their texts from Qt's catalogue of it. In Qt 6 the catalogue of
    // the widgets and of the print support is qtbase's.
    QLocale::setDefault(Langues::LocaleAffichage());
    c.qt = std::make_unique<QTranslator>();
    if (c.qt->load(QLocale(langue.langue, langue.pays), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(c.qt.get());
    else
        c.qt.reset();
    // The few texts of the print dialog Qt's French catalogue lacks.
    if (francais) {
        c.complements = std::make_unique<ComplementsTraductionQt>();
        QCoreApplication::installTranslator(c.complements.get());
    }
    // Installed last, asked first.
    c.programme = std::make_unique<Programme>(std::move(catalogue));
    QCoreApplication::installTranslator(c.programme.get());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (QWidget* w : QApplication::topLevelWidgets())
            Retraduit(w);
    return true;
}

namespace {
std::unique_ptr<QTranslator>& horsApplication()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}
} // namespace

void ChargeHorsApplication(const QString& code)
{
    const Langue& langue = Langues::DuCode(code);
    horsApplication().reset();
    if (Langues::EstFrancais(QLatin1String(langue.code)))
        return;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(RacineCatalogues + QLatin1String(langue.code)))
        return;
    Langues::FixeEnCours(QLatin1String(langue.code));
    horsApplication() = std::move(catalogue);
}

QString TexteHorsApplication(const char* contexte, const char* source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(contexte, source);
    if (horsApplication()) {
        const QString texte = horsApplication()->translate(contexte, source);
        if (!texte.isEmpty())
            return texte;
    }
    return QString::fromUtf8(source);
}

void Retraduit(QWidget* fenetre)
{
    retraduitObjet(fenetre);
    for (QObject* o : fenetre->findChildren<QObject*>())
        retraduitObjet(o);
    Ajuste(fenetre);
}

void Ajuste(QWidget* fenetre)
{
    // The designed widths, kept at the first look: French gets them back.
    constexpr const char* LargeurDessinee = "cyc_largeur";
    const bool francais = Langues::EstFrancais(QLatin1String(Langues::EnCours().code));
    if (francais && !fenetre->property(LargeurDessinee).isValid())
        return;
    // Controls placed by hand (outside any layout) keep their left edge and
    // grow to the right; the window grows as far as they reach.
    int droite = 0;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->window() != fenetre || !w->parentWidget() || w->parentWidget()->layout() || w->isHidden())
            continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w))
            continue;
        if (!w->property(LargeurDessinee).isValid())
            w->setProperty(LargeurDessinee, w->width());
        const int dessinee = w->property(LargeurDessinee).toInt();
        const int voulue = francais ? dessinee : std::max(dessinee, w->sizeHint().width());
        if (voulue != w->width())
            w->resize(voulue, w->height());
        if (w->parentWidget() == fenetre)
            droite = std::max(droite, w->geometry().right() + 1);
    }
    if (fenetre->layout())
        return;
    const bool fixe = fenetre->minimumWidth() == fenetre->maximumWidth();
    if (!fenetre->property(LargeurDessinee).isValid())
        fenetre->setProperty(LargeurDessinee, fenetre->width());
    const int dessinee = fenetre->property(LargeurDessinee).toInt();
    const int voulue = francais ? dessinee : std::max(dessinee, droite + 8);
    if (voulue == fenetre->width())
        return;
    if (fixe)
        fenetre->setFixedWidth(voulue);
    else
        fenetre->resize(voulue, fenetre->height());
}

} // namespace cyc::Traduction
