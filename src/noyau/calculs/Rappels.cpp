/*
 * Chooses and words the critical days of the daily reminder, and works out when it is due.
 * PersonnesSuivies gives the dated persons, LignesRappel their critical days in the period, and
 * CorpsRappel the text to show. EcheanceRappel relies on the date kept by EcritDernierRappel and
 * read by LitDernierRappel: it must be written once a reminder is given, or the same day falls due
 * again at once.
 */
#include "Rappels.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

#include "noyau/calculs/JoursCritiques.h"
#include "noyau/commun/Langues.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/LectureEntiere.h"
#include "noyau/personnes/Personne.h"

namespace cyc {

QString TitreRappel()
{
    return QCoreApplication::translate("cyc::Rappels", "Jours critiques");
}

// Goes one day at a time, so month lengths and leap years rest on LongueurMois alone; the time
// taken grows with the number of days.
Date DecaleJours(const Date& jour, int jours)
{
    Date d = jour;
    int reste = jours;
    while (reste > 0) {
        if (d.jour < LongueurMois(d.annee, d.mois)) {
            ++d.jour;
        } else {
            d.jour = 1;
            if (++d.mois > 12) {
                d.mois = 1;
                ++d.annee;
            }
        }
        --reste;
    }
    while (reste < 0) {
        if (d.jour > 1) {
            --d.jour;
        } else {
            // The month steps back before its length is asked, as the new day is the last of that
            // earlier month: 1 March 2024 less one day is 29 February.
            if (--d.mois < 1) {
                d.mois = 12;
                --d.annee;
            }
            d.jour = LongueurMois(d.annee, d.mois);
        }
        ++reste;
    }
    return d;
}

std::vector<LigneRappel> LignesRappel(const std::vector<PersonneDatee>& personnes, const Date& aujourdhui,
                                      int jours)
{
    // A negative number of days counts as 0, so today is always covered.
    const Date dernier = DecaleJours(aujourdhui, std::max(jours, 0));
    const int32_t debut = Quantieme(aujourdhui);
    const int32_t fin = Quantieme(dernier);
    // The months from today's to the last day's (two at most for a week).
    const int32_t nombreMois = (dernier.annee - aujourdhui.annee) * 12 + dernier.mois - aujourdhui.mois + 1;
    std::vector<LigneRappel> lignes;
    for (const PersonneDatee& personne : personnes)
        for (const JourCritique& jour :
             JoursCritiques(personne.naissance, aujourdhui.annee, aujourdhui.mois, nombreMois)) {
            // JoursCritiques answers in whole months. From 28 December with 7 days ahead,
            // nombreMois is 12 + 1 - 12 + 1 = 2, and the days before 28 December or after 4
            // January are dropped here.
            const int32_t q = Quantieme(jour.date);
            if (q >= debut && q <= fin)
                lignes.push_back({jour.date, personne.prenom, CyclesCritiques(jour)});
        }
    // The lines were gathered person by person; a stable sort keeps that order among those of one
    // date.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneRappel& a, const LigneRappel& b) {
        return Quantieme(a.date) < Quantieme(b.date);
    });
    return lignes;
}

QString TexteLigneRappel(const LigneRappel& ligne)
{
    // French as it always was, whatever the user's own French locale.
    const QLocale locale =
        Langues::FrancaisEnCours() ? QLocale(QLocale::French, QLocale::France) : Langues::LocaleAffichage();
    // The four texts go into a single arg call below: with chained calls, a "%4" typed in a first
    // name would be taken for a place to fill.
    const QDate date(ligne.date.annee, ligne.date.mois, ligne.date.jour);
    //: %1 the day of the week, %2 its date (day and month), %3 the first name, %4 the critical cycles
    return QCoreApplication::translate("cyc::Rappels", "%1 %2 : %3 — %4")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::LongFormat),
             date.toString(
                 QCoreApplication::translate("cyc::Rappels", "dd/MM", "day and month of a reminder line")),
             ligne.prenom, ligne.cycles);
}

namespace {
// Each character is looked at once, so the "&" of an "&lt;" just added is not escaped again.
QString echappe(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (QChar c : texte) {
        if (c == u'&')
            resultat += QStringLiteral("&amp;");
        else if (c == u'<')
            resultat += QStringLiteral("&lt;");
        else if (c == u'>')
            resultat += QStringLiteral("&gt;");
        else
            resultat += c;
    }
    return resultat;
}
} // namespace

QString CorpsRappel(const std::vector<LigneRappel>& lignes)
{
    QStringList textes;
    // Escaping comes after the line is put together, so that translated words are covered as well
    // as the first name.
    for (const LigneRappel& ligne : lignes)
        textes.append(echappe(TexteLigneRappel(ligne)));
    return textes.join(u'\n');
}

} // namespace cyc

namespace cyc {

std::vector<PersonneDatee> PersonnesSuivies(const QStringList& suivies, std::span<const Personne> registre)
{
    // A few followed among many: the register is gone through once, against
    // the followed entries only.
    QHash<QString, const Personne*> presentes;
    // A null pointer marks an entry not yet met in the register; those still null at the end are
    // left out.
    for (const QString& entree : suivies)
        presentes.insert(entree, nullptr);
    // If two persons share an entry, the last one read is kept.
    for (const Personne& p : registre)
        if (const auto it = presentes.find(p.entree()); it != presentes.end())
            *it = &p;
    std::vector<PersonneDatee> personnes;
    for (const QString& entree : suivies) {
        const Personne* present = presentes.value(entree);
        if (!present)
            continue;
        if (auto personne = PersonneDatee::depuis(*present))
            personnes.push_back(std::move(*personne));
    }
    return personnes;
}

QDateTime EcheanceRappel(const QDateTime& maintenant, const QTime& heure, const std::optional<QDate>& dernier)
{
    const QDate aujourdhui = maintenant.date();
    // A date later than today, as after the clock was set back, also puts the reminder off until
    // tomorrow.
    if (dernier && *dernier >= aujourdhui)
        return QDateTime(aujourdhui.addDays(1), heure);
    const QDateTime prevu(aujourdhui, heure);
    // For 08:00, asking at 07:00 gives 08:00 today, and asking at 10:30 gives 10:30, that is, at
    // once.
    return prevu <= maintenant ? maintenant : prevu;
}

namespace {
const QString FormatJour = QStringLiteral("yyyy-MM-dd");
// The file holds one date; anything longer is not ours.
constexpr qsizetype TailleMaxMarque = 64;
} // namespace

std::optional<QDate> LitDernierRappel(const QString& chemin)
{
    const LectureEntiere lecture = LitFichierEntier(chemin, TailleMaxMarque);
    // A file that cannot be read, is too long or holds no valid date gives nothing, which
    // EcheanceRappel takes as no reminder given yet.
    if (lecture.erreur != 0 || lecture.tropGros)
        return std::nullopt;
    const QDate jour = QDate::fromString(QString::fromLatin1(lecture.octets).trimmed(), FormatJour);
    if (!jour.isValid())
        return std::nullopt;
    return jour;
}

bool EcritDernierRappel(const QString& chemin, const QDate& jour)
{
    // The writing function's result tests true on an error, hence the negation. The line end added
    // here is trimmed off at reading.
    return !EcritFichierEntier(chemin, (jour.toString(FormatJour) + u'\n').toLatin1());
}

} // namespace cyc
