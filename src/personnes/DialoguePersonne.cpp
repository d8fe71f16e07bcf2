#include "DialoguePersonne.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"
#include "noyau/personnes/VerificationPersonne.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Infobulles.h"
#include "plateforme/Messages.h"

namespace cyc {

QValidator::State ValidateurPrenom::validate(QString& texte, int& position) const
{
    Q_UNUSED(position);
    for (QChar c : texte) {
        if (permis_.contains(c))
            continue;
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
            !Windows1252::peutCoder(c)) {
            if (surRefus)
                surRefus();
            return Invalid;
        }
    }
    return Acceptable;
}

DialoguePersonne::DialoguePersonne(Contexte& contexte, const QString& section, const QString& titre,
                                   const QString& conseilValider, QPoint positionDessin)
    : ctx(contexte), section_(section), conseilValider_(conseilValider)
{
    BordureOutil(this);
    setWindowTitle(titre);
    setFixedSize(382, 107);
    Aide::fixeContexte(this, Aide::Contexte::MenuFichier);
    move(positionDessin);
}

void DialoguePersonne::construitControles()
{
    Label1 = new QLabel(tr("Prénom"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(115, 8);
    Label2 = new QLabel(tr("Date de naissance"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(259, 8);
    Ednom = new QLineEdit(this);
    Ednom->setObjectName(QStringLiteral("Ednom"));
    Ednom->setGeometry(43, 24, 209, 21);
    Ednom->setMaxLength(30);
    validateur = new ValidateurPrenom(Ednom);
    validateur->surRefus = [this] { signaleRefus(); };
    Ednom->setValidator(validateur);
    MaskAjout = new MaskEdit(this);
    MaskAjout->setObjectName(QStringLiteral("MaskAjout"));
    MaskAjout->setGeometry(267, 24, 73, 21);
    // The labels name their fields for assistive technologies.
    Label1->setBuddy(Ednom);
    Label2->setBuddy(MaskAjout);
    Valider = new QPushButton(tr("&Valider"), this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Valider->setGeometry(86, 64, 75, 25);
    Valider->setToolTip(conseilValider_);
    Valider->setDefault(true);
    Annuler = new QPushButton(tr("&Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Annuler->setGeometry(222, 64, 75, 25);
    Annuler->setToolTip(tr("Annuler"));

    connect(Valider, &QPushButton::clicked, this, [this] { ValiderClick(); });
    connect(Annuler, &QPushButton::clicked, this, &DialoguePersonne::AnnulerClick);
}

QString DialoguePersonne::messagePrenomVide()
{
    return tr("La zone prénom est vide.");
}
QString DialoguePersonne::messageDateErronee()
{
    return tr("La date est erronée ou absente.");
}
QString DialoguePersonne::messageExisteDeja()
{
    return tr("Cette entrée existe déjà.");
}

QString DialoguePersonne::messageCaractereRefuse()
{
    return tr("Ce caractère ne peut pas être enregistré dans le fichier des personnes.");
}

void DialoguePersonne::signaleRefus()
{
    // The field may check the same attempt more than once: the notice comes
    // once, when the attempt is over.
    if (refusEnAttente_)
        return;
    refusEnAttente_ = true;
    QTimer::singleShot(0, this, [this] {
        refusEnAttente_ = false;
        Infobulles::Signale(Ednom, messageCaractereRefuse());
    });
}

void DialoguePersonne::FormCreate()
{
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialoguePersonne::LitParametres()
{
    const IniFile& ini = ctx.parametres();
    LitPosition(ini, section_, this);
}

void DialoguePersonne::EcritParametres(IniFile& ini) const
{
    EcritPosition(ini, section_, this);
}

void DialoguePersonne::montrePrenom(const QString& prenom)
{
    validateur->permet(prenom);
    // A name longer than the field, from a hand-edited file, is shown whole:
    // cutting it would change the entry behind the user's back.
    Ednom->setMaxLength(std::max<int>(30, static_cast<int>(prenom.size())));
    Ednom->setText(prenom);
}

void DialoguePersonne::videChamps()
{
    validateur->permet(QString());
    Ednom->setMaxLength(30);
    Ednom->clear();
    MaskAjout->vide();
}

void DialoguePersonne::AnnulerClick()
{
    videChamps();
    done(QDialog::Rejected);
}

void DialoguePersonne::reject()
{
    AnnulerClick();
}

void DialoguePersonne::ValiderClick()
{
    // The click that tried to leave an unfinished date field does nothing more.
    if (MaskAjout->consommeRefus())
        return;
    QString entree;
    if (!verifie(entree))
        return;
    ListePersonnes& liste = ctx.personnes;
    const int existante = liste.IndexOf(entree);
    if (existante >= 0) {
        Messages::information(messageExisteDeja());
        selectionne(existante);
        if (!resteOuvertSurDoublon())
            done(QDialog::Accepted);
        return;
    }
    enregistre(entree);
    const int nouvelle = liste.IndexOf(entree);
    if (nouvelle >= 0)
        selectionne(nouvelle);
    done(QDialog::Accepted);
}

bool DialoguePersonne::verifie(QString& entree)
{
    // The same checks as an import; the field's validator and length already
    // keep out what the file cannot hold, so only the first name and the date
    // are ever refused here. A duplicate is each dialog's own to handle.
    const VerdictPersonne verdict =
        VerifiePersonne(ctx.personnes, Ednom->text(), MaskAjout->texteAffiche(), Ednom->maxLength());
    switch (verdict.motif) {
    case VerdictPersonne::Motif::PrenomVide:
    case VerdictPersonne::Motif::PrenomTropLong:
    case VerdictPersonne::Motif::PrenomNonStockable:
        Messages::information(verdict.motif == VerdictPersonne::Motif::PrenomVide
                                  ? messagePrenomVide()
                                  : TexteMotif(verdict.motif));
        Ednom->setFocus();
        return false;
    case VerdictPersonne::Motif::DateErronee:
        Messages::information(messageDateErronee());
        MaskAjout->setFocus();
        return false;
    case VerdictPersonne::Motif::Acceptee:
    case VerdictPersonne::Motif::ExisteDeja:
        break;
    }
    entree = verdict.entree;
    return true;
}

void DialoguePersonne::selectionne(int index)
{
    ctx.personnes.setItemIndex(index);
}

} // namespace cyc
