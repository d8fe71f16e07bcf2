// The synchronisation against a real server: Radicale on 127.0.0.1, two
// program folders as two devices A and B, plain and over TLS (a phone's
// contact removed on one device is removed from the other and restored on
// both); then the faults (wrong password, server down, 500, a card changed
// by another client between the read and the write, truncated XML, a 50 MB body, a server that
// never answers, a certificate of an unknown authority), after each of which
// the person file and the state file are as they were and the next
// synchronisation completes. The same paths once more against a server
// without sync-token (serveur-etags.py), and what a synchronisation with
// nothing changed costs on both.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "Attente.h"
#include "Controle.h"
#include "Fixture.h"
#include "Radicale.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/calculs/PublicationCalendrier.h"
#include "noyau/fichiers/CarteVCard.h"
#include "noyau/fichiers/Multistatus.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/RegistrePersonnes.h"
#include "synchro/ContactsExclus.h"
#include "synchro/ModuleReseau.h"
#include "synchro/Synchroniseur.h"

namespace cyc {
namespace {

using test::Radicale;

QString E(const char* prenom, const char* date)
{
    return QString::fromUtf8(prenom) + SeparateurEntree() + QString::fromUtf8(date);
}

std::unique_ptr<Transport> Ouvre()
{
    QString raison;
    auto t = OuvreTransport(&raison);
    EXPECT_TRUE(t) << raison.toStdString();
    return t;
}

// One device: a folder with its person file and its state file, changed
// and synchronised through their one owner.
class Appareil
{
public:
    Appareil()
        : registre(liste, dossier.filePath(QStringLiteral("cyclorelle.DAT")),
                   dossier.filePath(QStringLiteral("cyclorelle.ini.lock")),
                   dossier.filePath(QStringLiteral("cyclorelle.sync")))
    {
    }

    QString dat() const { return dossier.filePath(QStringLiteral("cyclorelle.DAT")); }
    QString etat() const { return dossier.filePath(QStringLiteral("cyclorelle.sync")); }

    void ajoute(const QString& entree) { registre.ajoute(entree); }
    void modifie(const QString& avant, const QString& apres)
    {
        registre.modifie(liste.IndexOf(avant), apres);
    }
    void retire(const QString& entree) { registre.supprime(liste.IndexOf(entree)); }

    ResultatSynchro synchronise(const QString& serveur, const QString& utilisateur,
                                Transport* transport = nullptr,
                                std::optional<QString> motDePasse = std::nullopt,
                                const CollectionsChoisies& choix = {})
    {
        std::unique_ptr<Transport> propre;
        if (!transport) {
            propre = Ouvre();
            transport = propre.get();
        }
        Synchroniseur synchroniseur(
            *transport, {QUrl(serveur), utilisateur, motDePasse.value_or(Radicale::motDePasse(utilisateur))});
        const RegistreSynchronise synchronise{registre, suivies, 1, QTime(8, 0), suppressionsAcceptees};
        const std::function<QString()> uidAuHasard;
        return test::Attends(synchroniseur.synchronise(synchronise, choix, uidAuHasard));
    }

    QTemporaryDir dossier;
    // Whether the user accepted to remove many persons at once.
    bool suppressionsAcceptees = false;
    // The persons whose critical days are published.
    std::vector<PersonneDatee> suivies;
    ListePersonnes liste;
    RegistrePersonnes registre;
};

class Synchro : public test::AvecRadicale<Synchro, ::testing::Test>
{
protected:
    void SetUp() override
    {
        if (!raison_.isEmpty())
            GTEST_SKIP() << raison_.toStdString();
        static int suivant = 0;
        utilisateur = QStringLiteral("u%1").arg(++suivant);
    }
    void TearDown() override { ReglagesReseau.remplace({}); }

    QString adresse() const { return serveur_->adresse(); }
    ResultatSynchro synchronise(Appareil& a) { return a.synchronise(adresse(), utilisateur); }

    // A raw client of the account, as another program would be.
    std::unique_ptr<Transport> autreClient()
    {
        auto t = Ouvre();
        const QUrl url(adresse());
        t->fixeCompte(url, utilisateur, Radicale::motDePasse(utilisateur));
        return t;
    }
    QString carnet() const { return QStringLiteral("/%1/cyclorelle/").arg(utilisateur); }
    ReponseHttp requete(const QByteArray& methode, const QString& chemin, const QByteArray& corps = {},
                        QList<QPair<QByteArray, QByteArray>> entetes = {})
    {
        return test::Envoie(*autreClient(),
                            {methode, QUrl(adresse()).resolved(QUrl(chemin)), entetes, corps});
    }

