#include "DialogueRappels.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "noyau/calculs/CalendriersSuivis.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/DemarrageSession.h"
#include "noyau/personnes/PersonneAffichee.h"
#include "plateforme/Aide.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {

// The time field. The field takes a digit only where it fits: in a selected
// section, or after a section's first digit. An arrow key (Left, Right, End,
// or Up and Down at a section's limit) leaves the cursor in or after a full
// section and selects nothing, so every digit typed then was refused without
// a sign. There a digit now starts the section anew, as in a selected one.
class ChampHeure : public QTimeEdit
{
public:
    using QTimeEdit::QTimeEdit;

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        const QString texte = evenement->text();
        const bool chiffre = texte.size() == 1 && texte.front().isDigit();
        if (chiffre && !lineEdit()->hasSelectedText() &&
            sectionText(currentSection()).size() >= ChiffresSection)
            setSelectedSection(currentSection());
        QTimeEdit::keyPressEvent(evenement);
    }

private:
    // The hours and the minutes have two digits each ("HH:mm").
    static constexpr int ChiffresSection = 2;
};

} // namespace

DialogueRappels::DialogueRappels(Contexte& contexte, QWidget* parent) : QDialog(parent), ctx(contexte)
{
    setWindowTitle(QCoreApplication::translate("cyc::DialogueRappels", "Cyclorelle - Rappels"));
    Aide::fixeContexte(this, AideRappels);
    auto* colonne = new QVBoxLayout(this);
    auto* titre =
        new QLabel(QCoreApplication::translate("cyc::DialogueRappels", "&Personnes suivies :"), this);
    colonne->addWidget(titre);
    Personnes = new QListWidget(this);
    Personnes->setObjectName(QStringLiteral("Personnes"));
    Personnes->setAccessibleName(QCoreApplication::translate("cyc::DialogueRappels", "Personnes suivies"));
    titre->setBuddy(Personnes);
    colonne->addWidget(Personnes);

    auto* formulaire = new QFormLayout;
    Jours = new QSpinBox(this);
    Jours->setObjectName(QStringLiteral("Jours"));
    Jours->setRange(EtatRappels::JoursMin, EtatRappels::JoursMax);
    Jours->setToolTip(QCoreApplication::translate("cyc::DialogueRappels",
                                                  "0 : aujourd'hui seulement ; 1 : aujourd'hui et demain"));
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueRappels", "&Jours à l'avance :"), Jours);
    Heure = new ChampHeure(this);
    Heure->setObjectName(QStringLiteral("Heure"));
    Heure->setDisplayFormat(QStringLiteral("HH:mm"));
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueRappels", "&Heure du rappel :"), Heure);
    colonne->addLayout(formulaire);
    Session = new QCheckBox(
        QCoreApplication::translate("cyc::DialogueRappels", "Me le rappeler à l'ouverture de &session"),
        this);
    Session->setObjectName(QStringLiteral("Session"));
    colonne->addWidget(Session);
    Calendriers = new QCheckBox(
        QCoreApplication::translate("cyc::DialogueRappels", "Tenir un &calendrier à jour"), this);
    Calendriers->setObjectName(QStringLiteral("Calendriers"));
    colonne->addWidget(Calendriers);
    Abonnement = new QWidget(this);
    auto* ligne = new QHBoxLayout(Abonnement);
    ligne->setContentsMargins(0, 0, 0, 0);
    Adresse = new QLineEdit(Abonnement);
    Adresse->setObjectName(QStringLiteral("Adresse"));
    Adresse->setReadOnly(true);
    Adresse->setAccessibleName(
        QCoreApplication::translate("cyc::DialogueRappels", "Adresse du dossier des calendriers"));
    ligne->addWidget(Adresse, 1);
    CopierAdresse =
        new QPushButton(QCoreApplication::translate("cyc::DialogueRappels", "Copier l'&adresse"), Abonnement);
    CopierAdresse->setObjectName(QStringLiteral("CopierAdresse"));
    ligne->addWidget(CopierAdresse);
    colonne->addWidget(Abonnement);
    Abonnement->setVisible(false);
    connect(Calendriers, &QCheckBox::toggled, Abonnement, &QWidget::setVisible);
    connect(CopierAdresse, &QPushButton::clicked, this, &DialogueRappels::CopierAdresseClick);

    auto* boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    colonne->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &DialogueRappels::OKClick);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(boutons, &QDialogButtonBox::helpRequested, this, [] { Aide::contexte(AideRappels); });
}

void DialogueRappels::montre()
{
    const EtatRappels::Choix& choix = ctx.rappels.choix();
    Personnes->clear();
    for (const Personne& personne : ctx.personnes.personnes()) {
        const QString& entree = personne.entree();
        // Shown in the language in use; the choice keeps the stored entry.
        auto* item = new QListWidgetItem(PersonneAffichee(personne), Personnes);
        item->setData(Qt::UserRole, entree);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(choix.personnes.contains(entree) ? Qt::Checked : Qt::Unchecked);
    }
    Jours->setValue(choix.jours);
    Heure->setTime(choix.heure);
    Session->setChecked(choix.session);
    Calendriers->setChecked(choix.calendriers);
    Abonnement->setVisible(choix.calendriers);
    // The folder, with a final "/": the calendar programs take one file of it.
    Adresse->setText(
        QUrl::fromLocalFile(DossierCalendriersSuivis(ctx.cheminDat()) + QLatin1Char('/')).toString());
    // A long path: its start is what the user recognises.
    Adresse->setCursorPosition(0);
}

void DialogueRappels::CopierAdresseClick()
{
    QGuiApplication::clipboard()->setText(Adresse->text());
}

void DialogueRappels::OKClick()
{
    EtatRappels::Choix choix = ctx.rappels.choix();
    choix.personnes.clear();
    for (int i = 0; i < Personnes->count(); ++i)
        if (Personnes->item(i)->checkState() == Qt::Checked)
            choix.personnes.append(Personnes->item(i)->data(Qt::UserRole).toString());
    choix.jours = Jours->value();
    choix.heure = Heure->time();
    choix.session = Session->isChecked();
    choix.calendriers = Calendriers->isChecked();
    // The session's entry first: when it cannot be written, nothing changes
    // and the dialog stays open.
    QString raison;
    const bool ok = choix.session ? EcritEntreeDemarrage(QCoreApplication::applicationFilePath(), &raison)
                                  : RetireEntreeDemarrage(&raison);
    if (!ok) {
        Messages::erreur(raison);
        Session->setFocus();
        return;
    }
    ctx.rappels.fixe(choix);
    accept();
}

} // namespace cyc
