// A real contacts and calendar server for the tests: Radicale, started on
// 127.0.0.1 at a free port, with password authentication (htpasswd) and a
// temporary storage folder; over TLS, with a certificate of a certificate
// authority made for the run with openssl, when asked. Stopped at the end.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace cyc::test {

class Radicale
{
public:
    // Users "u1" to "u<n>", each with the password "mdp-<name>".
    explicit Radicale(bool tls = false, int utilisateurs = 20);
    ~Radicale();
    Radicale(const Radicale&) = delete;
    Radicale& operator=(const Radicale&) = delete;

    // Empty when running, else why not (the test then skips). Started again
    // after arrete(), it keeps its port and its storage, with a new
    // certificate (TLS).
    QString demarre();
    void arrete();

    QString adresse() const; // "http://127.0.0.1:<port>/"
    int port() const { return port_; }
    QByteArray autoritePem() const { return autorite_; }
    // The server's own certificate (TLS).
    QByteArray certificatPem() const;
    static QString motDePasse(const QString& utilisateur) { return QStringLiteral("mdp-") + utilisateur; }

private:
    bool tls_;
    int utilisateurs_;
    int port_ = 0;
    QTemporaryDir dossier_;
    QProcess processus_;
    QByteArray autorite_;
};

// A port nothing listens on now.
int PortLibre();
// Waits (10 s at most) until something accepts connections on the port.
bool AttendPort(int port);

// One server for a whole suite of tests (Suite, the fixture itself): started
// before its first test, stopped after its last. raison_ says why it could
// not start, and the tests then skip.
template <class Suite, class Base, int Utilisateurs = 20> class AvecRadicale : public Base
{
protected:
    static void SetUpTestSuite()
    {
        serveur_ = new Radicale(false, Utilisateurs);
        raison_ = serveur_->demarre();
    }
    static void TearDownTestSuite()
    {
        delete serveur_;
        serveur_ = nullptr;
    }

    static inline Radicale* serveur_ = nullptr;
    static inline QString raison_;
};

} // namespace cyc::test
