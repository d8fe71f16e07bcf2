// The one way the program writes its files (persons, settings, exports): whole
// or not at all. The new content goes to a fresh file beside the old one and
// reaches the disk, every step checked (each write, the flush of the stdio
// buffer, fdatasync, close), before a rename puts it in the old one's place.
// On any failure the fresh file is removed and the old file keeps its bytes.
//
// A file that may be written but whose folder takes no new file (a shared
// folder) cannot be replaced; it is written in place instead, its old bytes
// kept in memory and put back if any step fails.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <optional>
#include <sys/types.h>

#include "noyau/commun/Substituable.h"

namespace cyc {

// The steps of a save, in the order they happen.
enum class EtapeEcriture { Ouverture, Ecriture, Vidage, Synchronisation, Fermeture, Remplacement };

// The system calls of a save, one for each step. Each returns what the C call
// returns and leaves errno set on failure. Tests stand in for it to make one
// step fail as a full disk or a failing device would.
class Disque
{
public:
    virtual ~Disque() = default;
    // A new file from a mkstemp template (the X's are replaced), opened for
    // buffered writing; nullptr on failure.
    virtual std::FILE* cree(QByteArray& modele);
    // An existing file opened for writing in place, not truncated.
    virtual std::FILE* ouvre(const QByteArray& chemin);
    virtual std::size_t ecrit(std::FILE* f, const char* octets, std::size_t taille);
    virtual int tronque(std::FILE* f, off_t taille);
    virtual int vide(std::FILE* f);
    virtual int synchronise(std::FILE* f);
    // Always releases the stream, even when it reports a failure.
    virtual int ferme(std::FILE* f);
    virtual int renomme(const QByteArray& de, const QByteArray& vers);
    // The rename reaches the disk only with its folder: without this, a power
    // cut right after a save could bring the old file back.
    virtual void synchroniseDossier(const QByteArray& dossier);
};

extern Substituable<Disque&()> DisqueCourant;

struct EchecEcriture
{
    EtapeEcriture etape = EtapeEcriture::Ouverture;
    // What the system said, in French for the usual causes; empty for a file
    // its owner marked read-only.
    QString raison;
};

// Puts octets in the place of the file at chemin (created when missing; a
// symbolic link is followed). Nothing when it worked.
std::optional<EchecEcriture> EcritFichierEntier(const QString& chemin, QByteArrayView octets);

} // namespace cyc
