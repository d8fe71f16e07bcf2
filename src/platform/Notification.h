// Desktop notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Every Linux desktop
// has one; without it, the caller is told why in French.
#pragma once

#include <QString>

#include "core/commun/Substituable.h"

namespace cyc::Notification {

// Sends one notification (summary and body; the body may hold the simple
// markup the service reads, so it comes escaped). False with the reason.
extern Substituable<bool(const QString& titre, const QString& corps, QString* raison)> Envoie;

} // namespace cyc::Notification
