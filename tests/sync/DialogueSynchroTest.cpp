// The synchronisation dialog in the whole application: opened from the
// Fichier menu, the account kept in [Synchronisation] only after OK and never
// with its password, "Synchroniser maintenant" against Radicale with its
// progress and its result shown, a refused password said without a change.
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Radicale.h"
#include "app/Uprincipal.h"
#include "core/fichiers/EtatSynchro.h"
#include "sync/DialogueSynchro.h"
#include "sync/ModuleReseau.h"
#include "sync/SynchroAutomatique.h"

namespace cyc {
namespace {

using test::Radicale;

class DialogueSynchro : public test::AvecRadicale<DialogueSynchro, test::ApplicationTest, 4>
{
protected:
    // Opens the dialog from the menu and runs the script in it.
    void ouvre(const std::function<void(TSynchronisation&)>& script)
    {
        puis([script](QDialog& d) { script(dynamic_cast<TSynchronisation&>(d)); });
        app->Form1->Synchronisation1->trigger();
    }
};

TEST_F(DialogueSynchro, LeCompteEstGardeApresOKSansLeMotDePasse)
{
    demarre();
    EXPECT_EQ(app->Form1->Synchronisation1->text(), QStringLiteral("S&ynchronisation..."));
    // Cancelled: nothing is kept.
    ouvre([](TSynchronisation& d) {
        d.Serveur->setText(QStringLiteral("https://dav.exemple.fr/"));
        d.reject();
    });
    // A refused address: said, and the dialog stays.
    ouvre([this](TSynchronisation& d) {
        d.Serveur->setText(QStringLiteral("https://paul:secret@dav.exemple.fr/"));
        d.Utilisateur->setText(QStringLiteral("paul"));
        d.OKClick();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(messages.erreurs.size(), 1);
        EXPECT_TRUE(messages.erreurs.first().contains(QStringLiteral("ni nom ni mot de passe")));
        d.Serveur->setText(QStringLiteral("https://dav.exemple.fr/"));
        d.Automatique->setChecked(true);
        d.OKClick();
    });
    EXPECT_EQ(app->ctx.compteSynchro.compte().serveur, QStringLiteral("https://dav.exemple.fr/"));
    // Turned on: the first automatic synchronisation is due.
    auto* automatique = app->Form1->findChild<SynchroAutomatique*>();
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
    ouvre([&](TSynchronisation& d) {
        d.Serveur->setText(serveur_->adresse());
        d.Utilisateur->setText(QStringLiteral("u1"));
        d.MotDePasse->setText(secret);
        d.MaintenantClick();
        EXPECT_TRUE(d.Maintenant->isEnabled());
        EXPECT_FALSE(d.Annuler->isEnabled());
        EXPECT_EQ(d.Progression->value(), 1);
        EXPECT_TRUE(d.Resultat->toPlainText().startsWith(QStringLiteral("Synchronisée le ")))
            << d.Resultat->toPlainText().toStdString();
        // The address book made by the synchronisation is found and offered.
        d.ChercherClick();
        EXPECT_TRUE(messages.erreurs.isEmpty()) << messages.erreurs.join(u'\n').toStdString();
        ASSERT_EQ(d.Carnet->count(), 2);
        EXPECT_EQ(d.Carnet->itemText(1), QStringLiteral("Cyclorelle"));
        EXPECT_TRUE(d.Carnet->itemData(1).toString().endsWith(QStringLiteral("/u1/cyclorelle/")));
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
    ouvre([&](TSynchronisation& d) {
        d.Serveur->setText(serveur_->adresse());
        d.Utilisateur->setText(QStringLiteral("u2"));
        d.MotDePasse->setText(QStringLiteral("faux"));
        d.MaintenantClick();
        EXPECT_TRUE(d.Resultat->toPlainText().contains(QStringLiteral("refuse le nom d'utilisateur")))
            << d.Resultat->toPlainText().toStdString();
        EXPECT_EQ(d.Progression->value(), 0);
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
    auto* automatique = app->Form1->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    // Due at start.
    EXPECT_TRUE(automatique->Minuterie->isActive());
    // No password known (no secret service here, none typed): said, nothing changed.
    automatique->Minuterie->stop();
    automatique->synchronise();
    EXPECT_FALSE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_TRUE(app->ctx.compteSynchro.dernierResultat().texte.contains(QStringLiteral("mot de passe")));
    EXPECT_FALSE(QFileInfo::exists(chemin(QStringLiteral("cyclorelle.sync"))));
    automatique->motDePasseDeLaSession = Radicale::motDePasse(QStringLiteral("u3"));
    automatique->synchronise();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    // Two changes, one synchronisation once the time has passed.
    EXPECT_FALSE(automatique->Minuterie->isActive());
    app->ctx.personnes.Add(QStringLiteral("Paul né(e) le 01/02/1990"));
    app->ctx.personnes.Add(QStringLiteral("Anne né(e) le 03/04/1985"));
    EXPECT_TRUE(automatique->Minuterie->isActive());
    EXPECT_EQ(automatique->Minuterie->interval(), SynchroAutomatique::DelaiGroupementMs);
    automatique->Minuterie->stop();
    automatique->synchronise();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    EXPECT_FALSE(automatique->Minuterie->isActive()); // its own changes ask for no other
    // Another device sees the three.
    QString raison;
    auto transport = OuvreTransport(&raison);
    ASSERT_TRUE(transport);
    ListePersonnes liste;
    QTemporaryDir autre;
    FichierPersonnes fichier(autre.filePath(QStringLiteral("cyclorelle.DAT")));
    RegistreSynchronise registre{liste,
                                 fichier.chemin(),
                                 [&](QString*) {
                                     return fichier.enregistre(liste.entrees()).etat ==
                                            FichierPersonnes::Resultat::Etat::Enregistre;
                                 },
                                 autre.filePath(QStringLiteral("cyclorelle.sync")),
                                 {},
                                 1,
                                 QTime(8, 0),
                                 QDate::currentDate(),
                                 false};
    ASSERT_TRUE(SynchroniseCarnet(*transport,
                                  {QUrl(serveur_->adresse()), QStringLiteral("u3"),
                                   Radicale::motDePasse(QStringLiteral("u3"))},
                                  registre)
                    .fait());
    EXPECT_EQ(liste.count(), 3);
}

TEST_F(DialogueSynchro, UnePersonneModifieeDansLaFenetreGardeSaCarte)
{
    if (!raison_.isEmpty())
        GTEST_SKIP() << raison_.toStdString();
    ecritIni(QStringLiteral("[Synchronisation]\nServeur=%1\nUtilisateur=u4\nAutomatique=True\n")
                 .arg(serveur_->adresse()));
    ecritPersonnes({QStringLiteral("Zoé né(e) le 03/11/1975")});
    demarre();
    auto* automatique = app->Form1->findChild<SynchroAutomatique*>();
    ASSERT_NE(automatique, nullptr);
    automatique->Minuterie->stop();
    automatique->motDePasseDeLaSession = Radicale::motDePasse(QStringLiteral("u4"));
    automatique->synchronise();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi);
    const auto lien = [&] {
        const auto etat = LitEtatSynchro(test::litOctets(chemin(QStringLiteral("cyclorelle.sync"))));
        EXPECT_TRUE(etat && etat->liens.size() == 1u);
        return etat && !etat->liens.empty() ? etat->liens.front() : LienCarte{};
    };
    const LienCarte avant = lien();
    // A new first name and a new birth date at once, through the list as the modify dialog does.
    app->ctx.personnes.Modifie(0, QStringLiteral("Zoë né(e) le 04/11/1976"));
    automatique->Minuterie->stop();
    automatique->synchronise();
    ASSERT_TRUE(app->ctx.compteSynchro.dernierResultat().reussi)
        << app->ctx.compteSynchro.dernierResultat().texte.toStdString();
    const LienCarte apres = lien();
    EXPECT_EQ(apres.href, avant.href); // the same card, rewritten
    EXPECT_EQ(apres.entree, QStringLiteral("Zoë né(e) le 04/11/1976"));
    EXPECT_NE(apres.etag, avant.etag);
}

} // namespace
} // namespace cyc
