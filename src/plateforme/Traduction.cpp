#include "Traduction.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyle>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "noyau/commun/Langues.h"
#include "plateforme/TraductionsQt.h"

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
        // Only the program's own texts (Qt's dialogs set theirs again
        // themselves); texts with a count are made again by their window.
        if (n < 0 && qstrncmp(contexte, "cyc::", 5) == 0)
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
                                      "statusTip", "whatsThis",      "placeholderText"};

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
    // Only the items the program put in a box itself: a list over a model of
    // its own (the persons) shows that model's texts, made in the language.
    if (auto* liste = qobject_cast<QComboBox*>(objet);
        liste && qobject_cast<QStandardItemModel*>(liste->model()))
        for (int i = 0; i < liste->count(); ++i)
            if (const auto nouveau = traduit(liste->itemText(i), objet))
                liste->setItemText(i, *nouveau);
}
} // namespace

QString CatalogueCharge()
{
    const Catalogues& c = installes();
    const bool charge = c.programme && !Langues::FrancaisEnCours();
    return charge ? QLatin1String(Langues::EnCours().code) : QString();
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
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The windows make their texts from their state first (on the event
        // the installation posted); then the texts tr() gave are set again
        // and the controls sized to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (QWidget* w : QApplication::topLevelWidgets())
            Retraduit(w);
    }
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

namespace {
// The designed place of a control placed by hand, kept at the first look:
// French gets it back.
constexpr const char* PlaceDessinee = "cyc_place";
// A control given a place but no size takes its text's size when it is
// shown: its size follows the language's text.
constexpr const char* TailleNaturelle = "cyc_taille_naturelle";
// A window laid out again for another language than French once.
constexpr const char* Ajustee = "cyc_ajustee";
constexpr int MargeDroite = 8;

QRect placeDessinee(QWidget* w)
{
    if (!w->property(PlaceDessinee).isValid()) {
        w->setProperty(PlaceDessinee, w->geometry());
        if (!w->isWindow() && !w->testAttribute(Qt::WA_Resized))
            w->setProperty(TailleNaturelle, true);
    }
    return w->property(PlaceDessinee).toRect();
}

bool aTailleNaturelle(const QWidget* w)
{
    return w->property(TailleNaturelle).toBool();
}

// A plain panel or group whose children are placed by hand; any other
// control (a list, a spin, a field) keeps its designed width.
bool estConteneur(const QWidget* w)
{
    return !w->layout() &&
           (qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject ||
            w->metaObject() == &QWidget::staticMetaObject);
}

bool aUnTexte(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w);
}

bool chevauchentEnHauteur(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

QList<QWidget*> enfantsPlaces(QWidget* parent)
{
    QList<QWidget*> enfants;
    for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden())
            enfants.append(w);
    return enfants;
}

// The height a control's text needs: a label's or a button's, a field's,
// a list's; nothing for any other.
int hauteurVoulue(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap())
        return l->heightForWidth(l->width());
    if (aUnTexte(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w))
        return w->sizeHint().height();
    return 0;
}

