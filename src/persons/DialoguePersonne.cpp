/*
 * Runs the form for a person's first name and birth date and keeps the window's place in the
 * settings file, which it opens itself for each read and each write. ValiderClick drives the
 * storing: verifie checks the fields and composes the entry, a lookup catches duplicates, and
 * enregistre receives only entries new to the list. FormCreate restores the place and FormDestroy
 * saves it. The fields exist only after construitControles, which must come before montrePrenom,
 * videChamps or verifie.
 */
#include "DialoguePersonne.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "calendar/Quantiem.h"
#include "core/Contexte.h"
#include "core/IniFile.h"
#include "core/Personnes.h"
#include "core/Windows1252.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Fenetres.h"
#include "platform/Messages.h"

namespace cyc {

// Goes through the whole text each time and stops at the first refused character, so a paste is
// taken entirely or not at all. Characters in permis_ skip the tests wherever they stand in the
// text.
QValidator::State ValidateurPrenom::validate(QString& texte, int& position) const
{
    Q_UNUSED(position);
    for (QChar c : texte) {
        if (permis_.contains(c))
            continue;
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
            !Windows1252::peutCoder(c))
            return Invalid;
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
    Label1 = new QLabel(QStringLiteral("Prénom"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(115, 8);
    Label2 = new QLabel(QStringLiteral("Date de naissance"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(259, 8);
    Ednom = new QLineEdit(this);
    Ednom->setObjectName(QStringLiteral("Ednom"));
    Ednom->setGeometry(43, 24, 209, 21);
    // The same 30 stands in montrePrenom and videChamps; the three must change together.
    Ednom->setMaxLength(30);
    validateur = new ValidateurPrenom(Ednom);
    Ednom->setValidator(validateur);
    MaskAjout = new MaskEdit(this);
    MaskAjout->setObjectName(QStringLiteral("MaskAjout"));
    MaskAjout->setGeometry(267, 24, 73, 21);
    Valider = new QPushButton(QStringLiteral("&Valider"), this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Valider->setGeometry(86, 64, 75, 25);
    Valider->setToolTip(conseilValider_);
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Annuler->setGeometry(222, 64, 75, 25);
    Annuler->setToolTip(QStringLiteral("Annuler"));

    // The control pointers are set by now, which ValiderClick relies on.
    connect(Valider, &QPushButton::clicked, this, [this] { ValiderClick(); });
    connect(Annuler, &QPushButton::clicked, this, &DialoguePersonne::AnnulerClick);
}

QString DialoguePersonne::messagePrenomVide()
{
    return QStringLiteral("La zone prénom est vide.");
}
QString DialoguePersonne::messageDateErronee()
{
    return QStringLiteral("La date est erronée ou absente.");
}
QString DialoguePersonne::messageExisteDeja()
{
    return QStringLiteral("Cette entrée existe déjà.");
}

void DialoguePersonne::FormCreate()
{
    // Comes after the constructor's move, so a stored place wins over the designed one; without a
    // settings file the window is centred instead.
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

void DialoguePersonne::LitParametres()
{
    const IniFile ini(ctx.cheminIni());
    LitPosition(ini, section_, this);
}

void DialoguePersonne::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    // Must stay between commenceLot and Enregistre, so that the position belongs to the batch
    // being saved.
    EcritPosition(ini, section_, this);
    ini.Enregistre();
}

// The lambda captures this, so the dialog must still exist when EcritALaFin runs it.
void DialoguePersonne::FormDestroy()
{
    // A dialog's place is not worth a message at exit.
    EcritALaFin([this] { EcritParametres(); });
}

void DialoguePersonne::montrePrenom(const QString& prenom)
{
    // The validator has to know the name's characters before setText makes it check them. The
    // limit never drops below 30: a name of 35 sets it to 35, one of 8 keeps 30. The date field is
    // not touched here.
    validateur->permet(prenom);
    // A name longer than the field, from a hand-edited file, is shown whole:
    // cutting it would change the entry behind the user's back.
    Ednom->setMaxLength(std::max<int>(30, static_cast<int>(prenom.size())));
    Ednom->setText(prenom);
}

// Restores the ordinary rules along with the empty fields, so that exemptions for one stored name
// do not carry over to the next.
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

// Sends Qt's own way of cancelling, such as the Escape key, through the same clearing as the
// button.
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
    // An equal entry is selected instead of stored; resteOuvertSurDoublon then decides whether the
    // user can go on editing.
    const int existante = liste.IndexOf(entree);
    if (existante >= 0) {
        Messages::information(messageExisteDeja());
        selectionne(existante);
        if (!resteOuvertSurDoublon())
            done(QDialog::Accepted);
        return;
    }
    enregistre(entree);
    // The index is only known after storing, hence this second lookup; a result of -1 leaves the
    // selection as it was.
    const int nouvelle = liste.IndexOf(entree);
    if (nouvelle >= 0)
        selectionne(nouvelle);
    done(QDialog::Accepted);
}

// Tests the name before the date, so with both wrong only the name is reported. On failure the
// focus goes to the field at fault and entree is left unchanged.
bool DialoguePersonne::verifie(QString& entree)
{
    if (SupprimeBlancs(Ednom->text()).isEmpty()) {
        Messages::information(messagePrenomVide());
        Ednom->setFocus();
        return false;
    }
    // Kept in a local because the view given to DateValide only borrows its bytes.
    const QByteArray date = MaskAjout->texteAffiche().toLatin1();
    if (!DateValide(std::string_view(date.constData(), static_cast<size_t>(date.size())))) {
        Messages::information(messageDateErronee());
        MaskAjout->setFocus();
        return false;
    }
    entree = ComposeEntree(Ednom->text(), MaskAjout->texteAffiche());
    return true;
}

void DialoguePersonne::selectionne(int index)
{
    ctx.personnes.setItemIndex(index);
}

} // namespace cyc
