// Keeps a second run of the program off the same files while this one runs:
// a lock the kernel holds on a small file beside the settings (flock). The
// system drops it when the process ends, however it ends, so a crash or a
// kill never leaves a lock that would have to be guessed stale; and nothing
// is written or synced to take it, so a start does not wait on the disk.
#pragma once

#include <QString>

namespace cyc {

class Verrou
{
public:
    enum class Resultat {
        Pris,      // this run holds it now
        DejaPris,  // another run holds it
        Impossible // no lock can be had there (a read-only or missing folder,
                   // a file system without locks)
    };

    explicit Verrou(QString chemin);
    // Gives it back and removes the file.
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    // Takes it without waiting; once held, later calls say Pris.
    Resultat prend();

private:
    QString chemin_;
    int fd_ = -1;
};

} // namespace cyc
