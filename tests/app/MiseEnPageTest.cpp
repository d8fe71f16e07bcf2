// Every window and dialog of the program in English, German, Spanish and
// Italian, at the scale the process was started with (the ctest entries
// test_app_haute_resolution_1, _1.5 and _2 run these at those scale factors):
// no two controls of one panel overlap, every control holds its text, and
// none comes nearer to its window's edge than the style's layout margin.
// And the keyboard: within a menu bar, a menu or a dialog, no letter marked
// with "&" serves twice, in every language, French included.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <vector>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/etat/Contexte.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "plateforme/Exports.h"
#include "plateforme/Traduction.h"
#include "rappels/DialogueRappels.h"
#include "synchro/DialogueSynchro.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QStringList Codes{u"en"_s, u"de"_s, u"es"_s, u"it"_s};

QString nom(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            n = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            n = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            n = g->title();
    }
    return QString::fromLatin1(w->metaObject()->className()) + u" «"_s + n + u"»"_s;
}

QString texte(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString texte(const QSize& s)
{
    return u"%1x%2"_s.arg(s.width()).arg(s.height());
}

// A widget whose children are the controls a user sees side by side: the
// window, a group, a plain panel, a row of dialog buttons.
bool estPanneau(const QWidget* w)
{
    return w->isWindow() || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QDialogButtonBox*>(w) ||
           w->metaObject() == &QFrame::staticMetaObject || w->metaObject() == &QWidget::staticMetaObject;
}

// The bars and drawing surfaces of a main window lie along its edges by
// design, as does the page of a viewer.
bool bordeLaFenetre(const QWidget* w)
{
    if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
        qobject_cast<const QStatusBar*>(w))
        return true;
    if (qobject_cast<const QAbstractScrollArea*>(w) && w->parentWidget() == w->window() &&
        w->width() == w->window()->width())
        return true;
    const auto* principale = qobject_cast<const QMainWindow*>(w->window());
    return principale && principale->centralWidget() == w;
}

// What a control shows of itself: a label its text where its alignment puts
// it, a panel (framed or not) nothing but its controls, any other control all of it.
std::optional<QRect> partieVisible(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() && !l->pixmap().isNull())
            return l->geometry();
        // A framed label shows its frame.
        if (l->frameShape() != QFrame::NoFrame)
            return l->geometry();
        if (l->text().isEmpty())
            return std::nullopt;
        const QRect interieur = l->contentsRect();
        QSize taille = l->sizeHint().boundedTo(interieur.size());
        if (l->wordWrap())
            taille = QSize(interieur.width(), l->heightForWidth(interieur.width()));
        const QRect r = QStyle::alignedRect(l->layoutDirection(),
                                            QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                            taille, interieur);
        return r.translated(l->pos());
    }
    if (w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject)
        return std::nullopt;
    return w->geometry();
}

// Does the control hold what it shows? Labels and buttons their whole text,
// fields and lists their text's height (a long entry scrolls or is elided).
std::optional<QString> texteCoupe(const QWidget* w)
{
    const QSize taille = w->size();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty())
            return std::nullopt;
        if (l->wordWrap()) {
            if (l->heightForWidth(taille.width()) > taille.height())
                return u"wrapped height %1 > %2"_s.arg(l->heightForWidth(taille.width()))
                    .arg(taille.height());
            return std::nullopt;
        }
        const QSize voulue = l->sizeHint();
        if (voulue.width() > taille.width() || voulue.height() > taille.height())
            return u"size hint %1 > %2"_s.arg(texte(voulue), texte(taille));
        return std::nullopt;
    }
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)) {
        const QSize voulue = qobject_cast<const QGroupBox*>(w) ? w->minimumSizeHint() : w->sizeHint();
        if (voulue.width() > taille.width() || voulue.height() > taille.height())
            return u"size hint %1 > %2"_s.arg(texte(voulue), texte(taille));
        return std::nullopt;
    }
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w)) {
        if (w->sizeHint().height() > taille.height())
            return u"height hint %1 > %2"_s.arg(w->sizeHint().height()).arg(taille.height());
    }
    return std::nullopt;
}

