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
#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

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

namespace {

// The command line's texts in the language the settings name, before and
// after the application object exists.
using Traduction::TexteLigne;

// The language of the settings file the window uses, read before anything
// else: the help and the errors of the arguments come first.
void LitLangueDesParametres()
{
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    if (executable.fileName().isEmpty())
        return;
    QCoreApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    const QString dossier = DossierDesFichiers(executable.absolutePath(), executable.fileName());
    const IniFile ini(QDir(dossier).filePath(executable.fileName() + QStringLiteral(".ini")));
    Traduction::ChargeHorsApplication(CodeLangueDesParametres(ini));
}

const QString OptionAide = QStringLiteral("--help");
const QString OptionVersion = QStringLiteral("--version");
const QString OptionJours = QStringLiteral("--jours-critiques");
const QString OptionImage = QStringLiteral("--image");
const QString OptionImporte = QStringLiteral("--importe");
const QString OptionPersonne = QStringLiteral("--personne");
const QString OptionAvec = QStringLiteral("--avec");
const QString OptionDepuis = QStringLiteral("--depuis");
const QString OptionAnnee = QStringLiteral("--annee");
const QString OptionMois = QStringLiteral("--mois");
const QString OptionSortie = QStringLiteral("--sortie");
const QString OptionTaille = QStringLiteral("--taille");
const QString OptionRappels = QStringLiteral("--rappels");
const QString OptionJoursAvance = QStringLiteral("--jours");
const QString OptionSynchronise = QStringLiteral("--synchronise");
const QString OptionServeur = QStringLiteral("--serveur");
const QString OptionUtilisateur = QStringLiteral("--utilisateur");
const QString OptionMotDePasseFichier = QStringLiteral("--mot-de-passe-fichier");
const QString OptionAccepteRetraits = QStringLiteral("--accepte-retraits");
// The usual short forms of --help and --version.
const QString OptionAideCourte = QStringLiteral("-h");
const QString OptionVersionCourte = QStringLiteral("-v");

const QString VueCourbes = QStringLiteral("courbes");
const QString VueAnnee = QStringLiteral("annorama");
const QString VueAffinites = QStringLiteral("affinites");

// Enough for a poster; a larger picture would take gigabytes of memory.
constexpr int CoteMaxImage = 10000;

// Options and whether they take a value.
const std::map<QString, bool>& Options()
{
    static const std::map<QString, bool> options{{OptionAide, false},
                                                 {OptionVersion, false},
                                                 {OptionJours, false},
                                                 {OptionImage, true},
                                                 {OptionImporte, true},
                                                 {OptionPersonne, true},
                                                 {OptionAvec, true},
                                                 {OptionDepuis, true},
                                                 {OptionAnnee, true},
                                                 {OptionMois, true},
                                                 {OptionSortie, true},
                                                 {OptionTaille, true},
                                                 {OptionRappels, false},
                                                 {OptionJoursAvance, true},
                                                 {OptionSynchronise, false},
                                                 {OptionServeur, true},
                                                 {OptionUtilisateur, true},
                                                 {OptionMotDePasseFichier, true},
                                                 {OptionAccepteRetraits, false}};
    return options;
}

void Ecrit(FILE* flux, const QString& texte)
{
    std::fputs(texte.toUtf8().constData(), flux);
    std::fflush(flux);
}

// The one line of an error.
struct Echec
{
    int statut;
    QString message;
};

class Commande
{
public:
    Commande(std::map<QString, QString> valeurs, QStringList personnes)
        : valeurs_(std::move(valeurs)), personnes_(std::move(personnes))
    {
    }
    // Every --personne given, in order (the reminder takes several).
    const QStringList& personnes() const { return personnes_; }

