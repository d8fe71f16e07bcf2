// A change the user confirms while a synchronisation runs: on disk at once,
// kept by a kill -9 at that moment, sent to the server by the next
// synchronisation, and nothing else of the register touched. The run is held
// at a named step by stand-ins of the transport and of the keyring; the
// window keeps answering meanwhile, and nothing waits in an event loop of
// its own.
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <csignal>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Attente.h"
#include "Controle.h"
#include "Radicale.h"
#include "application/FenetrePrincipale.h"
#include "noyau/personnes/RegistrePersonnes.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Exports.h"
#include "synchro/DialogueSynchro.h"
#include "synchro/ModuleReseau.h"
#include "synchro/SynchroAutomatique.h"
#include "synchro/Synchroniseur.h"

namespace cyc {
namespace {

using test::Radicale;

// The network of the module, with one request held until released: the
// first one for which retient() says so.
class TransportRetenu final : public Transport
{
public:
    TransportRetenu(std::unique_ptr<Transport> vrai, std::function<bool(const RequeteHttp&)> retient)
        : vrai_(std::move(vrai)), retient_(std::move(retient))
    {
        dernier = this;
    }
    ~TransportRetenu() override
    {
        if (dernier == this)
            dernier = nullptr;
    }
    void fixeCompte(const QUrl& o, const QString& u, const QString& m) override
    {
        vrai_->fixeCompte(o, u, m);
    }
    void accepteCertificat(const QString& e) override { vrai_->accepteCertificat(e); }
    void envoie(const RequeteHttp& requete, std::function<void(ReponseHttp)> fin) override
    {
        ++requetes;
        // The loop each answer comes back in: the one running, never one of the transport's own.
        auto rappel = [niveaux = niveauxDeBoucle, fin = std::move(fin)](ReponseHttp r) {
            niveaux->append(QThread::currentThread()->loopLevel());
            fin(std::move(r));
        };
        if (retient_ && retient_(requete)) {
            retient_ = {};
            retenue_ = {requete, std::move(rappel)};
            return;
        }
        vrai_->envoie(requete, std::move(rappel));
    }
    void annule() override
    {
        if (retenue_) {
            ReponseHttp r;
            r.erreur = QStringLiteral("synchronisation annulée");
            auto fin = std::move(retenue_->second);
            retenue_.reset();
            QMetaObject::invokeMethod(
                &garde_, [fin, r] { fin(r); }, Qt::QueuedConnection);
        }
        vrai_->annule();
    }
    bool retient() const { return retenue_.has_value(); }
    void relache()
    {
        auto [requete, fin] = std::move(*retenue_);
        retenue_.reset();
        vrai_->envoie(requete, std::move(fin));
    }

    static inline TransportRetenu* dernier = nullptr;
    int requetes = 0;
    // Shared with the test, which reads it once the run (and this transport) has gone.
    std::shared_ptr<QList<int>> niveauxDeBoucle = std::make_shared<QList<int>>();

private:
    std::unique_ptr<Transport> vrai_;
    std::function<bool(const RequeteHttp&)> retient_;
    std::optional<std::pair<RequeteHttp, std::function<void(ReponseHttp)>>> retenue_;
    QObject garde_;
};

// The desktop's secret service, answering the account's password, or
// holding its answer while retenu.
class CoffreRetenu final : public Coffre
{
public:
    CoffreRetenu(QString motDePasse, bool retenu) : motDePasse_(std::move(motDePasse)), retenu_(retenu)
    {
        dernier = this;
    }
    ~CoffreRetenu() override
    {
        if (dernier == this)
            dernier = nullptr;
    }
    void lit(const QString&, std::function<void(ResultatCoffre)> fin) override
    {
        if (retenu_) {
            attente_ = std::move(fin);
            return;
        }
        donne(std::move(fin));
    }
    void ecrit(const QString&, const QString&, std::function<void(ResultatCoffre)> fin) override
    {
        QMetaObject::invokeMethod(
            &garde_,
            [fin] {
                fin({ResultatCoffre::Etat::Ecrit, {}, {}});
            },
            Qt::QueuedConnection);
    }
    bool retient() const { return static_cast<bool>(attente_); }
    void relache() { donne(std::exchange(attente_, {})); }

