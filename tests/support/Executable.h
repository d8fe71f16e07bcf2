// The real program started as a user starts it from a terminal: its exit
// status and what it printed, within a bounded time.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

namespace cyc::test {

struct SortieProgramme
{
    int statut = -1; // -1 when it did not end normally
    QString sortie;
    QString erreurs;
};

// Runs `executable` with `arguments` in the tests' environment, less the
// variables `retirees` and with `ajoutees` set; waits 30 seconds at most.
inline SortieProgramme LanceProgramme(const QString& executable, const QStringList& arguments,
                                      const QStringList& retirees = {},
                                      const QList<std::pair<QString, QString>>& ajoutees = {})
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : retirees)
        environnement.remove(variable);
    for (const auto& [nom, valeur] : ajoutees)
        environnement.insert(nom, valeur);
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.start(executable, arguments);
    SortieProgramme s;
    if (!programme.waitForFinished(30000)) {
        programme.kill();
        programme.waitForFinished();
        return s;
    }
    s.statut = programme.exitStatus() == QProcess::NormalExit ? programme.exitCode() : -1;
    s.sortie = QString::fromUtf8(programme.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(programme.readAllStandardError());
    return s;
}

// The variables that give the program a display: without them it runs as
// from a terminal without a graphical session.
inline const QStringList VariablesAffichage{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                            QStringLiteral("QT_QPA_PLATFORM")};

} // namespace cyc::test
