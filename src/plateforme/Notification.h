// Desktop notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Every Linux desktop
// has one; without it, the caller is told why in French.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "noyau/commun/Substituable.h"

namespace cyc::Notification {

// The arguments of the service's Notify call for one notification: the
// program's name, no notification replaced, the program's icon (app_icon),
// the summary and the body, no actions, the desktop-entry hint (the desktop
// file's base name, by which the desktop shows the program's icon and
// settings), the service's own display time.
QList<QVariant> ArgumentsNotify(const QString& titre, const QString& corps);

// Sends one notification (summary and body; the body may hold the simple
// markup the service reads, so it comes escaped). False with the reason.
extern Substituable<bool(const QString& titre, const QString& corps, QString* raison)> Envoie;

} // namespace cyc::Notification