    static inline CoffreRetenu* dernier = nullptr;

private:
    void donne(std::function<void(ResultatCoffre)> fin)
    {
        QMetaObject::invokeMethod(
            &garde_,
            [fin, m = motDePasse_] {
                fin({ResultatCoffre::Etat::Lu, m, {}});
            },
            Qt::QueuedConnection);
    }
    QString motDePasse_;
    bool retenu_;
    std::function<void(ResultatCoffre)> attente_;
    QObject garde_;
};

enum class Moment { AvantLaPremiereRequete, LectureDesCartes, PublicationDesEvenements, LectureDuTrousseau };
enum class Changement { Ajout, Modification, Suppression, Import };

const QStringList Initiales{
    QStringLiteral("Anne né(e) le 03/04/1985"), QStringLiteral("Chloé né(e) le 12/12/1992"),
    QStringLiteral("Jean né(e) le 21/06/1960"), QStringLiteral("Léa né(e) le 30/09/2001"),
    QStringLiteral("Marc né(e) le 15/01/1979"), QStringLiteral("Paul né(e) le 01/02/1990"),
};

QStringList Attendues(Changement c)
{
    QStringList l = Initiales;
    switch (c) {
    case Changement::Ajout:
        l.append(QStringLiteral("Nora né(e) le 05/06/1990"));
        break;
    case Changement::Modification:
        l.replace(l.indexOf(QStringLiteral("Paul né(e) le 01/02/1990")),
                  QStringLiteral("Pablo né(e) le 01/02/1990"));
        break;
    case Changement::Suppression:
        l.removeAll(QStringLiteral("Anne né(e) le 03/04/1985"));
        break;
    case Changement::Import:
        l.append(QStringLiteral("Iris né(e) le 10/09/1988"));
        break;
    }
    l.sort();
    return l;
}

std::function<bool(const RequeteHttp&)> Retient(Moment m)
{
    switch (m) {
    case Moment::AvantLaPremiereRequete:
        return [](const RequeteHttp&) { return true; };
    case Moment::LectureDesCartes:
        return [](const RequeteHttp& r) { return r.methode == "REPORT"; };
    case Moment::PublicationDesEvenements:
        // After forty events of the six persons followed are published.
        return [n = 0](const RequeteHttp& r) mutable {
            return r.methode == "PUT" && r.corps.contains("BEGIN:VCALENDAR") && ++n == 40;
        };
    case Moment::LectureDuTrousseau:
        return {};
    }
    return {};
}

QStringList EntreesDuFichier(const QString& chemin)
{
    QStringList entrees = ChargeFichierPersonnes(chemin).lignes();
    entrees.sort();
    return entrees;
}

// The user makes the change through the dialogs, as confirmed there.
void FaitLeChangement(Application& app, test::MessagesCaptures& messages, Changement c,
                      const QString& dossier)
{
    switch (c) {
    case Changement::Ajout:
        app.dialogueAjout->quandMontre();
        test::Controle<QLineEdit>(*app.dialogueAjout, QStringLiteral("prenom"))
            .setText(QStringLiteral("Nora"));
        test::Controle<MaskEdit>(*app.dialogueAjout, QStringLiteral("dateNaissance"))
            .setTexte(QStringLiteral("05/06/1990"));
        test::Controle<QPushButton>(*app.dialogueAjout, QStringLiteral("valider")).click();
        break;
    case Changement::Modification:
        app.ctx.personnes.setItemIndex(app.ctx.personnes.IndexOf(QStringLiteral("Paul né(e) le 01/02/1990")));
        app.dialogueModification->quandMontre();
        test::Controle<QLineEdit>(*app.dialogueModification, QStringLiteral("prenom"))
            .setText(QStringLiteral("Pablo"));
        test::Controle<QPushButton>(*app.dialogueModification, QStringLiteral("valider")).click();
        break;
    case Changement::Suppression:
        app.ctx.personnes.setItemIndex(app.ctx.personnes.IndexOf(QStringLiteral("Anne né(e) le 03/04/1985")));
        messages.repondra(Messages::Reponse::Oui);
        test::Controle<QPushButton>(*app.dialogueSelection, QStringLiteral("supprimer")).click();
        break;
    case Changement::Import: {
        const QString vcf = dossier + QStringLiteral("/contacts.vcf");
        QFile f(vcf);
        if (f.open(QIODevice::WriteOnly))
            f.write(
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Iris\r\nN:;Iris;;;\r\nBDAY:1988-09-10\r\nEND:VCARD\r\n");
        f.close();
        (void)ImporteFichierContacts(app.ctx, vcf);
        break;
    }
    }
}

// The child's side of a row (started by the table below with its folder in
// the environment): the window runs, the synchronisation is held at the
// moment, the change is made and said on the standard output; then it waits
// to be killed.
class EnfantPendantSynchro : public test::ApplicationTest
{
};

TEST_F(EnfantPendantSynchro, ChangeEtAttendLaFin)
{
    const QString dossierEnfant = qEnvironmentVariable("CYC_ENFANT_DOSSIER");
    if (dossierEnfant.isEmpty())
        GTEST_SKIP() << "started only by PendantSynchro.UnChangementEstGardeParUnKill9";
    const auto moment = static_cast<Moment>(qEnvironmentVariableIntValue("CYC_ENFANT_MOMENT"));
    const auto changement = static_cast<Changement>(qEnvironmentVariableIntValue("CYC_ENFANT_CHANGEMENT"));
    OuvreTransport.remplace([moment](QString* raison) -> std::unique_ptr<Transport> {
        auto vrai = OuvreTransport.parDefaut(raison);
        if (!vrai)
            return nullptr;
        return std::make_unique<TransportRetenu>(std::move(vrai), Retient(moment));
    });
    const QString motDePasse = qEnvironmentVariable("CYC_ENFANT_MOT_DE_PASSE");
    OuvreCoffre.remplace([=](QString*) -> std::unique_ptr<Coffre> {
        return std::make_unique<CoffreRetenu>(motDePasse, moment == Moment::LectureDuTrousseau);
    });
    app = std::make_unique<Application>(dossierEnfant);
    app->cree();
    app->construitToutes();
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    automatique->Minuterie->stop();
    automatique->synchronise();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (TransportRetenu::dernier && TransportRetenu::dernier->retient()) ||
                   (CoffreRetenu::dernier && CoffreRetenu::dernier->retient());
        },
        60000));
    ASSERT_TRUE(automatique->enCours());
    FaitLeChangement(*app, messages, changement, dossierEnfant);
    // On disk before anything else happens.
    EXPECT_EQ(EntreesDuFichier(app->cheminDat()), Attendues(changement));
    std::fputs("CHANGE-FAIT\n", stdout);
    std::fflush(stdout);
    QTest::qWait(60000);
}

