/*
 * Runs the program's commands without its window: it turns the arguments into one checked request,
 * carries it out and returns an exit status. One table of commands and one list of options drive
 * the parsing, the checks and the help text, so a command declared there is recognised, checked
 * and explained from the same entry. Control goes from the raw arguments to a map of option
 * values, then to the checks of the single command given, then to that command's handler. Readers
 * and lookups return either a value or an error holding a status and a message; handlers print the
 * error on the error stream and return its status. The language is loaded first, because the
 * errors of the arguments are already translated, and an application object is made only for
 * commands that do work.
 */
#include "LigneDeCommande.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include "application/Application.h"
#include "calendrier/Quantiem.h"
#include "noyau/calculs/Affinites.h"
#include "noyau/calculs/Annee.h"
#include "noyau/calculs/CalendriersSuivis.h"
#include "noyau/calculs/JoursCritiques.h"
#include "noyau/calculs/Rappels.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Horloge.h"
#include "noyau/commun/Langues.h"
#include "noyau/commun/TexteMois.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personne.h"
#include "plateforme/Exports.h"
#include "plateforme/ImageVue.h"
#include "plateforme/Notification.h"
#include "plateforme/Traduction.h"
#include "rappels/TenueCalendriers.h"
#include "synchro/CommandeSynchro.h"

namespace cyc {

// Gives the first value recorded for an option. An option not given and one given with an empty
// value both yield an empty string, so callers that must tell them apart ask contient() first.
QString ArgumentsLus::valeur(const QString& option) const
{
    const auto trouvee = valeurs_.find(option);
    return trouvee == valeurs_.end() ? QString() : trouvee->second.first();
}

// Gives the values in the order they were typed, for an option that may be repeated. An option not
// given yields an empty list, which RappelsEnLigne takes as a sign to use the stored choice of
// persons.
QStringList ArgumentsLus::valeurs(const QString& option) const
{
    const auto trouvee = valeurs_.find(option);
    return trouvee == valeurs_.end() ? QStringList() : trouvee->second;
}

namespace {

// The command line's texts in the language the settings name, before and
// after the application object exists.
using Traduction::TexteLigne;

// The language of the settings file the window uses, read before anything
// else: the help and the errors of the arguments come first.
void LitLangueDesParametres()
{
    // The path is read from the system's link to the running program, since Qt can give the
    // application's own path only once an application object exists. If the link can't be read the
    // name is empty, and the function leaves the language as it is.
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    if (executable.fileName().isEmpty())
        return;
    // This is a static setter, so it works without an application object. It runs before the
    // folder of the files is looked for and the settings file opened.
    QCoreApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    const QString dossier = DossierDesFichiers(executable.absolutePath(), executable.fileName());
    // The settings file is named after the executable, so a renamed program reads another file: a
    // binary called "abc" uses "abc.ini" in its files folder.
    const IniFile ini(QDir(dossier).filePath(executable.fileName() + QStringLiteral(".ini")));
    Traduction::ChargeHorsApplication(CodeLangueDesParametres(ini));
}

// The options, each declared once; CommandesEnLigne() says which command
// takes which. The names of the values and the texts are those of --help.
constexpr OptionEnLigne OptionPersonne{
    QLatin1StringView("--personne"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "PRÉNOM"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                      "la personne, par son prénom, ou par l'entrée entière de la liste\n"
                      "(« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom")};
// Only the choice "affinites" of --image takes this option, and it requires it. With another view
// or command, Verifie refuses it as an option that does not go with the command.
constexpr OptionEnLigne OptionAvec{
    QLatin1StringView("--avec"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "PRÉNOM"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "la seconde personne des affinités")};
constexpr OptionEnLigne OptionDepuis{
    QLatin1StringView("--depuis"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "AAAA-MM"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "le premier mois (par défaut : le mois en cours)")};
// The bounds and the default in this text are written by hand, while JoursCritiquesEnLigne checks
// against MoisExportMin and MoisExportMax and starts from MoisExportParDefaut. A change to those
// constants has to be repeated here and in the translations.
constexpr OptionEnLigne OptionMois{
    QLatin1StringView("--mois"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "N"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "le nombre de mois exportés, de 1 à 120 (par défaut : 12)")};
constexpr OptionEnLigne OptionAnnee{
    QLatin1StringView("--annee"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "AAAA"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "l'année de l'Annorama (par défaut : l'année en cours)")};
constexpr OptionEnLigne OptionSortie{
    QLatin1StringView("--sortie"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "FICHIER"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)")};
// The range in this text is also written by hand; the check in RappelsEnLigne uses
// EtatRappels::JoursMin and EtatRappels::JoursMax, so the two must be kept in step.
constexpr OptionEnLigne OptionJoursRappels{
    QLatin1StringView("--jours"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "N"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "les jours des rappels après aujourd'hui, de 0 à 7")};
constexpr OptionEnLigne OptionTaille{
    QLatin1StringView("--taille"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "LARGEURxHAUTEUR"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                      "la taille de l'image en pixels, titre compris (par défaut : celle\n"
                      "de la fenêtre)")};
constexpr OptionEnLigne OptionServeur{
    QLatin1StringView("--serveur"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "URL"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "avec --synchronise : l'adresse du serveur CardDAV")};
constexpr OptionEnLigne OptionUtilisateur{
    QLatin1StringView("--utilisateur"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "NOM"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "avec --synchronise : le nom du compte sur ce serveur")};
constexpr OptionEnLigne OptionMotDePasseFichier{
    QLatin1StringView("--mot-de-passe-fichier"), QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "FICHIER"),
    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "avec --synchronise : le fichier du mot de passe")};
// Told by the text of --synchronise.
constexpr OptionEnLigne OptionAccepteRetraits{QLatin1StringView("--accepte-retraits")};

// A command's name is also the key under which its own value is stored: "--image courbes" is read
// back with valeur(NomCommandeImage). Handlers and table share these constants so that a renamed
// command still finds its value.
constexpr QLatin1StringView NomCommandeJoursCritiques("--jours-critiques");
constexpr QLatin1StringView NomCommandeImage("--image");
constexpr QLatin1StringView NomCommandeImporte("--importe");
constexpr QLatin1StringView NomCommandeRappels("--rappels");
constexpr QLatin1StringView NomCommandeSynchronise("--synchronise");

// These names are compared exactly, letter case included, both by Verifie when it picks the choice
// and by ImageEnLigne when it picks the drawing.
constexpr QLatin1StringView VueCourbes("courbes");
constexpr QLatin1StringView VueAnnee("annorama");
constexpr QLatin1StringView VueAffinites("affinites");

// Enough for a poster; a larger picture would take gigabytes of memory.
constexpr int CoteMaxImage = 10000;

// The text goes out as UTF-8 whatever the locale. Flushing after each write keeps messages in
// order when both streams end in the same place, and leaves nothing waiting in the buffer if the
// program stops abruptly.
void Ecrit(FILE* flux, const QString& texte)
{
    std::fputs(texte.toUtf8().constData(), flux);
    std::fflush(flux);
}

// Each reading function returns its value or an ErreurLigne. Callers test with this before
// std::get, which would throw if asked for the alternative not held.
template <typename T> bool EstErreur(const std::variant<T, ErreurLigne>& resultat)
{
    return std::holds_alternative<ErreurLigne>(resultat);
}

// By first name (letter case aside), or by the whole entry when several
// persons share the first name. The person found has a birth date.
std::variant<Personne, ErreurLigne> TrouvePersonne(std::span<const Personne> personnes, const QString& nom)
{
    // Blanks around the name are dropped, and the trimmed form is the one searched and quoted in
    // the error.
    const QString cherche = nom.trimmed();
    const PersonneCherchee trouvee = CherchePersonne(personnes, cherche);
    if (trouvee.etat == PersonneCherchee::Etat::Inconnue)
        return ErreurLigne{SortieErreurUsage,
                           TexteLigne("cyc::LigneDeCommande",
                                      "Personne inconnue : « %1 » n'est pas dans la liste des prénoms.")
                               .arg(cherche)};
    // An ambiguous name is a usage error. The message uses the entry of the person returned with
    // that state as an example of the full form to type, so the user can copy its pattern.
    if (trouvee.etat == PersonneCherchee::Etat::Plusieurs)
        return ErreurLigne{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande",
                       "Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple "
                       "« %2 ».")
                .arg(cherche, trouvee.personne.entree())};
    // The commands compute only for a person whose birth date is read.
    if (trouvee.personne.naissance())
        return trouvee.personne;
    // The name was right but the stored data can't be used, so the status is the general error and
    // not the usage one. This exit is what lets the handlers dereference naissance() without
    // testing it again.
    return ErreurLigne{SortieErreur,
                       TexteLigne("cyc::LigneDeCommande", "La date de naissance de « %1 » est illisible.")
                           .arg(trouvee.personne.entree())};
}

