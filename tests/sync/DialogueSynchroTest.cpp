// The synchronisation dialog in the whole application: opened from the
// Fichier menu, the account kept in [Synchronisation] only after OK and never
// with its password, "Synchroniser maintenant" against Radicale with its
// progress and its result shown, a refused password said without a change, a
// contact excluded on another device brought back with "Rétablir".
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Attente.h"
#include "Commande.h"
#include "Radicale.h"
#include "application/FenetrePrincipale.h"
#include "noyau/commun/Horloge.h"
#include "noyau/etat/EtatCompteSynchro.h"
#include "noyau/fichiers/CarteVCard.h"
#include "noyau/fichiers/EtatSynchro.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/RegistrePersonnes.h"
#include "synchro/ContactsExclus.h"
#include "synchro/DialogueSynchro.h"
#include "synchro/ModuleReseau.h"
#include "synchro/SynchroAutomatique.h"

namespace cyc {
namespace {

using test::Radicale;

// Another device: its own person list, person file and state file,
// synchronised through the core as the command line does.
struct AutreAppareil
{
    ListePersonnes liste;
    QTemporaryDir dossier;
    RegistrePersonnes registre{liste, dossier.filePath(QStringLiteral("cyclorelle.DAT")),
                               dossier.filePath(QStringLiteral("cyclorelle.ini.lock")),
                               dossier.filePath(QStringLiteral("cyclorelle.sync"))};

    ResultatSynchro synchronise(Transport& transport, const CompteSynchro& compte)
    {
        Synchroniseur synchroniseur(transport, compte);
        const RegistreSynchronise synchronise{registre, {}, 1, QTime(8, 0), false};
        const CollectionsChoisies choix;
        const std::function<QString()> uidAuHasard;
        return test::Attends(synchroniseur.synchronise(synchronise, choix, uidAuHasard));
    }
};

// The dialog's runs and the keyring's answers come later: waits for them
// (bounded), as a user waits for the buttons to come back.
void Attends(cyc::DialogueSynchro& d)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return test::Controle<QDialogButtonBox>(d, QStringLiteral("boutons")).isEnabled(); },
        test::AttenteMaxMs));
}
void AttendsFin(SynchroAutomatique& automatique)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !automatique.enCours(); }, test::AttenteMaxMs));
}

class DialogueSynchro : public test::AvecRadicale<DialogueSynchro, test::ApplicationTest, 9>
{
protected:
    // Opens the dialog from the menu and runs the script in it.
    void ouvre(const std::function<void(cyc::DialogueSynchro&)>& script)
    {
        puis([script](QDialog& d) { script(dynamic_cast<cyc::DialogueSynchro&>(d)); });
        test::Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("synchronisation")).trigger();
    }
    // The language as the Options menu chooses it.
    void choisit(const QString& code)
    {
        for (QAction* a :
             test::Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuLangue")).actions())
            if (a->data().toString() == code)
                a->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // A raw request of the account, as another program would make it.
    int requete(const QString& utilisateur, const QByteArray& methode, const QString& chemin,
                const QByteArray& corps)
    {
        QString raison;
        auto transport = OuvreTransport(&raison);
        EXPECT_TRUE(transport) << raison.toStdString();
        if (!transport)
            return 0;
        transport->fixeCompte(QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur));
        return test::Envoie(*transport, {methode,
                                         QUrl(serveur_->adresse()).resolved(QUrl(chemin)),
                                         {{"Content-Type", "application/xml; charset=utf-8"}},
                                         corps})
            .statut;
    }
};

TEST_F(DialogueSynchro, LeCompteEstGardeApresOKSansLeMotDePasse)
{
    demarre();
    EXPECT_EQ(test::Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("synchronisation")).text(),
              QStringLiteral("S&ynchronisation..."));
    // Cancelled: nothing is kept.
    ouvre([](cyc::DialogueSynchro& d) {
        test::Controle<QLineEdit>(d, QStringLiteral("serveur"))
            .setText(QStringLiteral("https://dav.exemple.fr/"));
        d.reject();
    });
    // A refused address: said, and the dialog stays.
    ouvre([this](cyc::DialogueSynchro& d) {
        test::Controle<QLineEdit>(d, QStringLiteral("serveur"))
            .setText(QStringLiteral("https://paul:secret@dav.exemple.fr/"));
        test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(QStringLiteral("paul"));
        d.valide();
        Attends(d);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(messages.erreurs.size(), 1);
        EXPECT_TRUE(messages.erreurs.first().contains(QStringLiteral("ni nom ni mot de passe")));
        test::Controle<QLineEdit>(d, QStringLiteral("serveur"))
            .setText(QStringLiteral("https://dav.exemple.fr/"));
        test::Controle<QCheckBox>(d, QStringLiteral("automatique")).setChecked(true);
        d.valide();
        Attends(d);
    });
    EXPECT_EQ(app->ctx.compteSynchro.compte().serveur, QStringLiteral("https://dav.exemple.fr/"));
    // Turned on: the first automatic synchronisation is due.
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    EXPECT_TRUE(automatique->Minuterie->isActive());
    automatique->Minuterie->stop();
    arrete();
    const QString ini = litIni();
    const qsizetype section = ini.indexOf(QStringLiteral("[Synchronisation]"));
    ASSERT_GE(section, 0) << ini.toStdString();
    EXPECT_EQ(
        ini.mid(section)
            .section(QLatin1Char('['), 1, 1)
            .split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts),
        (QStringList{QStringLiteral("Synchronisation]"), QStringLiteral("Serveur=https://dav.exemple.fr/"),
                     QStringLiteral("Utilisateur=paul"), QStringLiteral("Automatique=True"),
                     QStringLiteral("Carnet="), QStringLiteral("Calendrier=")}));
    EXPECT_FALSE(ini.contains(QStringLiteral("secret")));
}

