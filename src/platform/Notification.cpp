/*
 * Sends a desktop notification as one blocking D-Bus call on the session bus, and reports success
 * or a reason for the failure.
 */
#include "Notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace cyc::Notification {

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Chemin = QStringLiteral("/org/freedesktop/Notifications");
// A service that does not answer within this time is taken as absent.
constexpr int DelaiMs = 10000;

bool envoie(const QString& titre, const QString& corps, QString* raison)
{
    // Lets a failing branch fill raison, which may be null, and return false in one statement.
    const auto refus = [raison](const QString& pourquoi) {
        if (raison)
            *raison = pourquoi;
        return false;
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return refus(QCoreApplication::translate(
            "cyc::Notification", "Aucun bus de session n'est disponible : les notifications du bureau ne "
                                 "peuvent pas être envoyées."));
    QDBusMessage appel = QDBusMessage::createMethodCall(Service, Chemin, Service, QStringLiteral("Notify"));
    // Notify reads its arguments by position and type: 0u must stay unsigned and asks for a new
    // notification instead of replacing one; -1 leaves the display time to the service.
    appel << QStringLiteral("Cyclorelle") << 0u << QStringLiteral("fr.cyclorelle.Cyclorelle") << titre
          << corps << QStringList() << QVariantMap() << -1;
    const QDBusMessage reponse = bus.call(appel, QDBus::Block, DelaiMs);
    // An error or a timeout also comes back as a message, so its type decides.
    if (reponse.type() != QDBusMessage::ReplyMessage)
        return refus(QCoreApplication::translate("cyc::Notification",
                                                 "Le service de notification du bureau ne répond pas (%1).")
                         .arg(Service));
    return true;
}
} // namespace

Substituable<bool(const QString&, const QString&, QString*)> Envoie(envoie);

} // namespace cyc::Notification