    bool a(const QString& option) const { return valeurs_.count(option) != 0; }
    QString valeur(const QString& option) const
    {
        const auto it = valeurs_.find(option);
        return it == valeurs_.end() ? QString() : it->second;
    }
    // Every option given must be one the command takes.
    std::optional<Echec> refuseAutres(const QString& commande, std::initializer_list<QString> permises) const
    {
        for (const auto& [option, v] : valeurs_) {
            if (option == commande || std::find(permises.begin(), permises.end(), option) != permises.end())
                continue;
            return Echec{SortieErreurUsage,
                         TexteLigne("cyc::LigneDeCommande", "L'option %1 ne s'emploie pas avec %2.")
                             .arg(option, commande)};
        }
        return std::nullopt;
    }
    std::optional<Echec> exige(const QString& commande, const QString& option) const
    {
        if (a(option) && !valeur(option).trimmed().isEmpty())
            return std::nullopt;
        return Echec{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande", "La commande %1 demande l'option %2.").arg(commande, option)};
    }

private:
    std::map<QString, QString> valeurs_;
    QStringList personnes_;
};

std::variant<Commande, Echec> Analyse(const QStringList& arguments)
{
    std::map<QString, QString> valeurs;
    QStringList personnes;
    // The reminder names as many persons as it follows.
    const bool plusieursPersonnes = arguments.contains(OptionRappels);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        if (argument == OptionAideCourte)
            argument = OptionAide;
        else if (argument == OptionVersionCourte)
            argument = OptionVersion;
        QString valeur;
        bool valeurJointe = false;
        if (!argument.startsWith(QStringLiteral("--")))
            return Echec{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "Argument inattendu : « %1 » (voir cyclorelle --help).")
                    .arg(argument)};
        const qsizetype egal = argument.indexOf(QLatin1Char('='));
        if (egal > 0) {
            valeur = argument.mid(egal + 1);
            argument = argument.left(egal);
            valeurJointe = true;
        }
        const auto option = Options().find(argument);
        if (option == Options().end())
            return Echec{SortieErreurUsage,
                         TexteLigne("cyc::LigneDeCommande", "Option inconnue : %1 (voir cyclorelle --help).")
                             .arg(argument)};
        if (valeurs.count(argument) && !(plusieursPersonnes && argument == OptionPersonne))
            return Echec{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "L'option %1 est donnée deux fois.").arg(argument)};
        if (option->second && !valeurJointe) {
            if (i + 1 >= arguments.size())
                return Echec{
                    SortieErreurUsage,
                    TexteLigne("cyc::LigneDeCommande", "L'option %1 demande une valeur.").arg(argument)};
            valeur = arguments[++i];
        } else if (!option->second && valeurJointe) {
            return Echec{
                SortieErreurUsage,
                TexteLigne("cyc::LigneDeCommande", "L'option %1 ne prend pas de valeur.").arg(argument)};
        }
        if (argument == OptionPersonne)
            personnes.append(valeur);
        valeurs.emplace(argument, valeur);
    }
    return Commande(std::move(valeurs), std::move(personnes));
}

template <typename T> bool EstEchec(const std::variant<T, Echec>& v)
{
    return std::holds_alternative<Echec>(v);
}

// By first name (letter case aside), or by the whole entry when several
// persons share the first name. The person found has a birth date.
std::variant<Personne, Echec> TrouvePersonne(std::span<const Personne> personnes, const QString& nom)
{
    const QString cherche = nom.trimmed();
    const PersonneCherchee trouvee = CherchePersonne(personnes, cherche);
    if (trouvee.etat == PersonneCherchee::Etat::Inconnue)
        return Echec{SortieErreurUsage,
                     TexteLigne("cyc::LigneDeCommande",
                                "Personne inconnue : « %1 » n'est pas dans la liste des prénoms.")
                         .arg(cherche)};
    if (trouvee.etat == PersonneCherchee::Etat::Plusieurs)
        return Echec{SortieErreurUsage,
                     TexteLigne("cyc::LigneDeCommande",
                                "Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple "
                                "« %2 ».")
                         .arg(cherche, trouvee.personne.entree())};
    // The commands compute only for a person whose birth date is read.
    if (trouvee.personne.naissance())
        return trouvee.personne;
    return Echec{SortieErreur,
                 TexteLigne("cyc::LigneDeCommande", "La date de naissance de « %1 » est illisible.")
                     .arg(trouvee.personne.entree())};
}

