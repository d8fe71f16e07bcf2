// One WebDAV session with the account's server: every request of a
// synchronisation goes through it. It gives the account to the transport
// (whose password goes only to the account's origin), counts the requests,
// follows a redirect only on that origin and a few times, refuses an address
// the server gives on another origin, turns a 401 into the refused-password
// failure, and stops at once once cancelled.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include "noyau/fichiers/Multistatus.h"
#include "synchro/Tache.h"
#include "synchro/Transport.h"

namespace cyc {

struct CompteSynchro
{
    QUrl serveur;
    QString utilisateur;
    QString motDePasse;
    // The certificate the user trusts for this server (Transport::accepteCertificat).
    QString empreinte = {};
};

using Entetes = QList<QPair<QByteArray, QByteArray>>;

// The start of every XML body sent.
extern const QByteArray EnteteXml;
// A text inside an XML body.
QByteArray EchappeXml(const QString& texte);

class SessionWebDav
{
public:
    SessionWebDav(Transport& transport, const CompteSynchro& compte);

    int requetes() const { return requetes_; }
    const QUrl& origine() const { return origine_; }

    // Ends the request under way; every later one fails at once.
    void annule();
    bool annulee() const { return annulee_; }

    // An address the server gave, on the account's origin only.
    Issue<QUrl> adresse(const QString& href) const;

    // A request; a redirect is followed only when asked, on the account's origin.
    Tache<Issue<ReponseHttp>> envoie(QByteArray methode, QUrl url, QByteArray corps, Entetes entetes,
                                     bool suitRedirections = false);

    // A PROPFIND of the properties given; its HTTP status too (a 404 says
    // the collection is gone). A status other than 207 gives a Multistatus
    // whose erreur says it.
    struct Proprietes
    {
        Multistatus multistatus;
        int statut = 0;
    };
    Tache<Issue<Proprietes>> propfind(QUrl url, int profondeur, QByteArray proprietes, bool suit = false);

private:
    Transport& transport_;
    QUrl origine_;
    int requetes_ = 0;
    bool annulee_ = false;
};

// The server's unexpected answer, for the user: what was asked (quoi) and
// what it answered.
QString ErreurServeur(const ReponseHttp& r, const QString& quoi);

// The multistatus, or its reading's failure with what was asked.
Issue<Multistatus> Exige(Multistatus m, const QString& quoi);

} // namespace cyc
