// The transport over Qt Network, built as a module that the program opens at
// the first synchronisation (Transport.h).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include "sync/Transport.h"
#include "sync/reseau/Fabriques.h"

namespace cyc {

namespace {

// What a certificate error means to the user; one list, read both to decide
// whether the user may overrule it and to say why it was refused.
enum class DefautCertificat { Autorite, Expire, PasEncoreValable, AutreNom, Revoque, Autre };

// Sorts Qt's error codes by what the user can do about them. A code not listed falls into Autre,
// which PeutEtreAccepte refuses, so an error Qt adds later blocks the connection until it is
// placed here.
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
    // No certificate error means that the connection failed for another reason: there is nothing
    // to offer the user to trust.
    if (erreurs.isEmpty())
        return false;
    // One error that can't be overruled is enough: a certificate both self-signed and revoked
    // gives false.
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
    // The 32 bytes of the SHA-256 become 64 uppercase hexadecimal digits in pairs joined by 31
    // colons, 95 characters in all. envoie compares this text exactly, so another format would no
    // longer match the fingerprints already remembered.
    return QString::fromLatin1(certificat.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// Gives the first error that has a sentence of its own, in the order Qt lists them: for an
// unlisted error followed by an expired date, the user reads that the certificate has expired.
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
        // Leaves the switch, not the loop: a later error may be easier to explain.
        case DefautCertificat::Autre:
            break;
        }
    }
    // Reached with an empty list or with errors that are all Autre; the first one's own text is
    // then shown.
    return QCoreApplication::translate("cyc::TransportReseau", "le certificat du serveur est refusé (%1)")
        .arg(erreurs.isEmpty()
                 ? QCoreApplication::translate("cyc::TransportReseau", "échec de la négociation TLS")
                 : erreurs.first().errorString());
}

