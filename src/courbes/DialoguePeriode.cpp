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
    if (Langues::EstFrancais(QLatin1String(langue.code)))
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
        UpDown1Click();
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
    FormCreate();
}

void DialoguePeriode::construitControles()
{
    Label1 = new QLabel(tr("Choisissez l'année et le mois pour le calcul."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Designed at 102 for a 202-pixel text, i.e. centred: kept centred over the
    // whole width so that a wider face does not clip it.
    Label1->setGeometry(0, 8, 404, 15);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CouleurDuTexte(Label1, QColor(0, 0, 255));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 74 - 41, 404, 41);

    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(8, 8, 41, 21);
    Edit2->setToolTip(tr("Année"));
    UpDown2 = new UpDown(Panel1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(49, 8, 15, 21);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(78, 9, 110, 21);
    Edit1->setToolTip(tr("Mois"));
    UpDown1 = new UpDown(Panel1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(188, 9, 16, 21);
    UpDown1->setMin(EtatPeriode::MoisMin);
    UpDown1->setMax(EtatPeriode::MoisMax);
    UpDown1->setWrap(true);

    Calculer = new QPushButton(tr("&Calculer"), Panel1);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Calculer->setGeometry(224, 8, 75, 25);
    Calculer->setToolTip(tr("Calculer"));
    Calculer->setDefault(true);
    Annuler = new QPushButton(tr("&Quitter"), Panel1);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Annuler->setGeometry(312, 8, 75, 25);
    Annuler->setToolTip(tr("Quitter"));

    connect(UpDown1, &UpDown::Click, this, &DialoguePeriode::UpDown1Click);
    connect(Calculer, &QPushButton::clicked, this, &DialoguePeriode::CalculerClick);
    connect(Annuler, &QPushButton::clicked, this, &DialoguePeriode::AnnulerClick);

    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    UpDown2->setMin(AnneeMin);
    UpDown2->setMax(AnneeMax);
    UpDown2->setWrap(true);
    UpDown2->setAssocie(Edit2);
    // The spins show the shared month and year and change them.
    montreMoisAnnee();
    connect(&ctx.periode, &EtatPeriode::change, this, &DialoguePeriode::montreMoisAnnee);
    connect(UpDown1, &UpDown::positionChangee, &ctx.periode, &EtatPeriode::fixeMois);
    connect(UpDown2, &UpDown::positionChangee, &ctx.periode, &EtatPeriode::fixeAnnee);

    // The fields are read-only, so the keyboard reaches the month and year
    // through them: the month field's arrow keys step the month as its
    // spin's arrows do, and Page Up and Page Down move the year by ten from
    // either field. Assistive technologies name the fields by their hints.
    constexpr int AnneesParPage = 10;
    UpDown1->ecouteFleches(Edit1);
    UpDown2->ecoutePages(Edit1, AnneesParPage);
    UpDown2->ecoutePages(Edit2, AnneesParPage);
    Edit1->setAccessibleName(Edit1->toolTip());
    Edit2->setAccessibleName(Edit2->toolTip());
}

void DialoguePeriode::montreMoisAnnee()
{
    UpDown1->setPosition(ctx.periode.Mois());
    Edit1->setText(NomsMois().at(UpDown1->Position() - 1));
    UpDown2->setPosition(ctx.periode.Annee());
}

DialoguePeriode::~DialoguePeriode() = default;

void DialoguePeriode::FormCreate()
{
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialoguePeriode::LitParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, Section, this);

    ctx.calcul.lit(ini);
    // The month and year of the day the program started, unless the
    // settings hold others.
    ctx.periode.lit(ini, Horloge::Aujourdhui());
}

void DialoguePeriode::EcritParametres(IniFile& ini) const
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

void DialoguePeriode::FormShow()
{
    Edit1->setFocus();
}

void DialoguePeriode::UpDown1Click()
{
    Edit1->setText(NomsMois().at(UpDown1->Position() - 1));
}

void DialoguePeriode::CalculerClick()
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

void DialoguePeriode::AnnulerClick()
{
    done(QDialog::Rejected);
}

void DialoguePeriode::reject()
{
    AnnulerClick();
}

} // namespace cyc
