// Every state object reads and writes its settings through one declaration:
// what one object writes, a fresh object reads back whole, and a file without
// its section leaves a fresh object as it is built.
#include "noyau/calculs/PoidsAnnee.h"
#include "noyau/etat/EtatAffinites.h"
#include "noyau/etat/EtatAnnorama.h"
#include "noyau/etat/EtatCompteSynchro.h"
#include "noyau/etat/EtatDossiers.h"
#include "noyau/etat/EtatLangue.h"
#include "noyau/etat/EtatPeriode.h"
#include "noyau/etat/EtatPrincipal.h"
#include "noyau/etat/EtatRappels.h"
#include "noyau/etat/ModeleCalcul.h"
#include "noyau/fichiers/IniFile.h"

#include "Fixture.h"

#include <QFile>

#include <functional>
#include <type_traits>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

// Each case turns a state object into one line of text, so objects of unlike types go through the
// same two loops. One test writes an altered object, reads the file into a fresh one and compares
// the texts; the other reads a file that holds only a foreign section and compares with an object
// that read nothing. A value that does not enter the text is not checked, so a new setting needs a
// place in the text and an altered value in its case.
const Date Aujourdhui{2004, 5, 12};
// The affinity choices are kept only inside a list this long.
constexpr qsizetype NombrePersonnes = 10;

QString oui(bool b)
{
    return b ? u"oui"_s : u"non"_s;
}

struct Cas
{
    const char* nom;
    // A fresh object, after reading ini when there is one: its state as text.
    std::function<QString(const IniFile*)> lu;
    // An object with every value away from what a fresh one holds, written
    // into ini: its state as text.
    std::function<QString(IniFile&)> ecritAutre;
};

QString texte(const EtatPrincipal& e)
{
    return QStringList{e.Titre(), oui(e.AideVisible()), oui(e.ToujoursVisible())}.join(u'|');
}
QString texte(const EtatPeriode& e)
{
    return u"%1/%2"_s.arg(e.Mois()).arg(e.Annee());
}
QString texte(const ModeleCalcul& m)
{
    // Dates are spelled out field by field without padding: 1 February 2004 gives 2004-2-1.
    const TCalculCourant& c = m.CalculCourant;
    return QStringList{
        QString::number(c.dernier_jour),
        u"%1-%2-%3"_s.arg(c.DateCalcul.annee).arg(c.DateCalcul.mois).arg(c.DateCalcul.jour),
        u"%1-%2-%3"_s.arg(c.DateIndividu.annee).arg(c.DateIndividu.mois).arg(c.DateIndividu.jour), c.Prenom,
        c.LeMois}
        .join(u'|');
}
QString texte(const EtatAffinites& e)
{
    QStringList t;
    // Walks the pointers to members in the settings declaration itself, so a result text added to
    // that table enters the comparison without a change here.
    for (const auto& r : EtatAffinites::Reglages::resultats)
        t << e.textes().*r.champ;
    t << QString::number(e.choixPremier()) << QString::number(e.choixSecond());
    return t.join(u'|');
}
QString texte(const EtatDossiers& e)
{
    using G = EtatDossiers::Genre;
    return QStringList{e.dossier(G::Export), e.dossier(G::Import), e.dossier(G::Image)}.join(u'|');
}
QString texte(const EtatRappels& e)
{
    const EtatRappels::Choix& c = e.choix();
    // The hour is compared to the minute only; seconds would be lost here unseen.
    return QStringList{c.personnes.join(u','), QString::number(c.jours), c.heure.toString(u"HH:mm"_s),
                       oui(c.session), oui(c.calendriers)}
        .join(u'|');
}
QString texte(const EtatCompteSynchro& e)
{
    const EtatCompteSynchro::Compte& c = e.compte();
    return QStringList{c.serveur,    c.utilisateur, oui(c.automatique), c.carnet,
                       c.calendrier, c.empreinte,   c.nomCarnet,        c.nomCalendrier}
        .join(u'|');
}

// The case of a state object whose lit takes the file alone.
template <typename Etat> std::function<QString(const IniFile*)> lecture()
{
    // A null ini means that lit is not called at all. The branches must be if constexpr:
    // EtatAnnorama, EtatLangue and PoidsAnnee have no texte overload, so an ordinary if would not
    // compile for them.
    return [](const IniFile* ini) {
        Etat e;
        if (ini)
            e.lit(*ini);
        if constexpr (std::is_same_v<Etat, EtatAnnorama>)
            return oui(e.ToujoursVisible());
        else if constexpr (std::is_same_v<Etat, EtatLangue>)
            return e.code() + u'|' + oui(e.choisi());
        else if constexpr (std::is_same_v<Etat, PoidsAnnee>) {
            QStringList t;
            for (const int v : e.valeurs())
                t << QString::number(v);
            return t.join(u'|');
        } else
            return texte(e);
    };
}