// Sends one request at a time and waits for its answer in a nested event loop. fixeCompte and
// accepteCertificat set what the following calls to envoie use; annule reaches the request under
// way through courante_.
class TransportReseau final : public Transport
{
public:
    explicit TransportReseau(const ReglagesTransport& reglages) : reglages_(reglages)
    {
        // A redirection comes back to the caller as an ordinary answer with its status and
        // headers. Followed by Qt, it would skip the origin check that envoie makes on each
        // address.
        reseau_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    void fixeCompte(const QUrl& origine, const QString& utilisateur, const QString& motDePasse) override
    {
        origine_ = origine;
        autorisation_ = "Basic " + (utilisateur + QLatin1Char(':') + motDePasse).toUtf8().toBase64();
    }

    void accepteCertificat(const QString& empreinte) override { empreinteAcceptee_ = empreinte; }

    // The answer has one of two shapes: a status with headers and body as soon as the server gave
    // an HTTP answer, or a text in erreur when the request was refused here, stopped, or failed on
    // the network.
    ReponseHttp envoie(const RequeteHttp& requete) override
    {
        ReponseHttp resultat;
        // Comes before the request is built, since the password goes with each request: it must
        // not leave for another server, even if an address found in an answer points there.
        if (!MemeOrigine(requete.url, origine_) || RefusAdresse(requete.url)) {
            resultat.erreur =
                QCoreApplication::translate("cyc::TransportReseau",
                                            "adresse refusée : %1 n'est pas le serveur du compte")
                    .arg(requete.url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                     QUrl::RemoveQuery));
            return resultat;
        }
        QNetworkRequest demande(requete.url);
        demande.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        demande.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // Zero turns off Qt's own timeout, which restarts whenever data moves; the timer below
        // limits the whole exchange instead.
        demande.setTransferTimeout(0);
        for (const auto& [nom, valeur] : requete.entetes)
            demande.setRawHeader(nom, valeur);
        // Set after the caller's headers, so that it replaces an Authorization header found among
        // them.
        demande.setRawHeader("Authorization", autorisation_);
        if (requete.url.scheme() == QStringLiteral("https")) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            if (!reglages_.autoritesPem.isEmpty()) {
                // setCaCertificates replaces the list, so the extra authorities are added to the
                // default ones to keep public servers accepted.
                QList<QSslCertificate> autorites = tls.caCertificates();
                for (const QByteArray& pem : reglages_.autoritesPem)
                    autorites += QSslCertificate::fromData(pem, QSsl::Pem);
                tls.setCaCertificates(autorites);
            }
            tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
            demande.setSslConfiguration(tls);
        }
        QNetworkReply* reponse = reseau_.sendCustomRequest(demande, requete.methode, requete.corps);
        courante_ = reponse;
        // Also the context object of the connections below: their lambdas hold references to local
        // variables, and the connections end with it when the method returns.
        QEventLoop boucle;
        QByteArray corps;
        QString arret;
        QList<QSslError> erreursTls;
        // Keeps the first reason given, and before the abort: abort() emits finished, and the
        // reply would then only tell of a cancelled operation. The code after the loop reads arret
        // first.
        auto arrete = [&](const QString& raison) {
            if (arret.isEmpty())
                arret = raison;
            reponse->abort();
        };
        // Stops on the announced length, before the body is received: with a limit of 1000 bytes,
        // 1000 passes and 1001 is stopped. An answer sent in chunks announces no length, hence the
        // count in readyRead as well.
        QObject::connect(reponse, &QNetworkReply::metaDataChanged, &boucle, [&] {
            const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
            if (longueur.isValid() && longueur.toLongLong() > reglages_.tailleMax)
                arrete(TropGrande());
        });
        QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, [&] {
            corps += reponse->readAll();
            if (corps.size() > reglages_.tailleMax)
                arrete(TropGrande());
        });
        // The server's own certificate (the first of its chain), whatever its errors.
        QString empreinteServeur;
        // Qt takes ignoreSslErrors into account only while this signal is being delivered, so
        // there is no time to ask the user here. The request fails, its result carries the
        // fingerprint, and a later try can succeed once accepteCertificat has received it.
        QObject::connect(reponse, &QNetworkReply::sslErrors, &boucle, [&](const QList<QSslError>& erreurs) {
            erreursTls = erreurs;
            empreinteServeur = Empreinte(reponse->sslConfiguration().peerCertificate());
            // The request is on the account's origin (checked above): the one
            // certificate the user trusts is accepted there, nothing else.
            if (!empreinteAcceptee_.isEmpty() && empreinteServeur == empreinteAcceptee_ &&
                PeutEtreAccepte(erreurs))
                reponse->ignoreSslErrors(erreurs);
        });
        QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
        QTimer delai;
        delai.setSingleShot(true);
        QObject::connect(&delai, &QTimer::timeout, &boucle, [&] {
            // Rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and a delay
            // under one second doesn't read as 0.
            arrete(QCoreApplication::translate("cyc::TransportReseau", "le serveur n'a pas répondu en %1 s")
                       .arg((reglages_.delaiMs + 999) / 1000));
        });
        delai.start(reglages_.delaiMs);
        // Clears the mark of an earlier cancelled request, which would otherwise give this one's
        // failure the wrong reason.
        annule_ = false;
        // The window's Annuler stays usable.
        if (!reponse->isFinished())
            boucle.exec();
        delai.stop();
        courante_.clear();
        // Bytes may still wait in the reply when it finishes. They are counted before being read:
        // with a limit of 1000 and 900 received, 100 more are taken and 101 make the answer too
        // large. After a stop nothing more is read.
        if (arret.isEmpty() && corps.size() + reponse->bytesAvailable() <= reglages_.tailleMax)
            corps += reponse->readAll();
        else if (arret.isEmpty())
            arret = TropGrande();
        // A reason already recorded wins: a request that ran out of time just before the user
        // cancelled still reports the delay.
        if (annule_ && arret.isEmpty())
            arret = QCoreApplication::translate("cyc::TransportReseau", "synchronisation annulée");
        const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Qt reports a 404 or a 412 as an error too, but with a status the server did answer: the
        // caller gets the status and the body and decides what they mean.
        if (arret.isEmpty() && statut.isValid()) {
            resultat.statut = statut.toInt();
            resultat.corps = corps;
            // HTTP header names ignore case; in lowercase, ETag and Etag are both found under
            // etag.
            for (const auto& [nom, valeur] : reponse->rawHeaderPairs())
                resultat.entetes.insert(nom.toLower(), valeur);
        } else if (!arret.isEmpty()) {
            resultat.erreur = arret;
        } else {
            resultat.erreur = RaisonReseau(reponse, erreursTls);
            // The fingerprint is handed over only when the user's trust could make the next try
            // succeed; for a revoked certificate it stays empty.
            if (PeutEtreAccepte(erreursTls))
                resultat.empreinte = empreinteServeur;
        }
        // The usual way to free a reply in Qt: it goes once control is back in an event loop, when
        // none of its signals is still being handled.
        reponse->deleteLater();
        return resultat;
    }

    // Called from a handler that runs while envoie waits in its loop. Aborting emits finished,
    // which ends that loop; envoie then sees annule_ and gives the cancellation as the reason.
    // Between two requests courante_ is null and nothing is aborted.
    void annule() override
    {
        annule_ = true;
        if (courante_)
            courante_->abort();
    }

private:
    QString TropGrande() const
    {
        // Whole units of 1024 * 1024 bytes, rounded down: 10485760 bytes reads 10.
        return QCoreApplication::translate("cyc::TransportReseau", "la réponse du serveur dépasse %1 Mo")
            .arg(reglages_.tailleMax / (1024 * 1024));
    }

    // Explains a failure that came with neither an HTTP status nor a stop decided in envoie, which
    // has its own text. The host alone is named, not the full address.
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
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return QCoreApplication::translate("cyc::TransportReseau", "le serveur %1 n'a pas répondu")
                .arg(hote);
        case QNetworkReply::SslHandshakeFailedError:
            return RaisonCertificat(erreursTls);
        case QNetworkReply::AuthenticationRequiredError:
            return TexteIdentifiantsRefuses();
        default:
            // A certificate refusal can end in another network code than the handshake's; the
            // errors noted during the connection explain more than Qt's general text.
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
    // Empty as long as no certificate was accepted; envoie then ignores no TLS error.
    QString empreinteAcceptee_;
    // Becomes null by itself if the reply is deleted, so annule never touches a dead one.
    QPointer<QNetworkReply> courante_;
    bool annule_ = false;
};

} // namespace

// The caller owns the object; the settings are copied into it.
Transport* CreeTransportReseau(const ReglagesTransport& reglages)
{
    return new TransportReseau(reglages);
}

} // namespace cyc
