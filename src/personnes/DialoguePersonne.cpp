/*
 * Runs the form for one person's first name and birth date, leaving to derived classes how the
 * fields are filled and how the entry is stored. Each showing goes through quandMontre to
 * remplitChamps; validating goes through verifie, a lookup for an equal entry, then enregistre.
 * The selection lives in ctx.personnes, and both a duplicate and a new entry move it there. The
 * control pointers are null until construitControles has run, so nothing may touch the fields
 * before it.
 */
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
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Infobulles.h"
#include "plateforme/Messages.h"

namespace cyc {

// Checks the whole text at each call, so one refused character rejects a complete paste and the
// field keeps its former text. An empty text is Acceptable here; verifie is what refuses an empty
// name.
QValidator::State ValidateurPrenom::validate(QString& texte, int& position) const
{
    Q_UNUSED(position);
    for (QChar c : texte) {
        if (permis_.contains(c))
            continue;
        // The control ranges are tested apart from the code page: a tab (0x09) stops at the first
        // test, while é (0xE9) passes all three and is left to peutCoder.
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
    // Read after the move to the designed place, so that a stored position can replace it.
    LitPosition(ctx.parametres(), section_, this);
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialoguePersonne::construitControles()
{
    auto* libellePrenom = new QLabel(tr("Prénom"), this);
    libellePrenom->setObjectName(QStringLiteral("libellePrenom"));
    libellePrenom->move(115, 8);
    auto* libelleDate = new QLabel(tr("Date de naissance"), this);
    libelleDate->setObjectName(QStringLiteral("libelleDateNaissance"));
    libelleDate->move(259, 8);
    prenom_ = new QLineEdit(this);
    prenom_->setObjectName(QStringLiteral("prenom"));
    prenom_->setGeometry(43, 24, 209, 21);
    prenom_->setMaxLength(static_cast<int>(LongueurMaxPrenom));
    // The field is the validator's parent and deletes it, so validateur_ must not be deleted by
    // hand.
    validateur_ = new ValidateurPrenom(prenom_);
    validateur_->surRefus = [this] { signaleRefus(); };
    prenom_->setValidator(validateur_);
    dateNaissance_ = new MaskEdit(this);
    dateNaissance_->setObjectName(QStringLiteral("dateNaissance"));
    dateNaissance_->setGeometry(267, 24, 73, 21);
    // The labels name their fields for assistive technologies.
    libellePrenom->setBuddy(prenom_);
    libelleDate->setBuddy(dateNaissance_);
    valider_ = new QPushButton(tr("&Valider"), this);
    valider_->setObjectName(QStringLiteral("valider"));
    valider_->setGeometry(86, 64, 75, 25);
    valider_->setToolTip(conseilValider_);
    valider_->setDefault(true);
    annuler_ = new QPushButton(tr("&Annuler"), this);
    annuler_->setObjectName(QStringLiteral("annuler"));
    annuler_->setGeometry(222, 64, 75, 25);
    annuler_->setToolTip(tr("Annuler"));

    connect(valider_, &QPushButton::clicked, this, &DialoguePersonne::valide);
    connect(annuler_, &QPushButton::clicked, this, &DialoguePersonne::annule);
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
    // A zero timer fires once control is back in the event loop, after the current attempt. Having
    // the dialog as context cancels the call if the dialog is destroyed first. The flag drops
    // before the notice so that the next attempt can be reported.
    QTimer::singleShot(0, this, [this] {
        refusEnAttente_ = false;
        Infobulles::Signale(prenom_, messageCaractereRefuse());
    });
}

void DialoguePersonne::ecritParametres(IniFile& ini) const
{
    EcritPosition(ini, section_, this);
}

void DialoguePersonne::quandMontre()
{
    remplitChamps();
    prenom_->setFocus();
}

void DialoguePersonne::montrePersonne(const QString& prenom, const QString& dateNaissance)
{
    // This and the maximum length must come before setText, which runs the validator and cuts the
    // text to the limit. A stored name of 42 characters raises the limit to 42, one of 12 leaves
    // it at 30; verifie later passes that same limit to VerifiePersonne.
    validateur_->permet(prenom);
    // A name longer than the field, from a hand-edited file, is shown whole:
    // cutting it would change the entry behind the user's back.
    prenom_->setMaxLength(static_cast<int>(std::max(LongueurMaxPrenom, prenom.size())));
    prenom_->setText(prenom);
    dateNaissance_->setTexte(dateNaissance);
}

// Also takes back what montrePersonne granted: the extra characters and the longer limit apply
// only to the person then shown.
void DialoguePersonne::videChamps()
{
    validateur_->permet(QString());
    prenom_->setMaxLength(static_cast<int>(LongueurMaxPrenom));
    prenom_->clear();
    dateNaissance_->vide();
}

void DialoguePersonne::annule()
{
    videChamps();
    done(QDialog::Rejected);
}

// Qt calls this for the Escape key; going through annule empties the fields just as the button
// does.
void DialoguePersonne::reject()
{
    annule();
}

void DialoguePersonne::valide()
{
    // The click that tried to leave an unfinished date field does nothing more.
    if (dateNaissance_->consommeRefus())
        return;
    QString entree;
    if (!verifie(entree))
        return;
    ListePersonnes& liste = ctx.personnes;
    // In the modify dialog, validating an unchanged entry finds that entry itself: the message
    // appears and the dialog closes without calling enregistre.
    const int existante = liste.IndexOf(entree);
    if (existante >= 0) {
        Messages::information(messageExisteDeja());
        selectionne(existante);
        if (!resteOuvertSurDoublon())
            done(QDialog::Accepted);
        return;
    }
    enregistre(entree);
    // Storing can put the entry anywhere in the sorted list, so its index has to be looked up
    // afterwards. If it is not found, the selection is left alone.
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
        VerifiePersonne(ctx.personnes, prenom_->text(), dateNaissance_->texteAffiche(), prenom_->maxLength());
    switch (verdict.motif) {
    case VerdictPersonne::Motif::PrenomVide:
    case VerdictPersonne::Motif::PrenomTropLong:
    case VerdictPersonne::Motif::PrenomNonStockable:
        Messages::information(verdict.motif == VerdictPersonne::Motif::PrenomVide
                                  ? messagePrenomVide()
                                  : TexteMotif(verdict.motif));
        prenom_->setFocus();
        return false;
    case VerdictPersonne::Motif::DateErronee:
        Messages::information(messageDateErronee());
        dateNaissance_->setFocus();
        return false;
    // A duplicate counts as passed here because valide repeats the lookup and decides whether the
    // dialog stays open.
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