// The three checks over every control shown in the window, as
// "window: finding" lines; vus counts the controls walked.
QStringList Defauts(QWidget* fenetre, int* vus = nullptr)
{
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->layout())
            w->layout()->activate();
    if (fenetre->layout())
        fenetre->layout()->activate();
    QStyle* style = fenetre->style();
    const QMargins marges(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, fenetre),
                          style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, fenetre));
    // Where a main window's controls may go: inside its bars.
    QRect zone = fenetre->rect();
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre); principale && principale->centralWidget())
        zone = principale->centralWidget()->geometry();
    const QRect permise = zone.marginsRemoved(marges);
    const QString fen = QString::fromLatin1(fenetre->metaObject()->className()) + u": "_s;

    QStringList trouves;
    std::vector<QWidget*> panneaux{fenetre};
    while (!panneaux.empty()) {
        QWidget* panneau = panneaux.back();
        panneaux.pop_back();
        QList<QWidget*> enfants;
        for (QWidget* w : panneau->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && w->isVisibleTo(fenetre))
                enfants << w;
        for (qsizetype i = 0; i < enfants.size(); ++i)
            for (qsizetype j = i + 1; j < enfants.size(); ++j)
                if (enfants[i]->geometry().intersects(enfants[j]->geometry()))
                    trouves << fen + nom(enfants[i]) + u" overlaps "_s + nom(enfants[j]);
        for (QWidget* w : std::as_const(enfants)) {
            if (vus)
                ++*vus;
            if (const auto coupe = texteCoupe(w))
                trouves << fen + nom(w) + u" clipped: "_s + *coupe;
            if (estPanneau(w))
                panneaux.push_back(w);
            if (bordeLaFenetre(w))
                continue;
            if (const auto partie = partieVisible(w)) {
                const QRect dansFenetre(w->parentWidget()->mapTo(fenetre, partie->topLeft()), partie->size());
                if (!permise.contains(dansFenetre))
                    trouves << fen + nom(w) + u" at "_s + texte(dansFenetre) + u" outside the margins "_s +
                                   texte(permise);
            }
        }
    }
    return trouves;
}

// The letter a text marks with "&", lower case; none when it has none.
std::optional<QChar> Lettre(const QString& t)
{
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != u'&')
            continue;
        if (t[i + 1] == u'&') {
            ++i;
            continue;
        }
        return t[i + 1].toLower();
    }
    return std::nullopt;
}

// One set of items the same Alt key choses among.
struct Ensemble
{
    QString nom;
    QStringList textes;
};

// The letters used twice in a set, as "set: 'x' in a / b".
QStringList Doublons(const Ensemble& e)
{
    QStringList trouves;
    QHash<QChar, QString> vus;
    for (const QString& t : e.textes) {
        const auto lettre = Lettre(t);
        if (!lettre)
            continue;
        if (vus.contains(*lettre))
            trouves << e.nom + u": '"_s + *lettre + u"' in "_s + vus[*lettre] + u" / "_s + t;
        else
            vus.insert(*lettre, t);
    }
    return trouves;
}

// The sets of a window: its menu bar's titles, each of its menus, and its
// own labels, groups and buttons.
std::vector<Ensemble> Ensembles(QWidget* fenetre)
{
    const QString classe = QString::fromLatin1(fenetre->metaObject()->className());
    std::vector<Ensemble> ensembles;
    const auto textesActions = [](const QList<QAction*>& actions) {
        QStringList textes;
        for (const QAction* a : actions)
            if (!a->isSeparator() && a->isVisible())
                textes << a->text();
        return textes;
    };
    for (QMenuBar* barre : fenetre->findChildren<QMenuBar*>())
        ensembles.push_back({classe + u" menu bar"_s, textesActions(barre->actions())});
    for (QMenu* menu : fenetre->findChildren<QMenu*>())
        ensembles.push_back(
            {classe + u" menu "_s + (menu->title().isEmpty() ? menu->objectName() : menu->title()),
             textesActions(menu->actions())});
    for (QToolBar* barre : fenetre->findChildren<QToolBar*>())
        ensembles.push_back({classe + u" tool bar"_s, textesActions(barre->actions())});
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->contextMenuPolicy() == Qt::ActionsContextMenu && !w->actions().isEmpty())
            ensembles.push_back({classe + u" context menu of "_s + nom(w), textesActions(w->actions())});
    Ensemble propres{classe, {}};
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->window() != fenetre || qobject_cast<QToolBar*>(w->parentWidget()))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            propres.textes << l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            propres.textes << b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            propres.textes << g->title();
    }
    ensembles.push_back(propres);
    return ensembles;
}