// Lays out again the children of a widget without a layout: each label and
// button as wide as its text needs (never narrower than designed), each
// group as wide as its own children need, the controls to the right of one
// that grew moved by as much. Returns the width the widget needs.
int reajuste(QWidget* parent, bool francais)
{
    QList<QWidget*> enfants = enfantsPlaces(parent);
    QHash<QWidget*, QRect> dessinees;
    for (QWidget* w : std::as_const(enfants))
        dessinees.insert(w, placeDessinee(w));
    // A control of natural size is as large as its text in the language
    // in use; in French it is left to take it when shown.
    for (QWidget* w : std::as_const(enfants))
        if (aTailleNaturelle(w) && !francais)
            dessinees[w].setSize(w->sizeHint());
    std::sort(enfants.begin(), enfants.end(),
              [&dessinees](QWidget* a, QWidget* b) { return dessinees[a].left() < dessinees[b].left(); });
    QHash<QWidget*, QRect> places = dessinees;
    for (QWidget* w : std::as_const(enfants)) {
        int voulue = dessinees[w].width();
        if (estConteneur(w))
            voulue = std::max(voulue, reajuste(w, francais));
        else if (!francais && aUnTexte(w))
            voulue = std::max(voulue, w->sizeHint().width());
        int ecart = voulue - places[w].width();
        // A text of natural size pushes the controls beside it only as far
        // as it reaches over them.
        if (aTailleNaturelle(w) && !francais) {
            ecart = 0;
            for (QWidget* autre : std::as_const(enfants))
                if (autre != w && dessinees[autre].left() > dessinees[w].left() &&
                    chevauchentEnHauteur(places[w], places[autre]))
                    ecart = std::max(ecart, places[w].right() + MargeDroite - places[autre].left());
            if (ecart <= 0)
                continue;
            for (QWidget* autre : std::as_const(enfants))
                if (autre != w && dessinees[autre].left() > dessinees[w].left() &&
                    chevauchentEnHauteur(places[w], places[autre]))
                    places[autre].translate(ecart, 0);
            continue;
        }
        if (ecart <= 0)
            continue;
        const QRect avant = places[w];
        // A centred text grows on both sides, as far as the left edge allows.
        const auto* etiquette = qobject_cast<QLabel*>(w);
        const int aGauche = etiquette && (etiquette->alignment() & Qt::AlignHCenter)
                                ? std::min(ecart / 2, places[w].left())
                                : 0;
        places[w].setLeft(places[w].left() - aGauche);
        places[w].setWidth(voulue);
        for (QWidget* autre : std::as_const(enfants))
            if (autre != w && dessinees[autre].left() >= dessinees[w].right() &&
                chevauchentEnHauteur(avant, places[autre]))
                places[autre].translate(ecart - aGauche, 0);
    }
    // Each text and field as high as its text needs, growing downwards.
    if (!francais)
        for (QWidget* w : std::as_const(enfants))
            places[w].setHeight(std::max(places[w].height(), hauteurVoulue(w)));
    // The parent grows by as much as its children reach further than designed.
    int droite = 0;
    int droiteDessinee = 0;
    for (QWidget* w : std::as_const(enfants)) {
        if (aTailleNaturelle(w) && francais) {
            // Back at its place, at the size its French text gives it.
            if (w->pos() != places[w].topLeft() || w->testAttribute(Qt::WA_Resized)) {
                if (w->isVisible()) {
                    w->move(places[w].topLeft());
                    w->adjustSize();
                } else
                    w->setGeometry(places[w]);
                // As a showing leaves it: sized again at the next one.
                w->setAttribute(Qt::WA_Resized, false);
            }
        } else if (w->geometry() != places[w])
            w->setGeometry(places[w]);
        // A text of natural size counts at its text's size, in both.
        const bool naturelle = aTailleNaturelle(w);
        const QRect finale = naturelle ? QRect(places[w].topLeft(), w->sizeHint()) : places[w];
        const QRect dessinee = naturelle ? QRect(dessinees[w].topLeft(), w->sizeHint()) : dessinees[w];
        droite = std::max(droite, finale.right() + 1);
        droiteDessinee = std::max(droiteDessinee, dessinee.right() + 1);
    }
    const int dessinee = placeDessinee(parent).width();
    return dessinee + std::max(0, droite - std::max(droiteDessinee, dessinee - MargeDroite));
}

// What a control shows of its place: a label its text, where its alignment
// puts it; a plain panel nothing of its own.
std::optional<QRect> partieVisible(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A framed label shows its frame.
        if (l->frameShape() != QFrame::NoFrame)
            return l->geometry();
        if (l->text().isEmpty())
            return l->pixmap().isNull() ? std::nullopt : std::optional<QRect>(l->geometry());
        const QRect interieur = l->contentsRect();
        const QSize taille = l->wordWrap() ? QSize(interieur.width(), l->heightForWidth(interieur.width()))
                                           : l->sizeHint().boundedTo(interieur.size());
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), taille, interieur)
            .translated(l->pos());
    }
    // A panel, framed or not, holds controls: theirs is what shows.
    if (w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject)
        return std::nullopt;
    return w->geometry();
}

// The part of the parent that its controls show, in its coordinates.
QRect occupe(QWidget* parent)
{
    QRect r;
    for (QWidget* w : enfantsPlaces(parent)) {
        if (const auto partie = partieVisible(w))
            r |= *partie;
        if (estConteneur(w) && !partieVisible(w))
            r |= occupe(w).translated(w->pos());
    }
    return r;
}