std::variant<Date, Echec> LitDepuis(const Commande& commande)
{
    if (!commande.a(OptionDepuis)) {
        const Date aujourdhui = Horloge::Aujourdhui();
        return Date{aujourdhui.annee, aujourdhui.mois, 1};
    }
    static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    const QString texte = commande.valeur(OptionDepuis).trimmed();
    const auto m = forme.match(texte);
    const int annee = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int mois = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (!m.hasMatch() || mois < 1 || mois > 12 || annee < AnneeMin || annee > AnneeMax)
        return Echec{SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                                   "Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, "
                                                   "année de %2 à %3).")
                                            .arg(texte)
                                            .arg(AnneeMin)
                                            .arg(AnneeMax)};
    return Date{annee, mois, 1};
}

std::variant<int, Echec> LitAnnee(const Commande& commande)
{
    if (!commande.a(OptionAnnee))
        return Horloge::Aujourdhui().annee;
    static const QRegularExpression forme(QStringLiteral("^\\d{4}$"));
    const QString texte = commande.valeur(OptionAnnee).trimmed();
    const int annee = forme.match(texte).hasMatch() ? texte.toInt() : 0;
    if (annee < AnneeMin || annee > AnneeMax)
        return Echec{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande", "Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).")
                .arg(texte)
                .arg(AnneeMin)
                .arg(AnneeMax)};
    return annee;
}

std::variant<QSize, Echec> LitTaille(const Commande& commande, QSize parDefaut)
{
    if (!commande.a(OptionTaille))
        return parDefaut;
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,5})[x×X](\\d{1,5})$"));
    const QString texte = commande.valeur(OptionTaille).trimmed();
    const auto m = forme.match(texte);
    const int largeur = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int hauteur = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (largeur < 1 || hauteur < 1 || largeur > CoteMaxImage || hauteur > CoteMaxImage)
        return Echec{
            SortieErreurUsage,
            TexteLigne("cyc::LigneDeCommande",
                       "Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 "
                       "pixels).")
                .arg(texte)
                .arg(CoteMaxImage)};
    return QSize(largeur, hauteur);
}

Echec EchecLecturePersonnes(const Contexte& ctx)
{
    return Echec{SortieErreur,
                 TexteLigne("cyc::LigneDeCommande", "Impossible de lire le fichier des personnes %1.")
                     .arg(QDir::toNativeSeparators(ctx.cheminDat()))};
}

// The person file as the windows read it; an unreadable one is an error.
std::optional<Echec> ChargePersonnes(Contexte& ctx)
{
    if (ctx.registre.charge() == ChargementPersonnes::Etat::Illisible)
        return EchecLecturePersonnes(ctx);
    return std::nullopt;
}

// The person file's persons in the file's order, for the commands that only
// look persons up: putting a whole register in order for that would take
// longer than all the rest of the command.
std::variant<QList<Personne>, Echec> PersonnesDuFichier(Contexte& ctx)
{
    const ChargementPersonnes chargement = ctx.registre.lit();
    if (chargement.etat == ChargementPersonnes::Etat::Illisible)
        return EchecLecturePersonnes(ctx);
    return chargement.personnes();
}

// The person named by --personne (or --avec) among the persons read; it has a
// birth date.
std::variant<Personne, Echec> PersonneNommee(const std::variant<QList<Personne>, Echec>& personnes,
                                             const QString& nom)
{
    if (EstEchec(personnes))
        return std::get<Echec>(personnes);
    return TrouvePersonne(std::get<QList<Personne>>(personnes), nom);
}

int Termine(const Echec& echec)
{
    Ecrit(stderr, QStringLiteral("cyclorelle : ") + echec.message + QLatin1Char('\n'));
    return echec.statut;
}

