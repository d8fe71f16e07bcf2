/*
 * Writes and removes the desktop entry that launches the program with --rappels when the session
 * opens. Writing and removing both take their path from CheminEntreeDemarrage, so they act on the
 * same file as long as the environment is unchanged. The content is built in memory by
 * EntreeDemarrage and handed whole to EcritFichierEntier. A null raison is accepted by both
 * operations.
 */
#include "DemarrageSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "noyau/commun/Identite.h"
#include "noyau/fichiers/EcritureSure.h"

namespace cyc {

namespace {
// The file name is the only link between an entry already written and its removal: after a change
// here, entries under the former name would no longer be found.
const QString NomEntree = QStringLiteral("fr.cyclorelle.Cyclorelle-rappels.desktop");

// An argument of the Exec key: in double quotes, with the four characters
// that stay special inside them escaped by a backslash; then the backslashes
// doubled once more, since the key's value is itself an escaped string.
QString argumentExec(const QString& argument)
{
    QString cite;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            cite += u'\\';
        cite += c;
    }
    cite = u'"' + cite + u'"';
    // Must come last, so that it also doubles the backslashes added above. A "$" in the path ends
    // up behind two backslashes, and a backslash becomes four.
    cite.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return cite;
}
} // namespace

QString CheminEntreeDemarrage()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config without it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/") + NomEntree);
}

QByteArray EntreeDemarrage(const QString& executable)
{
    // Both values go in through one arg call, so a "%2" inside the path is not mistaken for the
    // icon's place.
    const QString texte = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Cyclorelle rappels\n"
                                         "Comment=Jours critiques des personnes suivies\n"
                                         "Exec=%1 --rappels\n"
                                         "Icon=%2\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(argumentExec(executable), Identite::Icone);
    return texte.toUtf8();
}

bool EcritEntreeDemarrage(const QString& executable, QString* raison)
{
    const QString chemin = CheminEntreeDemarrage();
    // mkpath also succeeds when the folder already exists. It has to come first because
    // EcritFichierEntier does not create folders.
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath())) {
        if (raison)
            *raison =
                QCoreApplication::translate("cyc::DemarrageSession", "Impossible de créer le dossier %1.")
                    .arg(QDir::toNativeSeparators(QFileInfo(chemin).absolutePath()));
        return false;
    }
    if (const auto echec = EcritFichierEntier(chemin, EntreeDemarrage(executable))) {
        if (raison)
            *raison =
                QCoreApplication::translate("cyc::DemarrageSession", "Impossible d'écrire le fichier %1 : %2")
                    .arg(QDir::toNativeSeparators(chemin), echec->raison);
        return false;
    }
    return true;
}

bool RetireEntreeDemarrage(QString* raison)
{
    const QString chemin = CheminEntreeDemarrage();
    // An entry that is already absent counts as removed, so calling this twice succeeds.
    if (!QFileInfo::exists(chemin) || QFile::remove(chemin))
        return true;
    if (raison)
        *raison =
            QCoreApplication::translate("cyc::DemarrageSession", "Impossible de supprimer le fichier %1.")
                .arg(QDir::toNativeSeparators(chemin));
    return false;
}

} // namespace cyc
