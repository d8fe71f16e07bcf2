/*
 * Edits the reminders' choice through a dialog that works on a copy: montre() loads the state into
 * the controls, OKClick() gathers them back and hands the result to the state object. Cancel goes
 * straight to reject(), so nothing entered reaches the state. The constructor leaves the list
 * empty, hence montre() has to run before the dialog is shown.
 */
#include "Urappels.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/etat/Contexte.h"
#include "core/fichiers/DemarrageSession.h"
#include "platform/Aide.h"
#include "platform/Messages.h"

namespace cyc {

TRappels::TRappels(Contexte& contexte, QWidget* parent) : QDialog(parent), ctx(contexte)
{
    setWindowTitle(QCoreApplication::translate("cyc::TRappels", "Cyclorelle - Rappels"));
    Aide::fixeContexte(this, AideRappels);
    auto* colonne = new QVBoxLayout(this);
    auto* titre = new QLabel(QCoreApplication::translate("cyc::TRappels", "&Personnes suivies :"), this);
    colonne->addWidget(titre);
    Personnes = new QListWidget(this);
    Personnes->setObjectName(QStringLiteral("Personnes"));
    // The letter marked in a separate label moves the focus only through a buddy; addRow() sets
    // one itself for the form's rows.
    titre->setBuddy(Personnes);
    colonne->addWidget(Personnes);

    auto* formulaire = new QFormLayout;
    Jours = new QSpinBox(this);
    Jours->setObjectName(QStringLiteral("Jours"));
    Jours->setRange(EtatRappels::JoursMin, EtatRappels::JoursMax);
    Jours->setToolTip(QCoreApplication::translate("cyc::TRappels",
                                                  "0 : aujourd'hui seulement ; 1 : aujourd'hui et demain"));
    formulaire->addRow(QCoreApplication::translate("cyc::TRappels", "&Jours à l'avance :"), Jours);
    Heure = new QTimeEdit(this);
    Heure->setObjectName(QStringLiteral("Heure"));
    Heure->setDisplayFormat(QStringLiteral("HH:mm"));
    formulaire->addRow(QCoreApplication::translate("cyc::TRappels", "&Heure du rappel :"), Heure);
    colonne->addLayout(formulaire);
    Session = new QCheckBox(
        QCoreApplication::translate("cyc::TRappels", "Me le rappeler à l'ouverture de &session"), this);
    Session->setObjectName(QStringLiteral("Session"));
    colonne->addWidget(Session);

    auto* boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    colonne->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &TRappels::OKClick);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(boutons, &QDialogButtonBox::helpRequested, this, [] { Aide::contexte(AideRappels); });
}

void TRappels::montre()
{
    const EtatRappels::Choix& choix = ctx.rappels.choix();
    // Emptied first: a second call would otherwise list the entries twice.
    Personnes->clear();
    for (const QString& entree : ctx.personnes.entrees()) {
        auto* item = new QListWidgetItem(entree, Personnes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // A followed entry that is no longer in the register gets no line here, so the next OK
        // drops it from the choice.
        item->setCheckState(choix.personnes.contains(entree) ? Qt::Checked : Qt::Unchecked);
    }
    // The spin box brings a value outside its range to the nearest limit, and OK would then store
    // that limit.
    Jours->setValue(choix.jours);
    Heure->setTime(choix.heure);
    Session->setChecked(choix.session);
}

void TRappels::OKClick()
{
    // Starts from the current choice, not a blank one: a field without a control here keeps its
    // value.
    EtatRappels::Choix choix = ctx.rappels.choix();
    choix.personnes.clear();
    // The item's text is the register's entry, as montre() put it there, so it serves as the key.
    // The persons are stored in the list's order.
    for (int i = 0; i < Personnes->count(); ++i)
        if (Personnes->item(i)->checkState() == Qt::Checked)
            choix.personnes.append(Personnes->item(i)->text());
    choix.jours = Jours->value();
    choix.heure = Heure->time();
    choix.session = Session->isChecked();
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