int JoursCritiquesEnLigne(Contexte& ctx, const Commande& commande)
{
    for (const QString& option : {OptionPersonne, OptionSortie})
        if (auto e = commande.exige(OptionJours, option))
            return Termine(*e);
    if (auto e = commande.refuseAutres(OptionJours, {OptionPersonne, OptionDepuis, OptionMois, OptionSortie}))
        return Termine(*e);
    const auto depuis = LitDepuis(commande);
    if (EstEchec(depuis))
        return Termine(std::get<Echec>(depuis));
    int nombreMois = MoisExportParDefaut;
    if (commande.a(OptionMois)) {
        bool ok = false;
        nombreMois = commande.valeur(OptionMois).trimmed().toInt(&ok);
        if (!ok || nombreMois < MoisExportMin || nombreMois > MoisExportMax)
            return Termine({SortieErreurUsage,
                            TexteLigne("cyc::LigneDeCommande",
                                       "Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).")
                                .arg(commande.valeur(OptionMois))
                                .arg(MoisExportMin)
                                .arg(MoisExportMax)});
    }
    const auto personne = PersonneNommee(PersonnesDuFichier(ctx), commande.valeur(OptionPersonne));
    if (EstEchec(personne))
        return Termine(std::get<Echec>(personne));
    const Personne& p = std::get<Personne>(personne);
    const Date& premier = std::get<Date>(depuis);
    const DemandeJoursCritiques demande{p.prenom(), *p.naissance(), premier.annee, premier.mois, nombreMois};
    QString raison;
    if (const auto refus = RefusJoursCritiques(demande))
        return Termine({SortieErreurUsage, *refus});
    if (!ExporteJoursCritiques(demande, commande.valeur(OptionSortie), QDateTime::currentDateTimeUtc(),
                               &raison))
        return Termine({SortieErreur, raison});
    return 0;
}

int ImageEnLigne(Contexte& ctx, const Commande& commande)
{
    const QString vue = commande.valeur(OptionImage).trimmed();
    if (vue != VueCourbes && vue != VueAnnee && vue != VueAffinites)
        return Termine({SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                                      "Vue inconnue pour --image : « %1 » (courbes, annorama "
                                                      "ou affinites).")
                                               .arg(vue)});
    for (const QString& option : {OptionPersonne, OptionSortie})
        if (auto e = commande.exige(OptionImage, option))
            return Termine(*e);
    const QString sortie = commande.valeur(OptionSortie);
    if (!FormatParSuffixe(sortie))
        return Termine({SortieErreurUsage,
                        TexteLigne("cyc::LigneDeCommande",
                                   "Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».")
                            .arg(sortie)});
    std::optional<Echec> autres;
    if (vue == VueCourbes)
        autres =
            commande.refuseAutres(OptionImage, {OptionPersonne, OptionDepuis, OptionSortie, OptionTaille});
    else if (vue == VueAnnee)
        autres =
            commande.refuseAutres(OptionImage, {OptionPersonne, OptionAnnee, OptionSortie, OptionTaille});
    else
        autres = commande.refuseAutres(OptionImage, {OptionPersonne, OptionAvec, OptionSortie, OptionTaille});
    if (autres)
        return Termine(*autres);
    if (vue == VueAffinites)
        if (auto e = commande.exige(OptionImage, OptionAvec))
            return Termine(*e);

    const auto personnes = PersonnesDuFichier(ctx);
    const auto personne = PersonneNommee(personnes, commande.valeur(OptionPersonne));
    if (EstEchec(personne))
        return Termine(std::get<Echec>(personne));
    const Personne& p = std::get<Personne>(personne);
    const Date naissance = *p.naissance();

    const auto taille = LitTaille(commande, vue == VueCourbes ? TailleCourbesParDefaut
                                            : vue == VueAnnee ? TailleAnneeParDefaut
                                                              : TailleAffinitesParDefaut);
    if (EstEchec(taille))
        return Termine(std::get<Echec>(taille));
    DessinImage dessin;
    if (vue == VueCourbes) {
        const auto depuis = LitDepuis(commande);
        if (EstEchec(depuis))
            return Termine(std::get<Echec>(depuis));
        const Date& premier = std::get<Date>(depuis);
        if (CommenceAvantNaissance(premier, naissance))
            return Termine(
                {SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                               "La date de naissance est postérieure à la date de calcul.")});
        TCalculCourant calcul;
        calcul.DateCalcul = premier;
        calcul.DateIndividu = naissance;
        calcul.fixePrenom(p.prenom());
        calcul.fixeLeMois(TexteLeMois(premier.annee, premier.mois));
        calcul.dernier_jour = LongueurMois(premier.annee, premier.mois);
        // No tool bar in a picture made without the window.
        dessin = DessinCourbes(calcul, std::get<QSize>(taille), 0, Horloge::Aujourdhui());
    } else if (vue == VueAnnee) {
        const auto annee = LitAnnee(commande);
        if (EstEchec(annee))
            return Termine(std::get<Echec>(annee));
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
            CalculeAnnee(p.prenom(), naissance, premierJanvier, ctx.poids.valeurs());
        dessin = DessinAnnee(resultat, std::get<QSize>(taille),
                             QGuiApplication::palette().color(QPalette::Button));
    } else {
        const auto autre = PersonneNommee(personnes, commande.valeur(OptionAvec));
        if (EstEchec(autre))
            return Termine(std::get<Echec>(autre));
        const ResultatAffinites resultat = CalculeTextesAffinites(p, std::get<Personne>(autre));
        if (!resultat.textes)
            return Termine({SortieErreur, resultat.erreur->message()});
        dessin = DessinAffinites(*resultat.textes);
    }
    QString raison;
    if (!EnregistreImage(sortie, std::get<QSize>(taille), dessin, &raison))
        return Termine({SortieErreur, raison});
    return 0;
}