// Gives the first day of the month asked for, or of the current month when the option is absent.
// For example "2025-3" and "2025-03" both give 1 March 2025, while "2025-13" has the right form
// but is refused by the range check.
std::variant<Date, ErreurLigne> LitDepuis(const ArgumentsLus& arguments)
{
    if (!arguments.contient(OptionDepuis.nom)) {
        const Date aujourdhui = Horloge::Aujourdhui();
        return Date{aujourdhui.annee, aujourdhui.mois, 1};
    }
    static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    const QString texte = arguments.valeur(OptionDepuis.nom).trimmed();
    const auto lu = forme.match(texte);
    // A text of the wrong form leaves year and month at 0. The pattern allows at most four and two
    // digits, so the conversions can't overflow.
    const int annee = lu.hasMatch() ? lu.captured(1).toInt() : 0;
    const int mois = lu.hasMatch() ? lu.captured(2).toInt() : 0;
    if (!lu.hasMatch() || mois < 1 || mois > 12 || annee < AnneeMin || annee > AnneeMax)
        return ErreurLigne{SortieErreurUsage,
                           TexteLigne("cyc::LigneDeCommande",
                                      "Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, "
                                      "année de %2 à %3).")
                               .arg(texte)
                               .arg(AnneeMin)
                               .arg(AnneeMax)};
    return Date{annee, mois, 1};
}

// Gives the current year when the option is absent; otherwise exactly four digits are needed. A
// text such as "25" does not match and becomes 0, which the range test refuses as long as AnneeMin
// stays above 0.
std::variant<int, ErreurLigne> LitAnnee(const ArgumentsLus& arguments)
{
    if (!arguments.contient(OptionAnnee.nom))
        return Horloge::Aujourdhui().annee;
    static const QRegularExpression forme(QStringLiteral("^\\d{4}$"));
    const QString texte = arguments.valeur(OptionAnnee.nom).trimmed();
    const int annee = forme.match(texte).hasMatch() ? texte.toInt() : 0;
    if (annee < AnneeMin || annee > AnneeMax)
        return ErreurLigne{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande", "Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).")
                .arg(texte)
                .arg(AnneeMin)
                .arg(AnneeMax)};
    return annee;
}

// Reads a width and a height separated by x, X or the multiplication sign: "800x600" gives 800 by
// 600. The default size passed by the caller is returned unchecked, since the limits concern only
// what the user typed.
std::variant<QSize, ErreurLigne> LitTaille(const ArgumentsLus& arguments, QSize parDefaut)
{
    if (!arguments.contient(OptionTaille.nom))
        return parDefaut;
    // Five digits are enough for the largest side allowed and keep the conversion within an int.
    // "99999x10" therefore passes the pattern and is refused by the limit of 10000.
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,5})[x×X](\\d{1,5})$"));
    const QString texte = arguments.valeur(OptionTaille.nom).trimmed();
    const auto lu = forme.match(texte);
    const int largeur = lu.hasMatch() ? lu.captured(1).toInt() : 0;
    const int hauteur = lu.hasMatch() ? lu.captured(2).toInt() : 0;
    if (largeur < 1 || hauteur < 1 || largeur > CoteMaxImage || hauteur > CoteMaxImage)
        return ErreurLigne{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande",
                       "Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 "
                       "pixels).")
                .arg(texte)
                .arg(CoteMaxImage)};
    return QSize(largeur, hauteur);
}

// Shared by the two ways of reading the person file, so that both give the same message with the
// path in the platform's own form.
ErreurLigne ErreurLecturePersonnes(const Contexte& ctx)
{
    return ErreurLigne{SortieErreur,
                       TexteLigne("cyc::LigneDeCommande", "Impossible de lire le fichier des personnes %1.")
                           .arg(QDir::toNativeSeparators(ctx.cheminDat()))};
}

