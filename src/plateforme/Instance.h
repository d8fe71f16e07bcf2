// A second start with the same files brings the running window to the front
// instead of running beside it. The run that holds the files listens on a
// small local socket in the user's runtime folder (readable by its owner
// only), named after the files, so copies working on other files never talk.
// The second run connects, says one fixed word and waits for one fixed
// answer; nothing it sends reaches a path, a command or a window's text. A
// peer of another user is turned away before it is read.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QSocketNotifier;
class QWidget;

namespace cyc {

// The socket's path for the files whose person file is this one: in the
// user's runtime folder, which must belong to the user and be closed to
// others. Empty when there is no such folder, or the path would be too long
// for a local socket.
QString CheminInstance(const QString& fichierPersonnes);

// The listening side, held by the run that holds the files.
class Instance
{
public:
    // Listens at chemin (a left-over socket of a run that ended is replaced:
    // the caller holds the files' lock, so nobody else listens there).
    // montre is called, in the event loop, each time a second run asks.
    Instance(QString chemin, std::function<void()> montre);
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // False when the socket could not be made (the run goes on without it).
    bool ecoute() const { return ecoute_ >= 0; }
    // Stops answering and removes the socket: the run is ending, a second
    // run now waits for the files' lock instead. Called when the event loop
    // ends.
    void termine();

private:
    struct Connexion;
    void accepte();
    void lit(Connexion* connexion);
    void ferme(Connexion* connexion);

    QString chemin_;
    std::function<void()> montre_;
    int ecoute_ = -1;
    // Parent of the notifiers and timers; goes first when the run ends.
    std::unique_ptr<QObject> contexte_;
    std::vector<std::unique_ptr<Connexion>> connexions_;
};

// The second run's side: asks the run listening at chemin to show itself and
// waits at most delai for its answer. True once it said it did; false when
// nobody listens there, the peer is not this user's, or the run is ending.
bool DemandeDeMontrer(const QString& chemin, std::chrono::milliseconds delai);

// Brings the run's window to the front: the modal dialog open at the moment
// when there is one (the main window below it is blocked), else the main
// window, when it is shown already (a start still under way shows it soon).
// When the window system keeps the window from being activated (Wayland
// without a token from the launcher, a focus-stealing guard), the window
// asks for the user's attention instead.
void AmeneDevant(QWidget* principale);

} // namespace cyc
