#include "Signaux.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace cyc {

namespace {
int tube[2] = {-1, -1};
bool finSysteme = false;

void surSignal(int)
{
    const char c = 1;
    // Only async-signal-safe work here: the loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(tube[0], &c, 1);
}
} // namespace

bool FinDemandeeParLeSysteme()
{
    return finSysteme;
}

void marqueFinDemandeeParLeSysteme()
{
    finSysteme = true;
}

void QuitteSurSignal()
{
    if (tube[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, tube) != 0)
        return;
    auto* notificateur = new QSocketNotifier(tube[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, notificateur, [] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(tube[1], &c, 1);
        marqueFinDemandeeParLeSysteme();
        // Ends every loop at once, a modal one and the one of a box open after
        // the main loop included (quit() would wait for the windows to agree).
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &action, nullptr);
}

} // namespace cyc