TEST_F(DialogueSynchro, SynchroniserMaintenantMontreSonResultat)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    const QString secret = Radicale::motDePasse(QStringLiteral("u1"));
    ouvre([&](cyc::DialogueSynchro& d) {
        test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
        test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(QStringLiteral("u1"));
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).setText(secret);
        d.synchronise();
        Attends(d);
        EXPECT_TRUE(test::Controle<QPushButton>(d, QStringLiteral("synchroniser")).isEnabled());
        EXPECT_FALSE(test::Controle<QPushButton>(d, QStringLiteral("annuler")).isEnabled());
        EXPECT_EQ(test::Controle<QProgressBar>(d, QStringLiteral("progression")).value(), 1);
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(d, QStringLiteral("resultat"))
                        .toPlainText()
                        .startsWith(QStringLiteral("Synchronisée le ")))
            << test::Controle<QPlainTextEdit>(d, QStringLiteral("resultat")).toPlainText().toStdString();
        // The address book made by the synchronisation is found and offered.
        d.cherche();
        Attends(d);
        EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u'\n').toStdString();
        ASSERT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).count(), 2);
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(1),
                  QStringLiteral("Cyclorelle"));
        EXPECT_TRUE(test::Controle<QComboBox>(d, QStringLiteral("carnet"))
                        .itemData(1)
                        .toString()
                        .endsWith(QStringLiteral("/u1/cyclorelle/")));
        d.reject();
    });
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_TRUE(QFileInfo::exists(chemin(QStringLiteral("cyclorelle.sync"))));
    arrete();
    // Cancelled: the account is not written, and the password nowhere.
    EXPECT_FALSE(litIni().contains(QStringLiteral("[Synchronisation]")));
    QDirIterator fichiers(dossier.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString f = fichiers.next();
        EXPECT_FALSE(test::litOctets(f).contains(secret.toUtf8())) << f.toStdString();
    }
}

TEST_F(DialogueSynchro, UnMauvaisMotDePasseEstDitSansRienChanger)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    const QByteArray avant = test::litOctets(cheminDat());
    ouvre([&](cyc::DialogueSynchro& d) {
        test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
        test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(QStringLiteral("u2"));
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).setText(QStringLiteral("faux"));
        d.synchronise();
        Attends(d);
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(d, QStringLiteral("resultat"))
                        .toPlainText()
                        .contains(QStringLiteral("refuse le nom d'utilisateur")))
            << test::Controle<QPlainTextEdit>(d, QStringLiteral("resultat")).toPlainText().toStdString();
        EXPECT_EQ(test::Controle<QProgressBar>(d, QStringLiteral("progression")).value(), 0);
        d.reject();
    });
    EXPECT_FALSE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_EQ(test::litOctets(cheminDat()), avant);
    EXPECT_FALSE(QFileInfo::exists(chemin(QStringLiteral("cyclorelle.sync"))));
}

TEST_F(DialogueSynchro, AutomatiqueAuDemarrageEtApresLesChangementsGroupes)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritIni(QStringLiteral("[Synchronisation]\nServeur=%1\nUtilisateur=u3\nAutomatique=True\n")
                 .arg(serveur_->adresse()));
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    // Due at start.
    EXPECT_TRUE(automatique->Minuterie->isActive());
    // No password known (no secret service here, none typed): said, nothing changed.
    automatique->Minuterie->stop();
    automatique->synchronise();
    AttendsFin(*automatique);
    EXPECT_FALSE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().texte.contains(QStringLiteral("mot de passe")));
    EXPECT_FALSE(QFileInfo::exists(chemin(QStringLiteral("cyclorelle.sync"))));
    automatique->motDePasseDeLaSession = Radicale::motDePasse(QStringLiteral("u3"));
    automatique->synchronise();
    AttendsFin(*automatique);
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    // Two changes, one synchronisation once the time has passed.
    EXPECT_FALSE(automatique->Minuterie->isActive());
    app->ctx.registre.ajoute(QStringLiteral("Paul né(e) le 01/02/1990"));
    app->ctx.registre.ajoute(QStringLiteral("Anne né(e) le 03/04/1985"));
    EXPECT_TRUE(automatique->Minuterie->isActive());
    EXPECT_EQ(automatique->Minuterie->interval(), SynchroAutomatique::DelaiGroupementMs);
    automatique->Minuterie->stop();
    automatique->synchronise();
    AttendsFin(*automatique);
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_FALSE(automatique->Minuterie->isActive()); // its own changes ask for no other
    // Another device sees the three.
    QString raison;
    auto transport = OuvreTransport(&raison);
    ASSERT_TRUE(transport);
    AutreAppareil autre;
    ASSERT_TRUE(autre
                    .synchronise(*transport, {QUrl(serveur_->adresse()), QStringLiteral("u3"),
                                              Radicale::motDePasse(QStringLiteral("u3"))})
                    .fait());
    EXPECT_EQ(autre.liste.count(), 3);
}

