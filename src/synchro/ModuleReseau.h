// Opens the network module (Transport.h) the first time a synchronisation
// needs it: beside the executable (a build, a portable copy), else in
// the installation's library folder (../lib/<architecture>/cyclorelle).
#pragma once

#include <QString>

#include <memory>

#include "noyau/commun/Substituable.h"
#include "synchro/Transport.h"

namespace cyc {

// A request's whole time and an answer's size, beyond which the server is
// left with a clear message.
inline constexpr int DelaiRequeteMs = 30 * 1000;
inline constexpr qint64 TailleMaxReponse = 20 * 1024 * 1024;

// What the transport is given; tests shorten the time, lower the size and
// trust their own certificate authority here, never through an option.
extern Substituable<ReglagesTransport()> ReglagesReseau;

// A new transport, or nothing with the reason for the user; tests stand in
// for it (a server that holds an answer).
extern Substituable<std::unique_ptr<Transport>(QString* raison)> OuvreTransport;
// The desktop's secret service, or nothing with the reason for the user;
// tests stand in for it (a keyring that waits).
extern Substituable<std::unique_ptr<Coffre>(QString* raison)> OuvreCoffre;

} // namespace cyc