    QString utilisateur;
};

TEST_F(Synchro, UnAjoutSurAArriveSurB)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_TRUE(r.carnet.endsWith(carnet())) << r.carnet.toStdString();
    const ResultatSynchro rb = synchronise(b);
    ASSERT_TRUE(rb.fait()) << rb.message.toStdString();
    EXPECT_EQ(b.liste.entrees(), QStringList{E("Paul", "01/02/1990")});
    EXPECT_EQ(test::litOctets(b.dat()), test::litOctets(a.dat()));
    // Nothing changed: the address book known, one request.
    const ResultatSynchro encore = synchronise(a);
    ASSERT_TRUE(encore.fait());
    EXPECT_LE(encore.requetes, 2);
}

TEST_F(Synchro, LeCarnetChoisiEstEmploye)
{
    Appareil a;
    a.ajoute(E("Paul", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait()); // "Cyclorelle", created
    const QString autre = QStringLiteral("/%1/famille/").arg(utilisateur);
    const QByteArray corps =
        "<d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
        "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>"
        "<d:displayname>Famille</d:displayname></d:prop></d:set></d:mkcol>";
    ASSERT_EQ(requete("MKCOL", autre, corps).statut, 201);
    auto transport = Ouvre();
    Synchroniseur recherche(*transport, {QUrl(adresse()), utilisateur, Radicale::motDePasse(utilisateur)});
    const CollectionsServeur trouvees = test::Attends(recherche.collections());
    ASSERT_TRUE(trouvees.erreur.isEmpty()) << trouvees.erreur.toStdString();
    ASSERT_EQ(trouvees.carnets.size(), 2u);
    EXPECT_EQ(trouvees.carnets[1].nom, QStringLiteral("Famille"));
    // Chosen: the register goes there, linked anew.
    Appareil b;
    b.ajoute(E("Anne", "03/04/1985"));
    const ResultatSynchro r =
        b.synchronise(adresse(), utilisateur, transport.get(), std::nullopt, {trouvees.carnets[1].url, {}});
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(r.carnet, trouvees.carnets[1].url);
    EXPECT_EQ(b.liste.entrees(), QStringList{E("Anne", "03/04/1985")}); // Paul is in the other one
}

TEST_F(Synchro, UneSuppressionSurBArriveSurAAvecLaCopieDatee)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    a.ajoute(E("Anne", "03/04/1985"));
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    ASSERT_EQ(b.liste.count(), 2);
    const QByteArray avant = test::litOctets(a.dat());
    b.retire(E("Paul", "01/02/1990"));
    ASSERT_TRUE(synchronise(b).fait());
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(a.liste.entrees(), QStringList{E("Anne", "03/04/1985")});
    ASSERT_FALSE(r.copieDatee.isEmpty());
    EXPECT_TRUE(QFileInfo(r.copieDatee).fileName().startsWith(QStringLiteral("cyclorelle-")));
    EXPECT_EQ(QFileInfo(r.copieDatee).dir(), QFileInfo(a.dat()).dir());
    EXPECT_EQ(test::litOctets(r.copieDatee), avant);
}

// More than ten persons and more than a quarter of the register removed by
// the server: nothing is removed until the user accepts, then all of them,
// with the dated copy.
TEST_F(Synchro, TropDeSuppressionsAttendentLAccord)
{
    Appareil a, b;
    QStringList douze;
    for (int i = 1; i <= 12; ++i)
        douze.append(E(QStringLiteral("P%1").arg(i).toUtf8().constData(), "01/02/1990"));
    for (const QString& e : douze)
        a.ajoute(e);
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    for (const QString& e : douze)
        b.retire(e);
    ASSERT_TRUE(synchronise(b).fait());
    const QByteArray avant = test::litOctets(a.dat());
    const ResultatSynchro arret = synchronise(a);
    EXPECT_EQ(arret.etat, ResultatSynchro::Etat::TropDeSuppressions);
    EXPECT_EQ(arret.suppressions, 12);
    EXPECT_EQ(test::litOctets(a.dat()), avant);
    EXPECT_EQ(a.liste.count(), 12);
    a.suppressionsAcceptees = true;
    const ResultatSynchro accord = synchronise(a);
    ASSERT_TRUE(accord.fait()) << accord.message.toStdString();
    EXPECT_EQ(a.liste.count(), 0);
    EXPECT_EQ(test::litOctets(accord.copieDatee), avant);
}

TEST_F(Synchro, UnChangementDesDeuxCotesGardeLesDeux)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    a.modifie(E("Paul", "01/02/1990"), E("Pablo", "01/02/1990"));
    b.modifie(E("Paul", "01/02/1990"), E("Paolo", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait());
    const ResultatSynchro r = synchronise(b);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("les deux versions sont gardées")))
        << r.message.toStdString();
    const QStringList deux{E("Pablo", "01/02/1990"), E("Paolo", "01/02/1990")};
    EXPECT_EQ(b.liste.entrees(), deux);
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(a.liste.entrees(), deux);
}

TEST_F(Synchro, LesCartesDAutresProgrammesSontLaisseesCommeEllesSont)
{
    Appareil a;
    ASSERT_TRUE(synchronise(a).fait()); // creates the address book
    const QByteArray sansDate = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:sans-date\r\nFN:Marc Dupont\r\n"
                                "N:Dupont;Marc;;;\r\nTEL:0102030405\r\nEND:VCARD\r\n";
    const QByteArray autre =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:autre\r\nFN:Julie Martin\r\nN:Martin;Julie;;;\r\n"
        "BDAY:1970-05-06\r\nEMAIL:julie@exemple.fr\r\nX-AUTRE-PROGRAMME:garde-moi\r\n"
        "NOTE:une note\\, longue\r\nEND:VCARD\r\n";
    const QList<QPair<QByteArray, QByteArray>> type{{"Content-Type", "text/vcard"}};
    ASSERT_EQ(requete("PUT", carnet() + QStringLiteral("sans-date.vcf"), sansDate, type).statut, 201);
    ASSERT_EQ(requete("PUT", carnet() + QStringLiteral("autre.vcf"), autre, type).statut, 201);
    const QByteArray sansDateAvant = requete("GET", carnet() + QStringLiteral("sans-date.vcf")).corps;
    const QByteArray autreAvant = requete("GET", carnet() + QStringLiteral("autre.vcf")).corps;
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(a.liste.entrees(), QStringList{E("Julie", "06/05/1970")});
    EXPECT_TRUE(r.message.contains(QStringLiteral("Marc : laissée sur le serveur (sans date de naissance)")))
        << r.message.toStdString();
    EXPECT_EQ(requete("GET", carnet() + QStringLiteral("sans-date.vcf")).corps, sansDateAvant);
    EXPECT_EQ(requete("GET", carnet() + QStringLiteral("autre.vcf")).corps, autreAvant);
    // A new name and birth date keep every other property of the card.
    a.modifie(E("Julie", "06/05/1970"), E("Juliette", "06/05/1970"));
    ASSERT_TRUE(synchronise(a).fait());
    a.modifie(E("Juliette", "06/05/1970"), E("Juliette", "07/05/1970"));
    ASSERT_TRUE(synchronise(a).fait());
    const QByteArray apres = requete("GET", carnet() + QStringLiteral("autre.vcf")).corps;
    for (const QByteArray& gardee : {QByteArray("UID:autre"), QByteArray("EMAIL:julie@exemple.fr"),
                                     QByteArray("X-AUTRE-PROGRAMME:garde-moi"),
                                     QByteArray("NOTE:une note\\, longue"), QByteArray("FN:Juliette Martin"),
                                     QByteArray("N:Martin;Juliette;;;"), QByteArray("BDAY:1970-05-07")})
        EXPECT_TRUE(apres.contains(gardee)) << gardee.constData() << "\n" << apres.constData();
    // Removed here: the card from elsewhere stays, and is not added again.
    a.retire(E("Juliette", "07/05/1970"));
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(requete("GET", carnet() + QStringLiteral("autre.vcf")).statut, 200);
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(a.liste.count(), 0);
}

