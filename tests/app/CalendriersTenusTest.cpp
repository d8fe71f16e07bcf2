// The kept calendars while the window runs: written at start, following the
// register, the weights and the reminders' choice, moved to the new month when the daily
// reminder's clock (a clock the test moves) finds it turned, and a failure
// told once in a box.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libical/ical.h>

#include "AppFixture.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/etat/Contexte.h"
#include "plateforme/Notification.h"
#include "rappels/Rappeleur.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QString Paul = u"Paul né(e) le 03/11/1975"_s;
const QString Zoe = u"Zoé né(e) le 12/07/2001"_s;
const QString Anne = u"Anne né(e) le 01/02/1990"_s;

// The days of the events of a calendar file, read by libical.
std::vector<Date> JoursDe(const QByteArray& texte)
{
    std::vector<Date> jours;
    icalcomponent* calendrier = icalparser_parse_string(texte.constData());
    EXPECT_NE(calendrier, nullptr);
    if (!calendrier)
        return jours;
    for (icalcomponent* e = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype t = icalcomponent_get_dtstart(e);
        jours.push_back(Date{t.year, t.month, t.day});
    }
    icalcomponent_free(calendrier);
    return jours;
}

class CalendriersTenus : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        Horloge::Maintenant.remplace([this] { return maintenant; });
        Notification::Envoie.remplace([](const QString&, const QString&, QString*) { return true; });
    }
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Horloge::Maintenant.remplace({});
        Notification::Envoie.remplace({});
    }
    QString calendrier(const QString& nom) const { return chemin(u"calendriers/"_s + nom); }
    QStringList presents() const
    {
        QStringList noms = QDir(chemin(u"calendriers"_s)).entryList({u"*.ics"_s}, QDir::Files);
        noms.sort();
        return noms;
    }

    QDateTime maintenant{QDate(2026, 12, 17), QTime(7, 0)};
};

TEST_F(CalendriersTenus, WrittenAtStartThenFollowTheRegisterAndTheChoice)
{
    ecritPersonnes({Paul, Zoe});
    ecritIni(u"[Rappels]\nPersonne1=Paul né(e) le 03/11/1975\nJours=1\nHeure=08:00\nCalendriers=True\n"_s);
    demarre();
    // Written once the event loop runs, after the window is up.
    QCoreApplication::processEvents();
    EXPECT_EQ(presents(), QStringList{u"Paul 1975-11-03.ics"_s});
    EXPECT_EQ(JoursDe(litOctets(calendrier(u"Paul 1975-11-03.ics"_s))).size(),
              JoursCritiques({1975, 11, 3}, 2026, 12, 13).size());

    // A person added and followed.
    app->ctx.registre.ajoute(Anne);
    EtatRappels::Choix choix = app->ctx.rappels.choix();
    choix.personnes.append(Anne);
    app->ctx.rappels.fixe(choix);
    EXPECT_EQ(presents(), (QStringList{u"Anne 1990-02-01.ics"_s, u"Paul 1975-11-03.ics"_s}));

    // A followed person modified: followed under the new entry, one file.
    app->ctx.registre.modifie(app->ctx.personnes.IndexOf(Paul), u"Paul né(e) le 04/11/1975"_s);
    EXPECT_EQ(presents(), (QStringList{u"Anne 1990-02-01.ics"_s, u"Paul 1975-11-04.ics"_s}));

    // Weights applied: the files are looked at again (one removed by hand
    // comes back).
    ASSERT_TRUE(QFile::remove(calendrier(u"Anne 1990-02-01.ics"_s)));
    app->ctx.poids.applique(app->ctx.poids.valeurs());
    EXPECT_EQ(presents(), (QStringList{u"Anne 1990-02-01.ics"_s, u"Paul 1975-11-04.ics"_s}));

    // A followed person deleted.
    app->ctx.registre.supprime(app->ctx.personnes.IndexOf(Anne));
    EXPECT_EQ(presents(), QStringList{u"Paul 1975-11-04.ics"_s});
    EXPECT_TRUE(messages.erreurs.isEmpty());

    // Unticked: the files go.
    choix = app->ctx.rappels.choix();
    choix.calendriers = false;
    app->ctx.rappels.fixe(choix);
    EXPECT_FALSE(QFileInfo::exists(chemin(u"calendriers"_s)));
}

TEST_F(CalendriersTenus, TheMonthTurnFoundByTheReminderClockMovesTheMonths)
{
    ecritPersonnes({Paul});
    ecritIni(u"[Rappels]\nPersonne1=Paul né(e) le 03/11/1975\nCalendriers=True\n"_s);
    maintenant = QDateTime(QDate(2026, 12, 31), QTime(23, 58));
    demarre();
    QCoreApplication::processEvents();
    const QString fichier = calendrier(u"Paul 1975-11-03.ics"_s);
    ASSERT_FALSE(JoursDe(litOctets(fichier)).empty());
    EXPECT_EQ(JoursDe(litOctets(fichier)).front().annee, 2026);
    Rappeleur& r = *app->rappeleur();
    maintenant = QDateTime(QDate(2026, 12, 31), QTime(23, 59));
    r.verifie();
    EXPECT_EQ(JoursDe(litOctets(fichier)).front().annee, 2026);
    maintenant = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    r.verifie();
    const auto jours = JoursDe(litOctets(fichier));
    const auto modele = JoursCritiques({1975, 11, 3}, 2027, 1, 13);
    ASSERT_EQ(jours.size(), modele.size());
    EXPECT_EQ(jours.front(), modele.front().date);
    EXPECT_EQ(jours.back(), modele.back().date);
}

TEST_F(CalendriersTenus, AFailureIsToldOnceInFrench)
{
    ecritPersonnes({Paul, Zoe});
    ecritIni(u"[Rappels]\nPersonne1=Paul né(e) le 03/11/1975\nCalendriers=True\n"_s);
    // A file where the folder should be.
    ecritOctets(chemin(u"calendriers"_s), "x");
    demarre();
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.erreurs.size(), 1);
    EXPECT_TRUE(messages.erreurs[0].startsWith(u"Impossible de créer le dossier des calendriers "_s))
        << messages.erreurs[0].toStdString();
    // The same failure at the next change: not told again.
    app->ctx.registre.ajoute(Anne);
    EXPECT_EQ(messages.erreurs.size(), 1);
    EXPECT_EQ(litOctets(chemin(u"calendriers"_s)), "x");
    // Mended: the files come, and a later failure is told again.
    QFile::remove(chemin(u"calendriers"_s));
    app->ctx.registre.ajoute(u"Léa né(e) le 05/06/2007"_s);
    EXPECT_EQ(presents(), QStringList{u"Paul 1975-11-03.ics"_s});
    QDir(chemin(u"calendriers"_s)).removeRecursively();
    ecritOctets(chemin(u"calendriers"_s), "x");
    app->ctx.registre.ajoute(u"Luc né(e) le 05/06/2008"_s);
    EXPECT_EQ(messages.erreurs.size(), 2);
}

} // namespace
} // namespace cyc::test