// The server removed more persons than a synchronisation removes without
// asking: the dialog asks, naming how many; refused, nothing is removed;
// accepted, they all go and the list before is kept in a dated copy.
TEST_F(DialogueSynchro, BeaucoupDeSuppressionsSontDemandeesAvant)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    QStringList douze;
    for (int i = 1; i <= 12; ++i)
        douze.append(QStringLiteral("P%1 né(e) le 01/02/1990").arg(i));
    ecritPersonnes(douze);
    demarre();
    const QString utilisateur = QStringLiteral("u5");
    const auto synchroniseMaintenant = [&] {
        ouvre([&](cyc::DialogueSynchro& d) {
            test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
            test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(utilisateur);
            test::Controle<QLineEdit>(d, QStringLiteral("motDePasse"))
                .setText(Radicale::motDePasse(utilisateur));
            d.synchronise();
            Attends(d);
            d.reject();
        });
    };
    synchroniseMaintenant();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    EXPECT_TRUE(messages.questions.isEmpty());

    // Another device removes all twelve.
    QString raison;
    auto transport = OuvreTransport(&raison);
    ASSERT_TRUE(transport) << raison.toStdString();
    AutreAppareil autre;
    const CompteSynchro compte{QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur)};
    ASSERT_TRUE(autre.synchronise(*transport, compte).fait());
    ASSERT_EQ(autre.liste.count(), 12);
    while (autre.liste.count() > 0)
        autre.registre.supprime(0);
    ASSERT_TRUE(autre.synchronise(*transport, compte).fait());

    const QByteArray avant = test::litOctets(chemin(QStringLiteral("cyclorelle.DAT")));
    synchroniseMaintenant(); // the question gets no scripted answer: "Non"
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(messages.questions.first().contains(QStringLiteral(
        "La synchronisation retirerait 12 personnes de la liste des prénoms. Les retirer quand "
        "même ? (La liste d'avant sera gardée dans une copie datée.)")))
        << messages.questions.first().toStdString();
    EXPECT_EQ(app->ctx.personnes.count(), 12);
    EXPECT_EQ(test::litOctets(chemin(QStringLiteral("cyclorelle.DAT"))), avant);

    messages.repondra(Messages::Reponse::Oui);
    synchroniseMaintenant();
    EXPECT_EQ(messages.questions.size(), 2);
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    EXPECT_EQ(app->ctx.personnes.count(), 0);
    const QStringList copies = QDir(dossier.path()).entryList({QStringLiteral("cyclorelle-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    EXPECT_EQ(test::litOctets(dossier.filePath(copies.first())), avant);
    // The report ends by naming the copy.
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().texte.endsWith(
        QStringLiteral("\nLa liste d'avant est gardée dans %1.").arg(dossier.filePath(copies.first()))))
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
}

// A phone's contact removed on another device leaves the window's list at its
// next synchronisation and is listed among the excluded contacts; "Rétablir"
// brings it back at once (a synchronisation), its card unmarked.
TEST_F(DialogueSynchro, UnContactExcluAilleursEstRetabliDepuisLeDialogue)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    const QString utilisateur = QStringLiteral("u6");
    const auto synchroniseMaintenant = [&](const std::function<void(cyc::DialogueSynchro&)>& ensuite) {
        ouvre([&](cyc::DialogueSynchro& d) {
            test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
            test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(utilisateur);
            test::Controle<QLineEdit>(d, QStringLiteral("motDePasse"))
                .setText(Radicale::motDePasse(utilisateur));
            d.synchronise();
            Attends(d);
            ensuite(d);
            d.reject();
        });
    };
    const auto rien = [](cyc::DialogueSynchro&) {};
    synchroniseMaintenant(rien); // makes the address book
    QString raison;
    auto transport = OuvreTransport(&raison);
    ASSERT_TRUE(transport) << raison.toStdString();
    const CompteSynchro compte{QUrl(serveur_->adresse()), utilisateur, Radicale::motDePasse(utilisateur)};
    transport->fixeCompte(compte.serveur, compte.utilisateur, compte.motDePasse);
    const QUrl carte =
        QUrl(serveur_->adresse()).resolved(QUrl(QStringLiteral("/u6/cyclorelle/telephone.vcf")));
    const QByteArray telephone =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:tel-paul\r\nFN:Paul Durand\r\n"
        "N:Durand;Paul;;;\r\nBDAY:1990-02-01\r\nTEL:+33 6 00 00 00 01\r\nEND:VCARD\r\n";
    ASSERT_EQ(test::Envoie(*transport, {"PUT", carte, {{"Content-Type", "text/vcard"}}, telephone}).statut,
              201);
    synchroniseMaintenant(rien);
    const QString paul = QStringLiteral("Paul né(e) le 01/02/1990");
    ASSERT_GE(app->ctx.personnes.IndexOf(paul), 0);

    AutreAppareil autre;
    ASSERT_TRUE(autre.synchronise(*transport, compte).fait());
    autre.registre.supprime(autre.liste.IndexOf(paul));
    ASSERT_TRUE(autre.synchronise(*transport, compte).fait());

    synchroniseMaintenant([&](cyc::DialogueSynchro& d) {
        EXPECT_LT(app->ctx.personnes.IndexOf(paul), 0);
        ASSERT_TRUE(test::Controle<QListWidget>(d, QStringLiteral("exclus")).isVisibleTo(&d));
        ASSERT_EQ(test::Controle<QListWidget>(d, QStringLiteral("exclus")).count(), 1);
        EXPECT_EQ(test::Controle<QListWidget>(d, QStringLiteral("exclus")).item(0)->text(), paul);
        ASSERT_TRUE(test::Controle<QPushButton>(d, QStringLiteral("retablir")).isEnabled());
        test::Controle<QPushButton>(d, QStringLiteral("retablir")).click();
        Attends(d);
        EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u'\n').toStdString();
        EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
            << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
        EXPECT_GE(app->ctx.personnes.IndexOf(paul), 0);
        EXPECT_FALSE(test::Controle<QListWidget>(d, QStringLiteral("exclus")).isVisibleTo(&d));
    });
    const ReponseHttp relue = test::Envoie(*transport, {"GET", carte, {}, {}});
    EXPECT_FALSE(CarteExclue(relue.corps)) << relue.corps.constData();
    EXPECT_TRUE(relue.corps.contains("TEL:+33 6 00 00 00 01"));
    ASSERT_TRUE(autre.synchronise(*transport, compte).fait());
    EXPECT_GE(autre.liste.IndexOf(paul), 0);
}