TEST_F(Synchro, LeCalendrierTientLesJoursCritiquesDesPersonnesSuivies)
{
    Appareil a;
    a.ajoute(E("Paul", "01/02/1990"));
    a.ajoute(E("Anne", "03/04/1985"));
    const Date naissance{1990, 2, 1};
    a.suivies = {{QStringLiteral("Paul"), naissance}};
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    ASSERT_FALSE(r.calendrier.isEmpty());
    const QString calendrier = QUrl(r.calendrier).path();
    const auto evenements = [&] {
        const ReponseHttp liste = requete("PROPFIND", calendrier,
                                          "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/>"
                                          "</d:prop></d:propfind>",
                                          {qMakePair(QByteArray("Depth"), QByteArray("1"))});
        QStringList hrefs;
        for (const ReponseDav& reponse : LitMultistatus(liste.corps).reponses)
            if (reponse.href.endsWith(QStringLiteral(".ics")))
                hrefs.append(reponse.href);
        return hrefs;
    };
    const QDate jour = QDate::currentDate();
    const std::vector<JourCritique> jours = JoursCritiques(naissance, jour.year(), jour.month(), MoisPublies);
    ASSERT_FALSE(jours.empty());
    EXPECT_EQ(evenements().size(), qsizetype(jours.size()));
    EXPECT_EQ(r.evenementsEcrits, int(jours.size()));
    // Each event with the export's UID and the reminders' alarm (08:00 the day before).
    const QString uid = UidJourCritique(QStringLiteral("Paul"), naissance, jours.front().date);
    const QByteArray premier = requete("GET", HrefEvenement(calendrier, uid)).corps;
    EXPECT_TRUE(premier.contains("UID:" + uid.toUtf8())) << premier.constData();
    EXPECT_TRUE(premier.contains("BEGIN:VALARM")) << premier.constData();
    EXPECT_TRUE(premier.contains("TRIGGER:-PT16H")) << premier.constData();
    // Another program's event in the same calendar is never touched.
    const QByteArray autre = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\nBEGIN:VEVENT\r\n"
                             "UID:rendez-vous\r\nDTSTAMP:20250101T000000Z\r\nDTSTART;VALUE=DATE:20250105\r\n"
                             "SUMMARY:Dentiste\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    ASSERT_EQ(requete("PUT", calendrier + QStringLiteral("rendez-vous.ics"), autre,
                      {qMakePair(QByteArray("Content-Type"), QByteArray("text/calendar"))})
                  .statut,
              201);
    // Nothing changed: nothing written, two requests.
    const ResultatSynchro encore = synchronise(a);
    ASSERT_TRUE(encore.fait()) << encore.message.toStdString();
    EXPECT_EQ(encore.evenementsEcrits, 0);
    EXPECT_LE(encore.requetes, 2);
    // No longer followed: its events leave the calendar, the other one stays.
    a.suivies.clear();
    const ResultatSynchro plusSuivi = synchronise(a);
    ASSERT_TRUE(plusSuivi.fait()) << plusSuivi.message.toStdString();
    EXPECT_EQ(evenements(), QStringList{calendrier + QStringLiteral("rendez-vous.ics")});
}

// A calendar deleted on the server (another program, the user on its web
// page) is made again and filled at the next synchronisation.
TEST_F(Synchro, UnCalendrierSupprimeSurLeServeurEstRefait)
{
    Appareil a;
    a.ajoute(E("Paul", "01/02/1990"));
    const Date naissance{1990, 2, 1};
    a.suivies = {{QStringLiteral("Paul"), naissance}};
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    const QString calendrier = QUrl(r.calendrier).path();
    ASSERT_FALSE(calendrier.isEmpty());
    ASSERT_EQ(requete("DELETE", calendrier).statut / 100, 2);
    ASSERT_EQ(requete("PROPFIND", calendrier, {}, {qMakePair(QByteArray("Depth"), QByteArray("0"))}).statut,
              404);

    const ResultatSynchro apres = synchronise(a);
    ASSERT_TRUE(apres.fait()) << apres.message.toStdString();
    ASSERT_FALSE(apres.calendrier.isEmpty());
    const QDate jour = QDate::currentDate();
    const auto jours = JoursCritiques(naissance, jour.year(), jour.month(), MoisPublies);
    const ReponseHttp liste =
        requete("PROPFIND", QUrl(apres.calendrier).path(),
                "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop></d:propfind>",
                {qMakePair(QByteArray("Depth"), QByteArray("1"))});
    ASSERT_EQ(liste.statut, 207);
    qsizetype evenements = 0;
    for (const ReponseDav& reponse : LitMultistatus(liste.corps).reponses)
        evenements += reponse.href.endsWith(QStringLiteral(".ics"));
    EXPECT_EQ(evenements, qsizetype(jours.size()));
}

// The state of a device's files, to compare before and after a fault.
struct Photo
{
    QByteArray dat;
    QByteArray etat;
    bool operator==(const Photo&) const = default;
};
Photo Prend(const Appareil& a)
{
    return {test::litOctets(a.dat()), test::litOctets(a.etat())};
}

// A device synchronised once with two persons, one added since.
class Fautes : public Synchro
{
protected:
    void SetUp() override
    {
        Synchro::SetUp();
        if (IsSkipped())
            return;
        appareil.ajoute(E("Paul", "01/02/1990"));
        ASSERT_TRUE(synchronise(appareil).fait());
        appareil.ajoute(E("Anne", "03/04/1985"));
        avant = Prend(appareil);
    }
    // After the fault: nothing changed, and the next synchronisation completes.
    void verifieApres(const ResultatSynchro& r, const char* raison)
    {
        EXPECT_FALSE(r.fait());
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(raison))) << r.message.toStdString();
        EXPECT_EQ(Prend(appareil), avant);
        ReglagesReseau.remplace({});
        const ResultatSynchro ensuite = synchronise(appareil);
        EXPECT_TRUE(ensuite.fait()) << ensuite.message.toStdString();
        Appareil autre;
        ASSERT_TRUE(synchronise(autre).fait());
        EXPECT_EQ(autre.liste.entrees(), appareil.liste.entrees());
    }
    // The misbehaving server in MODE on a free port.
    QString fautif(const char* mode)
    {
        const int port = test::PortLibre();
        processus.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(CYC_SERVEUR_FAUTIF), QString::number(port), QString::fromUtf8(mode)});
        EXPECT_TRUE(processus.waitForStarted(5000));
        EXPECT_TRUE(test::AttendPort(port));
        return QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
    void TearDown() override
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.kill();
            processus.waitForFinished(5000);
        }
        Synchro::TearDown();
    }

    Appareil appareil;
    Photo avant;
    QProcess processus;
};

TEST_F(Fautes, MauvaisMotDePasse)
{
    verifieApres(appareil.synchronise(adresse(), utilisateur, nullptr, QStringLiteral("faux")),
                 "refuse le nom d'utilisateur ou le mot de passe");
}

TEST_F(Fautes, ServeurArrete)
{
    verifieApres(
        appareil.synchronise(QStringLiteral("http://127.0.0.1:%1/").arg(test::PortLibre()), utilisateur),
        "refuse la connexion");
}

TEST_F(Fautes, Erreur500)
{
    verifieApres(appareil.synchronise(fautif("erreur500"), utilisateur), "500");
}

TEST_F(Fautes, XmlTronque)
{
    verifieApres(appareil.synchronise(fautif("tronque"), utilisateur), "illisible");
}

TEST_F(Fautes, CorpsDe50Mo)
{
    verifieApres(appareil.synchronise(fautif("enorme"), utilisateur), "dépasse 20 Mo");
}

