// `cyclorelle --synchronise`, the real program in a folder of its own with
// its network module beside it, against Radicale on 127.0.0.1: the statuses
// (0 done, 1 server or lock, 2 bad option or a password file others can
// read), one French line on failure, and the password nowhere in the
// program's files or output.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QThread>

#include "Attente.h"
#include "Fixture.h"
#include "Radicale.h"
#include "noyau/fichiers/Verrou.h"
#include "synchro/ModuleReseau.h"

namespace cyc {
namespace {

using test::Radicale;

const QByteArray Personnes = "Zo\xE9 n\xE9(e) le 03/11/1975\r\n";

class LigneSynchro : public test::AvecRadicale<LigneSynchro, ::testing::Test, 4>
{
protected:
    void SetUp() override
    {
        if (!raison_.isEmpty())
            GTEST_SKIP() << raison_.toStdString();
        for (QTemporaryDir* d : {&a, &b}) {
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(CYC_EXECUTABLE), d->filePath(QStringLiteral("cyclorelle"))));
            ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_MODULE_RESEAU),
                                    d->filePath(QStringLiteral("cyclorelle-sync.so"))));
        }
        test::ecritOctets(a.filePath(QStringLiteral("cyclorelle.DAT")), Personnes);
        motDePasse = mdp.filePath(QStringLiteral("mdp"));
        test::ecritOctets(motDePasse, Radicale::motDePasse(QStringLiteral("u1")).toUtf8() + "\n");
        QFile::setPermissions(motDePasse, QFile::ReadOwner | QFile::WriteOwner);
    }

    struct Sortie
    {
        int statut = -1;
        QByteArray sortie;
        QByteArray erreur;
    };
    Sortie lance(const QTemporaryDir& dossier, QStringList arguments,
                 const QString& utilisateur = QStringLiteral("u1"))
    {
        if (arguments.isEmpty())
            arguments = {QStringLiteral("--synchronise"),
                         QStringLiteral("--serveur"),
                         serveur_->adresse(),
                         QStringLiteral("--utilisateur"),
                         utilisateur,
                         QStringLiteral("--mot-de-passe-fichier"),
                         motDePasse};
        QProcess p;
        p.start(dossier.filePath(QStringLiteral("cyclorelle")), arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

    static QString adresse() { return serveur_->adresse(); }

    QTemporaryDir a, b, mdp;
    QString motDePasse;
};

TEST_F(LigneSynchro, SynchroniseDeuxDossiersSansJamaisEcrireLeMotDePasse)
{
    const Sortie sa = lance(a, {});
    EXPECT_EQ(sa.statut, 0) << sa.erreur.constData();
    const Sortie sb = lance(b, {});
    EXPECT_EQ(sb.statut, 0) << sb.erreur.constData();
    EXPECT_EQ(test::litOctets(b.filePath(QStringLiteral("cyclorelle.DAT"))), Personnes);
    EXPECT_TRUE(QFileInfo::exists(b.filePath(QStringLiteral("cyclorelle.sync"))));
    // Wrong password: status 1, one line, nothing written.
    test::ecritOctets(motDePasse, "faux-mot-de-passe\n");
    const QByteArray etat = test::litOctets(a.filePath(QStringLiteral("cyclorelle.sync")));
    const Sortie refus = lance(a, {});
    EXPECT_EQ(refus.statut, 1);
    EXPECT_TRUE(refus.erreur.startsWith("cyclorelle : Synchronisation impossible : le serveur refuse"))
        << refus.erreur.constData();
    EXPECT_EQ(refus.erreur.count('\n'), 1);
    EXPECT_EQ(test::litOctets(a.filePath(QStringLiteral("cyclorelle.DAT"))), Personnes);
    EXPECT_EQ(test::litOctets(a.filePath(QStringLiteral("cyclorelle.sync"))), etat);
    // The password in no file of either folder and in no output.
    const QByteArray secret = Radicale::motDePasse(QStringLiteral("u1")).toUtf8();
    for (const QTemporaryDir* d : {&a, &b}) {
        QDirIterator fichiers(d->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString f = fichiers.next();
            EXPECT_FALSE(test::litOctets(f).contains(secret)) << f.toStdString();
            EXPECT_FALSE(test::litOctets(f).contains("faux-mot-de-passe")) << f.toStdString();
        }
    }
    for (const QByteArray& sortie : {sa.sortie, sa.erreur, sb.sortie, sb.erreur, refus.sortie, refus.erreur})
        EXPECT_FALSE(sortie.contains(secret) || sortie.contains("faux-mot-de-passe")) << sortie.constData();
}

// More removals than the window makes unasked: status 3, nothing removed,
// the way to accept said; then accepted with --accepte-retraits.
TEST_F(LigneSynchro, BeaucoupDeRetraitsAttendentAccepteRetraits)
{
    const QString u = QStringLiteral("u4");
    test::ecritOctets(motDePasse, Radicale::motDePasse(u).toUtf8() + "\n");
    QByteArray douze;
    for (int i = 1; i <= 12; ++i)
        douze += "P" + QByteArray::number(i) + " n\xE9(e) le 01/02/1990\r\n";
    const QString datA = a.filePath(QStringLiteral("cyclorelle.DAT"));
    const QString datB = b.filePath(QStringLiteral("cyclorelle.DAT"));
    test::ecritOctets(datA, douze);
    ASSERT_EQ(lance(a, {}, u).statut, 0);
    ASSERT_EQ(lance(b, {}, u).statut, 0);
    // Removed on B, their cards with them.
    test::ecritOctets(datB, QByteArray());
    const Sortie retraitB = lance(b, {}, u);
    ASSERT_EQ(retraitB.statut, 0) << retraitB.erreur.constData();
    EXPECT_TRUE(retraitB.sortie.contains(QStringLiteral("Carte supprimée du serveur : P12").toUtf8()))
        << retraitB.sortie.constData();

    const QByteArray avant = test::litOctets(datA);
    QStringList arguments{QStringLiteral("--synchronise"),
                          QStringLiteral("--serveur"),
                          serveur_->adresse(),
                          QStringLiteral("--utilisateur"),
                          u,
                          QStringLiteral("--mot-de-passe-fichier"),
                          motDePasse};
    const Sortie refus = lance(a, arguments, u);
    EXPECT_EQ(refus.statut, 3) << refus.erreur.constData();
    EXPECT_EQ(refus.erreur.count('\n'), 1);
    EXPECT_TRUE(refus.erreur.contains("retirerait 12 personnes")) << refus.erreur.constData();
    EXPECT_TRUE(refus.erreur.contains("cyclorelle --synchronise --accepte-retraits"))
        << refus.erreur.constData();
    EXPECT_EQ(test::litOctets(datA), avant);

    arguments.append(QStringLiteral("--accepte-retraits"));
    const Sortie accord = lance(a, arguments, u);
    EXPECT_EQ(accord.statut, 0) << accord.erreur.constData();
    EXPECT_TRUE(test::litOctets(datA).isEmpty());
    // Each one named, with the dated copy that keeps them.
    const QStringList copies = QDir(a.path()).entryList({QStringLiteral("cyclorelle-*.DAT")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(test::litOctets(a.filePath(copies.first())), avant);
    EXPECT_TRUE(accord.sortie.contains(
        QStringLiteral("Retirée ici, sa carte ayant été supprimée sur le serveur : P7 né(e) le 01/02/1990 "
                       "(copie datée : %1)")
            .arg(copies.first())
            .toUtf8()))
        << accord.sortie.constData();
}

TEST_F(LigneSynchro, RefuseUnFichierDeMotDePasseLisibleParDAutres)
{
    QFile::setPermissions(motDePasse,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const Sortie s = lance(a, {});
    EXPECT_EQ(s.statut, 2);
    EXPECT_TRUE(s.erreur.contains("lisible par d'autres")) << s.erreur.constData();
    EXPECT_FALSE(QFileInfo::exists(a.filePath(QStringLiteral("cyclorelle.sync"))));
}

TEST_F(LigneSynchro, MauvaisesOptions)
{
    struct Cas
    {
        QStringList arguments;
        const char* message;
    };
    for (const Cas& c :
         {Cas{{QStringLiteral("--synchronise")}, "aucun compte"},
          Cas{{QStringLiteral("--synchronise"), QStringLiteral("--serveur"),
               QStringLiteral("http://exemple.fr/"), QStringLiteral("--utilisateur"), QStringLiteral("u")},
              "employez https"},
          Cas{{QStringLiteral("--synchronise"), QStringLiteral("--serveur"),
               QStringLiteral("https://u:secret@exemple.fr/"), QStringLiteral("--utilisateur"),
               QStringLiteral("u")},
              "ni nom ni mot de passe"},
          Cas{{QStringLiteral("--synchronise"), QStringLiteral("--personne"), QStringLiteral("Zoé")},
              "ne s'emploie pas"}}) {
        const Sortie s = lance(a, c.arguments);
        EXPECT_EQ(s.statut, 2) << s.erreur.constData();
        EXPECT_TRUE(s.erreur.contains(c.message)) << s.erreur.constData();
        EXPECT_FALSE(s.erreur.contains("secret"));
    }
}

TEST_F(LigneSynchro, RefuseAussitotQuandLaFenetreTourneSurLesMemesFichiers)
{
    Verrou verrou(a.filePath(QStringLiteral("cyclorelle.ini.lock")));
    ASSERT_EQ(verrou.prend(), Verrou::Resultat::Pris);
    const Sortie s = lance(a, {});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreur.contains("fermez-le avant de synchroniser")) << s.erreur.constData();
    EXPECT_FALSE(QFileInfo::exists(a.filePath(QStringLiteral("cyclorelle.sync"))));
}

} // namespace
} // namespace cyc

namespace cyc {
namespace {

// Under tests/support/avec-trousseau.sh: a real secret service.
class Trousseau : public LigneSynchro
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("CYC_TROUSSEAU").isEmpty())
            GTEST_SKIP() << "pas de trousseau (lancé par tests/support/avec-trousseau.sh)";
        LigneSynchro::SetUp();
    }
};