int ImportEnLigne(Contexte& ctx, const Commande& commande)
{
    if (auto e = commande.exige(OptionImporte, OptionImporte))
        return Termine(*e);
    if (auto e = commande.refuseAutres(OptionImporte, {}))
        return Termine(*e);
    // A running window would overwrite the import with its own list: the
    // same lock as a second window.
    if (ctx.registre.verrouille() == RegistrePersonnes::Verrouillage::DejaPris)
        return Termine({SortieErreur, TexteLigne("cyc::LigneDeCommande",
                                                 "Cyclorelle est ouvert avec les mêmes fichiers (%1) : "
                                                 "fermez-le avant d'importer.")
                                          .arg(QDir::toNativeSeparators(ctx.cheminDat()))});
    if (auto e = ChargePersonnes(ctx))
        return Termine(*e);
    const ResultatImport resultat = ImporteFichierContacts(ctx, commande.valeur(OptionImporte));
    if (!resultat.ok)
        return Termine({SortieErreur, resultat.erreur});
    QString bilan = resultat.bilan;
    bilan.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Ecrit(stdout, bilan + QLatin1Char('\n'));
    return 0;
}

// The reminder: one desktop notification of the critical days from today
// through the chosen number of days, for the persons followed (or those
// named). Nothing to say: no notification. The settings file is only read.
int RappelsEnLigne(Contexte& ctx, const Commande& commande)
{
    if (auto e = commande.refuseAutres(OptionRappels, {OptionPersonne, OptionJoursAvance}))
        return Termine(*e);
    ctx.rappels.lit(ctx.parametres());
    int jours = ctx.rappels.choix().jours;
    if (commande.a(OptionJoursAvance)) {
        bool nombre = false;
        const QString texte = commande.valeur(OptionJoursAvance).trimmed();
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
    if (EstEchec(personnes))
        return Termine(std::get<Echec>(personnes));
    const QList<Personne>& registre = std::get<QList<Personne>>(personnes);
    std::vector<PersonneDatee> suivies;
    if (!commande.personnes().isEmpty()) {
        for (const QString& nom : commande.personnes()) {
            const auto personne = PersonneNommee(personnes, nom);
            if (EstEchec(personne))
                return Termine(std::get<Echec>(personne));
            // Found with a birth date.
            suivies.push_back(*PersonneDatee::depuis(std::get<Personne>(personne)));
        }
    } else {
        suivies = PersonnesSuivies(ctx.rappels.choix().personnes, registre);
    }
    // The kept calendars follow the stored choice, whoever this run names (once
    // the names are known good); a failure is said and the reminder given all the same.
    const BilanCalendriers calendriers = MetAJourCalendriers(ctx, registre, Horloge::Maintenant());
    if (!calendriers.reussi())
        Ecrit(stderr, QStringLiteral("cyclorelle : ") + calendriers.erreur + QLatin1Char('\n'));
    const std::vector<LigneRappel> lignes = LignesRappel(suivies, Horloge::Aujourdhui(), jours);
    QString raison;
    if (!lignes.empty() && !Notification::Envoie(TitreRappel(), CorpsRappel(lignes), &raison))
        return Termine({SortieErreur, raison});
    // The stored choice's reminder of the day is given: the window does not
    // give it again today (a reminder asked for other persons is not that one).
    if (commande.personnes().isEmpty() && !commande.a(OptionJoursAvance)) {
        const QDate jour = Horloge::Maintenant().date();
        EcritDernierRappel(ctx.cheminRappels(), jour);
    }
    return calendriers.reussi() ? 0 : SortieErreur;
}

int SynchronisationEnLigne(Contexte& ctx, const Commande& commande)
{
    if (auto e = commande.refuseAutres(OptionSynchronise, {OptionServeur, OptionUtilisateur,
                                                           OptionMotDePasseFichier, OptionAccepteRetraits}))
        return Termine(*e);
    const FinSynchro fin = SynchroniseEnLigne(
        ctx, {commande.valeur(OptionServeur), commande.valeur(OptionUtilisateur),
              commande.valeur(OptionMotDePasseFichier), commande.a(OptionAccepteRetraits)});
    if (fin.etat == FinSynchro::Etat::Faite) {
        Ecrit(stdout, fin.texte + QLatin1Char('\n'));
        return 0;
    }
    // Nothing was removed: a status of its own, for a script to ask the user.
    if (fin.etat == FinSynchro::Etat::RetraitsAAccepter)
        return Termine({SortieRetraitsAAccepter, fin.texte});
    return Termine({fin.etat == FinSynchro::Etat::Usage ? SortieErreurUsage : SortieErreur, fin.texte});
}

} // namespace