TEST_F(Fautes, ServeurQuiNeRepondJamais)
{
    ReglagesReseau.remplace([] { return ReglagesTransport{1000, TailleMaxReponse, {}}; });
    verifieApres(appareil.synchronise(fautif("muet"), utilisateur), "n'a pas répondu en 1 s");
}

TEST_F(Fautes, UneRedirectionVersUnAutreHoteEstRefusee)
{
    verifieApres(appareil.synchronise(fautif("redirige"), utilisateur), "redirige vers une autre adresse");
}

TEST_F(Fautes, UneAdresseDuServeurSurUnAutreHoteEstRefusee)
{
    verifieApres(appareil.synchronise(fautif("ailleurs"), utilisateur), "renvoie vers une autre adresse");
}

// Another client rewrites a card between the synchronisation's reading of it
// and its writing: the server refuses the write (412), the card is read again
// and decided again.
class ClientConcurrent : public Transport
{
public:
    ClientConcurrent(Transport& vrai, std::function<void()> avantEcriture)
        : vrai_(vrai), avantEcriture_(std::move(avantEcriture))
    {
    }
    void fixeCompte(const QUrl& o, const QString& u, const QString& m) override { vrai_.fixeCompte(o, u, m); }
    void accepteCertificat(const QString& empreinte) override { vrai_.accepteCertificat(empreinte); }
    void envoie(const RequeteHttp& requete, std::function<void(ReponseHttp)> fin) override
    {
        const bool ifMatch = std::any_of(requete.entetes.cbegin(), requete.entetes.cend(),
                                         [](const auto& e) { return e.first == "If-Match"; });
        if (requete.methode == "PUT" && ifMatch && avantEcriture_) {
            std::exchange(avantEcriture_, {})();
            vrai_.envoie(requete, [this, fin = std::move(fin)](ReponseHttp r) {
                refus = r.statut;
                fin(std::move(r));
            });
            return;
        }
        vrai_.envoie(requete, std::move(fin));
    }
    void annule() override { vrai_.annule(); }
    int refus = 0;

private:
    Transport& vrai_;
    std::function<void()> avantEcriture_;
};

TEST_F(Fautes, UneCarteChangeeEntreLaLectureEtLEcriture)
{
    Appareil b;
    ASSERT_TRUE(synchronise(b).fait());
    ASSERT_TRUE(synchronise(appareil).fait());
    appareil.modifie(E("Paul", "01/02/1990"), E("Pablo", "01/02/1990"));
    auto vrai = Ouvre();
    ClientConcurrent concurrent(*vrai, [&] {
        b.modifie(E("Paul", "01/02/1990"), E("Paolo", "01/02/1990"));
        ASSERT_TRUE(synchronise(b).fait());
    });
    const ResultatSynchro r = appareil.synchronise(adresse(), utilisateur, &concurrent);
    EXPECT_EQ(concurrent.refus, 412);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    const QStringList attendues{E("Anne", "03/04/1985"), E("Pablo", "01/02/1990"), E("Paolo", "01/02/1990")};
    EXPECT_EQ(appareil.liste.entrees(), attendues);
    ASSERT_TRUE(synchronise(b).fait());
    EXPECT_EQ(b.liste.entrees(), attendues);
}