// A control across the whole of its parent's width (or height) that grows
// with it: a plain panel, or a text centred that way.
bool suitLaLargeur(const QWidget* w, int largeurParent)
{
    const QRect g = w->geometry();
    const auto* l = qobject_cast<const QLabel*>(w);
    return g.left() <= 0 && g.right() >= largeurParent - 1 &&
           ((estConteneur(w) && !partieVisible(w)) || (l && (l->alignment() & Qt::AlignHCenter)));
}
bool suitLaHauteur(const QWidget* w, int hauteurParent)
{
    const QRect g = w->geometry();
    const auto* l = qobject_cast<const QLabel*>(w);
    return g.top() <= 0 && g.bottom() >= hauteurParent - 1 &&
           ((estConteneur(w) && !partieVisible(w)) || (l && (l->alignment() & Qt::AlignVCenter)));
}

// Moves the controls by dx, dy while the parent goes from the size avant to
// apres: a control across the whole parent grows with it instead, its own
// controls moved.
void decale(QWidget* parent, QSize avant, QSize apres, int dx, int dy)
{
    for (QWidget* w : enfantsPlaces(parent)) {
        const QRect ancienne = w->geometry();
        QRect g = ancienne;
        const bool large = suitLaLargeur(w, avant.width());
        const bool haut = suitLaHauteur(w, avant.height());
        if (large)
            g.setRight(std::max(g.right(), apres.width() - 1));
        else
            g.translate(dx, 0);
        if (haut)
            g.setBottom(std::max(g.bottom(), apres.height() - 1));
        else
            g.translate(0, dy);
        if (estConteneur(w) && (large || haut))
            decale(w, ancienne.size(), g.size(), large ? dx : 0, haut ? dy : 0);
        w->setGeometry(g);
    }
}

// Keeps every control of a window placed by hand at least the style's
// layout margin away from its edges, moving them and growing the window
// from the size its texts need (taille; its designed size is dessinee).
// Returns the window's new size.
QSize metDansLesMarges(QWidget* fenetre, QSize dessinee, QSize taille)
{
    QStyle* style = fenetre->style();
    const QMargins marges(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, fenetre));
    QSize avant = dessinee;
    // A centred text moves by half the growth: a few rounds settle it.
    for (int tour = 0; tour < 4; ++tour) {
        const QRect r = occupe(fenetre);
        const int dx = r.isNull() ? 0 : std::max(0, marges.left() - r.left());
        const int dy = r.isNull() ? 0 : std::max(0, marges.top() - r.top());
        const int gw = r.isNull() ? 0 : std::max(0, r.right() + 1 + dx + marges.right() - taille.width());
        const int gh = r.isNull() ? 0 : std::max(0, r.bottom() + 1 + dy + marges.bottom() - taille.height());
        const QSize apres = taille + QSize(gw, gh);
        if (dx == 0 && dy == 0 && apres == avant)
            break;
        decale(fenetre, avant, apres, dx, dy);
        avant = apres;
        taille = apres;
    }
    return taille;
}
} // namespace

void Ajuste(QWidget* fenetre)
{
    const bool francais = Langues::FrancaisEnCours();
    if (fenetre->layout())
        return;
    // A French window never adjusted keeps its designed places untouched;
    // they are noted, so that what takes its text's size is known as such.
    if (francais && !fenetre->property(Ajustee).toBool()) {
        placeDessinee(fenetre);
        std::vector<QWidget*> parents{fenetre};
        while (!parents.empty()) {
            QWidget* parent = parents.back();
            parents.pop_back();
            for (QWidget* w : enfantsPlaces(parent)) {
                placeDessinee(w);
                if (estConteneur(w))
                    parents.push_back(w);
            }
        }
        return;
    }
    const QRect dessinee = placeDessinee(fenetre);
    const int largeur = reajuste(fenetre, francais);
    const bool fixe = fenetre->minimumSize() == fenetre->maximumSize();
    if (francais) {
        // Back to the designed size; a window the user sizes keeps his height.
        const QSize voulue(largeur, fixe ? dessinee.height() : fenetre->height());
        if (voulue == fenetre->size())
            return;
        if (fixe)
            fenetre->setFixedSize(voulue);
        else
            fenetre->resize(voulue);
        return;
    }
    fenetre->setProperty(Ajustee, true);
    const QSize voulue = metDansLesMarges(fenetre, dessinee.size(), QSize(largeur, dessinee.height()));
    // A window the user sizes only grows.
    const QSize nouvelle = fixe ? voulue : fenetre->size().expandedTo(voulue);
    if (nouvelle == fenetre->size())
        return;
    if (fixe)
        fenetre->setFixedSize(nouvelle);
    else
        fenetre->resize(nouvelle);
}

} // namespace cyc::Traduction
