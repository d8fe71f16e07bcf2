// The synchronisation's account: the server's address, the user's name and
// whether to synchronise by itself (at start and after the changes the user
// confirms). Read at start, changed by the synchronisation dialog's OK,
// written at the end into its section, which exists only once the user has
// confirmed the dialog. The password is never here: it goes to the desktop's
// secret service, or is asked at each synchronisation.
// Also the last synchronisation's result, for the dialog to show.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

class EtatCompteSynchro : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, for its reading and its writing. The
    // fingerprint and the two names are written only while they are known.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Synchronisation"};
        static constexpr ReglageTexte serveur{u"Serveur"};
        static constexpr ReglageTexte utilisateur{u"Utilisateur"};
        static constexpr ReglageOption automatique{u"Automatique", false};
        static constexpr ReglageTexte carnet{u"Carnet"};
        static constexpr ReglageTexte calendrier{u"Calendrier"};
        static constexpr ReglageTexte empreinte{u"EmpreinteCertificat"};
        static constexpr ReglageTexte nomCarnet{u"NomCarnet"};
        static constexpr ReglageTexte nomCalendrier{u"NomCalendrier"};
    };

    static const QString Section;

    struct Compte
    {
        QString serveur;
        QString utilisateur;
        bool automatique = false;
        // The address book and the calendar chosen (their addresses); empty:
        // the synchronisation chooses (the one named "Cyclorelle", created
        // when missing).
        QString carnet;
        QString calendrier;
        // The SHA-256 fingerprint of the one certificate the user chose to
        // trust for this server although the system's store does not verify
        // it; forgotten when the server's address changes.
        QString empreinte = {};
        // The names the server gives the address book and the calendar
        // chosen, or taken by the synchronisation when none is chosen, as
        // last found (the dialog shows them); empty until known.
        QString nomCarnet = {};
        QString nomCalendrier = {};
        friend bool operator==(const Compte&, const Compte&) = default;
    };

    const Compte& compte() const { return compte_; }
    bool choisi() const { return choisi_; }
    void lit(const IniFile& ini);
    // Nothing before a choice.
    void ecrit(IniFile& ini) const;
    // The dialog's OK.
    void fixe(Compte compte);
    // The certificate the user chose to trust, for the account's server.
    void fixeEmpreinte(const QString& empreinte);
    // The names a synchronisation found for the collections it used; an
    // empty one (not looked for) leaves the one known.
    void apprendNoms(const QString& carnet, const QString& calendrier);

    struct Resultat
    {
        QDateTime quand;
        bool reussi = false;
        QString texte;
        // Started by itself (not from the dialog): its failure is shown in
        // the main window until the next success.
        bool automatique = false;
    };
    const Resultat& dernierResultat() const { return dernier_; }
    void fixeResultat(Resultat resultat);

signals:
    void change();
    // The account itself changed (the dialog's OK), not only the last result.
    void compteChange();

private:
    Compte compte_;
    bool choisi_ = false;
    Resultat dernier_;
};

} // namespace cyc