// A card's unfolded lines, in order of their text: the server may fold and
// order them its own way, never drop or change one.
QList<QByteArray> LignesCarte(const QByteArray& carte)
{
    QList<QByteArray> lignes;
    for (QByteArray ligne : carte.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (!lignes.isEmpty() && (ligne.startsWith(' ') || ligne.startsWith('\t')))
            lignes.last() += ligne.mid(1);
        else if (!ligne.isEmpty())
            lignes.append(ligne);
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

QList<QByteArray> AvecMarque(const QByteArray& carte)
{
    QList<QByteArray> lignes = LignesCarte(carte);
    lignes.append(QByteArray(ProprieteExclusion) + ":TRUE");
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

const QList<QPair<QByteArray, QByteArray>> TypeVCard{{"Content-Type", "text/vcard"}};

// A phone's contact, with properties this program does not know.
const QByteArray CarteTelephone =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Telephone//Contacts 12//FR\r\nUID:tel-julie\r\n"
    "FN:Julie Martin\r\nN:Martin;Julie;;;\r\nBDAY:1970-05-06\r\nTEL;TYPE=cell:+33 6 12 34 56 78\r\n"
    "EMAIL;TYPE=INTERNET:julie@exemple.fr\r\nADR;TYPE=home:;;3 rue des Lilas;Lyon;;69003;France\r\n"
    "NOTE:rencontrée au club\\, le mardi\r\nX-QUELQUECHOSE:garde-moi\r\nEND:VCARD\r\n";

// A contact of the phone removed on A: kept on the server with every
// property it had plus the mark, removed from B at its next synchronisation
// (dated copy first), never brought back; restored on B from the dialog's
// list, back on A at its next synchronisation.
TEST_F(Synchro, UnContactDuTelephoneRetireSurAQuitteBPuisRevientPartout)
{
    Appareil a, b;
    const QString paul = E("Paul", "01/02/1990");
    const QString julie = E("Julie", "06/05/1970");
    a.ajoute(paul);
    ASSERT_TRUE(synchronise(a).fait()); // creates the address book
    const QString href = carnet() + QStringLiteral("telephone.vcf");
    ASSERT_EQ(requete("PUT", href, CarteTelephone, TypeVCard).statut, 201);
    const QByteArray avant = requete("GET", href).corps;
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    ASSERT_GE(b.liste.IndexOf(julie), 0);

    a.retire(julie);
    const ResultatSynchro ra = synchronise(a);
    ASSERT_TRUE(ra.fait());
    // Each report says what happened to Julie, and why.
    EXPECT_TRUE(ra.message.contains(
        QStringLiteral("Exclue sur chaque appareil, sa carte gardée sur le serveur : ") + julie))
        << ra.message.toStdString();
    const ReponseHttp marquee = requete("GET", href);
    ASSERT_EQ(marquee.statut, 200);
    EXPECT_EQ(LignesCarte(marquee.corps), AvecMarque(avant)) << marquee.corps.constData();

    const QByteArray datB = test::litOctets(b.dat());
    const ResultatSynchro rb = synchronise(b);
    ASSERT_TRUE(rb.fait()) << rb.message.toStdString();
    EXPECT_EQ(b.liste.entrees(), QStringList{paul});
    ASSERT_FALSE(rb.copieDatee.isEmpty());
    EXPECT_TRUE(rb.message.contains(QStringLiteral("Retirée ici, exclue sur un autre appareil : ") + julie +
                                    QStringLiteral(" (copie datée : ") + QFileInfo(rb.copieDatee).fileName() +
                                    QStringLiteral(")")))
        << rb.message.toStdString();
    EXPECT_FALSE(rb.message.contains(QStringLiteral("sa carte ayant été supprimée")))
        << rb.message.toStdString();
    EXPECT_EQ(test::litOctets(rb.copieDatee), datB);
    EXPECT_EQ(requete("GET", href).corps, marquee.corps);
    // Not brought back by either.
    for (Appareil* x : {&a, &b, &a}) {
        ASSERT_TRUE(synchronise(*x).fait());
        EXPECT_EQ(x->liste.entrees(), QStringList{paul});
    }

    // "Rétablir" on B: asked, then done by B's synchronisation.
    ContactsExclus exclus(b.registre);
    ASSERT_EQ(test::Controle<QListWidget>(exclus, QStringLiteral("exclus")).count(), 1);
    EXPECT_TRUE(test::Controle<QListWidget>(exclus, QStringLiteral("exclus"))
                    .item(0)
                    ->text()
                    .startsWith(QStringLiteral("Julie")))
        << test::Controle<QListWidget>(exclus, QStringLiteral("exclus")).item(0)->text().toStdString();
    EXPECT_FALSE(test::Controle<QListWidget>(exclus, QStringLiteral("exclus")).accessibleName().isEmpty());
    EXPECT_FALSE(test::Controle<QPushButton>(exclus, QStringLiteral("retablir")).accessibleName().isEmpty());
    int demandes = 0;
    QObject::connect(&exclus, &ContactsExclus::retablissementDemande, [&] { ++demandes; });
    test::Controle<QPushButton>(exclus, QStringLiteral("retablir")).click();
    EXPECT_EQ(demandes, 1);
    EXPECT_FALSE(
        test::Controle<QPushButton>(exclus, QStringLiteral("retablir")).isEnabled()); // asked already
    const ResultatSynchro retour = synchronise(b);
    ASSERT_TRUE(retour.fait()) << retour.message.toStdString();
    EXPECT_TRUE(retour.message.contains(QStringLiteral("Rétablie sur chaque appareil : ") + julie))
        << retour.message.toStdString();
    EXPECT_EQ(b.liste.entrees(), (QStringList{julie, paul}));
    EXPECT_EQ(LignesCarte(requete("GET", href).corps), LignesCarte(avant));
    exclus.actualise();
    EXPECT_EQ(test::Controle<QListWidget>(exclus, QStringLiteral("exclus")).count(), 0);

    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(a.liste.entrees(), (QStringList{julie, paul}));
    // Settled: nothing more changes on either side.
    const QByteArray carteFinale = requete("GET", href).corps;
    ASSERT_TRUE(synchronise(b).fait());
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(b.liste.entrees(), a.liste.entrees());
    EXPECT_EQ(requete("GET", href).corps, carteFinale);
}

// The phone changes the card between A's reading and its writing of the
// mark: the server refuses (412), A reads the card again and writes the mark
// on the phone's version, which keeps the phone's change.
TEST_F(Synchro, LaMarqueRefuseeCarLeTelephoneAChangeLaCarteEstReecrite)
{
    Appareil a;
    ASSERT_TRUE(synchronise(a).fait());
    const QString href = carnet() + QStringLiteral("telephone.vcf");
    ASSERT_EQ(requete("PUT", href, CarteTelephone, TypeVCard).statut, 201);
    ASSERT_TRUE(synchronise(a).fait());
    const QString julie = E("Julie", "06/05/1970");
    ASSERT_GE(a.liste.IndexOf(julie), 0);
    a.retire(julie);
    const QByteArray changee =
        QByteArray(CarteTelephone).replace("END:VCARD", "TEL;TYPE=work:+33 1 02 03 04 05\r\nEND:VCARD");
    QByteArray ecriteParLeTelephone;
    auto vrai = Ouvre();
    ClientConcurrent concurrent(*vrai, [&] {
        const int statut = requete("PUT", href, changee, TypeVCard).statut;
        ASSERT_TRUE(statut == 201 || statut == 204) << statut;
        ecriteParLeTelephone = requete("GET", href).corps;
    });
    const ResultatSynchro r = a.synchronise(adresse(), utilisateur, &concurrent);
    EXPECT_EQ(concurrent.refus, 412);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_EQ(a.liste.count(), 0);
    const QByteArray apres = requete("GET", href).corps;
    EXPECT_EQ(LignesCarte(apres), AvecMarque(ecriteParLeTelephone)) << apres.constData();
    EXPECT_TRUE(apres.contains("+33 1 02 03 04 05"));
}

// Two devices and a phone share the address book, each editing it in turn
// for 60 rounds (adds, birth dates changed, removals; a device synchronises
// before and after its edit): at every turn and at the end the registers are
// the one list the edits made, nothing lost and nothing brought back, and the
// server's contacts not excluded say the same.
TEST_F(Synchro, DeuxAppareilsEtUnTelephoneConvergentEnSoixanteTours)
{
    Appareil a, b;
    ASSERT_TRUE(synchronise(a).fait()); // makes the address book
    QRandomGenerator hasard(20261218);
    QMap<QString, QString> attendues; // first name -> birth date
    int suivant = 0;
    const auto dateAuHasard = [&] {
        return QStringLiteral("%1/%2/%3")
            .arg(hasard.bounded(1, 29), 2, 10, QLatin1Char('0'))
            .arg(hasard.bounded(1, 13), 2, 10, QLatin1Char('0'))
            .arg(hasard.bounded(1950, 2011));
    };
    const auto entree = [](const QString& prenom, const QString& date) {
        return prenom + SeparateurEntree() + date;
    };
    const auto liste = [&] {
        QStringList entrees;
        for (auto it = attendues.cbegin(); it != attendues.cend(); ++it)
            entrees.append(entree(it.key(), it.value()));
        std::sort(entrees.begin(), entrees.end());
        return entrees;
    };
    const auto registre = [](const Appareil& x) {
        QStringList entrees = x.liste.entrees();
        std::sort(entrees.begin(), entrees.end());
        return entrees;
    };
    const auto auHasard = [&] {
        return std::next(attendues.cbegin(), hasard.bounded(qsizetype(attendues.size()))).key();
    };
    // The server's cards that make a person and are not excluded.
    struct CarteVue
    {
        QString href;
        QString etag;
        QByteArray corps;
        Contact contact;
    };
    int marquees = 0;
    const auto cartesVisibles = [&] {
        const ReponseHttp r = requete("REPORT", carnet(),
                                      "<c:addressbook-query xmlns:d=\"DAV:\" "
                                      "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/>"
                                      "<c:address-data/></d:prop></c:addressbook-query>",
                                      {qMakePair(QByteArray("Depth"), QByteArray("1"))});
        EXPECT_EQ(r.statut, 207);
        std::vector<CarteVue> cartes;
        marquees = 0;
        for (const ReponseDav& reponse : LitMultistatus(r.corps).reponses)
            if (CarteExclue(reponse.donnees))
                ++marquees;
            else if (!reponse.donnees.isEmpty())
                cartes.push_back(
                    {reponse.href, reponse.etag, reponse.donnees, ContactCarte(reponse.donnees)});
        return cartes;
    };
    for (int tour = 0; tour < 60; ++tour) {
        SCOPED_TRACE(tour);
        const int geste = attendues.isEmpty() ? 0 : hasard.bounded(3);
        if (tour % 3 == 2) {
            // The phone, straight on the server.
            const std::vector<CarteVue> cartes = cartesVisibles();
            const QString prenom = QStringLiteral("T%1").arg(++suivant);
            if (geste == 0 || cartes.empty()) {
                const QString date = dateAuHasard();
                const QByteArray carte = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:tel-" + prenom.toUtf8() +
                                         "\r\nFN:" + prenom.toUtf8() + " Martin\r\nN:Martin;" +
                                         prenom.toUtf8() + ";;;\r\nBDAY:" + date.mid(6).toUtf8() + '-' +
                                         date.mid(3, 2).toUtf8() + '-' + date.left(2).toUtf8() +
                                         "\r\nTEL:+33 6 00 00 00 00\r\nX-TELEPHONE:1\r\nEND:VCARD\r\n";
                ASSERT_EQ(requete("PUT", carnet() + prenom + QStringLiteral(".vcf"), carte, TypeVCard).statut,
                          201);
                attendues.insert(prenom, date);
                continue;
            }
            const CarteVue& vue = cartes[size_t(hasard.bounded(qsizetype(cartes.size())))];
            const QList<QPair<QByteArray, QByteArray>> siInchangee{{"If-Match", vue.etag.toUtf8()},
                                                                   {"Content-Type", "text/vcard"}};
            if (geste == 2) {
                ASSERT_EQ(requete("DELETE", vue.href, {}, siInchangee).statut / 100, 2);
                attendues.remove(vue.contact.prenom);
            } else {
                const QString date = dateAuHasard();
                static const QRegularExpression bday(QStringLiteral("BDAY[^\\r\\n]*"));
                const QByteArray carte =
                    QString::fromUtf8(vue.corps)
                        .replace(
                            bday,
                            QStringLiteral("BDAY:%1-%2-%3").arg(date.mid(6), date.mid(3, 2), date.left(2)))
                        .toUtf8();
                ASSERT_EQ(requete("PUT", vue.href, carte, siInchangee).statut / 100, 2);
                attendues[vue.contact.prenom] = date;
            }
            continue;
        }
        Appareil& x = tour % 3 == 0 ? a : b;
        const ResultatSynchro avant = synchronise(x);
        ASSERT_TRUE(avant.fait()) << avant.message.toStdString();
        ASSERT_EQ(registre(x), liste());
        if (geste == 0) {
            const QString prenom = QStringLiteral("P%1").arg(++suivant);
            attendues.insert(prenom, dateAuHasard());
            x.ajoute(entree(prenom, attendues.value(prenom)));
        } else if (geste == 1) {
            const QString prenom = auHasard();
            const QString date = dateAuHasard();
            x.modifie(entree(prenom, attendues.value(prenom)), entree(prenom, date));
            attendues[prenom] = date;
        } else {
            const QString prenom = auHasard();
            x.retire(entree(prenom, attendues.take(prenom)));
        }
        const ResultatSynchro apres = synchronise(x);
        ASSERT_TRUE(apres.fait()) << apres.message.toStdString();
    }
    for (Appareil* x : {&a, &b, &a}) {
        ASSERT_TRUE(synchronise(*x).fait());
        EXPECT_EQ(registre(*x), liste());
    }
    QStringList surLeServeur;
    for (const CarteVue& vue : cartesVisibles())
        surLeServeur.append(entree(vue.contact.prenom, vue.contact.dateTexte));
    std::sort(surLeServeur.begin(), surLeServeur.end());
    EXPECT_EQ(surLeServeur, liste());
    // The rounds removed some of the phone's contacts on a device: their
    // cards are still there, marked.
    EXPECT_GT(marquees, 0);
}

class SynchroTls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString raison = serveur.demarre(); !raison.isEmpty())
            GTEST_SKIP() << raison.toStdString();
    }
    void TearDown() override { ReglagesReseau.remplace({}); }
    Radicale serveur{true, 2};
};

