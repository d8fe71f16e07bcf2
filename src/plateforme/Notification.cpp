/*
 * Sends a desktop notification as one blocking D-Bus call on the session bus. Envoie runs envoie()
 * unless replaced; that function checks the connection, fills the Notify call with the list from
 * ArgumentsNotify() and waits for the reply. No connection or no proper reply gives false and a
 * reason in French.
 */
#include "Notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

#include "noyau/commun/Identite.h"

namespace cyc::Notification {

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Chemin = QStringLiteral("/org/freedesktop/Notifications");
// A service that does not answer within this time is taken as absent.
constexpr int DelaiMs = 10000;

bool envoie(const QString& titre, const QString& corps, QString* raison)
{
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
    // Service serves twice, as the bus name and as the interface, which are spelled the same.
    QDBusMessage appel = QDBusMessage::createMethodCall(Service, Chemin, Service, QStringLiteral("Notify"));
    appel.setArguments(ArgumentsNotify(titre, corps));
    const QDBusMessage reponse = bus.call(appel, QDBus::Block, DelaiMs);
    // A timeout comes back as an error message too, so this test covers it along with a refusal by
    // the service.
    if (reponse.type() != QDBusMessage::ReplyMessage)
        return refus(QCoreApplication::translate("cyc::Notification",
                                                 "Le service de notification du bureau ne répond pas (%1).")
                         .arg(Service));
    return true;
}
} // namespace

QList<QVariant> ArgumentsNotify(const QString& titre, const QString& corps)
{
    // Which notification this one replaces: none.
    constexpr uint Remplace = 0;
    // The display time: the service's own.
    constexpr int Duree = -1;
    const QVariantMap indications{{QStringLiteral("desktop-entry"), Identite::EntreeBureau}};
    // Order and types both count: the call's D-Bus signature is derived from them, so Remplace
    // must stay uint and Duree int.
    return {QStringLiteral("Cyclorelle"),
            Remplace,
            Identite::Icone,
            titre,
            corps,
            QStringList(),
            indications,
            Duree};
}

Substituable<bool(const QString&, const QString&, QString*)> Envoie(envoie);

} // namespace cyc::Notification
