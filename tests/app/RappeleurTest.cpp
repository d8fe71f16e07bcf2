// The daily reminder of the window against a clock the test moves: due at the
// chosen time, once a day, after a change of day, after a sleep over the
// time, and not again when the session's start gave it already.
#include <QDir>

#include "AppFixture.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/etat/Contexte.h"
#include "plateforme/Notification.h"
#include "rappels/Rappeleur.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

class RappelQuotidien : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        Horloge::Maintenant.remplace([this] { return maintenant; });
        Notification::Envoie.remplace([this](const QString& titre, const QString& corps, QString*) {
            EXPECT_EQ(titre, u"Jours critiques"_s);
            envoyees.append(corps);
            return true;
        });
    }
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Horloge::Maintenant.remplace({});
        Notification::Envoie.remplace({});
    }

    // A person with a critical day on every day of [premier, premier + 2]
    // would be rare: the followed persons are two whose critical days the
    // model gives; the test checks only what it must (how many reminders).
    void suit(const QTime& heure)
    {
        ecritPersonnes({u"Paul né(e) le 03/11/1975"_s, u"Anne né(e) le 01/02/1990"_s});
        demarre();
        app->ctx.rappels.fixe(
            {{u"Paul né(e) le 03/11/1975"_s, u"Anne né(e) le 01/02/1990"_s}, 7, heure, false, false});
    }
    bool attendu(const QDate& jour) const
    {
        return !LignesRappel({{u"Paul"_s, Date{1975, 11, 3}}, {u"Anne"_s, Date{1990, 2, 1}}},
                             Date{jour.year(), jour.month(), jour.day()}, 7)
                    .empty();
    }

    QDateTime maintenant{QDate(2026, 12, 17), QTime(7, 0)};
    QStringList envoyees;
};

TEST_F(RappelQuotidien, ComesAtTheTimeOnceADayAndAgainTheNextDay)
{
    suit(QTime(8, 0));
    const QDate jour1(2026, 12, 17);
    ASSERT_TRUE(attendu(jour1));
    ASSERT_TRUE(attendu(jour1.addDays(1)));
    Rappeleur& r = *app->rappeleur();
    EXPECT_FALSE(r.verifie());
    maintenant = QDateTime(jour1, QTime(7, 59));
    EXPECT_FALSE(r.verifie());
    EXPECT_TRUE(envoyees.isEmpty());
    maintenant = QDateTime(jour1, QTime(8, 0));
    EXPECT_TRUE(r.verifie());
    EXPECT_EQ(envoyees.size(), 1);
    EXPECT_EQ(LitDernierRappel(app->ctx.cheminRappels()), jour1);
    maintenant = QDateTime(jour1, QTime(23, 59));
    EXPECT_FALSE(r.verifie());
    // The day turns: nothing before the time, one at the time.
    maintenant = QDateTime(jour1.addDays(1), QTime(0, 1));
    EXPECT_FALSE(r.verifie());
    maintenant = QDateTime(jour1.addDays(1), QTime(8, 1));
    EXPECT_TRUE(r.verifie());
    EXPECT_EQ(envoyees.size(), 2);
    EXPECT_EQ(envoyees[1],
              CorpsRappel(LignesRappel({{u"Paul"_s, Date{1975, 11, 3}}, {u"Anne"_s, Date{1990, 2, 1}}},
                                       Date{2026, 12, 18}, 7)));
}

TEST_F(RappelQuotidien, AMachineThatSleptOverTheTimeRemindsWhenItWakes)
{
    suit(QTime(8, 0));
    Rappeleur& r = *app->rappeleur();
    maintenant = QDateTime(QDate(2026, 12, 17), QTime(7, 0));
    EXPECT_FALSE(r.verifie());
    // Asleep from 7:00 to 22:30 (and even over a whole day).
    maintenant = QDateTime(QDate(2026, 12, 18), QTime(22, 30));
    EXPECT_TRUE(r.verifie());
    EXPECT_FALSE(r.verifie());
    EXPECT_EQ(envoyees.size(), 1);
}

TEST_F(RappelQuotidien, TheSessionsReminderOfTheDayIsNotGivenAgain)
{
    suit(QTime(8, 0));
    ASSERT_TRUE(EcritDernierRappel(app->ctx.cheminRappels(), QDate(2026, 12, 17)));
    maintenant = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    EXPECT_FALSE(app->rappeleur()->verifie());
    EXPECT_TRUE(envoyees.isEmpty());
}

TEST_F(RappelQuotidien, NobodyFollowedMeansNoReminderAndNoFile)
{
    demarre();
    maintenant = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    EXPECT_FALSE(app->rappeleur()->verifie());
    EXPECT_TRUE(envoyees.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(app->ctx.cheminRappels()));
}

TEST(Echeance, IsTodayAtTheTimeOrNowWhenPastOrTomorrowWhenGiven)
{
    const QDate jour(2024, 2, 28);
    const QTime huit(8, 0);
    EXPECT_EQ(EcheanceRappel(QDateTime(jour, QTime(7, 0)), huit, std::nullopt), QDateTime(jour, huit));
    EXPECT_EQ(EcheanceRappel(QDateTime(jour, QTime(9, 0)), huit, std::nullopt), QDateTime(jour, QTime(9, 0)));
    EXPECT_EQ(EcheanceRappel(QDateTime(jour, QTime(9, 0)), huit, jour.addDays(-1)),
              QDateTime(jour, QTime(9, 0)));
    EXPECT_EQ(EcheanceRappel(QDateTime(jour, QTime(9, 0)), huit, jour), QDateTime(QDate(2024, 2, 29), huit));
}

} // namespace
} // namespace cyc::test
