/*
 * Runs a real Radicale server on the loopback address as a child process. demarre() checks that
 * the module is present, writes the password file, the certificates if TLS is wanted and the
 * configuration, then starts the server and waits until its port answers. It returns an empty
 * string on success and a reason otherwise. The port and folder belong to the object, so a start
 * after arrete() finds the same address and collections.
 */
#include "Radicale.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace cyc::test {

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");

// True only if the file opened and the write accepted the full length.
bool Ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// Runs openssl with the arguments; empty when it worked.
QString OpenSsl(const QString& dossier, const QStringList& arguments)
{
    QProcess p;
    // The certificate commands name their files relatively, so this decides where keys and
    // certificates land.
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral("openssl"), arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("openssl : ") + QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

} // namespace

int PortLibre()
{
    // Port 0 lets the system choose a free one. The socket closes on return, leaving the number
    // for the server to bind.
    QTcpServer serveur;
    serveur.listen(QHostAddress::LocalHost, 0);
    return serveur.serverPort();
}

bool AttendPort(int port)
{
    // Ten seconds cover all the attempts together. Each uses a new socket and waits 200 ms at
    // most.
    const QDeadlineTimer fin(10000);
    while (!fin.hasExpired()) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        if (s.waitForConnected(200))
            return true;
        // A refused connection fails at once; the pause keeps the loop from spinning.
        QThread::msleep(50);
    }
    return false;
}

Radicale::Radicale(bool tls, int utilisateurs) : tls_(tls), utilisateurs_(utilisateurs) {}

Radicale::~Radicale()
{
    arrete();
}

QString Radicale::demarre()
{
    QProcess essai;
    // Importing the module alone tells a missing package apart from a server that fails to start.
    essai.start(Python, {QStringLiteral("-c"), QStringLiteral("import radicale")});
    if (!essai.waitForFinished(20000) || essai.exitCode() != 0)
        return QStringLiteral("Radicale n'est pas installé (paquet radicale)");
    const QDir d(dossier_.path());
    QByteArray utilisateurs;
    // Names count from 1: with two users the file holds u1 and u2, one "name:password" line each.
    // The passwords are stored as they are, which matches the plain encryption set in the
    // configuration.
    for (int i = 1; i <= utilisateurs_; ++i) {
        const QString nom = QStringLiteral("u%1").arg(i);
        utilisateurs += (nom + QLatin1Char(':') + motDePasse(nom) + QLatin1Char('\n')).toUtf8();
    }
    Ecrit(d.filePath(QStringLiteral("htpasswd")), utilisateurs);
    // Started again: the same port and the same storage, a new certificate.
    if (port_ == 0)
        port_ = PortLibre();
    QByteArray config = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port_) + "\n";
    if (tls_) {
        const QString extension = d.filePath(QStringLiteral("ext.cnf"));
        // adresse() uses the IP address, so the certificate must list it as an IP entry for a
        // client's host check to succeed.
        Ecrit(extension, "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        // The order matters: the authority's key and certificate, then the server's key and
        // request, then the signing that needs all of them. The first failure ends the start with
        // openssl's error text.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                          QStringLiteral("ac.key"), QStringLiteral("-out"), QStringLiteral("ac.pem"),
                          QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=Autorite de test Cyclorelle")},
              QStringList{QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                          QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("serveur.key"),
                          QStringLiteral("-out"), QStringLiteral("serveur.csr"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=127.0.0.1")},
              QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                          QStringLiteral("serveur.csr"), QStringLiteral("-CA"), QStringLiteral("ac.pem"),
                          QStringLiteral("-CAkey"), QStringLiteral("ac.key"),
                          QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                          QStringLiteral("serveur.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                          QStringLiteral("-extfile"), extension}})
            if (const QString erreur = OpenSsl(d.path(), arguments); !erreur.isEmpty())
                return erreur;
        // Kept for clients that must trust this authority. A new one is made at each TLS start, so
        // a copy taken before a restart no longer matches.
        QFile ac(d.filePath(QStringLiteral("ac.pem")));
        if (ac.open(QIODevice::ReadOnly))
            autorite_ = ac.readAll();
        config +=
            "ssl = True\ncertificate = " + QFile::encodeName(d.filePath(QStringLiteral("serveur.pem"))) +
            "\nkey = " + QFile::encodeName(d.filePath(QStringLiteral("serveur.key"))) + "\n";
    }
    // With owner_only, a user reaches only their own collections; delay = 0 removes the wait after
    // a failed login.
    config += "[auth]\ntype = htpasswd\nhtpasswd_filename = " +
              QFile::encodeName(d.filePath(QStringLiteral("htpasswd"))) +
              "\nhtpasswd_encryption = plain\ndelay = 0\n[rights]\ntype = "
              "owner_only\n[storage]\nfilesystem_folder = " +
              QFile::encodeName(d.filePath(QStringLiteral("collections"))) +
              "\n[web]\ntype = none\n[logging]\nlevel = warning\n";
    Ecrit(d.filePath(QStringLiteral("config")), config);
    // The server's errors appear in the tests' own error output.
    processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus_.start(Python, {QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
                              d.filePath(QStringLiteral("config"))});
    // A started process may not be listening yet, hence the second wait on the port.
    if (!processus_.waitForStarted(10000) || !AttendPort(port_))
        return QStringLiteral("Radicale n'a pas démarré");
    return {};
}

void Radicale::arrete()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (processus_.state() == QProcess::NotRunning)
        return;
    processus_.terminate();
    // The server has ten seconds to end by itself before it is killed.
    if (!processus_.waitForFinished(10000)) {
        processus_.kill();
        processus_.waitForFinished(5000);
    }
}

// The server's own certificate, not the authority's, read from disk at each call; empty if the
// file cannot be opened, as when TLS was never used.
QByteArray Radicale::certificatPem() const
{
    QFile f(QDir(dossier_.path()).filePath(QStringLiteral("serveur.pem")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Radicale::adresse() const
{
    return QStringLiteral("%1://127.0.0.1:%2/")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_);
}

} // namespace cyc::test