QString TexteVersion()
{
    return QStringLiteral("Cyclorelle 2.0");
}

QString TexteAide()
{
    return TexteLigne(
        "cyc::LigneDeCommande",
        "Utilisation : cyclorelle [OPTION...]\n"
        "Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille sans\n"
        "fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.\n"
        "\n"
        "Commandes :\n"
        "  --jours-critiques          exporte les jours critiques d'une personne dans un calendrier\n"
        "                             iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie\n"
        "  --image VUE                enregistre l'image d'une vue en PNG, SVG ou PDF (selon le suffixe\n"
        "                             de --sortie) ; VUE est :\n"
        "                               courbes    les courbes d'un mois (--personne, --depuis)\n"
        "                               annorama   l'année (--personne, --annee ; avec les poids et\n"
        "                                          l'échelle du fichier des réglages)\n"
        "                               affinites  les affinités de deux personnes (--personne, --avec)\n"
        "  --importe FICHIER          ajoute les personnes d'un fichier de contacts vCard (.vcf) ou\n"
        "                             CSV (.csv) à la liste des prénoms\n"
        "  --rappels                  envoie une notification du bureau des jours critiques des\n"
        "                             personnes suivies (menu Options, Rappels), d'aujourd'hui aux\n"
        "                             jours choisis ; avec --personne (plusieurs fois) et --jours,\n"
        "                             d'autres personnes ou un autre nombre de jours ; met aussi à\n"
        "                             jour les calendriers tenus (Rappels, Tenir un calendrier à jour)\n"
        "  --synchronise              synchronise la liste des prénoms avec le carnet d'adresses du\n"
        "                             serveur (CardDAV) du compte réglé, ou de --serveur URL et\n"
        "                             --utilisateur NOM ; le mot de passe est lu dans le fichier de\n"
        "                             --mot-de-passe-fichier, lisible par vous seul ; avec\n"
        "                             --accepte-retraits, retire les personnes (plus de 10) que la\n"
        "                             fenêtre demanderait de retirer\n"
        "  -h, --help                 affiche cette aide et termine\n"
        "  -v, --version              affiche la version et termine\n"
        "\n"
        "Options :\n"
        "  --personne PRÉNOM          la personne, par son prénom, ou par l'entrée entière de la liste\n"
        "                             (« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom\n"
        "  --avec PRÉNOM              la seconde personne des affinités\n"
        "  --depuis AAAA-MM           le premier mois (par défaut : le mois en cours)\n"
        "  --mois N                   le nombre de mois exportés, de 1 à 120 (par défaut : 12)\n"
        "  --annee AAAA               l'année de l'Annorama (par défaut : l'année en cours)\n"
        "  --sortie FICHIER           le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)\n"
        "  --jours N                  les jours des rappels après aujourd'hui, de 0 à 7\n"
        "  --taille LARGEURxHAUTEUR   la taille de l'image en pixels, titre compris (par défaut : celle\n"
        "                             de la fenêtre)\n"
        "  --serveur URL              avec --synchronise : l'adresse du serveur CardDAV\n"
        "  --utilisateur NOM          avec --synchronise : le nom du compte sur ce serveur\n"
        "  --mot-de-passe-fichier FICHIER\n"
        "                             avec --synchronise : le fichier du mot de passe\n"
        "\n"
        "Exemples :\n"
        "  cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics\n"
        "  cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie mars.svg\n"
        "  cyclorelle --image annorama --personne Paul --annee 2025 --sortie annee.png\n"
        "  cyclorelle --image affinites --personne Paul --avec Julie --sortie affinites.pdf\n"
        "  cyclorelle --importe contacts.vcf\n"
        "  cyclorelle --rappels --personne Paul --personne Julie --jours 3\n"
        "  cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul "
        "--mot-de-passe-fichier ~/.mdp\n"
        "\n"
        "État de sortie : 0 si tout s'est bien passé, 1 si un fichier n'a pu être lu ou écrit (ou, pour\n"
        "--rappels, si le bureau n'a pas de service de notification ; pour --synchronise, si le serveur\n"
        "est injoignable ou refuse le compte), 2 pour une option, un nom, un\n"
        "mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans\n"
        "--accepte-retraits. En cas d'erreur, rien n'est écrit.\n");
}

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