// The person file as the windows read it; an unreadable one is an error.
std::optional<ErreurLigne> ChargePersonnes(Contexte& ctx)
{
    // Loads into the shared register, which the import needs because it adds to that list. Only
    // the unreadable state stops the command; any other state lets it go on.
    if (ctx.registre.charge() == ChargementPersonnes::Etat::Illisible)
        return ErreurLecturePersonnes(ctx);
    return std::nullopt;
}

// The person file's persons in the file's order, for the commands that only
// look persons up: putting a whole register in order for that would take
// longer than all the rest of the command.
std::variant<QList<Personne>, ErreurLigne> PersonnesDuFichier(Contexte& ctx)
{
    // lit() hands back what it read, and the persons are taken from that result and not from the
    // register. A command that must change the list has to go through ChargePersonnes instead.
    const ChargementPersonnes chargement = ctx.registre.lit();
    if (chargement.etat == ChargementPersonnes::Etat::Illisible)
        return ErreurLecturePersonnes(ctx);
    return chargement.personnes();
}

// The person named by --personne (or --avec) among the persons read; it has a
// birth date.
std::variant<Personne, ErreurLigne>
PersonneNommee(const std::variant<QList<Personne>, ErreurLigne>& personnes, const QString& nom)
{
    // A failed reading is passed on unchanged, so the caller has one result to test for both the
    // file and the name. It also lets one reading of the file serve several lookups, as
    // ImageEnLigne does for two persons.
    if (EstErreur(personnes))
        return std::get<ErreurLigne>(personnes);
    return TrouvePersonne(std::get<QList<Personne>>(personnes), nom);
}

// Ends a failed command: the message goes to the error stream, prefixed with the program's name,
// and the status is handed back for the caller to return. It does not exit by itself, so each use
// must be a return statement.
int Termine(const ErreurLigne& echec)
{
    Ecrit(stderr, QStringLiteral("cyclorelle : ") + echec.message + QLatin1Char('\n'));
    return echec.statut;
}

// Checks the month and the number of months before the person file is read, so a mistyped option
// is reported first and costs no reading. The file asked for is written last, once nothing remains
// to refuse.
int JoursCritiquesEnLigne(Contexte& ctx, const ArgumentsLus& arguments)
{
    const auto depuis = LitDepuis(arguments);
    if (EstErreur(depuis))
        return Termine(std::get<ErreurLigne>(depuis));
    int nombreMois = MoisExportParDefaut;
    if (arguments.contient(OptionMois.nom)) {
        bool nombre = false;
        // The flag tells a real number from a text that can't be converted, for which toInt()
        // gives 0. An empty value, as in "--mois=", is refused in the same way.
        nombreMois = arguments.valeur(OptionMois.nom).trimmed().toInt(&nombre);
        if (!nombre || nombreMois < MoisExportMin || nombreMois > MoisExportMax)
            return Termine({SortieErreurUsage,
                            TexteLigne("cyc::LigneDeCommande",
                                       "Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).")
                                .arg(arguments.valeur(OptionMois.nom))
                                .arg(MoisExportMin)
                                .arg(MoisExportMax)});
    }
    const auto personne = PersonneNommee(PersonnesDuFichier(ctx), arguments.valeur(OptionPersonne.nom));
    if (EstErreur(personne))
        return Termine(std::get<ErreurLigne>(personne));
    const Personne& nommee = std::get<Personne>(personne);
    const Date& premier = std::get<Date>(depuis);
    // The birth date can be dereferenced because TrouvePersonne returns a person only when that
    // date is readable. The references point into the two results above, which must stay alive
    // until the export is done.
    const DemandeJoursCritiques demande{nommee.prenom(), *nommee.naissance(), premier.annee, premier.mois,
                                        nombreMois};
    QString raison;
    // A request with well-formed options may still be refused as a whole. That counts as a usage
    // error, whereas a failure to write the file below gives the general error status.
    if (const auto refus = RefusJoursCritiques(demande))
        return Termine({SortieErreurUsage, *refus});
    if (!ExporteJoursCritiques(demande, arguments.valeur(OptionSortie.nom), QDateTime::currentDateTimeUtc(),
                               &raison))
        return Termine({SortieErreur, raison});
    return 0;
}

// Draws one of three views into a picture file. Each branch checks what its view needs and sets
// the drawing; the common end writes it, so a refused argument or an unknown person leaves the
// output file untouched.
int ImageEnLigne(Contexte& ctx, const ArgumentsLus& arguments)
{
    // The arguments are checked against the table: the view is one it names,
    // the file has the suffix of a picture.
    const QString vue = arguments.valeur(NomCommandeImage).trimmed();
    const QString sortie = arguments.valeur(OptionSortie.nom);
    // The list is kept in a variable because the affinities view looks up a second person in it.
    // One reading means that both persons come from the same state of the file.
    const auto personnes = PersonnesDuFichier(ctx);
    const auto personne = PersonneNommee(personnes, arguments.valeur(OptionPersonne.nom));
    if (EstErreur(personne))
        return Termine(std::get<ErreurLigne>(personne));
    const Personne& nommee = std::get<Personne>(personne);
    const Date naissance = *nommee.naissance();

    // The size used without --taille depends on the view. The last case can stand for the
    // affinities without a test because Verifie has already refused a view that is not one of the
    // three names.
    const auto taille = LitTaille(arguments, vue == VueCourbes ? TailleCourbesParDefaut
                                             : vue == VueAnnee ? TailleAnneeParDefaut
                                                               : TailleAffinitesParDefaut);
    if (EstErreur(taille))
        return Termine(std::get<ErreurLigne>(taille));
    DessinImage dessin;
    if (vue == VueCourbes) {
        const auto depuis = LitDepuis(arguments);
        if (EstErreur(depuis))
            return Termine(std::get<ErreurLigne>(depuis));
        const Date& premier = std::get<Date>(depuis);
        // A month that starts before the birth is refused before the calculation is filled in. The
        // annual view applies the same test to 1 January of its year.
        if (CommenceAvantNaissance(premier, naissance))
            return Termine(
                {SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                               "La date de naissance est postérieure à la date de calcul.")});
        // The command fills a calculation of its own for the month asked for. The last day must
        // agree with the month: for March 2025 the length is 31, and for February 2025 it is 28.
        TCalculCourant calcul;
        calcul.DateCalcul = premier;
        calcul.DateIndividu = naissance;
        calcul.fixePrenom(nommee.prenom());
        calcul.fixeLeMois(TexteLeMois(premier.annee, premier.mois));
        calcul.dernier_jour = LongueurMois(premier.annee, premier.mois);
        // No tool bar in a picture made without the window.
        dessin = DessinCourbes(calcul, std::get<QSize>(taille), 0, Horloge::Aujourdhui());
    } else if (vue == VueAnnee) {
        const auto annee = LitAnnee(arguments);
        if (EstErreur(annee))
            return Termine(std::get<ErreurLigne>(annee));
        // The year is always calculated from 1 January. A person born on 1 February 1990 can
        // therefore not have the picture of 1990, only that of 1991 or later.
        const Date premierJanvier{std::get<int>(annee), 1, 1};
        if (CommenceAvantNaissance(premierJanvier, naissance))
            return Termine(
                {SortieErreurUsage,
                 TexteLigne("cyc::LigneDeCommande",
                            "La date de calcul de Annorama est antérieure à la date de naissance : "
                            "%1, %2.")
                     .arg(DateVersTexte(premierJanvier), DateVersTexte(naissance))});
        // Read as the preferences window reads them, ranges included.
        ctx.poids.lit(ctx.parametres());
        const ResultatAnnee resultat =
            CalculeAnnee(nommee.prenom(), naissance, premierJanvier, ctx.poids.valeurs());
        // The button colour comes from the application's palette, which is one reason why this
        // handler runs after the application object has been made.
        dessin = DessinAnnee(resultat, std::get<QSize>(taille),
                             QGuiApplication::palette().color(QPalette::Button));
    } else {
        // Verifie has already made sure that --avec is present and not blank when this view is
        // chosen, so an error here concerns the person and not a forgotten option.
        const auto autre = PersonneNommee(personnes, arguments.valeur(OptionAvec.nom));
        if (EstErreur(autre))
            return Termine(std::get<ErreurLigne>(autre));
        const ResultatAffinites resultat = CalculeTextesAffinites(nommee, std::get<Personne>(autre));
        // The calculation gives either the texts or an error. The error may be dereferenced only
        // when the texts are absent, which this test establishes.
        if (!resultat.textes)
            return Termine({SortieErreur, resultat.erreur->message()});
        dessin = DessinAffinites(*resultat.textes);
    }
    QString raison;
    if (!EnregistreImage(sortie, std::get<QSize>(taille), dessin, &raison))
        return Termine({SortieErreur, raison});
    return 0;
}

