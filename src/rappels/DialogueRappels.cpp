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
    personnes_ = new QListWidget(this);
    personnes_->setObjectName(QStringLiteral("personnes"));
    personnes_->setAccessibleName(QCoreApplication::translate("cyc::DialogueRappels", "Personnes suivies"));
    titre->setBuddy(personnes_);
    colonne->addWidget(personnes_);

    auto* formulaire = new QFormLayout;
    jours_ = new QSpinBox(this);
    jours_->setObjectName(QStringLiteral("jours"));
    jours_->setRange(EtatRappels::JoursMin, EtatRappels::JoursMax);
    jours_->setToolTip(QCoreApplication::translate("cyc::DialogueRappels",
                                                   "0 : aujourd'hui seulement ; 1 : aujourd'hui et demain"));
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueRappels", "&Jours à l'avance :"), jours_);
    heure_ = new ChampHeure(this);
    heure_->setObjectName(QStringLiteral("heure"));
    heure_->setDisplayFormat(QStringLiteral("HH:mm"));
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueRappels", "&Heure du rappel :"), heure_);
    colonne->addLayout(formulaire);
    session_ = new QCheckBox(
        QCoreApplication::translate("cyc::DialogueRappels", "Me le rappeler à l'ouverture de &session"),
        this);
    session_->setObjectName(QStringLiteral("session"));
    colonne->addWidget(session_);
    calendriers_ = new QCheckBox(
        QCoreApplication::translate("cyc::DialogueRappels", "Tenir un &calendrier à jour"), this);
    calendriers_->setObjectName(QStringLiteral("calendriers"));
    colonne->addWidget(calendriers_);
    abonnement_ = new QWidget(this);
    abonnement_->setObjectName(QStringLiteral("abonnement"));
    auto* ligne = new QHBoxLayout(abonnement_);
    ligne->setContentsMargins(0, 0, 0, 0);
    adresse_ = new QLineEdit(abonnement_);
    adresse_->setObjectName(QStringLiteral("adresse"));
    adresse_->setReadOnly(true);
    adresse_->setAccessibleName(
        QCoreApplication::translate("cyc::DialogueRappels", "Adresse du dossier des calendriers"));
    ligne->addWidget(adresse_, 1);
    copierAdresse_ = new QPushButton(QCoreApplication::translate("cyc::DialogueRappels", "Copier l'&adresse"),
                                     abonnement_);
    copierAdresse_->setObjectName(QStringLiteral("copierAdresse"));
    ligne->addWidget(copierAdresse_);
    colonne->addWidget(abonnement_);
    abonnement_->setVisible(false);
    connect(calendriers_, &QCheckBox::toggled, abonnement_, &QWidget::setVisible);
    connect(copierAdresse_, &QPushButton::clicked, this, &DialogueRappels::copieAdresse);

    auto* boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    boutons->setObjectName(QStringLiteral("boutons"));
    colonne->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &DialogueRappels::valide);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(boutons, &QDialogButtonBox::helpRequested, this, [] { Aide::contexte(AideRappels); });
}

void DialogueRappels::montre()
{
    const EtatRappels::Choix& choix = ctx.rappels.choix();
    personnes_->clear();
    for (const Personne& personne : ctx.personnes.personnes()) {
        const QString& entree = personne.entree();
        // Shown in the language in use; the choice keeps the stored entry.
        auto* item = new QListWidgetItem(PersonneAffichee(personne), personnes_);
        item->setData(Qt::UserRole, entree);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(choix.personnes.contains(entree) ? Qt::Checked : Qt::Unchecked);
    }
    jours_->setValue(choix.jours);
    heure_->setTime(choix.heure);
    session_->setChecked(choix.session);
    calendriers_->setChecked(choix.calendriers);
    abonnement_->setVisible(choix.calendriers);
    // The folder, with a final "/": the calendar programs take one file of it.
    adresse_->setText(
        QUrl::fromLocalFile(DossierCalendriersSuivis(ctx.cheminDat()) + QLatin1Char('/')).toString());
    // A long path: its start is what the user recognises.
    adresse_->setCursorPosition(0);
}

void DialogueRappels::copieAdresse()
{
    QGuiApplication::clipboard()->setText(adresse_->text());
}

void DialogueRappels::valide()
{
    EtatRappels::Choix choix = ctx.rappels.choix();
    choix.personnes.clear();
    for (int i = 0; i < personnes_->count(); ++i)
        if (personnes_->item(i)->checkState() == Qt::Checked)
            choix.personnes.append(personnes_->item(i)->data(Qt::UserRole).toString());
    choix.jours = jours_->value();
    choix.heure = heure_->time();
    choix.session = session_->isChecked();
    choix.calendriers = calendriers_->isChecked();
    // The session's entry first: when it cannot be written, nothing changes
    // and the dialog stays open.
    QString raison;
    const bool ok = choix.session ? EcritEntreeDemarrage(QCoreApplication::applicationFilePath(), &raison)
                                  : RetireEntreeDemarrage(&raison);
    if (!ok) {
        Messages::erreur(raison);
        session_->setFocus();
        return;
    }
    ctx.rappels.fixe(choix);
    accept();
}

} // namespace cyc
