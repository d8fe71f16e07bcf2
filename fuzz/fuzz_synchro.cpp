// Fuzzes what the synchronisation reads from the disk and from the server:
// any bytes as its state file (a state read is written back to the same
// bytes' meaning), as a server's multistatus answer, and as a card (read as
// the import reads it; a card rewritten with a new name and birth date says
// them, whatever else it holds).
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCYC_FUZZ=ON -DCYC_TESTS=OFF
//   -DCYC_BENCH=OFF && cmake --build build/fuzz --target fuzz_synchro &&
//   ./build/fuzz/fuzz/fuzz_synchro -max_total_time=30
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "noyau/fichiers/CarteVCard.h"
#include "noyau/fichiers/EtatSynchro.h"
#include "noyau/fichiers/Multistatus.h"

namespace {

#define verifie(condition) verifieA((condition), __LINE__)
void verifieA(bool condition, int ligne)
{
    if (!condition) {
        std::fprintf(stderr, "property failed at line %d\n", ligne);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));

    if (const auto etat = cyc::LitEtatSynchro(octets)) {
        const auto relu = cyc::LitEtatSynchro(cyc::OctetsEtatSynchro(*etat));
        verifie(relu && *relu == *etat);
    }
    // Any text of a field comes back as it was.
    const QString texte = QString::fromUtf8(octets);
    verifie(cyc::DesechappeChamp(cyc::EchappeChamp(texte)) == texte);

    const cyc::Multistatus m = cyc::LitMultistatus(octets);
    verifie(!m.erreur || m.reponses.empty());
    for (const cyc::ReponseDav& r : m.reponses)
        verifie(!r.href.isEmpty());

    const cyc::Contact contact = cyc::ContactCarte(octets);
    verifie(contact.dateTexte.isEmpty() != contact.raison.isEmpty() || contact.prenom.isEmpty());
    (void)cyc::UidCarte(octets);
    if (octets.toUpper().contains("BEGIN:VCARD")) {
        const QByteArray modifiee =
            cyc::ModifieCarte(octets, contact.prenom, QStringLiteral("Zoé"), QStringLiteral("05/06/2001"));
        const cyc::Contact relu = cyc::ContactCarte(modifiee);
        if (relu.raison.isEmpty())
            verifie(relu.dateTexte == QStringLiteral("05/06/2001"));
    }
    return 0;
}
