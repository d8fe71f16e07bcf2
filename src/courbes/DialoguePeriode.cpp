#include "DialoguePeriode.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Horloge.h"
#include "noyau/commun/Langues.h"
#include "noyau/commun/TexteMois.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personne.h"
#include "noyau/personnes/Personnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"

namespace cyc {

namespace {
// The window keeps its place in the period's section, whose name is that of
// the first version's form.
const QString& Section = EtatPeriode::Section;
} // namespace

const QStringList& DialoguePeriode::NomsMois()
{
    static const QStringList francais = [] {
        QStringList liste;
        for (int32_t mois = 1; mois <= 12; ++mois)
            liste.append(NomMois(mois));
        return liste;
    }();
    const Langue& langue = Langues::EnCours();
    if (Langues::FrancaisEnCours())
        return francais;
    // The months in words of the language in use, made again when it changes.
    static QStringList autres;
    static const Langue* faitsPour = nullptr;
    if (faitsPour != &langue) {
        autres.clear();
        const QLocale locale = Langues::LocaleAffichage();
        for (int mois = 1; mois <= 12; ++mois)
            autres.append(locale.standaloneMonthName(mois, QLocale::LongFormat));
        faitsPour = &langue;
    }
    return autres;
}

void DialoguePeriode::changeEvent(QEvent* evenement)
{
    Differee<Dialogue>::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange && estConstruit())
        montreNomMois();
}

QString DialoguePeriode::messagePosterieure()
{
    return tr("La date de naissance est postérieure à la date de calcul.");
}

DialoguePeriode::DialoguePeriode(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this);
    setWindowTitle(
        QCoreApplication::translate("cyc::DialoguePeriode", "Cyclorelle - Mois et Année du calcul"));
    setFixedSize(404, 74);
    Aide::fixeContexte(this, Aide::Contexte::Periode);
    move(398, 227);
    litParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialoguePeriode::construitControles()
{
    auto* consigne = new QLabel(tr("Choisissez l'année et le mois pour le calcul."), this);
    consigne->setObjectName(QStringLiteral("consigne"));
    // Designed at 102 for a 202-pixel text, i.e. centred: kept centred over the
    // whole width so that a wider face does not clip it.
    consigne->setGeometry(0, 8, 404, 15);
    consigne->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CouleurDuTexte(consigne, QColor(0, 0, 255));

    auto* choix = new QWidget(this);
    choix->setObjectName(QStringLiteral("choix"));
    choix->setGeometry(0, 74 - 41, 404, 41);

    annee_ = new QLineEdit(choix);
    annee_->setObjectName(QStringLiteral("annee"));
    annee_->setGeometry(8, 8, 41, 21);
    annee_->setToolTip(tr("Année"));
    flechesAnnee_ = new UpDown(choix);
    flechesAnnee_->setObjectName(QStringLiteral("flechesAnnee"));
    flechesAnnee_->setGeometry(49, 8, 15, 21);
    mois_ = new QLineEdit(choix);
    mois_->setObjectName(QStringLiteral("mois"));
    mois_->setGeometry(78, 9, 110, 21);
    mois_->setToolTip(tr("Mois"));
    flechesMois_ = new UpDown(choix);
    flechesMois_->setObjectName(QStringLiteral("flechesMois"));
    flechesMois_->setGeometry(188, 9, 16, 21);
    flechesMois_->setMin(EtatPeriode::MoisMin);
    flechesMois_->setMax(EtatPeriode::MoisMax);
    flechesMois_->setWrap(true);

    auto* calculer = new QPushButton(tr("&Calculer"), choix);
    calculer->setObjectName(QStringLiteral("calculer"));
    calculer->setGeometry(224, 8, 75, 25);
    calculer->setToolTip(tr("Calculer"));
    calculer->setDefault(true);
    auto* quitter = new QPushButton(tr("&Quitter"), choix);
    quitter->setObjectName(QStringLiteral("quitter"));
    quitter->setGeometry(312, 8, 75, 25);
    quitter->setToolTip(tr("Quitter"));

    connect(flechesMois_, &UpDown::Click, this, &DialoguePeriode::montreNomMois);
    connect(calculer, &QPushButton::clicked, this, &DialoguePeriode::calcule);
    connect(quitter, &QPushButton::clicked, this, &DialoguePeriode::quitte);

    mois_->setReadOnly(true);
    annee_->setReadOnly(true);
    flechesAnnee_->setMin(AnneeMin);
    flechesAnnee_->setMax(AnneeMax);
    flechesAnnee_->setWrap(true);
    flechesAnnee_->setAssocie(annee_);
    // The spins show the shared month and year and change them.
    montreMoisAnnee();
    connect(&ctx.periode, &EtatPeriode::change, this, &DialoguePeriode::montreMoisAnnee);
    connect(flechesMois_, &UpDown::positionChangee, &ctx.periode, &EtatPeriode::fixeMois);
    connect(flechesAnnee_, &UpDown::positionChangee, &ctx.periode, &EtatPeriode::fixeAnnee);

    // The fields are read-only, so the keyboard reaches the month and year
    // through them: the month field's arrow keys step the month as its
    // spin's arrows do, and Page Up and Page Down move the year by ten from
    // either field. Assistive technologies name the fields by their hints.
    constexpr int AnneesParPage = 10;
    flechesMois_->ecouteFleches(mois_);
    flechesAnnee_->ecoutePages(mois_, AnneesParPage);
    flechesAnnee_->ecoutePages(annee_, AnneesParPage);
    mois_->setAccessibleName(mois_->toolTip());
    annee_->setAccessibleName(annee_->toolTip());
}