TEST_F(DialogueSynchro, UnePersonneModifieeDansLaFenetreGardeSaCarte)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritIni(QStringLiteral("[Synchronisation]\nServeur=%1\nUtilisateur=u4\nAutomatique=True\n")
                 .arg(serveur_->adresse()));
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    automatique->Minuterie->stop();
    automatique->motDePasseDeLaSession = Radicale::motDePasse(QStringLiteral("u4"));
    automatique->synchronise();
    AttendsFin(*automatique);
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    const auto lien = [&] {
        const auto etat = LitEtatSynchro(test::litOctets(chemin(QStringLiteral("cyclorelle.sync"))));
        EXPECT_TRUE(etat && etat->liens.size() == 1u);
        return etat && !etat->liens.empty() ? etat->liens.front() : LienCarte{};
    };
    const LienCarte avant = lien();
    // A new first name and a new birth date at once, through the list as the modify dialog does.
    app->ctx.registre.modifie(0, QStringLiteral("Zoë né(e) le 04/11/1976"));
    automatique->Minuterie->stop();
    automatique->synchronise();
    AttendsFin(*automatique);
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    const LienCarte apres = lien();
    EXPECT_EQ(apres.href, avant.href); // the same card, rewritten
    EXPECT_EQ(apres.entree, QStringLiteral("Zoë né(e) le 04/11/1976"));
    EXPECT_NE(apres.etag, avant.etag);
}

// A server of the user's own whose certificate the system does not know: the
// dialog shows the reason and the certificate's fingerprint and asks; trusted,
// the fingerprint is kept in the account and that one certificate is accepted
// by the dialog, the automatic synchronisation and the command line; another
// certificate on the same server is refused again.
class CertificatDeConfiance : public test::ApplicationTest
{
protected:
    void SetUp() override
    {
        test::ApplicationTest::SetUp();
        if (const QString raison = serveur.demarre(); !raison.isEmpty())
            GTEST_SKIP() << raison.toStdString();
    }
    QString empreinteDuServeur() const
    {
        return QString::fromLatin1(
            QSslCertificate(serveur.certificatPem()).digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    }
    // `cyclorelle --synchronise` from the test's folder, on the saved account
    // unless the arguments name another.
    std::pair<int, QByteArray> ligneDeCommande(const QStringList& autres = {})
    {
        QProcess p;
        p.start(chemin(QStringLiteral("cyclorelle")),
                QStringList{QStringLiteral("--synchronise"), QStringLiteral("--mot-de-passe-fichier"),
                            fichierMotDePasse} +
                    autres);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError()};
    }

    Radicale serveur{true, 1};
    QTemporaryDir dossierMotDePasse;
    QString fichierMotDePasse;
};