class PendantSynchro : public test::AvecRadicale<PendantSynchro, test::ApplicationTest, 24>
{
protected:
    void SetUp() override
    {
        if (!raison_.isEmpty())
            GTEST_SKIP() << raison_.toStdString();
        test::ApplicationTest::SetUp();
    }
    void TearDown() override
    {
        test::ApplicationTest::TearDown();
        OuvreTransport.remplace({});
        OuvreCoffre.remplace({});
    }

    // The account's files for user: the persons, automatic synchronisation,
    // the first persons followed (their critical days are published: some
    // eighty events each, which the test server writes in about 80 ms each).
    void prepare(const QString& utilisateur, qsizetype suivies = Initiales.size())
    {
        ecritPersonnes(Initiales);
        QString ini = QStringLiteral("[Rappels]\n");
        for (qsizetype i = 0; i < suivies; ++i)
            ini += QStringLiteral("Personne%1=%2\n").arg(i + 1).arg(Initiales[i]);
        ini += QStringLiteral("Jours=3\n[Synchronisation]\nServeur=%1\nUtilisateur=%2\nAutomatique=True\n")
                   .arg(serveur_->adresse(), utilisateur);
        ecritIni(ini);
    }

    // What another device gets from the server: its register after a first synchronisation.
    QStringList surLeServeur(const QString& utilisateur)
    {
        ListePersonnes liste;
        QTemporaryDir autre;
        RegistrePersonnes registre(liste, autre.filePath(QStringLiteral("c.DAT")),
                                   autre.filePath(QStringLiteral("c.lock")),
                                   autre.filePath(QStringLiteral("c.sync")));
        const ResultatSynchro fin = synchronise(registre, utilisateur);
        EXPECT_TRUE(fin.fait()) << fin.message.toStdString();
        QStringList entrees = liste.entrees();
        entrees.sort();
        return entrees;
    }

    // The folder's register synchronised once, as the command line does.
    ResultatSynchro synchroniseLeDossier(const QString& utilisateur)
    {
        ListePersonnes liste;
        RegistrePersonnes registre(liste, cheminDat(), cheminIni() + QStringLiteral(".lock"),
                                   chemin(QStringLiteral("cyclorelle.sync")));
        registre.charge();
        return synchronise(registre, utilisateur);
    }