bool DemandeLigneDeCommande(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--") || argument == "-h" || argument == "-v")
            return true;
    }
    return false;
}

int ExecuteLigneDeCommande(int argc, char** argv)
{
    LitLangueDesParametres();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto analyse = Analyse(arguments);
    if (EstEchec(analyse))
        return Termine(std::get<Echec>(analyse));
    const Commande& commande = std::get<Commande>(analyse);
    if (commande.a(OptionAide)) {
        Ecrit(stdout, TexteAide());
        return 0;
    }
    if (commande.a(OptionVersion)) {
        Ecrit(stdout, TexteVersion() + QLatin1Char('\n'));
        return 0;
    }
    const int commandes = int(commande.a(OptionJours)) + int(commande.a(OptionImage)) +
                          int(commande.a(OptionImporte)) + int(commande.a(OptionRappels)) +
                          int(commande.a(OptionSynchronise));
    if (commandes == 0)
        return Termine(
            {SortieErreurUsage,
             TexteLigne("cyc::LigneDeCommande", "Aucune commande : --jours-critiques, --image, --importe, "
                                                "--rappels ou --synchronise (voir cyclorelle --help).")});
    if (commandes > 1)
        return Termine({SortieErreurUsage, TexteLigne("cyc::LigneDeCommande",
                                                      "Une seule commande à la fois : --jours-critiques, "
                                                      "--image, --importe, --rappels ou --synchronise.")});

    // The command line speaks for itself, one line per error: the toolkit's
    // own remarks (a missing runtime folder...) would only blur that line.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Ecrit(stderr, QStringLiteral("cyclorelle : ") + message + QLatin1Char('\n'));
    });
    // Pictures need fonts and painting, never a display: the application
    // runs on the off-screen platform whatever the environment says.
    std::vector<QByteArray> octets{QByteArray(argc > 0 ? argv[0] : "cyclorelle"), QByteArray("-platform"),
                                   QByteArray("offscreen")};
    std::vector<char*> args;
    for (QByteArray& o : octets)
        args.push_back(o.data());
    args.push_back(nullptr);
    int nombre = static_cast<int>(octets.size());
    QGuiApplication application(nombre, args.data());
    QCoreApplication::setApplicationName(QStringLiteral("Cyclorelle"));
    if (const QString code = QLatin1String(Langues::EnCours().code); !Langues::EstFrancais(code))
        Traduction::Applique(code);
    SubstituePolices();
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    Contexte ctx(DossierDesFichiers(executable.absolutePath(), executable.fileName()), executable.fileName(),
                 executable.absolutePath());
    if (commande.a(OptionJours))
        return JoursCritiquesEnLigne(ctx, commande);
    if (commande.a(OptionImage))
        return ImageEnLigne(ctx, commande);
    if (commande.a(OptionRappels))
        return RappelsEnLigne(ctx, commande);
    if (commande.a(OptionSynchronise))
        return SynchronisationEnLigne(ctx, commande);
    return ImportEnLigne(ctx, commande);
}

} // namespace cyc