void DialoguePeriode::montreMoisAnnee()
{
    flechesMois_->setPosition(ctx.periode.Mois());
    montreNomMois();
    flechesAnnee_->setPosition(ctx.periode.Annee());
}

DialoguePeriode::~DialoguePeriode() = default;

void DialoguePeriode::litParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, Section, this);

    ctx.calcul.lit(ini);
    // The month and year of the day the program started, unless the
    // settings hold others.
    ctx.periode.lit(ini, Horloge::Aujourdhui());
}

void DialoguePeriode::ecritParametres(IniFile& ini) const
{
    EcritPosition(ini, Section, this);
    ctx.periode.ecrit(ini);
    ctx.calcul.ecrit(ini);
}

bool DialoguePeriode::Choisit()
{
    // Closed any other way than by an accepted "Calculer" (a refused date
    // keeps it open), the showing took nothing.
    setResult(QDialog::Rejected);
    Modal::Montre(*this);
    const bool CalculFait = result() == QDialog::Accepted;
    return CalculFait;
}

void DialoguePeriode::quandMontre()
{
    mois_->setFocus();
}

void DialoguePeriode::montreNomMois()
{
    mois_->setText(NomsMois().at(flechesMois_->Position() - 1));
}

void DialoguePeriode::calcule()
{
    TCalculCourant calcul = ctx.calcul.CalculCourant;

    const int mois = ctx.periode.Mois();
    const int annee = ctx.periode.Annee();
    calcul.DateCalcul = Date{annee, mois, 1};
    calcul.dernier_jour = LongueurMois(annee, mois);

    const ListePersonnes& liste = ctx.personnes;
    if (liste.ItemIndex() >= 0) {
        const Personne personne = liste.PersonneSelectionnee();
        if (!personne.naissance()) {
            Messages::erreur(tr("'%1' n'est pas une date correcte").arg(personne.dateTexte()));
            return;
        }
        calcul.DateIndividu = *personne.naissance();
        calcul.fixePrenom(personne.prenom());
    }

    calcul.fixeLeMois(TexteLeMois(annee, mois));

    if (CommenceAvantNaissance(calcul.DateCalcul, calcul.DateIndividu)) {
        Messages::information(messagePosterieure());
        return;
    }
    // The chart redraws as the new calculation is taken.
    ctx.calcul.fixe(calcul);
    done(QDialog::Accepted);
}

void DialoguePeriode::quitte()
{
    done(QDialog::Rejected);
}

void DialoguePeriode::reject()
{
    quitte();
}

} // namespace cyc