TEST_F(SynchroTls, UnCertificatDUneAutoriteInconnueEstRefuse)
{
    Appareil a;
    a.ajoute(E("Paul", "01/02/1990"));
    const Photo avant = Prend(a);
    const ResultatSynchro refus = a.synchronise(serveur.adresse(), QStringLiteral("u1"));
    EXPECT_FALSE(refus.fait());
    EXPECT_TRUE(refus.message.contains(QStringLiteral("autorité inconnue"))) << refus.message.toStdString();
    EXPECT_EQ(Prend(a), avant);
    // The tests' authority trusted through the seam: the same server is accepted.
    ReglagesReseau.remplace([this] {
        return ReglagesTransport{DelaiRequeteMs, TailleMaxReponse, {serveur.autoritePem()}};
    });
    const ResultatSynchro r = a.synchronise(serveur.adresse(), QStringLiteral("u1"));
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    Appareil b;
    ASSERT_TRUE(b.synchronise(serveur.adresse(), QStringLiteral("u1")).fait());
    EXPECT_EQ(b.liste.entrees(), QStringList{E("Paul", "01/02/1990")});
}

// A server without sync-token (tests/sync/serveur-etags.py, started on
// 127.0.0.1 at a free port): the cards' ETags are listed instead, and the
// server counts the requests it serves.
class ServeurEtags
{
public:
    ServeurEtags() = default;
    ServeurEtags(const ServeurEtags&) = delete;
    ServeurEtags& operator=(const ServeurEtags&) = delete;
    ~ServeurEtags()
    {
        if (processus_.state() != QProcess::NotRunning) {
            processus_.kill();
            processus_.waitForFinished(5000);
        }
    }

    // Empty when running, else why not.
    QString demarre()
    {
        port_ = test::PortLibre();
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus_.start(QStringLiteral("/usr/bin/python3"),
                         {QStringLiteral(CYC_SERVEUR_ETAGS), QString::number(port_)});
        if (!processus_.waitForStarted(10000))
            return QStringLiteral("python3 n'a pas démarré");
        const QDeadlineTimer fin(10000);
        while (!processus_.canReadLine() && !fin.hasExpired() && processus_.state() == QProcess::Running)
            processus_.waitForReadyRead(200);
        if (processus_.readLine().trimmed() != "pret")
            return QStringLiteral("le serveur sans jeton n'a pas démarré");
        return {};
    }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

