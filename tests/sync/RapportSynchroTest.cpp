// What a synchronisation says and how it sends, against Radicale: the report
// names every change on each side, the events published and removed and the
// cards left alone, at every run; the progress gives the step and its
// counts; the writes go a few at once, the nearest days first, and a cancel
// stops them at once with the state keeping what the server was told.
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Attente.h"
#include "Radicale.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/RegistrePersonnes.h"
#include "synchro/ModuleReseau.h"
#include "synchro/Synchroniseur.h"

namespace cyc {
namespace {

using test::Radicale;

QString E(const char* prenom, const char* date)
{
    return QString::fromUtf8(prenom) + SeparateurEntree() + QString::fromUtf8(date);
}

// The network, counting the requests under way at once and keeping the
// paths of the events written, in the order they were sent.
class TransportCompte final : public Transport
{
public:
    explicit TransportCompte(std::unique_ptr<Transport> vrai) : vrai_(std::move(vrai)) {}
    void fixeCompte(const QUrl& o, const QString& u, const QString& m) override
    {
        vrai_->fixeCompte(o, u, m);
    }
    void accepteCertificat(const QString& e) override { vrai_->accepteCertificat(e); }
    void envoie(const RequeteHttp& requete, std::function<void(ReponseHttp)> fin) override
    {
        if (requete.methode == "PUT" && requete.url.path().endsWith(QStringLiteral(".ics")))
            evenements.append(requete.url.path());
        maxEnCours = std::max(maxEnCours, ++enCours);
        vrai_->envoie(requete, [this, fin = std::move(fin)](ReponseHttp r) {
            --enCours;
            fin(std::move(r));
        });
    }
    void annule() override { vrai_->annule(); }

    int enCours = 0;
    int maxEnCours = 0;
    QStringList evenements;

private:
    std::unique_ptr<Transport> vrai_;
};

struct Appareil
{
    QTemporaryDir dossier;
    ListePersonnes liste;
    RegistrePersonnes registre{liste, dossier.filePath(QStringLiteral("cyclorelle.DAT")),
                               dossier.filePath(QStringLiteral("cyclorelle.ini.lock")),
                               dossier.filePath(QStringLiteral("cyclorelle.sync"))};
    std::vector<PersonneDatee> suivies;
    std::vector<Avancement> avancement;
    std::unique_ptr<TransportCompte> transport;
    // Called at each step told, with the run's synchroniser.
    std::function<void(Synchroniseur&, const Avancement&)> pendant;

    ResultatSynchro synchronise(const QString& serveur, const QString& utilisateur)
    {
        QString raison;
        auto vrai = OuvreTransport(&raison);
        EXPECT_TRUE(vrai) << raison.toStdString();
        transport = std::make_unique<TransportCompte>(std::move(vrai));
        Synchroniseur synchroniseur(*transport,
                                    {QUrl(serveur), utilisateur, Radicale::motDePasse(utilisateur)});
        avancement.clear();
        synchroniseur.suitAvancement([&](const Avancement& a) {
            avancement.push_back(a);
            if (pendant)
                pendant(synchroniseur, a);
        });
        const RegistreSynchronise synchronise{registre, suivies, 1, QTime(8, 0), false};
        const CollectionsChoisies choix;
        const std::function<QString()> uidAuHasard;
        return test::Attends(synchroniseur.synchronise(synchronise, choix, uidAuHasard));
    }

    std::vector<Avancement> etapes(Avancement::Etape etape) const
    {
        std::vector<Avancement> siennes;
        std::copy_if(avancement.cbegin(), avancement.cend(), std::back_inserter(siennes),
                     [&](const Avancement& a) { return a.etape == etape; });
        return siennes;
    }
};

class RapportSynchro : public test::AvecRadicale<RapportSynchro, ::testing::Test, 4>
{
protected:
    void SetUp() override
    {
        if (!raison_.isEmpty())
            GTEST_SKIP() << raison_.toStdString();
    }
    static QString adresse() { return serveur_->adresse(); }
};

TEST_F(RapportSynchro, ChaqueRapportDitCeQuiAChangeDesDeuxCotes)
{
    const QString u = QStringLiteral("u1");
    Appareil a, b;
    const QString paul = E("Paul", "01/02/1990");
    const QString anne = E("Anne", "03/04/1985");
    a.registre.ajoute(paul);
    a.registre.ajoute(anne);
    a.suivies = PersonnesSuivies({paul}, a.liste.personnesTellesQuelles());
    ASSERT_EQ(a.suivies.size(), 1u);
    ResultatSynchro r = a.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    ASSERT_GT(r.evenementsPublies, 0);
    for (const QString& ligne :
         {QStringLiteral("Carte créée sur le serveur : ") + paul,
          QStringLiteral("Carte créée sur le serveur : ") + anne,
          QStringLiteral("Calendrier : %1 événement(s) publié(s), 0 retiré(s).").arg(r.evenementsPublies)})
        EXPECT_TRUE(r.message.split(u'\n').contains(ligne)) << ligne.toStdString() << "\n"
                                                            << r.message.toStdString();

    // A card from elsewhere without a birth date: left alone, said each time.
    const QByteArray sansDate = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:sans-date\r\nFN:Marc Dupont\r\n"
                                "N:Dupont;Marc;;;\r\nEND:VCARD\r\n";
    QString raison;
    auto autre = OuvreTransport(&raison);
    ASSERT_TRUE(autre) << raison.toStdString();
    autre->fixeCompte(QUrl(adresse()), u, Radicale::motDePasse(u));
    const QUrl carte = QUrl(r.carnet).resolved(QUrl(QStringLiteral("sans-date.vcf")));
    ASSERT_EQ(test::Envoie(*autre, {"PUT", carte, {{"Content-Type", "text/vcard"}}, sansDate}).statut, 201);
    const QString laissee = QStringLiteral("Marc : laissée sur le serveur (sans date de naissance).");
    r = b.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("Ajoutée ici : ") + paul)) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(laissee)) << r.message.toStdString();
    for (int fois = 0; fois < 2; ++fois) {
        r = b.synchronise(adresse(), u);
        ASSERT_TRUE(r.fait()) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(laissee)) << fois << ": " << r.message.toStdString();
        EXPECT_FALSE(r.message.contains(QStringLiteral("Ajoutée ici"))) << r.message.toStdString();
    }

    // Removed on A: the card goes, B removes the person and names the copy.
    a.registre.supprime(a.liste.IndexOf(anne));
    r = a.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("Carte supprimée du serveur : ") + anne))
        << r.message.toStdString();
    r = b.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    ASSERT_FALSE(r.copieDatee.isEmpty());
    EXPECT_TRUE(
        r.message.contains(QStringLiteral("Retirée ici, sa carte ayant été supprimée sur le serveur : %1 "
                                          "(copie datée : %2)")
                               .arg(anne, QFileInfo(r.copieDatee).fileName())))
        << r.message.toStdString();

    // No one followed any more: the events go, and the report counts them.
    a.suivies.clear();
    r = a.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    ASSERT_GT(r.evenementsRetires, 0);
    EXPECT_TRUE(r.message.contains(
        QStringLiteral("Calendrier : 0 événement(s) publié(s), %1 retiré(s).").arg(r.evenementsRetires)))
        << r.message.toStdString();
}