// Adds the contacts of a file to the register. The lock is taken before the list is loaded, so the
// list that the import completes is read while the lock is held, not before another program's last
// change.
int ImportEnLigne(Contexte& ctx, const ArgumentsLus& arguments)
{
    // A running window would overwrite the import with its own list: the
    // same lock as a second window.
    if (ctx.registre.verrouille() == RegistrePersonnes::Verrouillage::DejaPris)
        return Termine({SortieErreur, TexteLigne("cyc::LigneDeCommande",
                                                 "Cyclorelle est ouvert avec les mêmes fichiers (%1) : "
                                                 "fermez-le avant d'importer.")
                                          .arg(QDir::toNativeSeparators(ctx.cheminDat()))});
    if (auto erreur = ChargePersonnes(ctx))
        return Termine(*erreur);
    const ResultatImport resultat = ImporteFichierContacts(ctx, arguments.valeur(NomCommandeImporte));
    if (!resultat.ok)
        return Termine({SortieErreur, resultat.erreur});
    // The report comes with Windows line ends, which are reduced to plain newlines for the
    // terminal.
    QString bilan = resultat.bilan;
    bilan.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Ecrit(stdout, bilan + QLatin1Char('\n'));
    return 0;
}

// The reminder: one desktop notification of the critical days from today
// through the chosen number of days, for the persons followed (or those
// named). Nothing to say: no notification. The settings file is only read.
int RappelsEnLigne(Contexte& ctx, const ArgumentsLus& arguments)
{
    // The stored choice is read first and gives the number of days; --jours replaces that number
    // for this run only. With 0 the reminder covers today alone.
    ctx.rappels.lit(ctx.parametres());
    int jours = ctx.rappels.choix().jours;
    if (arguments.contient(OptionJoursRappels.nom)) {
        bool nombre = false;
        const QString texte = arguments.valeur(OptionJoursRappels.nom).trimmed();
        jours = texte.toInt(&nombre);
        if (!nombre || jours < EtatRappels::JoursMin || jours > EtatRappels::JoursMax)
            return Termine({SortieErreurUsage,
                            TexteLigne("cyc::LigneDeCommande",
                                       "Nombre de jours incorrect pour --jours : « %1 » (de %2 à %3).")
                                .arg(texte)
                                .arg(EtatRappels::JoursMin)
                                .arg(EtatRappels::JoursMax)});
    }
    const auto personnes = PersonnesDuFichier(ctx);
    if (EstErreur(personnes))
        return Termine(std::get<ErreurLigne>(personnes));
    const QList<Personne>& registre = std::get<QList<Personne>>(personnes);
    std::vector<PersonneDatee> suivies;
    // Names given on the command line replace the stored choice of persons entirely. The first
    // name that can't be found ends the command here, before a calendar is updated or a
    // notification sent.
    if (!arguments.valeurs(OptionPersonne.nom).isEmpty()) {
        for (const QString& nom : arguments.valeurs(OptionPersonne.nom)) {
            const auto personne = PersonneNommee(personnes, nom);
            if (EstErreur(personne))
                return Termine(std::get<ErreurLigne>(personne));
            // Found with a birth date.
            suivies.push_back(*PersonneDatee::depuis(std::get<Personne>(personne)));
        }
    } else {
        // Without --personne, the followed persons of the stored choice are matched with the
        // persons just read from the file.
        suivies = PersonnesSuivies(ctx.rappels.choix().personnes, registre);
    }
    // The kept calendars follow the stored choice, whoever this run names (once
    // the names are known good); a failure is said and the reminder given all the same.
    const BilanCalendriers calendriers = MetAJourCalendriers(ctx, registre, Horloge::Maintenant());
    // The failure is only reported at this point. It is remembered in the result and decides the
    // exit status at the end, so a script sees the error even when the notification was sent.
    if (!calendriers.reussi())
        Ecrit(stderr, QStringLiteral("cyclorelle : ") + calendriers.erreur + QLatin1Char('\n'));
    const std::vector<LigneRappel> lignes = LignesRappel(suivies, Horloge::Aujourdhui(), jours);
    QString raison;
    // With no critical day the notification is skipped and the command carries on as a success.
    // When sending fails, the return comes before the day is recorded, so this run does not mark
    // as given a reminder that nobody saw.
    if (!lignes.empty() && !Notification::Envoie(TitreRappel(), CorpsRappel(lignes), &raison))
        return Termine({SortieErreur, raison});
    // The stored choice's reminder of the day is given: the window does not
    // give it again today (a reminder asked for other persons is not that one).
    if (arguments.valeurs(OptionPersonne.nom).isEmpty() && !arguments.contient(OptionJoursRappels.nom)) {
        const QDate jour = Horloge::Maintenant().date();
        EcritDernierRappel(ctx.cheminRappels(), jour);
    }
    return calendriers.reussi() ? 0 : SortieErreur;
}