class MiseEnPage : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The real help viewer, on the real help file.
        Aide::Visionneuse.remplace({});
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_FICHIER_AIDE), chemin(u"cyclorelle.HLP"_s)));
    }

    void TearDown() override
    {
        if (QWidget* aide = visionneuse())
            aide->hide();
        delete export_;
        ApplicationTest::TearDown();
        Traduction::Applique(u"fr"_s);
    }

    // A person chosen and a month calculated: every window has what it shows.
    void demarreAvecUnePersonne(const QString& langue = {})
    {
        ecritPersonnes({u"Julie né(e) le 15/07/1985"_s, u"Paul né(e) le 03/11/1975"_s});
        ecritIni(u"[Fperiode]\nDateCalcul=01/04/2004\nDateIndividu=15/07/1985\nPrenom=Julie\n"
                 u"LeMois=d'avril 2004\ndernier_jour=30\n[Fselect]\nItIndex=0\n"_s +
                 langue);
        demarre();
        app->ctx.personnes.setItemIndex(0);
    }

    // Every window and dialog of the program.
    QList<QWidget*> fenetres()
    {
        if (!synchronisation_) {
            synchronisation_ = new DialogueSynchro(app->ctx, app->fenetrePrincipale);
            synchronisation_->montre();
        }
        if (!export_)
            export_ = new DialogueJoursCritiques(app->fenetrePrincipale, u"Julie"_s, {1985, 7, 15},
                                                 {2004, 4, 1}, app->ctx.dossiers);
        if (!visionneuse())
            Aide::contexte(Aide::Contexte::FenetrePrincipale);
        return {app->fenetrePrincipale,
                app->dialogueSelection,
                app->dialogueAjout,
                app->dialogueModification,
                app->dialoguePeriode,
                app->fenetreAffinites,
                app->dialogueAPropos,
                app->fenetreJour,
                app->fenetreAnnorama,
                app->dialoguePreferences,
                app->dialogueRappels(),
                synchronisation_,
                export_,
                visionneuse()};
    }

    static QWidget* visionneuse()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"VisionneuseAide"_s)
                return w;
        return nullptr;
    }

    // Shown as the user sees them, each in turn (a window shown lays out
    // what its language changed).
    void montreToutes()
    {
        // The reminders dialog with its calendar's address too.
        Controle<QCheckBox>(*app->dialogueRappels(), u"calendriers"_s).setChecked(true);
        for (QWidget* fenetre : fenetres()) {
            if (fenetre == app->fenetreAnnorama)
                Declenche(*app->fenetrePrincipale, QStringLiteral("annorama"));
            else
                fenetre->show();
        }
        // The day window with the explanations of a day of the chart.
        app->fenetrePrincipale->montreJour(
            Controle<QWidget>(*app->fenetrePrincipale, QStringLiteral("courbes")).width() / 2);
        ASSERT_FALSE(Controle<QLabel>(*app->fenetreJour, u"joursEcoules"_s).text().isEmpty());
        for (QWidget* fenetre : fenetres())
            ASSERT_TRUE(fenetre->isVisible()) << fenetre->metaObject()->className();
    }

    QStringList verifieToutes();

    QPointer<DialogueSynchro> synchronisation_;
    QPointer<DialogueJoursCritiques> export_;
};

