// Start-up benchmark: starts a bare Qt program and Cyclorelle in turn on the
// X display it is given (a virtual one, without window manager), takes the
// time from the start of the process until the server maps its main window,
// and the peak resident memory (VmHWM) at that moment. Three cases of
// Cyclorelle: first run (no files), settings file with 1,000 persons, settings
// file with 100,000 persons. One warm-up round is dropped; the figures are the
// medians of the other rounds.
//
//   mesure <bare program> <cyclorelle> [rounds]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../PersonnesAuHasard.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"

namespace {

using Horloge = std::chrono::steady_clock;

struct Mesure
{
    double ms = 0;
    double mo = 0;
};

struct Cas
{
    const char* nom;
    QString programme;
    QString dossier; // the folder the program starts from (empty: none to prepare)
    QByteArray ini;  // the settings file put beside it before each start (empty: none)
    QByteArray dat;  // the person file likewise
    std::vector<Mesure> mesures;
};

// A person file as the program writes it: the entries in the list's order.
QByteArray personnes(int nombre)
{
    cyc::ListePersonnes liste;
    liste.remplace(cyc::bench::PersonnesAuHasard(nombre));
    QByteArray octets;
    for (const QString& entree : liste.entrees())
        octets += cyc::Windows1252::encode(entree) + "\r\n";
    return octets;
}

// What a user's settings file holds after a calculation for a person.
QByteArray reglages()
{
    return cyc::Windows1252::encode(
        QStringLiteral("[Form1]\r\nGauche=100\r\nHaut=80\r\nLargeur=632\r\nHauteur=339\r\n"
                       "Titre=Cyclorelle\r\nAide_Visible=1\r\nFen_Tjrs_Vis=0\r\n"
                       "[Fperiode]\r\nMois=3\r\nAnnee=2026\r\ndernier_jour=31\r\n"
                       "DateCalcul=01/03/2026\r\nDateIndividu=14/07/1980\r\n"
                       "Prenom=Hélène\r\nLeMois=de mars 2026\r\n"));
}

bool ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// Puts the case's files in place as they were before any run.
void prepare(const Cas& cas)
{
    if (cas.dossier.isEmpty())
        return;
    QDir dossier(cas.dossier);
    for (const QString& nom : dossier.entryList(QDir::Files))
        if (nom != QStringLiteral("cyclorelle") && nom != QStringLiteral("cyclorelle.HLP"))
            dossier.remove(nom);
    if (!cas.ini.isEmpty())
        ecrit(dossier.filePath(QStringLiteral("cyclorelle.ini")), cas.ini);
    if (!cas.dat.isEmpty())
        ecrit(dossier.filePath(QStringLiteral("cyclorelle.DAT")), cas.dat);
}

double vmhwmMo(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The first top-level window mapped by anyone: without a window manager
// nobody else maps anything while the program starts.
std::optional<Mesure> demarre(xcb_connection_t* x, const Cas& cas)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        std::free(e);
    const QByteArray programme = cas.programme.toLocal8Bit();
    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programme.constData(), programme.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<Mesure> resultat;
    pollfd attente{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!resultat) {
        xcb_generic_event_t* e = xcb_poll_for_event(x);
        if (!e) {
            if (poll(&attente, 1, 30000) <= 0)
                break;
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
            !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect) {
            const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            resultat = Mesure{ms, vmhwmMo(pid)};
        }
        std::free(e);
    }
    // Killed, not closed: nothing is written, the next start finds the same files.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return resultat;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Resume
{
    double ms, msMin, msMax, mo;
};

Resume resume(const Cas& cas)
{
    std::vector<double> ms, mo;
    for (const Mesure& m : cas.mesures) {
        ms.push_back(m.ms);
        mo.push_back(m.mo);
    }
    return {mediane(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
            mediane(mo)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <bare program> <cyclorelle> [rounds, at least 7]\n", argv[0]);
        return 2;
    }
    const int tours = std::max(7, argc > 3 ? std::atoi(argv[3]) : 9);
    QTemporaryDir racine;
    if (!racine.isValid())
        return 1;
    // Same surroundings for every program: an empty home, no session manager.
    const QString maison = racine.filePath(QStringLiteral("maison"));
    QDir().mkpath(maison);
    setenv("HOME", QFile::encodeName(maison).constData(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("SESSION_MANAGER");
    const QString execution = racine.filePath(QStringLiteral("execution"));
    QDir().mkpath(execution);
    QFile::setPermissions(execution,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(execution).constData(), 1);

    const QString cyclorelle = QString::fromLocal8Bit(argv[2]);
    const QString aide = QFileInfo(cyclorelle).dir().filePath(QStringLiteral("cyclorelle.HLP"));
    auto dossierCas = [&](const char* nom) {
        const QString dossier = racine.filePath(QString::fromLatin1(nom));
        QDir().mkpath(dossier);
        QFile::copy(cyclorelle, dossier + QStringLiteral("/cyclorelle"));
        QFile::copy(aide, dossier + QStringLiteral("/cyclorelle.HLP"));
        return dossier;
    };
    std::vector<Cas> cas;
    cas.push_back({"Qt nu", QString::fromLocal8Bit(argv[1]), {}, {}, {}, {}});
    for (auto [nom, nombre] :
         {std::pair{"premier", 0}, std::pair{"1000", 1000}, std::pair{"100000", 100000}}) {
        const QString dossier = dossierCas(nom);
        cas.push_back({nombre == 0      ? "Cyclorelle, premier lancement"
                       : nombre == 1000 ? "Cyclorelle, 1 000 personnes"
                                        : "Cyclorelle, 100 000 personnes",
                       dossier + QStringLiteral("/cyclorelle"),
                       dossier,
                       nombre ? reglages() : QByteArray(),
                       nombre ? personnes(nombre) : QByteArray(),
                       {}});
    }

    // The same with another language chosen: its catalogue is read at start.
    {
        const QString dossier = dossierCas("1000-en");
        cas.push_back({"Cyclorelle, 1 000, English",
                       dossier + QStringLiteral("/cyclorelle"),
                       dossier,
                       reglages() + "[Langue]\r\nCode=en\r\n",
                       personnes(1000),
                       {}});
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (run it under xvfb-run)\n");
        return 1;
    }
    xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, ecran->root, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(x);

    for (int tour = 0; tour <= tours; ++tour) {
        for (Cas& c : cas) {
            prepare(c);
            const std::optional<Mesure> m = demarre(x, c);
            if (!m) {
                std::fprintf(stderr, "%s: no window mapped within 30 s\n", c.nom);
                return 1;
            }
            if (tour > 0) // the first round warms the caches and is dropped
                c.mesures.push_back(*m);
        }
        std::fprintf(stderr, "round %d/%d\n", tour, tours);
    }
    xcb_disconnect(x);

    std::printf("%d rounds (one warm-up round dropped), medians\n\n", tours);
    std::printf("%-32s %10s %16s %12s\n", "program", "start, ms", "(min to max)", "memory, MB");
    std::vector<Resume> r;
    for (const Cas& c : cas) {
        r.push_back(resume(c));
        std::printf("%-32s %10.1f %7.1f to %6.1f %12.1f\n", c.nom, r.back().ms, r.back().msMin,
                    r.back().msMax, r.back().mo);
    }
    std::printf("\n1,000 persons / bare Qt:      time %.3f (at most 1.10), memory %.3f (at most 1.10)\n",
                r[2].ms / r[0].ms, r[2].mo / r[0].mo);
    std::printf("1,000 persons - bare Qt:      %+.1f ms (under 5)\n", r[2].ms - r[0].ms);
    std::printf("first run / bare Qt:          time %.3f, memory %.3f\n", r[1].ms / r[0].ms,
                r[1].mo / r[0].mo);
    std::printf("100,000 / 1,000 persons:      time %.3f (at most 1.6), memory %+.1f MB (at most +20)\n",
                r[3].ms / r[2].ms, r[3].mo - r[2].mo);
    std::printf("English / bare Qt:             time %.3f (at most 1.10), memory %.3f (at most 1.10)\n",
                r[4].ms / r[0].ms, r[4].mo / r[0].mo);
    std::printf("English - bare Qt:            %+.1f ms (under 5)\n", r[4].ms - r[0].ms);
    return 0;
}
