/*
 * Replaces the program's hooks for clock, screen, modal dialogs, help and printer in SetUp(), and
 * clears them in TearDown(). In between, a test writes its settings or person file, calls
 * demarre() to build the application over that folder, and can call arrete() to read back what was
 * written at exit.
 */
#include "AppFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "Controle.h"
#include "application/FenetrePrincipale.h"

#include "noyau/fichiers/Windows1252.h"

namespace cyc::test {

void ApplicationTest::SetUp()
{
    ASSERT_TRUE(dossier.isValid());
    Horloge::Aujourdhui.remplace([] { return Date{2004, 5, 4}; });
    Ecran::Taille.remplace([] { return QSize(1280, 800); });
    Ecran::Disponible.remplace([](QPoint) { return QRect(0, 0, 1280, 800); });
    Ecran::CadreHabituel.remplace([] { return QMargins(); });
    // Scripts are used in the order queued. With none left, the dialog is counted and rejected
    // without being shown.
    Modal::Montre.remplace([this](QDialog& dialogue) {
        if (scripts.empty()) {
            ++dialoguesSansScript;
            return static_cast<int>(QDialog::Rejected);
        }
        // Taken off the queue before it runs, so a modal dialog opened by the script gets the next
        // script.
        Script script = std::move(scripts.front());
        scripts.pop_front();
        // Clears the result of an earlier showing; a script that merely hides the dialog would
        // otherwise return it.
        dialogue.setResult(QDialog::Rejected);
        dialogue.show();
        script(dialogue);
        if (dialogue.isVisible())
            dialogue.reject();
        return dialogue.result();
    });
    Aide::Visionneuse.remplace([this](const Aide::Demande& d) { demandesAide.append(d.valeur); });
    ImprimanteCourante.remplace([this]() -> Imprimante& { return imprimante; });
}

void ApplicationTest::TearDown()
{
    // The application goes first, while the hooks it may use during its destruction are still in
    // place.
    app.reset();
    Modal::Montre.remplace({});
    Aide::Visionneuse.remplace({});
    Horloge::Aujourdhui.remplace({});
    Ecran::Taille.remplace({});
    Ecran::Disponible.remplace({});
    Ecran::CadreHabituel.remplace({});
    ImprimanteCourante.remplace({});
}

void ApplicationTest::choisitLangue(const QString& code)
{
    for (QAction* a : Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).actions())
        if (a->data().toString() == code)
            a->trigger();
    // Delivers the posted language events now, as no event loop is running to do so.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void ApplicationTest::demarre()
{
    app = std::make_unique<Application>(dossier.path());
    app->cree();
    if (construitLesFenetres)
        app->construitToutes();
}

void ApplicationTest::arrete()
{
    app.reset();
}

void ApplicationTest::ecritIni(const QString& contenu)
{
    QString texte = contenu;
    // Existing CR LF pairs are reduced to LF first; otherwise they would become CR CR LF.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    ecritOctets(cheminIni(), Windows1252::encode(texte));
}

QString ApplicationTest::litIni() const
{
    return Windows1252::decode(litOctets(cheminIni()));
}

void ApplicationTest::ecritPersonnes(const QStringList& entrees)
{
    QByteArray octets;
    for (const QString& e : entrees)
        octets += Windows1252::encode(e) + "\r\n";
    ecritOctets(cheminDat(), octets);
}

} // namespace cyc::test