    // The requests served so far with that method ("total": all of them).
    int requetes(const QByteArray& methode = "total")
    {
        auto t = Ouvre();
        t->fixeCompte(QUrl(adresse()), QStringLiteral("compteur"), QString());
        const ReponseHttp r =
            test::Envoie(*t, {"GET", QUrl(adresse() + QStringLiteral("_requetes")), {}, {}});
        EXPECT_EQ(r.statut, 200) << r.erreur.toStdString();
        for (const QByteArray& ligne : r.corps.split('\n'))
            if (ligne.startsWith(methode + ' '))
                return ligne.mid(methode.size() + 1).toInt();
        return 0;
    }

private:
    int port_ = 0;
    QProcess processus_;
};

class SansJeton : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        serveur_ = new ServeurEtags;
        raison_ = serveur_->demarre();
    }
    static void TearDownTestSuite()
    {
        delete serveur_;
        serveur_ = nullptr;
    }
    void SetUp() override
    {
        if (!raison_.isEmpty())
            GTEST_SKIP() << raison_.toStdString();
        static int suivant = 0;
        utilisateur = QStringLiteral("u%1").arg(++suivant);
    }

    ResultatSynchro synchronise(Appareil& a, Transport* transport = nullptr)
    {
        return a.synchronise(serveur_->adresse(), utilisateur, transport);
    }
    // The resources of a collection of the user's, as another client lists them.
    QStringList ressources(const QString& collection)
    {
        auto t = Ouvre();
        t->fixeCompte(QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur));
        const ReponseHttp r = test::Envoie(*t, {"PROPFIND",
                                                QUrl(serveur_->adresse()).resolved(QUrl(collection)),
                                                {qMakePair(QByteArray("Depth"), QByteArray("1"))},
                                                "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/>"
                                                "</d:prop></d:propfind>"});
        EXPECT_EQ(r.statut, 207);
        QStringList hrefs;
        for (const ReponseDav& reponse : LitMultistatus(r.corps).reponses)
            if (!reponse.href.endsWith(QLatin1Char('/')))
                hrefs.append(reponse.href);
        return hrefs;
    }

    static inline ServeurEtags* serveur_ = nullptr;
    static inline QString raison_;
    QString utilisateur;
};

TEST_F(SansJeton, LesAjoutsChangementsEtSuppressionsPassentDUnAppareilALAutre)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    a.ajoute(E("Anne", "03/04/1985"));
    const int reportsAvant = serveur_->requetes("REPORT");
    const ResultatSynchro ra = synchronise(a);
    ASSERT_TRUE(ra.fait()) << ra.message.toStdString();
    EXPECT_TRUE(ra.carnet.endsWith(QStringLiteral("/%1/contacts/").arg(utilisateur)))
        << ra.carnet.toStdString();
    EXPECT_EQ(ressources(QUrl(ra.carnet).path()).size(), 2);
    // Added on A: on B, in the same person file.
    const ResultatSynchro rb = synchronise(b);
    ASSERT_TRUE(rb.fait()) << rb.message.toStdString();
    EXPECT_EQ(test::litOctets(b.dat()), test::litOctets(a.dat()));
    // Each first synchronisation asked once for the report the server does not have, read the
    // new cards in one multiget, and nothing more.
    EXPECT_EQ(serveur_->requetes("REPORT") - reportsAvant, 3);
    // Changed on B: on A.
    b.modifie(E("Paul", "01/02/1990"), E("Pablo", "01/02/1990"));
    ASSERT_TRUE(synchronise(b).fait());
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(a.liste.entrees(), (QStringList{E("Anne", "03/04/1985"), E("Pablo", "01/02/1990")}));
    // Removed on A: gone from B, the list before kept in a dated copy.
    const QByteArray avant = test::litOctets(b.dat());
    a.retire(E("Anne", "03/04/1985"));
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(ressources(QUrl(ra.carnet).path()).size(), 1);
    const ResultatSynchro retrait = synchronise(b);
    ASSERT_TRUE(retrait.fait()) << retrait.message.toStdString();
    EXPECT_EQ(b.liste.entrees(), QStringList{E("Pablo", "01/02/1990")});
    ASSERT_FALSE(retrait.copieDatee.isEmpty());
    EXPECT_EQ(test::litOctets(retrait.copieDatee), avant);
}

// The phone's contact removed on A, without sync-token: every card's ETag
// listed, the mark read the same way.
TEST_F(SansJeton, UnContactDuTelephoneRetireSurAQuitteBPuisRevient)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    const ResultatSynchro ra = synchronise(a);
    ASSERT_TRUE(ra.fait()) << ra.message.toStdString();
    auto client = Ouvre();
    client->fixeCompte(QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur));
    const QUrl carte = QUrl(ra.carnet).resolved(QUrl(QStringLiteral("telephone.vcf")));
    const auto lit = [&] { return test::Envoie(*client, {"GET", carte, {}, {}}).corps; };
    ASSERT_EQ(test::Envoie(*client, {"PUT", carte, TypeVCard, CarteTelephone}).statut, 201);
    const QByteArray avant = lit();
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    const QString julie = E("Julie", "06/05/1970");
    ASSERT_GE(b.liste.IndexOf(julie), 0);
    a.retire(julie);
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(LignesCarte(lit()), AvecMarque(avant));
    const ResultatSynchro rb = synchronise(b);
    ASSERT_TRUE(rb.fait()) << rb.message.toStdString();
    EXPECT_LT(b.liste.IndexOf(julie), 0);
    EXPECT_FALSE(rb.copieDatee.isEmpty());
    ASSERT_TRUE(synchronise(b).fait());
    EXPECT_LT(b.liste.IndexOf(julie), 0);
    // Brought back on B.
    ASSERT_FALSE(b.registre.demandeRetablissement(carte.path(QUrl::FullyEncoded)).has_value());
    ASSERT_TRUE(synchronise(b).fait());
    EXPECT_GE(b.liste.IndexOf(julie), 0);
    EXPECT_EQ(LignesCarte(lit()), LignesCarte(avant));
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_GE(a.liste.IndexOf(julie), 0);
}

TEST_F(SansJeton, UnChangementDesDeuxCotesGardeLesDeux)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    a.modifie(E("Paul", "01/02/1990"), E("Pablo", "01/02/1990"));
    b.modifie(E("Paul", "01/02/1990"), E("Paolo", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait());
    const ResultatSynchro r = synchronise(b);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("les deux versions sont gardées")))
        << r.message.toStdString();
    const QStringList deux{E("Pablo", "01/02/1990"), E("Paolo", "01/02/1990")};
    EXPECT_EQ(b.liste.entrees(), deux);
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_EQ(a.liste.entrees(), deux);
}