// The table holds functions, not objects: every state object is built when a test calls its case,
// so no case inherits values from another.
const Cas TousLesCas[] = {
    {"main window", lecture<EtatPrincipal>(),
     [](IniFile& ini) {
         EtatPrincipal e;
         e.fixeTitre(u"Julie, mai 2004"_s);
         e.fixeAideVisible(false);
         e.fixeToujoursVisible(true);
         e.ecrit(ini);
         return texte(e);
     }},
    {"period",
     [](const IniFile* ini) {
         // Both branches hand lit the same fixed date, so the text does not depend on the day the
         // tests run.
         EtatPeriode e;
         if (ini)
             e.lit(*ini, Aujourdhui);
         else
             e.lit(IniFile(QString()), Aujourdhui);
         return texte(e);
     },
     [](IniFile& ini) {
         EtatPeriode e;
         // Month and year both differ from those of the fixed date, 5 and 2004, so neither can
         // come back right by default.
         e.fixeMois(2);
         e.fixeAnnee(1999);
         e.ecrit(ini);
         return texte(e);
     }},
    {"current calculation", lecture<ModeleCalcul>(),
     [](IniFile& ini) {
         ModeleCalcul m;
         TCalculCourant c;
         c.dernier_jour = 29;
         c.DateCalcul = {2004, 2, 1};
         c.DateIndividu = {1975, 11, 3};
         c.Prenom = u"Julie"_s;
         // The é carries a character outside ASCII through the file.
         c.LeMois = u"février 2004"_s;
         m.fixe(c);
         m.ecrit(ini);
         return texte(m);
     }},
    {"affinities",
     [](const IniFile* ini) {
         EtatAffinites e;
         if (ini)
             e.lit(*ini, NombrePersonnes);
         return texte(e);
     },
     [](IniFile& ini) {
         EtatAffinites e;
         // Nine different texts, so two fields exchanged between writing and reading would show.
         e.fixeTextes(
             {u"1,5"_s, u"2,5"_s, u"3,5"_s, u"4,5"_s, u"Julie"_s, u"Paul"_s, u"5,5"_s, u"6,5"_s, u"7,5"_s});
         // Both choices must stay below NombrePersonnes, and differ from each other; a choice
         // outside the list would not be kept when read and the case would fail.
         e.fixeChoix(3, 7);
         e.ecrit(ini);
         return texte(e);
     }},
    {"year overview", lecture<EtatAnnorama>(),
     [](IniFile& ini) {
         EtatAnnorama e;
         e.fixeToujoursVisible(true);
         e.ecrit(ini);
         return oui(e.ToujoursVisible());
     }},
    {"folders", lecture<EtatDossiers>(),
     [](IniFile& ini) {
         EtatDossiers e;
         e.fixeDossier(EtatDossiers::Genre::Export, u"/tmp/exports"_s);
         e.fixeDossier(EtatDossiers::Genre::Import, u"/tmp/contacts"_s);
         e.fixeDossier(EtatDossiers::Genre::Image, u"/tmp/images"_s);
         e.ecrit(ini);
         return texte(e);
     }},
    {"language", lecture<EtatLangue>(),
     [](IniFile& ini) {
         EtatLangue e;
         // The text compares the code and the fact that it was chosen, so a code read back without
         // that mark fails.
         e.choisit(u"it"_s);
         e.ecrit(ini);
         return e.code() + u'|' + oui(e.choisi());
     }},
    {"reminders", lecture<EtatRappels>(),
     [](IniFile& ini) {
         EtatRappels e;
         // Two persons, so the reading must also split the list where the writing joined it.
         e.fixe({{u"Julie Martin 03/11/1975"_s, u"Paul Durand 15/06/1970"_s}, 3, QTime(18, 30), true, true});
         e.ecrit(ini);
         return texte(e);
     }},
    {"synchronisation account", lecture<EtatCompteSynchro>(),
     [](IniFile& ini) {
         EtatCompteSynchro e;
         e.fixe({u"https://dav.example.org/"_s, u"julie"_s, true, u"/carnets/a/"_s, u"/agendas/b/"_s,
                 u"AB:CD"_s, u"Amis"_s, u"Anniversaires"_s});
         e.ecrit(ini);
         return texte(e);
     }},
    {"year weights", lecture<PoidsAnnee>(),
     [](IniFile& ini) {
         PoidsAnnee p;
         // Eleven distinct values of both signs: a lost minus or a swapped place changes the text.
         p.fixe({-30, -29, -28, -20, -19, -18, 30, 29, 28, 27, 10});
         p.ecrit(ini);
         QStringList t;
         for (const int v : p.valeurs())
             t << QString::number(v);
         return t.join(u'|');
     }},
};

class Reglages : public test::DossierTemporaire
{
protected:
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
};

TEST_F(Reglages, WhatAnObjectWritesAFreshOneReadsBackWhole)
{
    for (const Cas& c : TousLesCas) {
        // Without this, a section left by the previous case would still be in the file.
        QFile::remove(ini());
        IniFile fichier(ini());
        const QString ecrit = c.ecritAutre(fichier);
        // Were the two texts equal, reading nothing at all would pass. One differing value is
        // enough for this check, so a case must itself take care to alter every value.
        ASSERT_NE(ecrit, c.lu(nullptr)) << c.nom << ": the values written must not be a fresh object's";
        // A second object on the same path takes its values from the disk while fichier is still
        // alive, so the writing must not wait for fichier to be destroyed.
        const IniFile relu(ini());
        EXPECT_EQ(c.lu(&relu), ecrit) << c.nom;
    }
}

TEST_F(Reglages, AFileWithoutTheSectionLeavesAFreshObjectAsBuilt)
{
    // The file exists and has content, which is not the same situation as a missing one.
    test::ecritOctets(ini(), "[Autre]\r\nCle=1\r\n");
    const IniFile fichier(ini());
    for (const Cas& c : TousLesCas)
        EXPECT_EQ(c.lu(&fichier), c.lu(nullptr)) << c.nom;
}

} // namespace
} // namespace cyc
