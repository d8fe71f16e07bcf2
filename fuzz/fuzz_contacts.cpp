// Fuzzes the contact readers: any bytes as a vCard file and as a CSV table,
// and every contact read then put through the add dialog's checks into a list.
// Properties: a contact either has a "dd/mm/yyyy" date or a reason, never both,
// and every person added is an entry the list can take apart again.
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCYC_FUZZ=ON -DCYC_TESTS=OFF
//   -DCYC_BENCH=OFF && cmake --build build/fuzz --target fuzz_contacts &&
//   ./build/fuzz/fuzz/fuzz_contacts -max_total_time=30
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calendrier/Quantiem.h"
#include "noyau/personnes/Contacts.h"
#include "noyau/personnes/Personnes.h"

namespace {

#define verifie(condition) verifieA((condition), __LINE__)
void verifieA(bool condition, int ligne)
{
    if (!condition) {
        std::fprintf(stderr, "property failed at line %d\n", ligne);
        std::abort();
    }
}

void Controle(const cyc::LectureContacts& lecture)
{
    for (const cyc::Contact& contact : lecture.contacts) {
        verifie(contact.dateTexte.isEmpty() != contact.raison.isEmpty() || contact.prenom.isEmpty());
        if (!contact.dateTexte.isEmpty())
            verifie(contact.dateTexte.size() == 10);
    }
    cyc::ListePersonnes liste;
    const cyc::BilanImport bilan = cyc::ImporteContacts(liste, lecture.contacts);
    verifie(liste.count() == bilan.ajoutees.size());
    for (const QString& entree : bilan.ajoutees) {
        const QByteArray date = cyc::Personne::depuisEntree(entree).dateTexte().toLatin1();
        verifie(cyc::DateValide(std::string_view(date.constData(), static_cast<size_t>(date.size()))));
    }
    (void)cyc::TexteBilan(bilan);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    Controle(cyc::LitVCard(octets));
    Controle(cyc::LitCsv(octets));
    return 0;
}