TEST_F(SansJeton, UneCarteChangeeEntreLaLectureEtLEcritureEstRelue)
{
    Appareil a, b;
    a.ajoute(E("Paul", "01/02/1990"));
    ASSERT_TRUE(synchronise(a).fait());
    ASSERT_TRUE(synchronise(b).fait());
    a.modifie(E("Paul", "01/02/1990"), E("Pablo", "01/02/1990"));
    auto vrai = Ouvre();
    ClientConcurrent concurrent(*vrai, [&] {
        b.modifie(E("Paul", "01/02/1990"), E("Paolo", "01/02/1990"));
        ASSERT_TRUE(synchronise(b).fait());
    });
    const ResultatSynchro r = synchronise(a, &concurrent);
    EXPECT_EQ(concurrent.refus, 412);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    const QStringList deux{E("Pablo", "01/02/1990"), E("Paolo", "01/02/1990")};
    EXPECT_EQ(a.liste.entrees(), deux);
    ASSERT_TRUE(synchronise(b).fait());
    EXPECT_EQ(b.liste.entrees(), deux);
}

TEST_F(SansJeton, LesJoursCritiquesArriventEtPartent)
{
    Appareil a;
    a.ajoute(E("Paul", "01/02/1990"));
    const Date naissance{1990, 2, 1};
    a.suivies = {{QStringLiteral("Paul"), naissance}};
    const ResultatSynchro r = synchronise(a);
    ASSERT_TRUE(r.fait()) << r.message.toStdString();
    ASSERT_FALSE(r.calendrier.isEmpty());
    const QString calendrier = QUrl(r.calendrier).path();
    const QDate jour = QDate::currentDate();
    const auto jours = JoursCritiques(naissance, jour.year(), jour.month(), MoisPublies);
    ASSERT_FALSE(jours.empty());
    EXPECT_EQ(ressources(calendrier).size(), qsizetype(jours.size()));
    // Nothing changed: the address book's ETags and the calendar's, nothing written.
    const ResultatSynchro encore = synchronise(a);
    ASSERT_TRUE(encore.fait()) << encore.message.toStdString();
    EXPECT_EQ(encore.evenementsEcrits, 0);
    EXPECT_LE(encore.requetes, 2);
    a.suivies.clear();
    ASSERT_TRUE(synchronise(a).fait());
    EXPECT_TRUE(ressources(calendrier).isEmpty());
}

// A synchronisation with nothing changed costs one request whether the
// address book holds one card or two hundred, with a sync-token (Radicale)
// and without (ETags).
enum class Serveur { Radicale, SansJeton };

class RienDeChange : public ::testing::TestWithParam<Serveur>
{
protected:
    static void SetUpTestSuite()
    {
        radicale_ = new Radicale(false, 4);
        etags_ = new ServeurEtags;
        raison_ = radicale_->demarre();
        if (raison_.isEmpty())
            raison_ = etags_->demarre();
    }
    static void TearDownTestSuite()
    {
        delete radicale_;
        delete etags_;
        radicale_ = nullptr;
        etags_ = nullptr;
    }
    static inline Radicale* radicale_ = nullptr;
    static inline ServeurEtags* etags_ = nullptr;
    static inline QString raison_;
};

TEST_P(RienDeChange, UneRequeteQuelleQueSoitLaTailleDuCarnet)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    const bool sansJeton = GetParam() == Serveur::SansJeton;
    const QString adresse = sansJeton ? etags_->adresse() : radicale_->adresse();
    std::vector<int> requetes;
    int numero = 0;
    for (const int taille : {1, 200}) {
        const QString utilisateur = QStringLiteral("u%1").arg(++numero);
        Appareil a;
        QStringList entrees;
        for (int i = 0; i < taille; ++i)
            entrees.append(
                QStringLiteral("Personne%1%2").arg(QChar(u'a' + i % 26)).arg(QChar(u'a' + i / 26)) +
                SeparateurEntree() +
                QDate(1950, 1, 1).addDays(37 * i).toString(QStringLiteral("dd/MM/yyyy")));
        a.registre.ajoutePlusieurs(entrees);
        ASSERT_EQ(a.liste.count(), taille);
        const ResultatSynchro premiere = a.synchronise(adresse, utilisateur);
        ASSERT_TRUE(premiere.fait()) << premiere.message.toStdString();
        const int avant = sansJeton ? etags_->requetes() : 0;
        const ResultatSynchro r = a.synchronise(adresse, utilisateur);
        ASSERT_TRUE(r.fait()) << r.message.toStdString();
        EXPECT_EQ(a.liste.count(), taille);
        requetes.push_back(r.requetes);
        // The count is the server's as much as the program's.
        if (sansJeton) {
            EXPECT_EQ(etags_->requetes() - avant, r.requetes);
        }
        // And every card is there for another device.
        Appareil b;
        ASSERT_TRUE(b.synchronise(adresse, utilisateur).fait());
        EXPECT_EQ(b.liste.entrees(), a.liste.entrees());
    }
    // One request: the changes since the token, or every card's ETag.
    EXPECT_EQ(requetes, (std::vector<int>{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Serveurs, RienDeChange, ::testing::Values(Serveur::Radicale, Serveur::SansJeton),
                         [](const ::testing::TestParamInfo<Serveur>& cas) {
                             return cas.param == Serveur::Radicale ? "Radicale" : "SansJeton";
                         });

TEST(AdresseServeur, RefuseCeQuiExposeraitLeMotDePasse)
{
    for (const char* adresse : {"https://paul:secret@dav.exemple.fr/", "http://dav.exemple.fr/",
                                "ftp://dav.exemple.fr/", "https:///sans-hote"})
        EXPECT_TRUE(RefusAdresse(QUrl(QString::fromUtf8(adresse)))) << adresse;
    for (const char* adresse :
         {"https://dav.exemple.fr/", "http://localhost:5232/", "http://127.0.0.1/", "http://[::1]:8/"})
        EXPECT_FALSE(RefusAdresse(QUrl(QString::fromUtf8(adresse)))) << adresse;
    EXPECT_FALSE(MemeOrigine(QUrl(QStringLiteral("https://a.fr/x")), QUrl(QStringLiteral("http://a.fr/x"))));
    EXPECT_FALSE(
        MemeOrigine(QUrl(QStringLiteral("https://a.fr/")), QUrl(QStringLiteral("https://a.fr:8443/"))));
    EXPECT_TRUE(
        MemeOrigine(QUrl(QStringLiteral("https://A.fr/x")), QUrl(QStringLiteral("https://a.fr:443/y"))));
}

TEST(ModuleReseau, LeProgrammeNeChargePasQtNetworkAuDemarrage)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(CYC_EXECUTABLE)});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QByteArray bibliotheques = ldd.readAllStandardOutput();
    ASSERT_TRUE(bibliotheques.contains("libQt6Core")) << bibliotheques.constData();
    EXPECT_FALSE(bibliotheques.contains("Network")) << bibliotheques.constData();
    EXPECT_FALSE(bibliotheques.contains("keychain")) << bibliotheques.constData();
}

} // namespace
} // namespace cyc