TEST_F(CertificatDeConfiance, UnSeulCertificatAccepteParSonEmpreinte)
{
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    const QString secret = Radicale::motDePasse(QStringLiteral("u1"));
    const QString empreinte = empreinteDuServeur();
    ASSERT_EQ(empreinte.size(), 32 * 3 - 1);
    const QByteArray avant = test::litOctets(cheminDat());
    const auto synchro = chemin(QStringLiteral("cyclorelle.sync"));
    puis([&](QDialog& d) {
        auto& s = dynamic_cast<cyc::DialogueSynchro&>(d);
        test::Controle<QLineEdit>(s, QStringLiteral("serveur")).setText(serveur.adresse());
        test::Controle<QLineEdit>(s, QStringLiteral("utilisateur")).setText(QStringLiteral("u1"));
        test::Controle<QLineEdit>(s, QStringLiteral("motDePasse")).setText(secret);
        // Refused, the question asked with the reason and the fingerprint; answered no.
        s.synchronise();
        Attends(s);
        ASSERT_EQ(messages.questions.size(), 1);
        EXPECT_TRUE(messages.questions[0].contains(QStringLiteral("autorité inconnue")))
            << messages.questions[0].toStdString();
        EXPECT_TRUE(messages.questions[0].contains(empreinte)) << messages.questions[0].toStdString();
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat"))
                        .toPlainText()
                        .contains(QStringLiteral("autorité inconnue")));
        EXPECT_FALSE(QFileInfo::exists(synchro));
        EXPECT_EQ(test::litOctets(cheminDat()), avant);
        // Searching asks again; answered yes, the search goes on.
        messages.repondra(Messages::Reponse::Oui);
        s.cherche();
        Attends(s);
        EXPECT_EQ(messages.questions.size(), 2);
        EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u'\n').toStdString();
        // Trusted: no question, and the synchronisation completes.
        s.synchronise();
        Attends(s);
        EXPECT_EQ(messages.questions.size(), 2);
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat"))
                        .toPlainText()
                        .startsWith(QStringLiteral("Synchronisée le ")))
            << test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat")).toPlainText().toStdString();
        test::Controle<QCheckBox>(s, QStringLiteral("automatique")).setChecked(true);
        // No secret service here: the automatic synchronisation is given the password below.
        test::Controle<QLineEdit>(s, QStringLiteral("motDePasse")).clear();
        s.valide();
        Attends(s);
        EXPECT_FALSE(s.isVisible()) << messages.erreurs.join(u'\n').toStdString();
    });
    test::Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("synchronisation")).trigger();
    EXPECT_EQ(app->ctx.compteSynchro.compte().empreinte, empreinte);
    EXPECT_TRUE(QFileInfo::exists(synchro));
    // The automatic synchronisation accepts it and never asks.
    auto* automatique = app->fenetrePrincipale->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    automatique->Minuterie->stop();
    automatique->motDePasseDeLaSession = secret;
    app->ctx.compteSynchro.fixeResultat({});
    automatique->synchronise();
    AttendsFin(*automatique);
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().quand.isValid());
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    EXPECT_EQ(messages.questions.size(), 2);
    arrete();
    EXPECT_TRUE(litIni().contains(QStringLiteral("EmpreinteCertificat=") + empreinte))
        << litIni().toStdString();

    // The command line accepts the certificate kept, without a question.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_EXECUTABLE), chemin(QStringLiteral("cyclorelle"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_MODULE_RESEAU), chemin(QStringLiteral("cyclorelle-sync.so"))));
    fichierMotDePasse = dossierMotDePasse.filePath(QStringLiteral("mdp"));
    test::ecritOctets(fichierMotDePasse, secret.toUtf8() + "\n");
    QFile::setPermissions(fichierMotDePasse, QFile::ReadOwner | QFile::WriteOwner);
    const auto [statut, sortie] = ligneDeCommande();
    EXPECT_EQ(statut, 0) << sortie.constData();
    EXPECT_FALSE(sortie.contains(secret.toUtf8()));
    // The same server by another name is another server: the certificate is not trusted there.
    const auto [ailleurs, raisonAilleurs] = ligneDeCommande(
        {QStringLiteral("--serveur"), QStringLiteral("https://localhost:%1/").arg(serveur.port()),
         QStringLiteral("--utilisateur"), QStringLiteral("u1")});
    EXPECT_EQ(ailleurs, 1) << raisonAilleurs.constData();
    EXPECT_TRUE(raisonAilleurs.contains("autorité inconnue")) << raisonAilleurs.constData();

    // Another certificate on the same server: refused, the one kept stays as it was.
    serveur.arrete();
    ASSERT_TRUE(serveur.demarre().isEmpty());
    ASSERT_NE(empreinteDuServeur(), empreinte);
    const QByteArray personnes = test::litOctets(cheminDat());
    const auto [refus, raison] = ligneDeCommande();
    EXPECT_EQ(refus, 1) << raison.constData();
    EXPECT_TRUE(raison.contains("autorité inconnue")) << raison.constData();
    EXPECT_EQ(test::litOctets(cheminDat()), personnes);
    EXPECT_TRUE(litIni().contains(QStringLiteral("EmpreinteCertificat=") + empreinte));

    // The dialog asks about the new one; trusted, it replaces the one kept
    // at once (the account's own server). Another server address forgets it.
    demarre();
    puis([&](QDialog& d) {
        auto& s = dynamic_cast<cyc::DialogueSynchro&>(d);
        test::Controle<QLineEdit>(s, QStringLiteral("motDePasse")).setText(secret);
        messages.repondra(Messages::Reponse::Oui);
        s.synchronise();
        Attends(s);
        ASSERT_EQ(messages.questions.size(), 3);
        EXPECT_TRUE(messages.questions[2].contains(empreinteDuServeur()));
        EXPECT_EQ(app->ctx.compteSynchro.compte().empreinte, empreinteDuServeur());
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat"))
                        .toPlainText()
                        .startsWith(QStringLiteral("Synchronisée le ")))
            << test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat")).toPlainText().toStdString();
        // The same server by another name: asked again, and trusted for that name on OK.
        test::Controle<QLineEdit>(s, QStringLiteral("serveur"))
            .setText(QStringLiteral("https://localhost:%1/").arg(serveur.port()));
        messages.repondra(Messages::Reponse::Oui);
        s.synchronise();
        Attends(s);
        EXPECT_EQ(messages.questions.size(), 4);
        EXPECT_TRUE(test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat"))
                        .toPlainText()
                        .startsWith(QStringLiteral("Synchronisée le ")))
            << test::Controle<QPlainTextEdit>(s, QStringLiteral("resultat")).toPlainText().toStdString();
        test::Controle<QLineEdit>(s, QStringLiteral("motDePasse")).clear();
        s.valide();
        Attends(s);
        EXPECT_FALSE(s.isVisible()) << messages.erreurs.join(u'\n').toStdString();
    });
    test::Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("synchronisation")).trigger();
    EXPECT_EQ(app->ctx.compteSynchro.compte().serveur,
              QStringLiteral("https://localhost:%1/").arg(serveur.port()));
    EXPECT_EQ(app->ctx.compteSynchro.compte().empreinte, empreinteDuServeur());
    // Another address, not trusted: forgotten.
    puis([&](QDialog& d) {
        auto& s = dynamic_cast<cyc::DialogueSynchro&>(d);
        test::Controle<QLineEdit>(s, QStringLiteral("serveur")).setText(serveur.adresse());
        s.valide();
        Attends(s);
        EXPECT_FALSE(s.isVisible()) << messages.erreurs.join(u'\n').toStdString();
    });
    test::Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("synchronisation")).trigger();
    EXPECT_TRUE(app->ctx.compteSynchro.compte().empreinte.isEmpty());
    arrete();
    EXPECT_FALSE(litIni().contains(QStringLiteral("EmpreinteCertificat")));
    // The password in none of the program's files.
    QDirIterator fichiers(dossier.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString f = fichiers.next();
        EXPECT_FALSE(test::litOctets(f).contains(secret.toUtf8())) << f.toStdString();
    }
}