    // One synchronisation of a register with the user's account, as the command line makes it.
    ResultatSynchro synchronise(RegistrePersonnes& registre, const QString& utilisateur)
    {
        auto transport = OuvreTransport.parDefaut(nullptr);
        Synchroniseur s(*transport,
                        {QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur)});
        const RegistreSynchronise r{registre, {}, 1, QTime(8, 0), false};
        const CollectionsChoisies choix;
        const std::function<QString()> uid;
        return test::Attends(s.synchronise(r, choix, uid));
    }
};

// change x moment: the person file holds the change once the dialog has
// confirmed it, a kill -9 then keeps it, the next synchronisation brings it
// to the server, and nothing else of the register changed.
TEST_F(PendantSynchro, UnChangementEstGardeParUnKill9EtArriveAuServeur)
{
    int numero = 0;
    for (const Moment moment : {Moment::AvantLaPremiereRequete, Moment::LectureDesCartes,
                                Moment::PublicationDesEvenements, Moment::LectureDuTrousseau})
        for (const Changement changement :
             {Changement::Ajout, Changement::Modification, Changement::Suppression, Changement::Import}) {
            const QString utilisateur = QStringLiteral("u%1").arg(++numero);
            SCOPED_TRACE(QStringLiteral("moment %1, changement %2")
                             .arg(static_cast<int>(moment))
                             .arg(static_cast<int>(changement))
                             .toStdString());
            QFile::remove(cheminDat());
            QFile::remove(chemin(QStringLiteral("cyclorelle.sync")));
            QFile::remove(cheminIni());
            prepare(utilisateur);
            // The register and the server linked, before this run.
            ASSERT_TRUE(synchroniseLeDossier(utilisateur).fait());
            ASSERT_EQ(surLeServeur(utilisateur), (QStringList{Initiales}));

            QProcess enfant;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CYC_ENFANT_DOSSIER"), dossier.path());
            env.insert(QStringLiteral("CYC_ENFANT_MOMENT"), QString::number(static_cast<int>(moment)));
            env.insert(QStringLiteral("CYC_ENFANT_CHANGEMENT"),
                       QString::number(static_cast<int>(changement)));
            env.insert(QStringLiteral("CYC_ENFANT_MOT_DE_PASSE"), Radicale::motDePasse(utilisateur));
            enfant.setProcessEnvironment(env);
            enfant.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=EnfantPendantSynchro.*")});
            ASSERT_TRUE(enfant.waitForStarted(10000));
            QByteArray sortie;
            QElapsedTimer duree;
            duree.start();
            while (!sortie.contains("CHANGE-FAIT") && duree.elapsed() < 60000 &&
                   enfant.state() == QProcess::Running) {
                enfant.waitForReadyRead(200);
                sortie += enfant.readAllStandardOutput();
            }
            ASSERT_TRUE(sortie.contains("CHANGE-FAIT"))
                << sortie.constData() << enfant.readAllStandardError().constData();
            // kill -9: nothing of the program's own end runs.
            ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
            enfant.waitForFinished(10000);
            EXPECT_EQ(EntreesDuFichier(cheminDat()), Attendues(changement));
            // The next synchronisation brings it to the server; nothing else changed.
            const ResultatSynchro suivante = synchroniseLeDossier(utilisateur);
            ASSERT_TRUE(suivante.fait()) << suivante.message.toStdString();
            EXPECT_EQ(EntreesDuFichier(cheminDat()), Attendues(changement));
            EXPECT_EQ(surLeServeur(utilisateur), Attendues(changement));
        }
}

// The window's own run: a person deleted while the critical days of two
// persons are being published (after 40 of them) is on disk at once, the run goes on, and the
// automatic synchronisation a few seconds after it removes the card.
TEST_F(PendantSynchro, UneSuppressionPendantLaPublicationPartAuServeurEnsuite)
{
    const QString utilisateur = QStringLiteral("u20");
    prepare(utilisateur, 2);
    ASSERT_TRUE(synchroniseLeDossier(utilisateur).fait());
    int puts = 0;
    OuvreTransport.remplace([&puts](QString* raison) -> std::unique_ptr<Transport> {
        return std::make_unique<TransportRetenu>(
            OuvreTransport.parDefaut(raison), [&puts](const RequeteHttp& r) {
                return r.methode == "PUT" && r.corps.contains("BEGIN:VCALENDAR") && ++puts == 40;
            });
    });
    OuvreCoffre.remplace([utilisateur](QString*) -> std::unique_ptr<Coffre> {
        return std::make_unique<CoffreRetenu>(Radicale::motDePasse(utilisateur), false);
    });
    demarre();
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    automatique->Minuterie->stop();
    automatique->synchronise();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return TransportRetenu::dernier && TransportRetenu::dernier->retient(); }, 60000));
    FaitLeChangement(*app, messages, Changement::Suppression, dossier.path());
    EXPECT_EQ(EntreesDuFichier(cheminDat()), Attendues(Changement::Suppression));
    EXPECT_FALSE(automatique->Minuterie->isActive()); // asked for after this run
    TransportRetenu::dernier->relache();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !automatique->enCours(); }, 120000));
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    // The run did not bring the person back.
    EXPECT_EQ(EntreesDuFichier(cheminDat()), Attendues(Changement::Suppression));
    // The automatic one comes a few seconds later, by itself.
    ASSERT_TRUE(automatique->Minuterie->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return automatique->enCours(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !automatique->enCours(); }, 60000));
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_EQ(surLeServeur(utilisateur), Attendues(Changement::Suppression));
    EXPECT_EQ(EntreesDuFichier(cheminDat()), Attendues(Changement::Suppression));
}

