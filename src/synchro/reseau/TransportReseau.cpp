// The transport over Qt Network, built as a module that the program opens at
// the first synchronisation (Transport.h).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <memory>

#include "synchro/Transport.h"
#include "synchro/reseau/Fabriques.h"

namespace cyc {

namespace {

// What a certificate error means to the user; one list, read both to decide
// whether the user may overrule it and to say why it was refused.
enum class DefautCertificat { Autorite, Expire, PasEncoreValable, AutreNom, Revoque, Autre };

// Sorts Qt's many error codes into the few causes the rest of the file tells apart. A code not
// listed here becomes Autre, which PeutEtreAccepte refuses, so a new code has to be added on
// purpose before a user can overrule it.
DefautCertificat Defaut(const QSslError& erreur)
{
    switch (erreur.error()) {
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
    case QSslError::UnableToVerifyFirstCertificate:
        return DefautCertificat::Autorite;
    case QSslError::CertificateExpired:
        return DefautCertificat::Expire;
    case QSslError::CertificateNotYetValid:
        return DefautCertificat::PasEncoreValable;
    case QSslError::HostNameMismatch:
        return DefautCertificat::AutreNom;
    case QSslError::CertificateRevoked:
        return DefautCertificat::Revoque;
    default:
        return DefautCertificat::Autre;
    }
}

// The certificate errors a user may overrule by trusting the one certificate
// (a server of their own): its authority, its name or its dates. Any other
// (revoked, a bad signature...) refuses the connection in every case.
bool PeutEtreAccepte(const QList<QSslError>& erreurs)
{
    // A handshake can fail without a certificate error being listed; there is then nothing the
    // user could overrule, so the answer is no.
    if (erreurs.isEmpty())
        return false;
    // One error that cannot be overruled is enough to refuse the whole list: an expired
    // certificate alone may be accepted, an expired and revoked one may not.
    for (const QSslError& e : erreurs)
        if (const DefautCertificat d = Defaut(e);
            d == DefautCertificat::Revoque || d == DefautCertificat::Autre)
            return false;
    return true;
}

// The fingerprint the user is shown and the account remembers.
QString Empreinte(const QSslCertificate& certificat)
{
    if (certificat.isNull())
        return {};
    // SHA-256 gives 32 bytes, so the text is 64 upper-case hexadecimal digits in pairs with 31
    // colons between them, 95 characters. The remembered fingerprint is compared with this text
    // exactly, so a change of case or separator would stop the stored ones from matching.
    return QString::fromLatin1(certificat.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// Gives the first cause that has a sentence of its own. The break for Autre leaves only the
// switch, so the loop goes on: for an unlisted error followed by an expired date, the user reads
// that the certificate has expired.
QString RaisonCertificat(const QList<QSslError>& erreurs)
{
    for (const QSslError& e : erreurs) {
        switch (Defaut(e)) {
        case DefautCertificat::Autorite:
            return QCoreApplication::translate(
                "cyc::TransportReseau",
                "le certificat du serveur vient d'une autorité inconnue de cette machine");
        case DefautCertificat::Expire:
            return QCoreApplication::translate("cyc::TransportReseau", "le certificat du serveur a expiré");
        case DefautCertificat::PasEncoreValable:
            return QCoreApplication::translate("cyc::TransportReseau",
                                               "le certificat du serveur n'est pas encore valable");
        case DefautCertificat::AutreNom:
            return QCoreApplication::translate("cyc::TransportReseau",
                                               "le certificat du serveur est celui d'un autre nom");
        case DefautCertificat::Revoque:
            return QCoreApplication::translate("cyc::TransportReseau",
                                               "le certificat du serveur a été révoqué");
        case DefautCertificat::Autre:
            break;
        }
    }
    // Reached when the list is empty or holds only errors sorted as Autre; the first error's own
    // text then stands in for a sentence.
    return QCoreApplication::translate("cyc::TransportReseau", "le certificat du serveur est refusé (%1)")
        .arg(erreurs.isEmpty()
                 ? QCoreApplication::translate("cyc::TransportReseau", "échec de la négociation TLS")
                 : erreurs.first().errorString());
}

class TransportReseau final : public Transport
{
public:
    explicit TransportReseau(const ReglagesTransport& reglages) : reglages_(reglages)
    {
        // Redirections are not followed, so the credentials of a request do not travel to an
        // address that envoie has not checked. A 3xx answer comes back to the caller with its
        // status like any other.
        reseau_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    void fixeCompte(const QUrl& origine, const QString& utilisateur, const QString& motDePasse) override
    {
        origine_ = origine;
        // HTTP Basic form: the UTF-8 bytes of name, colon and password in Base64. For the name "a"
        // and the password "b", "a:b" gives "Basic YTpi".
        autorisation_ = "Basic " + (utilisateur + QLatin1Char(':') + motDePasse).toUtf8().toBase64();
    }

    void accepteCertificat(const QString& empreinte) override { empreinteAcceptee_ = empreinte; }

    ~TransportReseau() override
    {
        // No answer reaches a caller that is going away.
        for (const QPointer<QNetworkReply>& reponse : std::as_const(courantes_))
            if (reponse) {
                // Disconnected before the abort, because abort() emits finished at once: its
                // handler would remove the reply from courantes_ while this loop walks over it.
                reponse->disconnect();
                reponse->abort();
            }
    }

    // Checks the address, builds the request, then lets the reply's signals fill a shared EnCours.
    // Size limit, deadline, cancellation and normal end all lead to the finished handler, which
    // has termine make the answer and donne deliver it.
    void envoie(const RequeteHttp& requete, std::function<void(ReponseHttp)> fin) override
    {
        // Tested before the request exists, so the Authorization header is only ever put on a
        // request to the account's own origin.
        if (!MemeOrigine(requete.url, origine_) || RefusAdresse(requete.url)) {
            ReponseHttp refus;
            refus.erreur = QCoreApplication::translate("cyc::TransportReseau",
                                                       "adresse refusée : %1 n'est pas le serveur du compte")
                               .arg(requete.url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                                QUrl::RemoveQuery));
            // Even an immediate refusal goes through donne, so fin is not called while the caller
            // is still inside envoie.
            donne(std::move(fin), std::move(refus));
            return;
        }
        QNetworkRequest demande(requete.url);
        demande.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        demande.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // Zero turns off Qt's own transfer timeout; the timer started below is the one limit on
        // duration.
        demande.setTransferTimeout(0);
        for (const auto& [nom, valeur] : requete.entetes)
            demande.setRawHeader(nom, valeur);
        // Set after the caller's headers, because setRawHeader replaces a header of the same name:
        // the account's credentials win over an Authorization given in entetes.
        demande.setRawHeader("Authorization", autorisation_);
        if (requete.url.scheme() == QStringLiteral("https")) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            if (!reglages_.autoritesPem.isEmpty()) {
                // The extra authorities are added to the default ones; setting the PEM list alone
                // would make certificates signed by the usual authorities fail.
                QList<QSslCertificate> autorites = tls.caCertificates();
                for (const QByteArray& pem : reglages_.autoritesPem)
                    autorites += QSslCertificate::fromData(pem, QSsl::Pem);
                tls.setCaCertificates(autorites);
            }
            tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
            demande.setSslConfiguration(tls);
        }
        QNetworkReply* reponse = reseau_.sendCustomRequest(demande, requete.methode, requete.corps);
        courantes_.append(reponse);
        auto etat = std::make_shared<EnCours>();
        etatsCourants_.append(etat);
        // Notes the reason before aborting, since abort() emits finished at once and termine reads
        // etat->arret there. The first reason is kept, so a later stop does not replace the
        // message the user sees.
        auto arrete = [reponse, etat](const QString& raison) {
            if (etat->arret.isEmpty())
                etat->arret = raison;
            reponse->abort();
        };
        // A declared length over the limit stops the request before its body is read. The check in
        // readyRead is still needed for answers that declare no length.
        QObject::connect(reponse, &QNetworkReply::metaDataChanged, reponse, [this, reponse, arrete] {
            const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
            if (longueur.isValid() && longueur.toLongLong() > reglages_.tailleMax)
                arrete(TropGrande());
        });
        QObject::connect(reponse, &QNetworkReply::readyRead, reponse, [this, reponse, etat, arrete] {
            // Once the request is stopped for a reason, data that still arrives is left alone and
            // the body no longer grows.
            if (!etat->arret.isEmpty())
                return;
            // The body is gathered piece by piece so that the limit applies during the transfer
            // and not only at its end. The comparison is strict: exactly tailleMax bytes are
            // accepted.
            etat->corps += reponse->readAll();
            if (etat->corps.size() > reglages_.tailleMax)
                arrete(TropGrande());
        });
        QObject::connect(reponse, &QNetworkReply::sslErrors, reponse,
                         [this, reponse, etat](const QList<QSslError>& erreurs) {
                             // Kept for termine, which words the refusal from these errors and
                             // decides from them whether to hand over the fingerprint.
                             // ignoreSslErrors has to be called while this signal is being
                             // handled, so the decision cannot be put off to the event loop. An
                             // empty accepted fingerprint accepts nothing, even if the server's
                             // certificate is null and gives an empty one too.
                             etat->erreursTls = erreurs;
                             // The server's own certificate (the first of its chain), whatever its errors.
                             etat->empreinteServeur =
                                 Empreinte(reponse->sslConfiguration().peerCertificate());
                             // The request is on the account's origin (checked above): the one
                             // certificate the user trusts is accepted there, nothing else.
                             if (!empreinteAcceptee_.isEmpty() &&
                                 etat->empreinteServeur == empreinteAcceptee_ && PeutEtreAccepte(erreurs))
                                 reponse->ignoreSslErrors(erreurs);
                         });
        // A child of the reply, so the two are deleted together.
        auto* delai = new QTimer(reponse);
        delai->setSingleShot(true);
        QObject::connect(delai, &QTimer::timeout, reponse, [this, arrete] {
            // Rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and 1000 ms
            // gives 1.
            arrete(QCoreApplication::translate("cyc::TransportReseau", "le serveur n'a pas répondu en %1 s")
                       .arg((reglages_.delaiMs + 999) / 1000));
        });
        // Started once and not restarted when data arrives: it bounds the whole request, not the
        // silence between two pieces.
        delai->start(reglages_.delaiMs);
        QObject::connect(reponse, &QNetworkReply::finished, &garde_,
                         [this, reponse, etat, delai, fin = std::move(fin)]() mutable {
                             delai->stop();
                             courantes_.removeAll(reponse);
                             // Drops this request's state and, on the way, any entry whose request
                             // has already gone.
                             etatsCourants_.removeIf([&](const std::weak_ptr<EnCours>& e) {
                                 return e.expired() || e.lock() == etat;
                             });
                             // termine reads the reply, so it runs before deleteLater. The answer
                             // itself is only queued here; by the time the caller gets it, this
                             // request is already out of both lists.
                             donne(std::move(fin), termine(reponse, *etat));
                             reponse->deleteLater();
                         });
    }

    void annule() override
    {
        // Every request under way (a synchronisation sends a few at once).
        for (const std::weak_ptr<EnCours>& e : std::as_const(etatsCourants_))
            if (const auto etat = e.lock())
                etat->annule = true;
        // Works on a copy, because each abort() runs the finished handler at once and that handler
        // removes the reply from courantes_. The flags are all set before the first abort, so
        // termine finds them.
        const QList<QPointer<QNetworkReply>> courantes = courantes_;
        for (const QPointer<QNetworkReply>& reponse : courantes)
            if (reponse)
                reponse->abort();
    }

private:
    // What one request gathers until its end.
    struct EnCours
    {
        QByteArray corps;
        // Why this transport stopped the request itself (size or deadline); empty as long as it
        // has not.
        QString arret;
        QList<QSslError> erreursTls;
        QString empreinteServeur;
        // Separate from arret so that a size or deadline reason noted earlier takes precedence
        // over the cancellation.
        bool annule = false;
    };

    // Chooses one outcome, in this order: the transport's own reason for stopping, the
    // cancellation, an HTTP answer, a network failure. Any answer with a status counts as an HTTP
    // answer, so a 404 comes back with its status and body and with no erreur.
    ReponseHttp termine(QNetworkReply* reponse, EnCours& etat) const
    {
        ReponseHttp resultat;
        QString arret = etat.arret;
        // An aborted answer has nothing more to read.
        if (arret.isEmpty() && reponse->isOpen()) {
            // Whatever arrived since the last readyRead is counted before it is read, so the limit
            // also holds for this last piece.
            if (etat.corps.size() + reponse->bytesAvailable() <= reglages_.tailleMax)
                etat.corps += reponse->readAll();
            else
                arret = TropGrande();
        }
        if (etat.annule && arret.isEmpty())
            arret = QCoreApplication::translate("cyc::TransportReseau", "synchronisation annulée");
        const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (arret.isEmpty() && statut.isValid()) {
            resultat.statut = statut.toInt();
            resultat.corps = etat.corps;
            for (const auto& [nom, valeur] : reponse->rawHeaderPairs())
                resultat.entetes.insert(nom.toLower(), valeur);
        } else if (!arret.isEmpty()) {
            resultat.erreur = arret;
        } else {
            resultat.erreur = RaisonReseau(reponse, etat.erreursTls);
            // The fingerprint is given only when every error is one the user may overrule;
            // otherwise it stays unset, and the caller has no certificate to propose.
            if (PeutEtreAccepte(etat.erreursTls))
                resultat.empreinte = etat.empreinteServeur;
        }
        return resultat;
    }

    // The answer goes to the caller from the event loop, once this
    // transport's own handler has returned: the caller may then send the
    // next request or destroy the transport.
    void donne(std::function<void(ReponseHttp)> fin, ReponseHttp reponse)
    {
        // garde_ is the context of the queued call: if it is destroyed first, Qt drops the call
        // and fin is not run.
        QMetaObject::invokeMethod(
            &garde_, [fin = std::move(fin), reponse = std::move(reponse)]() { fin(reponse); },
            Qt::QueuedConnection);
    }

    QString TropGrande() const
    {
        // Whole units of 1024 * 1024 bytes, the remainder dropped: a limit of 20971520 bytes is
        // shown as 20.
        return QCoreApplication::translate("cyc::TransportReseau", "la réponse du serveur dépasse %1 Mo")
            .arg(reglages_.tailleMax / (1024 * 1024));
    }

    QString RaisonReseau(QNetworkReply* reponse, const QList<QSslError>& erreursTls) const
    {
        const QString hote = reponse->url().host();
        switch (reponse->error()) {
        case QNetworkReply::ConnectionRefusedError:
            return QCoreApplication::translate("cyc::TransportReseau",
                                               "le serveur %1 refuse la connexion (est-il arrêté ?)")
                .arg(hote);
        case QNetworkReply::HostNotFoundError:
            return QCoreApplication::translate("cyc::TransportReseau", "le serveur %1 est introuvable")
                .arg(hote);
        case QNetworkReply::RemoteHostClosedError:
            return QCoreApplication::translate("cyc::TransportReseau", "le serveur %1 a fermé la connexion")
                .arg(hote);
        // The aborts made by this class normally do not get here: termine has already answered
        // them with arret or the cancellation text.
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return QCoreApplication::translate("cyc::TransportReseau", "le serveur %1 n'a pas répondu")
                .arg(hote);
        case QNetworkReply::SslHandshakeFailedError:
            return RaisonCertificat(erreursTls);
        case QNetworkReply::AuthenticationRequiredError:
            return TexteIdentifiantsRefuses();
        default:
            // For a code not listed above, certificate errors seen during the exchange explain
            // more than Qt's general text, so they come first.
            if (!erreursTls.isEmpty())
                return RaisonCertificat(erreursTls);
            return QCoreApplication::translate("cyc::TransportReseau", "échec de la connexion à %1 (%2)")
                .arg(hote, reponse->errorString());
        }
    }

    ReglagesTransport reglages_;
    QNetworkAccessManager reseau_;
    QUrl origine_;
    QByteArray autorisation_;
    QString empreinteAcceptee_;
    // QPointer turns null when a reply is deleted, which is why the loops test each entry before
    // using it.
    QList<QPointer<QNetworkReply>> courantes_;
    // Weak, because the handlers connected to each reply own its state; this list only lets annule
    // reach it.
    QList<std::weak_ptr<EnCours>> etatsCourants_;
    // The context of the answers given to callers: destroyed first, it takes
    // every answer not given yet with it.
    QObject garde_;
};

} // namespace

Transport* CreeTransportReseau(const ReglagesTransport& reglages)
{
    return new TransportReseau(reglages);
}

} // namespace cyc