TEST_F(RapportSynchro, LaPublicationVaParQuatreLesJoursProchesDAbordEtSeCompte)
{
    Appareil a;
    a.registre.ajoute(E("Paul", "01/02/1990"));
    a.registre.ajoute(E("Anne", "03/04/1985"));
    a.suivies = PersonnesSuivies({E("Paul", "01/02/1990")}, a.liste.personnesTellesQuelles());
    ASSERT_EQ(a.suivies.size(), 1u);
    const ResultatSynchro r = a.synchronise(adresse(), QStringLiteral("u2"));
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(a.transport->maxEnCours, EcrituresSimultanees);
    EXPECT_EQ(a.transport->enCours, 0);
    // Sent in the order of their days (an event's name begins with its day).
    QStringList jours;
    for (const QString& chemin : a.transport->evenements)
        jours.append(chemin.section(u'/', -1).left(8));
    EXPECT_TRUE(std::is_sorted(jours.cbegin(), jours.cend())) << jours.join(u' ').toStdString();
    ASSERT_EQ(jours.size(), r.evenementsPublies);
    // The steps in their order; the counts of the writes, one by one to the total.
    ASSERT_FALSE(a.avancement.empty());
    EXPECT_EQ(a.avancement.front().etape, Avancement::Etape::Carnet);
    const auto cartes = a.etapes(Avancement::Etape::EcritureCartes);
    ASSERT_EQ(cartes.size(), 3u);
    EXPECT_EQ(cartes.back().fait, 2);
    EXPECT_EQ(cartes.back().total, 2);
    const auto publication = a.etapes(Avancement::Etape::Publication);
    ASSERT_EQ(int(publication.size()), r.evenementsPublies + 1);
    for (std::size_t i = 0; i < publication.size(); ++i) {
        EXPECT_EQ(publication[i].fait, int(i));
        EXPECT_EQ(publication[i].total, r.evenementsPublies);
    }
    EXPECT_EQ(TexteAvancement(publication[5]),
              QStringLiteral("Publication du calendrier : 5 / %1").arg(r.evenementsPublies));
    EXPECT_EQ(TexteAvancement({Avancement::Etape::EcritureCartes, 1, 2}),
              QStringLiteral("Écriture des cartes : 1 / 2"));
}

TEST_F(RapportSynchro, UneAnnulationArreteLaPublicationEtGardeCeQuiEstFait)
{
    const QString u = QStringLiteral("u3");
    Appareil a;
    a.registre.ajoute(E("Paul", "01/02/1990"));
    a.suivies = PersonnesSuivies({E("Paul", "01/02/1990")}, a.liste.personnesTellesQuelles());
    ASSERT_EQ(a.suivies.size(), 1u);
    constexpr int AvantAnnulation = 5;
    a.pendant = [](Synchroniseur& s, const Avancement& av) {
        if (av.etape == Avancement::Etape::Publication && av.fait == AvantAnnulation)
            s.annule();
    };
    ResultatSynchro r = a.synchronise(adresse(), u);
    const auto publication = a.etapes(Avancement::Etape::Publication);
    ASSERT_FALSE(publication.empty());
    const int total = publication.front().total;
    EXPECT_FALSE(r.fait());
    EXPECT_TRUE(r.message.contains(QStringLiteral("annulée"))) << r.message.toStdString();
    // Those under way when it was cancelled end there; none starts after.
    EXPECT_LE(a.transport->evenements.size(), AvantAnnulation + EcrituresSimultanees);
    EXPECT_GE(r.evenementsPublies, AvantAnnulation);
    // The state keeps what the server was told: the next run sends the rest
    // (and those cut short, which the server may or may not have taken).
    const int dejaPublies = r.evenementsPublies;
    a.pendant = {};
    r = a.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_GE(dejaPublies + r.evenementsPublies, total);
    EXPECT_LE(dejaPublies + r.evenementsPublies, total + EcrituresSimultanees);
    r = a.synchronise(adresse(), u);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(r.evenementsPublies, 0);
}

} // namespace
} // namespace cyc