// Passes the four options on as they were given: those left out arrive as empty texts, and the
// acceptance of removals as true or false. The outcome then decides the stream and the status:
// success speaks on standard output, all the rest on the error stream.
int SynchronisationEnLigne(Contexte& ctx, const ArgumentsLus& arguments)
{
    const FinSynchro fin = SynchroniseEnLigne(
        ctx, {arguments.valeur(OptionServeur.nom), arguments.valeur(OptionUtilisateur.nom),
              arguments.valeur(OptionMotDePasseFichier.nom), arguments.contient(OptionAccepteRetraits.nom)});
    if (fin.etat == FinSynchro::Etat::Faite) {
        Ecrit(stdout, fin.texte + QLatin1Char('\n'));
        return 0;
    }
    // Nothing was removed: a status of its own, for a script to ask the user.
    if (fin.etat == FinSynchro::Etat::RetraitsAAccepter)
        return Termine({SortieRetraitsAAccepter, fin.texte});
    return Termine({fin.etat == FinSynchro::Etat::Usage ? SortieErreurUsage : SortieErreur, fin.texte});
}

// A picture's format is the suffix of its file.
std::optional<ErreurLigne> VerifieFormatImage(const ArgumentsLus& arguments)
{
    // Verifie calls this through the table, before the handler runs. An unknown suffix is thus
    // reported without reading the persons or drawing anything.
    const QString sortie = arguments.valeur(OptionSortie.nom);
    if (FormatParSuffixe(sortie))
        return std::nullopt;
    return ErreurLigne{SortieErreurUsage,
                       TexteLigne("cyc::LigneDeCommande",
                                  "Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».")
                           .arg(sortie)};
}

QString TexteVersionEtFin()
{
    return TexteVersion() + QLatin1Char('\n');
}

// These three helpers build the table's entries: an option that may be given, one that must be
// given, and one that may come several times. Each entry keeps a pointer, so the option passed
// must live as long as the table, as the constants above do.
constexpr OptionPrise Permise(const OptionEnLigne& option)
{
    return {&option};
}

constexpr OptionPrise Exigee(const OptionEnLigne& option)
{
    return {&option, true};
}

constexpr OptionPrise Repetee(const OptionEnLigne& option)
{
    return {&option, false, true};
}

// The parts of --help around the commands and the options.
constexpr const char* EnteteAide = QT_TRANSLATE_NOOP(
    "cyc::LigneDeCommande",
    "Utilisation : cyclorelle [OPTION...]\n"
    "Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille "
    "sans\n"
    "fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.");
constexpr const char* TitreCommandes = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "Commandes :");
constexpr const char* TitreOptions = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "Options :");
constexpr const char* TitreExemples = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "Exemples :");
constexpr const char* EtatsDeSortie = QT_TRANSLATE_NOOP(
    "cyc::LigneDeCommande",
    "État de sortie : 0 si tout s'est bien passé, 1 si un fichier n'a pu être lu ou écrit (ou, "
    "pour\n"
    "--rappels, si le bureau n'a pas de service de notification ; pour --synchronise, si le "
    "serveur\n"
    "est injoignable ou refuse le compte), 2 pour une option, un nom, un\n"
    "mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans\n"
    "--accepte-retraits. En cas d'erreur, rien n'est écrit.");

// In --help, an entry's name starts at its margin and its text at its column;
// the text's next lines are under its first.
constexpr qsizetype MargeCommande = 2;
// Columns count characters from the start of the line. The views of --image are indented to 31,
// just inside the command's text at 29, and their own text starts at 42, which leaves room for
// names of up to 10 characters.
constexpr qsizetype ColonneCommande = 29;
constexpr qsizetype MargeChoix = 31;
constexpr qsizetype ColonneChoix = 42;

// Lays out one entry of the help. "--personne PRÉNOM" takes 17 characters after a margin of 2, so
// its 19 are padded to 29; "--mot-de-passe-fichier FICHIER" reaches 32, so its text starts on the
// next line at column 29.
QString EntreeAide(const QString& nom, qsizetype marge, qsizetype colonne, const QString& texte)
{
    const QString retrait(colonne, QLatin1Char(' '));
    QString entree = QString(marge, QLatin1Char(' ')) + nom;
    // A name that reaches the column has its text on the next line.
    entree = entree.size() < colonne ? entree.leftJustified(colonne) : entree + QLatin1Char('\n') + retrait;
    // Each line break inside the text is followed by the same indent, so the texts must carry
    // their own breaks and be short enough for the width left. The copy is needed because
    // replace() changes the string it is called on.
    return entree + QString(texte).replace(QLatin1Char('\n'), QLatin1Char('\n') + retrait) +
           QLatin1Char('\n');
}

// The tables hold the French source texts, only marked for extraction; the translation happens
// here, at the moment of use. That is why a table built once still follows the language loaded.
QString Traduit(const char* texte)
{
    return TexteLigne("cyc::LigneDeCommande", texte);
}

// The name of a command or an option in --help, with its value's.
QString NomAide(const QString& nom, const char* valeur)
{
    return valeur ? nom + QLatin1Char(' ') + Traduit(valeur) : nom;
}

// Whether the command or option named takes a value; none for an unknown name.
std::optional<bool> PrendUneValeur(const QString& nom)
{
    // The answer has three states: takes a value, takes none, or unknown name. Only long names are
    // compared, so Analyse must have replaced a short name before asking.
    for (const CommandeEnLigne& commande : CommandesEnLigne())
        if (nom == commande.nom)
            return commande.valeur != nullptr;
    for (const OptionEnLigne* option : OptionsEnLigne())
        if (nom == option->nom)
            return option->valeur != nullptr;
    return std::nullopt;
}