// A server that answers after five seconds: the window takes a key press at
// once meanwhile, every answer comes back in the loop that is running (the
// test's own, level 1), and Annuler ends the run at once.
TEST_F(PendantSynchro, LaFenetreRepondPendantUneReponseLente)
{
    const int port = test::PortLibre();
    QProcess lent;
    lent.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(CYC_SERVEUR_FAUTIF), QString::number(port), QStringLiteral("lent")});
    ASSERT_TRUE(lent.waitForStarted(5000));
    ASSERT_TRUE(test::AttendPort(port));
    ecritPersonnes(Initiales);
    ecritIni(
        QStringLiteral("[Synchronisation]\nServeur=http://127.0.0.1:%1/\nUtilisateur=u1\nAutomatique=True\n")
            .arg(port));
    std::shared_ptr<QList<int>> niveaux;
    OuvreTransport.remplace([&niveaux](QString* raison) -> std::unique_ptr<Transport> {
        auto t = std::make_unique<TransportRetenu>(OuvreTransport.parDefaut(raison), nullptr);
        niveaux = t->niveauxDeBoucle;
        return t;
    });
    OuvreCoffre.remplace([](QString*) -> std::unique_ptr<Coffre> {
        return std::make_unique<CoffreRetenu>(QStringLiteral("x"), false);
    });
    demarre();
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    automatique->Minuterie->stop();

    // The run under way, its first answer five seconds away.
    QEventLoop boucle;
    automatique->synchronise();
    ASSERT_TRUE(automatique->enCours());
    QElapsedTimer depuis;
    qint64 recue = -1;
    struct Filtre : QObject
    {
        std::function<void()> vu;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                vu();
            return false;
        }
    } filtre;
    filtre.vu = [&] {
        recue = depuis.elapsed();
        boucle.quit();
    };
    app->fenetrePrincipale->installEventFilter(&filtre);
    QTimer::singleShot(300, &boucle, [&] {
        depuis.start();
        QCoreApplication::postEvent(app->fenetrePrincipale,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    });
    QTimer::singleShot(4000, &boucle, &QEventLoop::quit);
    boucle.exec();
    app->fenetrePrincipale->removeEventFilter(&filtre);
    ASSERT_GE(recue, 0);
    EXPECT_LT(recue, 100);
    EXPECT_TRUE(automatique->enCours());

    // The answer (the server's 500) comes back in this test's loop, not in one of the transport's.
    QEventLoop attente;
    QTimer::singleShot(15000, &attente, &QEventLoop::quit);
    QObject::connect(automatique, &SynchroAutomatique::enCoursChange, &attente, [&](bool enCours) {
        if (!enCours)
            attente.quit();
    });
    attente.exec();
    ASSERT_FALSE(automatique->enCours());
    ASSERT_NE(niveaux, nullptr);
    ASSERT_FALSE(niveaux->isEmpty());
    for (const int niveau : *niveaux)
        EXPECT_EQ(niveau, 1);

    // Annuler during the next slow answer: the run ends at once, said so.
    automatique->synchronise();
    ASSERT_TRUE(automatique->enCours());
    QTest::qWait(300);
    QElapsedTimer annulation;
    annulation.start();
    automatique->annule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !automatique->enCours(); }, 5000));
    EXPECT_LT(annulation.elapsed(), 1000);
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().texte.contains(QStringLiteral("annulée")))
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    lent.kill();
    lent.waitForFinished(5000);
}

} // namespace
} // namespace cyc