TEST(CompteSynchro, LeCertificatDeConfianceSuitLeServeurDuCompte)
{
    QTemporaryDir dossier;
    IniFile ini(dossier.filePath(QStringLiteral("cyclorelle.ini")));
    const QString serveur = QStringLiteral("https://dav.exemple.fr/");
    const QString empreinte = QStringLiteral("AB:CD:EF");
    EtatCompteSynchro etat;
    etat.fixe({serveur, QStringLiteral("paul"), false, {}, {}, empreinte});
    etat.ecrit(ini);
    EtatCompteSynchro relu;
    relu.lit(ini);
    EXPECT_EQ(relu.compte().empreinte, empreinte);
    // Another user of the same server keeps it; another server forgets it, in the file too.
    relu.fixe({serveur, QStringLiteral("pierre"), false, {}, {}, empreinte});
    EXPECT_EQ(relu.compte().empreinte, empreinte);
    relu.fixe(
        {QStringLiteral("https://autre.exemple.fr/"), QStringLiteral("pierre"), false, {}, {}, empreinte});
    EXPECT_TRUE(relu.compte().empreinte.isEmpty());
    relu.ecrit(ini);
    EXPECT_EQ(ini.ReadString(EtatCompteSynchro::Section, QStringLiteral("EmpreinteCertificat"),
                             QStringLiteral("?")),
              QStringLiteral("?"));
}

} // namespace
} // namespace cyc