// Turns the list of arguments into a map from long option names to their values. It checks the
// form only: known names, values present or absent as declared, and no unwanted repetition.
// Whether the options go together is left to Verifie.
std::variant<ArgumentsLus, ErreurLigne> Analyse(const QStringList& arguments)
{
    // An option comes back only when a command given takes it several times
    // (the reminder names as many persons as it follows).
    QStringList repetables;
    // This pass comes before the main loop because options may precede their command. In
    // "--personne Paul --rappels --personne Julie", the second name is accepted only if --rappels
    // has already been noticed.
    for (const CommandeEnLigne& commande : CommandesEnLigne())
        if (arguments.contains(QString(commande.nom)))
            for (const OptionPrise& prise : commande.options)
                if (prise.repetee)
                    repetables.append(prise.option->nom);
    ArgumentsLus lus;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // A short name becomes its long one at once, so the rest of the loop and the map know a
        // single name per command. As a result "-h --help" counts as the same option given twice.
        for (const CommandeEnLigne& commande : CommandesEnLigne())
            if (!commande.nomCourt.isEmpty() && argument == commande.nomCourt)
                argument = commande.nom;
        QString valeur;
        bool valeurJointe = false;
        // A value written after its option is consumed further down and never comes back to this
        // test. What arrives here without two dashes is a stray word or an unknown short option.
        if (!argument.startsWith(QStringLiteral("--")))
            return ErreurLigne{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "Argument inattendu : « %1 » (voir cyclorelle --help).")
                    .arg(argument)};
        const qsizetype egal = argument.indexOf(QLatin1Char('='));
        // Only the first equals sign separates name and value: "--sortie=a=b.ics" gives the option
        // "--sortie" and the value "a=b.ics". The flag is kept because a joined value may be
        // empty, which is not the same as no value.
        if (egal > 0) {
            valeur = argument.mid(egal + 1);
            argument = argument.left(egal);
            valeurJointe = true;
        }
        const std::optional<bool> prendValeur = PrendUneValeur(argument);
        if (!prendValeur)
            return ErreurLigne{SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                                             "Option inconnue : %1 (voir cyclorelle --help).")
                                                      .arg(argument)};
        if (lus.contient(argument) && !repetables.contains(argument))
            return ErreurLigne{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "L'option %1 est donnée deux fois.").arg(argument)};
        // The next argument is taken as the value whatever it looks like, even if it starts with
        // two dashes. Moving the index forward is what keeps the loop from reading it again as an
        // option.
        if (*prendValeur && !valeurJointe) {
            if (i + 1 >= arguments.size())
                return ErreurLigne{
                    SortieErreurUsage,
                    TexteLigne("cyc::LigneDeCommande", "L'option %1 demande une valeur.").arg(argument)};
            valeur = arguments[++i];
        } else if (!*prendValeur && valeurJointe) {
            return ErreurLigne{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "L'option %1 ne prend pas de valeur.").arg(argument)};
        }
        // An option without a value is stored too, with an empty text, so that contient() can
        // answer for it.
        lus.ajoute(argument, valeur);
    }
    return lus;
}

bool Prend(const std::vector<OptionPrise>& options, const QString& nom)
{
    return std::any_of(options.begin(), options.end(),
                       [&nom](const OptionPrise& prise) { return nom == prise.option->nom; });
}

// The first required option missing (or given empty), in the order declared.
std::optional<ErreurLigne> ManqueExigee(const QString& commande, const std::vector<OptionPrise>& options,
                                        const ArgumentsLus& lus)
{
    // Blanks alone count as missing, so "--sortie=" is refused like an absent --sortie. The first
    // gap in the order of the table is the one reported.
    for (const OptionPrise& prise : options)
        if (prise.exigee && lus.valeur(prise.option->nom).trimmed().isEmpty())
            return ErreurLigne{SortieErreurUsage,
                               TexteLigne("cyc::LigneDeCommande", "La commande %1 demande l'option %2.")
                                   .arg(commande, QString(prise.option->nom))};
    return std::nullopt;
}