TEST_F(MiseEnPage, TheWalkSeesAnOverlapAClippedTextAndAControlAtTheEdge)
{
    demarreAvecUnePersonne();
    DialogueSelection& s = *app->dialogueSelection;
    s.show();
    QPushButton& ajouter = Controle<QPushButton>(s, u"ajouter"_s);
    QPushButton& supprimer = Controle<QPushButton>(s, u"supprimer"_s);
    const QRect ajout = ajouter.geometry();
    const QRect placeSupprimer = supprimer.geometry();
    supprimer.setGeometry(ajout.translated(4, 0));
    ajouter.setGeometry(1, ajout.y(), 30, ajout.height());
    const QStringList trouves = Defauts(&s);
    const auto contient = [&trouves](const QString& morceau) {
        return std::any_of(trouves.cbegin(), trouves.cend(),
                           [&morceau](const QString& t) { return t.contains(morceau); });
    };
    EXPECT_TRUE(contient(u"«ajouter» overlaps QPushButton «supprimer»"_s))
        << trouves.join(u"\n"_s).toStdString();
    EXPECT_TRUE(contient(u"«ajouter» clipped"_s)) << trouves.join(u"\n"_s).toStdString();
    EXPECT_TRUE(contient(u"«ajouter» at 1,"_s)) << trouves.join(u"\n"_s).toStdString();
    ajouter.setGeometry(ajout);
    supprimer.setGeometry(placeSupprimer);
    // A set with a letter twice, and one whose "&&" is a plain ampersand.
    EXPECT_EQ(Doublons({u"set"_s, {u"&Carnet"_s, u"Aucun"_s, u"&chercher"_s}}),
              QStringList{u"set: 'c' in &Carnet / &chercher"_s});
    EXPECT_TRUE(Doublons({u"set"_s, {u"A && B"_s, u"&Bon"_s, u"&Autre"_s}}).isEmpty());
}

// The findings of the three checks over every window, shown.
QStringList MiseEnPage::verifieToutes()
{
    montreToutes();
    QStringList trouves;
    for (QWidget* fenetre : fenetres()) {
        int vus = 0;
        trouves << Defauts(fenetre, &vus);
        // Built and shown: a window walked has controls.
        EXPECT_GE(vus, 2) << fenetre->metaObject()->className();
    }
    for (QWidget* fenetre : fenetres())
        fenetre->hide();
    return trouves;
}

// Chosen in the Options menu, one after the other, the windows having been
// shown in French first.
TEST_F(MiseEnPage, EveryWindowHoldsItsControlsInEveryLanguageChosen)
{
    demarreAvecUnePersonne();
    ASSERT_NO_FATAL_FAILURE(montreToutes());
    for (QWidget* fenetre : fenetres())
        fenetre->hide();
    for (const QString& code : Codes) {
        SCOPED_TRACE(code.toStdString());
        choisitLangue(code);
        const QStringList trouves = verifieToutes();
        EXPECT_TRUE(trouves.isEmpty()) << code.toStdString() << ":\n" << trouves.join(u"\n"_s).toStdString();
    }
}

// Started in the language: the windows are built in it.
TEST_F(MiseEnPage, EveryWindowHoldsItsControlsWhenStartedInTheLanguage)
{
    for (const QString& code : Codes) {
        SCOPED_TRACE(code.toStdString());
        demarreAvecUnePersonne(u"[Langue]\nCode="_s + code + u"\n"_s);
        const QStringList trouves = verifieToutes();
        EXPECT_TRUE(trouves.isEmpty()) << code.toStdString() << ":\n" << trouves.join(u"\n"_s).toStdString();
        if (QWidget* aide = visionneuse())
            aide->hide();
        delete export_;
        arrete();
        Traduction::Applique(u"fr"_s);
    }
}

// French too: the letters of the older windows, as designed, happen to be
// unique as well, and those of the texts the program added must be.
TEST_F(MiseEnPage, NoLetterServesTwiceInAMenuOrADialog)
{
    demarreAvecUnePersonne();
    for (const QString& code : QStringList{u"fr"_s} + Codes) {
        SCOPED_TRACE(code.toStdString());
        choisitLangue(code);
        QStringList trouves;
        for (QWidget* fenetre : fenetres())
            for (const Ensemble& e : Ensembles(fenetre))
                trouves << Doublons(e);
        EXPECT_TRUE(trouves.isEmpty()) << code.toStdString() << ":\n" << trouves.join(u"\n"_s).toStdString();
    }
}

} // namespace
} // namespace cyc::test
