#include "Instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "plateforme/Fenetres.h"

namespace cyc {

// One accepted connection, read without ever blocking the loop.
struct Instance::Connexion
{
    int fd = -1;
    QSocketNotifier* lecture = nullptr;
    QByteArray recu;
};

namespace {

// What the second run says and what the first answers: fixed words, so the
// first reads nothing it could misuse.
constexpr std::string_view Demande = "montre";
constexpr std::string_view Reponse = "ok";
// A peer that says nothing within this time is dropped.
constexpr int DelaiLecture = 1000;
// A same-user program that floods the socket cannot make the run open files
// without end.
constexpr std::size_t ConnexionsMax = 8;
// The window system needs a moment to activate a window; still inactive
// after it, the window system refused.
constexpr int DelaiActivation = 500;

bool Adresse(const QString& chemin, sockaddr_un& adresse)
{
    const QByteArray nom = QFile::encodeName(chemin);
    adresse = {};
    if (nom.isEmpty() || static_cast<std::size_t>(nom.size()) >= sizeof(adresse.sun_path))
        return false;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    return true;
}

// The peer runs as the same user as this run. The folder already keeps other
// users out; this also turns away the super-user's programs.
bool MemeUtilisateur(int fd)
{
    ucred identite = {};
    socklen_t taille = sizeof(identite);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &identite, &taille) == 0 && taille == sizeof(identite) &&
           identite.uid == ::geteuid();
}

bool Envoie(int fd, std::string_view mot)
{
    return ::send(fd, mot.data(), mot.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(mot.size());
}

bool Commence(const QByteArray& recu, std::string_view mot)
{
    return static_cast<std::size_t>(recu.size()) <= mot.size() &&
           std::string_view(recu.constData(), static_cast<std::size_t>(recu.size())) ==
               mot.substr(0, static_cast<std::size_t>(recu.size()));
}

} // namespace

QString CheminInstance(const QString& fichierPersonnes)
{
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        return {};
    // Qt checks the same, but a socket others could reach would let them
    // raise our window: checked here where it matters.
    struct stat etat;
    if (::stat(QFile::encodeName(dossier).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
        etat.st_uid != ::geteuid() || (etat.st_mode & 077) != 0)
        return {};
    // The same files reached by another path (a link, "..") give the same name.
    const QFileInfo fichier(fichierPersonnes);
    QString canonique = fichier.canonicalFilePath();
    if (canonique.isEmpty()) {
        const QString parent = QDir(fichier.absolutePath()).canonicalPath();
        canonique = (parent.isEmpty() ? QDir::cleanPath(fichier.absolutePath()) : parent) + QLatin1Char('/') +
                    fichier.fileName();
    }
    const QByteArray empreinte =
        QCryptographicHash::hash(QFile::encodeName(canonique), QCryptographicHash::Sha256).toHex().left(32);
    const QString chemin =
        dossier + QStringLiteral("/cyclorelle-") + QString::fromLatin1(empreinte) + QStringLiteral(".socket");
    sockaddr_un adresse;
    return Adresse(chemin, adresse) ? chemin : QString();
}

Instance::Instance(QString chemin, std::function<void()> montre)
    : chemin_(std::move(chemin)), montre_(std::move(montre)), contexte_(std::make_unique<QObject>())
{
    sockaddr_un adresse;
    if (!Adresse(chemin_, adresse))
        return;
    const QByteArray nom = QFile::encodeName(chemin_);
    // A socket left by a run that was killed: ours to replace. Anything else
    // under that name is left alone, and the run goes on without listening.
    struct stat etat;
    if (::lstat(nom.constData(), &etat) == 0) {
        if (!S_ISSOCK(etat.st_mode) || ::unlink(nom.constData()) != 0)
            return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // Owner only, set before anyone can connect (listen comes after).
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
        ::chmod(nom.constData(), 0600) != 0 || ::listen(fd, static_cast<int>(ConnexionsMax)) != 0) {
        ::close(fd);
        ::unlink(nom.constData());
        return;
    }
    ecoute_ = fd;
    auto* notificateur = new QSocketNotifier(fd, QSocketNotifier::Read, contexte_.get());
    QObject::connect(notificateur, &QSocketNotifier::activated, contexte_.get(), [this] { accepte(); });
    if (auto* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, contexte_.get(), [this] { termine(); });
}

Instance::~Instance()
{
    termine();
}

void Instance::termine()
{
    for (const auto& c : connexions_) {
        c->lecture->setEnabled(false);
        ::close(c->fd);
    }
    connexions_.clear();
    if (ecoute_ < 0)
        return;
    for (auto* notificateur : contexte_->findChildren<QSocketNotifier*>())
        notificateur->setEnabled(false);
    ::close(ecoute_);
    ecoute_ = -1;
    ::unlink(QFile::encodeName(chemin_).constData());
}

void Instance::accepte()
{
    for (;;) {
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (!MemeUtilisateur(fd) || connexions_.size() >= ConnexionsMax) {
            ::close(fd);
            continue;
        }
        auto connexion = std::make_unique<Connexion>();
        Connexion* c = connexion.get();
        c->fd = fd;
        c->lecture = new QSocketNotifier(fd, QSocketNotifier::Read, contexte_.get());
        QObject::connect(c->lecture, &QSocketNotifier::activated, contexte_.get(), [this, c] { lit(c); });
        QTimer::singleShot(DelaiLecture, c->lecture, [this, c] { ferme(c); });
        connexions_.push_back(std::move(connexion));
    }
}

void Instance::lit(Connexion* connexion)
{
    char octets[16];
    const ssize_t n = ::recv(connexion->fd, octets, sizeof(octets), 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        ferme(connexion);
        return;
    }
    connexion->recu.append(octets, static_cast<qsizetype>(n));
    if (!Commence(connexion->recu, Demande)) {
        ferme(connexion);
        return;
    }
    if (static_cast<std::size_t>(connexion->recu.size()) < Demande.size())
        return;
    // Answered first, then the window is brought forward: showing a window
    // can take longer than the second run waits for an answer (a slow or
    // busy machine), and the answer only says that this run will show it.
    Envoie(connexion->fd, Reponse);
    ferme(connexion);
    QTimer::singleShot(0, contexte_.get(), [this] { montre_(); });
}

void Instance::ferme(Connexion* connexion)
{
    // A connection already closed (its timer may still run) is no longer listed.
    const auto it = std::find_if(connexions_.begin(), connexions_.end(),
                                 [connexion](const auto& c) { return c.get() == connexion; });
    if (it == connexions_.end())
        return;
    connexion->lecture->setEnabled(false);
    connexion->lecture->deleteLater();
    ::close(connexion->fd);
    connexions_.erase(it);
}

bool DemandeDeMontrer(const QString& chemin, std::chrono::milliseconds delai)
{
    sockaddr_un adresse;
    if (!Adresse(chemin, adresse))
        return false;
    // Without blocking: a full queue says "busy" at once instead of waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool montree = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0 &&
        MemeUtilisateur(fd) && Envoie(fd, Demande)) {
        QByteArray recu;
        const auto fin = std::chrono::steady_clock::now() + delai;
        for (;;) {
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
            if (reste.count() <= 0)
                break;
            pollfd attente = {fd, POLLIN, 0};
            const int pret = ::poll(&attente, 1, static_cast<int>(reste.count()));
            if (pret < 0 && errno == EINTR)
                continue;
            if (pret <= 0)
                break;
            char octets[16];
            const ssize_t n = ::recv(fd, octets, sizeof(octets), 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            recu.append(octets, static_cast<qsizetype>(n));
            if (!Commence(recu, Reponse))
                break;
            if (static_cast<std::size_t>(recu.size()) == Reponse.size()) {
                montree = true;
                break;
            }
        }
    }
    ::close(fd);
    return montree;
}

void AmeneDevant(QWidget* principale)
{
    const bool principaleMontree = principale && principale->isVisible();
    if (principaleMontree && principale->isMinimized())
        principale->showNormal();
    QWidget* cible = QApplication::activeModalWidget();
    if (!cible && principaleMontree)
        cible = principale;
    if (!cible)
        return;
    MontreDevant(cible);
    QTimer::singleShot(DelaiActivation, cible, [cible = QPointer<QWidget>(cible)] {
        if (cible && !cible->isActiveWindow())
            QApplication::alert(cible);
    });
}

} // namespace cyc