// The command's checks, in this order: its value, its required options, its
// own check, the options it does not take, the required options of its choice.
std::optional<ErreurLigne> Verifie(const CommandeEnLigne& commande, const ArgumentsLus& lus)
{
    const QString nom = commande.nom;
    const QString valeur = lus.valeur(nom).trimmed();
    // Points into the static table of commands, so it stays valid; it remains null for a command
    // that has no choices.
    const ChoixEnLigne* choisi = nullptr;
    for (const ChoixEnLigne& choix : commande.choix)
        if (valeur == choix.nom)
            choisi = &choix;
    // For a command with choices, an empty value is reported here as an unknown choice. The next
    // test therefore serves commands with a free value, such as the file of --importe.
    if (!commande.choix.empty() && !choisi)
        return ErreurLigne{SortieErreurUsage, Traduit(commande.choixInconnu).arg(valeur)};
    if (commande.valeur && valeur.isEmpty())
        return ErreurLigne{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande", "La commande %1 demande l'option %2.").arg(nom, nom)};
    if (auto erreur = ManqueExigee(nom, commande.options, lus))
        return erreur;
    if (commande.verifie)
        if (auto erreur = commande.verifie(lus))
            return erreur;
    // Goes through everything the user gave, to refuse what neither the command nor the chosen
    // view takes. "--image annorama --avec Julie" stops here, because --avec belongs to the
    // affinities only.
    for (const auto& [donnee, valeurs] : lus.donnees()) {
        if (donnee == nom || Prend(commande.options, donnee) || (choisi && Prend(choisi->options, donnee)))
            continue;
        return ErreurLigne{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande", "L'option %1 ne s'emploie pas avec %2.").arg(donnee, nom)};
    }
    // What the choice requires is checked last, after misplaced options. For "--image affinites"
    // without --avec, this is the test that fails.
    if (choisi)
        return ManqueExigee(nom, choisi->options, lus);
    return std::nullopt;
}

} // namespace

// The table is built at the first call and lives until the program ends, so pointers to its
// entries can be kept in a request. An entry has either a text function, which answers directly,
// or a handler to execute; LitArguments relies on one of the two being set. The order of the
// entries is that of the help, and the named fields must follow their order of declaration.
std::span<const CommandeEnLigne> CommandesEnLigne()
{
    static const std::vector<CommandeEnLigne> commandes{
        {.nom = NomCommandeJoursCritiques,
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                   "exporte les jours critiques d'une personne dans un calendrier\n"
                                   "iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie"),
         .options = {Exigee(OptionPersonne), Permise(OptionDepuis), Permise(OptionMois),
                     Exigee(OptionSortie)},
         .exemple = QT_TRANSLATE_NOOP(
             "cyc::LigneDeCommande",
             "cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics"),
         .execute = JoursCritiquesEnLigne},
        {.nom = NomCommandeImage,
         .valeur = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "VUE"),
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                   "enregistre l'image d'une vue en PNG, SVG ou PDF (selon le suffixe\n"
                                   "de --sortie) ; VUE est :"),
         .options = {Exigee(OptionPersonne), Exigee(OptionSortie), Permise(OptionTaille)},
         .choix = {{VueCourbes,
                    {Permise(OptionDepuis)},
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "les courbes d'un mois (--personne, --depuis)"),
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie "
                                      "mars.svg")},
                   {VueAnnee,
                    {Permise(OptionAnnee)},
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "l'année (--personne, --annee ; avec les poids et\n"
                                      "l'échelle du fichier des réglages)"),
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "cyclorelle --image annorama --personne Paul --annee 2025 --sortie "
                                      "annee.png")},
                   {VueAffinites,
                    {Exigee(OptionAvec)},
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "les affinités de deux personnes (--personne, --avec)"),
                    QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "cyclorelle --image affinites --personne Paul --avec Julie --sortie "
                                      "affinites.pdf")}},
         .choixInconnu = QT_TRANSLATE_NOOP(
             "cyc::LigneDeCommande", "Vue inconnue pour --image : « %1 » (courbes, annorama ou affinites)."),
         .verifie = VerifieFormatImage,
         .execute = ImageEnLigne},
        {.nom = NomCommandeImporte,
         .valeur = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "FICHIER"),
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                   "ajoute les personnes d'un fichier de contacts vCard (.vcf) ou\n"
                                   "CSV (.csv) à la liste des prénoms"),
         .exemple = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "cyclorelle --importe contacts.vcf"),
         .execute = ImportEnLigne},
        {.nom = NomCommandeRappels,
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                   "envoie une notification du bureau des jours critiques des\n"
                                   "personnes suivies (menu Options, Rappels), d'aujourd'hui aux\n"
                                   "jours choisis ; avec --personne (plusieurs fois) et --jours,\n"
                                   "d'autres personnes ou un autre nombre de jours ; met aussi à\n"
                                   "jour les calendriers tenus (Rappels, Tenir un calendrier à jour)"),
         .options = {Repetee(OptionPersonne), Permise(OptionJoursRappels)},
         .exemple = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                      "cyclorelle --rappels --personne Paul --personne Julie --jours 3"),
         .execute = RappelsEnLigne},
        {.nom = NomCommandeSynchronise,
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                                   "synchronise la liste des prénoms avec le carnet d'adresses du\n"
                                   "serveur (CardDAV) du compte réglé, ou de --serveur URL et\n"
                                   "--utilisateur NOM ; le mot de passe est lu dans le fichier de\n"
                                   "--mot-de-passe-fichier, lisible par vous seul ; avec\n"
                                   "--accepte-retraits, retire les personnes (plus de 10) que la\n"
                                   "fenêtre demanderait de retirer"),
         .options = {Permise(OptionServeur), Permise(OptionUtilisateur), Permise(OptionMotDePasseFichier),
                     Permise(OptionAccepteRetraits)},
         .exemple =
             QT_TRANSLATE_NOOP("cyc::LigneDeCommande",
                               "cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul "
                               "--mot-de-passe-fichier ~/.mdp"),
         .execute = SynchronisationEnLigne},
        {.nom = QLatin1StringView("--help"),
         .nomCourt = QLatin1StringView("-h"),
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "affiche cette aide et termine"),
         .texte = TexteAide},
        {.nom = QLatin1StringView("--version"),
         .nomCourt = QLatin1StringView("-v"),
         .aide = QT_TRANSLATE_NOOP("cyc::LigneDeCommande", "affiche la version et termine"),
         .texte = TexteVersionEtFin},
    };
    return commandes;
}

// An option must be listed here as well as in its command: PrendUneValeur searches this list, and
// one left out would be reported as unknown even though a command takes it.
std::span<const OptionEnLigne* const> OptionsEnLigne()
{
    // In the order of --help.
    static constexpr const OptionEnLigne* options[] = {&OptionPersonne,
                                                       &OptionAvec,
                                                       &OptionDepuis,
                                                       &OptionMois,
                                                       &OptionAnnee,
                                                       &OptionSortie,
                                                       &OptionJoursRappels,
                                                       &OptionTaille,
                                                       &OptionServeur,
                                                       &OptionUtilisateur,
                                                       &OptionMotDePasseFichier,
                                                       &OptionAccepteRetraits};
    return options;
}

// Produces the request to carry out, or the first error. Errors of form come before everything
// else, so "--help" next to an unknown option reports that option; after that, --help and
// --version win over the other commands and their checks.
std::variant<DemandeEnLigne, ErreurLigne> LitArguments(const QStringList& arguments)
{
    auto analyse = Analyse(arguments);
    if (EstErreur(analyse))
        return std::get<ErreurLigne>(analyse);
    ArgumentsLus& lus = std::get<ArgumentsLus>(analyse);
    // --help and --version answer whatever comes with them.
    for (const CommandeEnLigne& commande : CommandesEnLigne())
        if (commande.texte && lus.contient(commande.nom))
            return DemandeEnLigne{&commande, std::move(lus)};
    // All the working commands given are collected, so that none and several can be told apart and
    // each get a message of their own.
    std::vector<const CommandeEnLigne*> donnees;
    for (const CommandeEnLigne& commande : CommandesEnLigne())
        if (commande.execute && lus.contient(commande.nom))
            donnees.push_back(&commande);
    if (donnees.empty())
        return ErreurLigne{SortieErreurUsage,
                           TexteLigne("cyc::LigneDeCommande",
                                      "Aucune commande : --jours-critiques, --image, --importe, "
                                      "--rappels ou --synchronise (voir cyclorelle --help).")};
    if (donnees.size() > 1)
        return ErreurLigne{SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                                         "Une seule commande à la fois : --jours-critiques, "
                                                         "--image, --importe, --rappels ou --synchronise.")};
    // The check must stay before the return below, which moves the arguments out of the variable
    // it reads.
    if (auto erreur = Verifie(*donnees.front(), lus))
        return *erreur;
    return DemandeEnLigne{donnees.front(), std::move(lus)};
}