TEST_F(Trousseau, LeMotDePasseEstGardeReluEtEmployeParLaLigneDeCommande)
{
    QString raison;
    const auto coffre = OuvreCoffre(&raison);
    ASSERT_TRUE(coffre) << raison.toStdString();
    const QString cle = CleCoffre(QUrl(adresse()), QStringLiteral("u2"));
    const QString secret = Radicale::motDePasse(QStringLiteral("u2"));
    EXPECT_EQ(test::Lit(*coffre, cle).etat, ResultatCoffre::Etat::Absent);
    const ResultatCoffre ecrit = test::Ecrit(*coffre, cle, secret);
    ASSERT_EQ(ecrit.etat, ResultatCoffre::Etat::Ecrit) << ecrit.erreur.toStdString();
    // The keyring answers in the loop that runs (the test's own, level 1),
    // never in one of its own.
    int niveau = -1;
    const ResultatCoffre lu = test::AttendsRappel<ResultatCoffre>([&](auto fin) {
        coffre->lit(cle, [&niveau, fin](ResultatCoffre r) {
            niveau = QThread::currentThread()->loopLevel();
            fin(std::move(r));
        });
    });
    EXPECT_EQ(niveau, 1);
    ASSERT_EQ(lu.etat, ResultatCoffre::Etat::Lu) << lu.erreur.toStdString();
    EXPECT_EQ(lu.motDePasse, secret);
    // No password file: the command line takes the one kept.
    const Sortie s = lance(a, {QStringLiteral("--synchronise"), QStringLiteral("--serveur"), adresse(),
                               QStringLiteral("--utilisateur"), QStringLiteral("u2")});
    EXPECT_EQ(s.statut, 0) << s.erreur.constData();
    EXPECT_FALSE(s.sortie.contains(secret.toUtf8()) || s.erreur.contains(secret.toUtf8()));
    QDirIterator fichiers(a.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString f = fichiers.next();
        EXPECT_FALSE(test::litOctets(f).contains(secret.toUtf8())) << f.toStdString();
    }
    // Nor does the secret service's own store hold it in the clear.
    QDirIterator trousseau(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
    while (trousseau.hasNext()) {
        const QString f = trousseau.next();
        EXPECT_FALSE(test::litOctets(f).contains(secret.toUtf8())) << f.toStdString();
    }
}

// No secret service at all: the command line says so, nothing is written.
TEST_F(LigneSynchro, SansTrousseauRienNestEcrit)
{
    QTemporaryDir maison;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), maison.filePath(QStringLiteral("donnees")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.filePath(QStringLiteral("config")));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(a.filePath(QStringLiteral("cyclorelle")),
            {QStringLiteral("--synchronise"), QStringLiteral("--serveur"), adresse(),
             QStringLiteral("--utilisateur"), QStringLiteral("u3")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray erreur = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 1) << erreur.constData();
    EXPECT_TRUE(erreur.contains("--mot-de-passe-fichier")) << erreur.constData();
    EXPECT_EQ(erreur.count('\n'), 1) << erreur.constData();
    EXPECT_FALSE(QFileInfo::exists(a.filePath(QStringLiteral("cyclorelle.sync"))));
    EXPECT_TRUE(
        QDir(maison.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace cyc