namespace cyc {
namespace {

// Within the dialog, in every language: no letter leads to two controls,
// every control (the report's drawing surface too) has a name for assistive
// technologies, and the two "Annuler" are told apart.
TEST_F(DialogueSynchro, UneLettreUnControleEtUnNomPourChacunDansChaqueLangue)
{
    demarre();
    ouvre([this](cyc::DialogueSynchro& d) {
        for (const QString& code : {QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de"),
                                    QStringLiteral("es"), QStringLiteral("it")}) {
            SCOPED_TRACE(code.toStdString());
            choisit(code);
            QHash<QChar, QString> lettres;
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (!w->isVisibleTo(&d))
                    continue;
                QString texte;
                if (const auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                    texte = l->text();
                else if (const auto* b = qobject_cast<QAbstractButton*>(w))
                    texte = b->text();
                const QRegularExpressionMatch lettre =
                    QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(texte);
                if (!lettre.hasMatch())
                    continue;
                const QChar c = lettre.captured(1).at(0).toLower();
                EXPECT_FALSE(lettres.contains(c))
                    << texte.toStdString() << " / " << lettres.value(c).toStdString();
                lettres.insert(c, texte);
            }
            EXPECT_GE(lettres.size(), 9);
            for (QWidget* w : d.findChildren<QWidget*>()) {
                const bool surface =
                    w == test::Controle<QPlainTextEdit>(d, QStringLiteral("resultat")).viewport();
                if (!w->isVisibleTo(&d) ||
                    (w->focusPolicy() == Qt::NoFocus && !surface && !qobject_cast<QProgressBar*>(w)))
                    continue;
                QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(w);
                ASSERT_NE(acces, nullptr);
                EXPECT_FALSE(acces->text(QAccessible::Name).isEmpty())
                    << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
            const QString arrete = QAccessible::queryAccessibleInterface(
                                       &test::Controle<QPushButton>(d, QStringLiteral("annuler")))
                                       ->text(QAccessible::Name);
            const QString ferme = QAccessible::queryAccessibleInterface(
                                      test::Controle<QDialogButtonBox>(d, QStringLiteral("boutons"))
                                          .button(QDialogButtonBox::Cancel))
                                      ->text(QAccessible::Name);
            EXPECT_NE(arrete, ferme);
        }
        choisit(QStringLiteral("fr"));
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(&test::Controle<QPushButton>(d, QStringLiteral("annuler")))
                ->text(QAccessible::Name),
            QStringLiteral("Annuler la synchronisation en cours"));
        d.reject();
    });
}

// "Chercher" says that it searches, then what it found; the collections are
// shown by their names, the one the synchronisation takes by default too, and
// again when the dialog opens another time.
// None chosen: once a synchronisation has taken (here, made) the address
// book and the calendar, the dialog names them, after a restart too.
TEST_F(DialogueSynchro, LesCollectionsPrisesParDefautSontNommeesApresUneSynchronisation)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    const QString u = QStringLiteral("u9");
    const QString julie = QStringLiteral("Julie né(e) le 15/07/1985");
    ecritPersonnes({julie});
    ecritIni(QStringLiteral("[Rappels]\nPersonne1=%1\nJours=3\n").arg(julie));
    demarre();
    const QString creeAuBesoin = QStringLiteral("« Cyclorelle » (créé au besoin)");
    ouvre([&](cyc::DialogueSynchro& d) {
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0), creeAuBesoin);
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0), creeAuBesoin);
        test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
        test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(u);
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).setText(Radicale::motDePasse(u));
        d.synchronise();
        Attends(d);
        ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
            << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).clear();
        d.valide();
        Attends(d);
    });
    ouvre([&](cyc::DialogueSynchro& d) {
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).currentIndex(), 0);
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        d.reject();
    });
    redemarre();
    ouvre([&](cyc::DialogueSynchro& d) {
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_TRUE(test::Controle<QComboBox>(d, QStringLiteral("carnet")).currentData().toString().isEmpty())
            << "still none chosen";
        d.reject();
    });
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("\nCarnet=\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("\nNomCarnet=Cyclorelle\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("\nNomCalendrier=Cyclorelle\r\n"))) << ini.toStdString();

    // An account from before the names were kept: the state file knows the
    // collections, the settings not their names. The next synchronisation
    // looks them up once.
    QString sansNoms = ini;
    sansNoms.remove(QStringLiteral("NomCarnet=Cyclorelle\r\n"))
        .remove(QStringLiteral("NomCalendrier=Cyclorelle\r\n"));
    ecritIni(sansNoms);
    demarre();
    ouvre([&](cyc::DialogueSynchro& d) {
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0), creeAuBesoin);
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).setText(Radicale::motDePasse(u));
        d.synchronise();
        Attends(d);
        ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
            << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        d.reject();
    });
}

TEST_F(DialogueSynchro, ChercherDitCeQuilTrouveEtLesCollectionsGardentLeurNom)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    const QString u = QStringLiteral("u7");
    demarre();
    const auto cherche = [&](cyc::DialogueSynchro& d) {
        test::Controle<QLineEdit>(d, QStringLiteral("serveur")).setText(serveur_->adresse());
        test::Controle<QLineEdit>(d, QStringLiteral("utilisateur")).setText(u);
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).setText(Radicale::motDePasse(u));
        d.cherche();
        EXPECT_TRUE(test::Controle<QLabel>(d, QStringLiteral("recherche"))
                        .text()
                        .startsWith(QStringLiteral("Recherche des carnets d'adresses")))
            << test::Controle<QLabel>(d, QStringLiteral("recherche")).text().toStdString();
        Attends(d);
    };
    ouvre([&](cyc::DialogueSynchro& d) {
        cherche(d);
        EXPECT_EQ(test::Controle<QLabel>(d, QStringLiteral("recherche")).text(),
                  QStringLiteral("Trouvés : aucun carnet, aucun calendrier."));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle » (créé au besoin)"));
        d.reject();
    });
    const QString maison = QStringLiteral("/%1/").arg(u);
    const auto mkcol = [](const char* nom) {
        return QByteArray("<?xml version=\"1.0\"?><d:mkcol xmlns:d=\"DAV:\" "
                          "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop><d:resourcetype>"
                          "<d:collection/><c:addressbook/></d:resourcetype><d:displayname>") +
               nom + "</d:displayname></d:prop></d:set></d:mkcol>";
    };
    ASSERT_EQ(requete(u, "MKCOL", maison + QStringLiteral("famille/"), mkcol("Famille")), 201);
    ASSERT_EQ(requete(u, "MKCOL", maison + QStringLiteral("amis/"), mkcol("Amis")), 201);
    ASSERT_EQ(requete(u, "MKCALENDAR", maison + QStringLiteral("jours/"),
                      "<?xml version=\"1.0\"?><c:mkcalendar xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><d:displayname>Cyclorelle"
                      "</d:displayname></d:prop></d:set></c:mkcalendar>"),
              201);
    ouvre([&](cyc::DialogueSynchro& d) {
        cherche(d);
        EXPECT_EQ(test::Controle<QLabel>(d, QStringLiteral("recherche")).text(),
                  QStringLiteral("Trouvés : 2 carnets, 1 calendrier."));
        // The default takes the calendar named like the program, which exists:
        // nothing is created.
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).itemText(0),
                  QStringLiteral("« Cyclorelle »"));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).itemText(0),
                  QStringLiteral("« Amis »"));
        ASSERT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).count(), 3);
        test::Controle<QComboBox>(d, QStringLiteral("carnet"))
            .setCurrentIndex(
                test::Controle<QComboBox>(d, QStringLiteral("carnet")).findText(QStringLiteral("Famille")));
        test::Controle<QComboBox>(d, QStringLiteral("calendrier")).setCurrentIndex(1);
        // The account is kept without its password.
        test::Controle<QLineEdit>(d, QStringLiteral("motDePasse")).clear();
        d.valide();
        Attends(d);
    });
    ouvre([&](cyc::DialogueSynchro& d) {
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("carnet")).currentText(),
                  QStringLiteral("Famille"));
        EXPECT_TRUE(test::Controle<QComboBox>(d, QStringLiteral("carnet"))
                        .currentData()
                        .toString()
                        .endsWith(QStringLiteral("/famille/")));
        EXPECT_EQ(test::Controle<QComboBox>(d, QStringLiteral("calendrier")).currentText(),
                  QStringLiteral("Cyclorelle"));
        EXPECT_TRUE(test::Controle<QLabel>(d, QStringLiteral("recherche")).text().isEmpty());
        d.reject();
    });
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("\nNomCarnet=Famille"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("\nNomCalendrier=Cyclorelle"))) << ini.toStdString();
    // After the keys that were there before.
    EXPECT_GT(ini.indexOf(QStringLiteral("NomCarnet=")), ini.indexOf(QStringLiteral("Calendrier=")));
}