QString TexteVersion()
{
    return QStringLiteral("Cyclorelle 2.0");
}

// Builds the help from the same tables as the parsing: the commands with their choices, the
// options, the examples, then the exit statuses. An option without a text of its own, like
// --accepte-retraits, gets no entry and has to be explained by its command.
QString TexteAide()
{
    QString aide = Traduit(EnteteAide) + QStringLiteral("\n\n") + Traduit(TitreCommandes) + QLatin1Char('\n');
    for (const CommandeEnLigne& commande : CommandesEnLigne()) {
        const QString nom = commande.nomCourt.isEmpty()
                                ? QString(commande.nom)
                                : commande.nomCourt + QStringLiteral(", ") + commande.nom;
        aide +=
            EntreeAide(NomAide(nom, commande.valeur), MargeCommande, ColonneCommande, Traduit(commande.aide));
        for (const ChoixEnLigne& choix : commande.choix)
            aide += EntreeAide(choix.nom, MargeChoix, ColonneChoix, Traduit(choix.aide));
    }
    aide += QLatin1Char('\n') + Traduit(TitreOptions) + QLatin1Char('\n');
    for (const OptionEnLigne* option : OptionsEnLigne())
        if (option->aide)
            aide += EntreeAide(NomAide(option->nom, option->valeur), MargeCommande, ColonneCommande,
                               Traduit(option->aide));
    aide += QLatin1Char('\n') + Traduit(TitreExemples) + QLatin1Char('\n');
    // A missing example gives an empty string and so no line. The table uses this for --help and
    // --version, and for --image, whose examples belong to its views.
    const auto exemple = [](const char* texte) {
        return texte ? QStringLiteral("  ") + Traduit(texte) + QLatin1Char('\n') : QString();
    };
    for (const CommandeEnLigne& commande : CommandesEnLigne()) {
        aide += exemple(commande.exemple);
        for (const ChoixEnLigne& choix : commande.choix)
            aide += exemple(choix.exemple);
    }
    return aide + QLatin1Char('\n') + Traduit(EtatsDeSortie) + QLatin1Char('\n');
}

// Explains on the error stream that the window needs a graphical session and gives the status to
// exit with. It loads the language itself because it does not pass through ExecuteLigneDeCommande,
// and it needs no application object.
int TermineSansSession()
{
    LitLangueDesParametres();
    Ecrit(stderr,
          QStringLiteral("cyclorelle : ") +
              TexteLigne(
                  "cyc::LigneDeCommande",
                  "la fenêtre de Cyclorelle demande une session graphique (ni DISPLAY ni "
                  "WAYLAND_DISPLAY n'est défini) ; sans elle, seules les options de la ligne de commande "
                  "fonctionnent : -h ou --help, -v ou --version, --jours-critiques, --image, --importe, "
                  "--rappels et --synchronise (voir cyclorelle --help).") +
              QLatin1Char('\n'));
    return SortieErreur;
}

// Decides, from the raw arguments and without an application object, whether they are meant for
// the command line. Two dashes at the start are enough, even for an unknown name, which Analyse
// then reports; a short name must match exactly. Other arguments with one dash do not count by
// themselves.
bool DemandeLigneDeCommande(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--"))
            return true;
        for (const CommandeEnLigne& commande : CommandesEnLigne())
            if (!commande.nomCourt.isEmpty() &&
                argument == std::string_view(commande.nomCourt.data(), size_t(commande.nomCourt.size())))
                return true;
    }
    return false;
}

// Parses before making the application object, so errors of the arguments and the texts of --help
// and --version come out without starting the graphical toolkit. The rest of the set-up is done
// only for a command that has a handler.
int ExecuteLigneDeCommande(int argc, char** argv)
{
    LitLangueDesParametres();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto lecture = LitArguments(arguments);
    if (EstErreur(lecture))
        return Termine(std::get<ErreurLigne>(lecture));
    const DemandeEnLigne& demande = std::get<DemandeEnLigne>(lecture);
    if (demande.commande->texte) {
        Ecrit(stdout, demande.commande->texte());
        return 0;
    }

    // The command line speaks for itself, one line per error: the toolkit's
    // own remarks (a missing runtime folder...) would only blur that line.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Critical and fatal messages are still shown, in the same form as the program's own
        // errors; warnings, information and debug messages are dropped. A fatal message ends the
        // program all the same once this handler returns.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Ecrit(stderr, QStringLiteral("cyclorelle : ") + message + QLatin1Char('\n'));
    });
    // Pictures need fonts and painting, never a display: the application
    // runs on the off-screen platform whatever the environment says.
    std::vector<QByteArray> argumentsApplication{QByteArray(argc > 0 ? argv[0] : "cyclorelle"),
                                                 QByteArray("-platform"), QByteArray("offscreen")};
    // Qt expects writable C strings ended by a null pointer, as main() receives them. The strings,
    // this list of pointers and the count below must outlive the application object, which keeps
    // referring to them; being declared before it, they are destroyed after it.
    std::vector<char*> pointeurs;
    // The loop takes references on purpose: the pointers must lead into the strings of the vector,
    // since those of a copy would be gone after each turn.
    for (QByteArray& argument : argumentsApplication)
        pointeurs.push_back(argument.data());
    pointeurs.push_back(nullptr);
    // The count leaves out the final null pointer, so it is 3. It has to be a variable because the
    // application's constructor takes it by reference. The user's own options are not passed to
    // the toolkit.
    int nombreArguments = static_cast<int>(argumentsApplication.size());
    QGuiApplication application(nombreArguments, pointeurs.data());
    // Set here as well because LitLangueDesParametres can return before naming the application,
    // when the path of the program can't be read.
    QCoreApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    // The source texts are in French, so a translation is applied only for another language. The
    // earlier loading served the texts needed before the application object existed.
    if (const QString code = QLatin1String(Langues::EnCours().code); !Langues::EstFrancais(code))
        Traduction::Applique(code);
    SubstituePolices();
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    Contexte ctx(DossierDesFichiers(executable.absolutePath(), executable.fileName()), executable.fileName(),
                 executable.absolutePath());
    // The handler is present here: LitArguments returns only entries with a text or a handler, and
    // those with a text have already been answered above.
    return demande.commande->execute(ctx, demande.arguments);
}

} // namespace cyc
