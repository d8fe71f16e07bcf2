// What every window is given at its creation: where the program's files are,
// and the shared models (the master list of persons, the current calculation,
// the scoring weights, and the state each window shows and keeps from one run
// to the next). The application object owns it; windows talk to one another
// only through these models and through signals the application object
// connects.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <optional>

#include "noyau/calculs/PoidsAnnee.h"
#include "noyau/etat/EtatAffinites.h"
#include "noyau/etat/EtatAnnorama.h"
#include "noyau/etat/EtatCompteSynchro.h"
#include "noyau/etat/EtatDossiers.h"
#include "noyau/etat/EtatLangue.h"
#include "noyau/etat/EtatPeriode.h"
#include "noyau/etat/EtatPrincipal.h"
#include "noyau/etat/EtatRappels.h"
#include "noyau/etat/ModeleCalcul.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/RegistrePersonnes.h"

namespace cyc {

class Contexte
{
    // First, so that the members below can use the paths.
    QString dossier_;
    QString nomBase_;
    QString dossierAide_;

public:
    // dossier: the folder of the settings and person files; nomBase: the
    // executable's name, to which ".ini", ".DAT" and ".HLP" are appended;
    // dossierAide: the folder of the help file (the executable's), the same
    // as dossier unless given.
    Contexte(QString dossier, QString nomBase, QString dossierAide = QString())
        : dossier_(std::move(dossier)), nomBase_(std::move(nomBase)),
          dossierAide_(dossierAide.isEmpty() ? dossier_ : std::move(dossierAide))
    {
    }
    Contexte(const Contexte&) = delete;
    Contexte& operator=(const Contexte&) = delete;

    QString cheminIni() const { return chemin(QStringLiteral(".ini")); }
    QString cheminDat() const { return chemin(QStringLiteral(".DAT")); }
    // The last day a reminder was given.
    QString cheminRappels() const { return chemin(QStringLiteral(".rappels")); }
    // What the synchronisation with the contacts server remembers.
    QString cheminSynchro() const { return chemin(QStringLiteral(".sync")); }
    QString cheminHlp() const { return QDir(dossierAide_).filePath(nomBase_ + QStringLiteral(".HLP")); }
    // True when the settings file exists now (the first run has none).
    bool iniExiste() const { return QFileInfo::exists(cheminIni()); }

    // The settings file as it was at start, read once, at the first need:
    // every window and state object takes its section from this reading. The
    // application writes them all back in one replacement of the file at the
    // end, from the file as it is then.
    const IniFile& parametres() const
    {
        if (!parametres_)
            parametres_.emplace(cheminIni());
        return *parametres_;
    }

    ListePersonnes personnes;
    // The one owner of the run's files (the lock, the person file, its dated
    // copies, the synchronisation's state): every change of the register
    // goes through it and is saved at once.
    RegistrePersonnes registre{personnes, cheminDat(), cheminIni() + QStringLiteral(".lock"),
                               cheminSynchro()};
    ModeleCalcul calcul;
    PoidsAnnee poids;
    // What the windows show and keep, built or not: the main window, the
    // period dialog, the affinity window, the year overview.
    EtatPrincipal principal;
    EtatPeriode periode;
    EtatAffinites affinites;
    EtatAnnorama annorama;
    // The folders the file dialogs of the exports, imports and pictures open in.
    EtatDossiers dossiers;
    EtatRappels rappels;
    // The language the user chose (French until then).
    EtatLangue langue;
    // The synchronisation's account ([Synchronisation]).
    EtatCompteSynchro compteSynchro;

private:
    mutable std::optional<IniFile> parametres_;

    QString chemin(const QString& extension) const { return QDir(dossier_).filePath(nomBase_ + extension); }
};

} // namespace cyc