// A failed automatic synchronisation: a sign in the tool bar's free part,
// with its reason, no box, the chart's area unchanged; a click opens the
// dialog; the next success takes it away. The dialog shows the steps.
TEST_F(DialogueSynchro, UnEchecAutomatiqueSeVoitDansLaBarreSansToucherAuxCourbes)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    FenetrePrincipale& f = *app->fenetrePrincipale;
    QWidget& courbes = test::Controle<QWidget>(f, QStringLiteral("courbes"));
    QToolBar& barre = test::Controle<QToolBar>(f, QStringLiteral("barreOutils"));
    QToolButton& echec = test::Controle<QToolButton>(f, QStringLiteral("echecSynchro"));
    QToolButton& aPropos = test::Controle<QToolButton>(f, QStringLiteral("boutonAPropos"));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The chart's area: the surface it is drawn on, the bar beside it.
    const auto aire = [&] { return std::pair{courbes.geometry(), barre.geometry()}; };
    // The platform gives the window its last size a moment after showing it:
    // measured once it has kept one for a while (bounded).
    QRect derniere = f.geometry();
    for (int i = 0, stables = 0; i < 60 && stables < 8; ++i) {
        QTest::qWait(50);
        stables = f.geometry() == derniere ? stables + 1 : 0;
        derniere = f.geometry();
    }
    const auto avant = aire();
    EXPECT_FALSE(echec.isVisibleTo(&f));
    auto* automatique = f.findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    // Plain http to another machine: refused at once.
    const QString u = QStringLiteral("u8");
    app->ctx.compteSynchro.fixe({QStringLiteral("http://dav.exemple.fr/"), u, true, {}, {}});
    automatique->Minuterie->stop();
    automatique->synchronise();
    QCoreApplication::processEvents();
    ASSERT_TRUE(echec.isVisibleTo(&f));
    EXPECT_TRUE(echec.toolTip().startsWith(QStringLiteral("La synchronisation automatique a échoué : ")));
    EXPECT_TRUE(echec.toolTip().contains(QStringLiteral("employez https"))) << echec.toolTip().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&echec)->text(QAccessible::Name), echec.toolTip());
    EXPECT_TRUE(messages.erreurs.isEmpty());
    EXPECT_EQ(aire(), avant);
    // In the bar, below its last button.
    EXPECT_TRUE(barre.rect().contains(echec.geometry()));
    EXPECT_GT(echec.geometry().top(), aPropos.geometry().bottom());

    // The next success of the automatic synchronisation takes it away.
    app->ctx.compteSynchro.fixe({serveur_->adresse(), u, true, {}, {}});
    automatique->Minuterie->stop();
    automatique->motDePasseDeLaSession = Radicale::motDePasse(u);
    automatique->synchronise();
    AttendsFin(*automatique);
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    EXPECT_FALSE(echec.isVisibleTo(&f));
    EXPECT_EQ(aire(), avant);

    // Shown again, a click opens the dialog, which follows the steps of a run.
    app->ctx.compteSynchro.fixeResultat({Horloge::Maintenant(), false, QStringLiteral("raison"), true});
    ASSERT_TRUE(echec.isVisibleTo(&f));
    QStringList etapes;
    ouvre([&](cyc::DialogueSynchro& d) {
        QObject::connect(automatique, &SynchroAutomatique::avancement, &d, [&](const QString&, int, int) {
            etapes.append(test::Controle<QLabel>(d, QStringLiteral("etape")).text());
        });
        app->ctx.registre.ajoute(QStringLiteral("Paul né(e) le 01/02/1990"));
        d.synchronise();
        Attends(d);
        d.reject();
    });
    echec.click();
    automatique->Minuterie->stop();
    ASSERT_FALSE(etapes.isEmpty());
    EXPECT_EQ(etapes.first(), QStringLiteral("Recherche du carnet d'adresses"));
    EXPECT_TRUE(etapes.contains(QStringLiteral("Écriture des cartes : 1 / 1")))
        << etapes.join(u'|').toStdString();
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_FALSE(echec.isVisibleTo(&f));
}

} // namespace
} // namespace cyc
