/*
 * Carries out three file commands: exporting critical days to a calendar file, importing people
 * from a contacts file, and saving a picture. Each offers a folder remembered in EtatDossiers and
 * keeps the folder of the chosen file for the next time. The export has its own dialog, which
 * checks the request, writes the file and closes only on success. The import and the picture
 * instead loop over a file choice until the work succeeds or the user cancels. The import changes
 * the list of people and puts it back if the save fails.
 */
#include "Exports.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "noyau/calculs/JoursCritiques.h"
#include "noyau/etat/Contexte.h"
#include "noyau/etat/EtatDossiers.h"
#include "noyau/fichiers/ErreurSysteme.h"
#include "noyau/fichiers/LectureEntiere.h"
#include "noyau/fichiers/NomDeFichier.h"
#include "noyau/personnes/Contacts.h"
#include "plateforme/Aide.h"
#include "plateforme/ChoixFichier.h"
#include "plateforme/Messages.h"
#include "plateforme/Modal.h"

namespace cyc {

namespace {

// A free function has no tr() of its own, so the translation context is written out. Translations
// are found by context and exact source text, so changing either loses them.
QString FiltreCalendrier()
{
    return QCoreApplication::translate("cyc::DialogueJoursCritiques", "Calendrier iCalendar (*.ics)");
}

} // namespace

// Shared by the calendar export and the picture command, which ask this themselves because the
// file dialog is told not to.
QString QuestionEcrasement(const QString& chemin)
{
    return QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                       "%1 existe déjà.\r\nVoulez-vous l'écraser ?")
        .arg(QDir::toNativeSeparators(chemin));
}

// Fills every field with a usable proposal: the month passed in, the default number of months, and
// a file name made from prenom in the remembered export folder. The folder is kept in
// dossierPropose_, because cheminDemande() needs it again for names typed without one.
DialogueJoursCritiques::DialogueJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                                               const Date& premierMois, EtatDossiers& dossiers)
    : QDialog(parent), prenom_(prenom), naissance_(naissance), dossiers_(dossiers),
      dossierPropose_(ChoixFichier::DossierOuDocuments(dossiers.dossier(EtatDossiers::Genre::Export)))
{
    setWindowTitle(QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                               "Cyclorelle - Exporter les jours critiques"));
    // F1 anywhere in the dialog opens the command's page.
    Aide::fixeContexte(this, AideJoursCritiques);
    mois_ = new QSpinBox(this);
    mois_->setObjectName(QStringLiteral("mois"));
    mois_->setRange(1, 12);
    // Stepping up from 12 gives 1, but the year box is not linked to it and keeps its value.
    mois_->setWrapping(true);
    mois_->setValue(premierMois.mois);
    annee_ = new QSpinBox(this);
    annee_->setObjectName(QStringLiteral("annee"));
    annee_->setRange(AnneeMin, AnneeMax);
    annee_->setValue(premierMois.annee);
    nombreMois_ = new QSpinBox(this);
    nombreMois_->setObjectName(QStringLiteral("nombreMois"));
    nombreMois_->setRange(MoisExportMin, MoisExportMax);
    nombreMois_->setValue(MoisExportParDefaut);
    fichier_ = new QLineEdit(
        QDir::toNativeSeparators(QDir(dossierPropose_).filePath(NomFichierJoursCritiques(prenom))), this);
    fichier_->setObjectName(QStringLiteral("fichier"));
    fichier_->setMinimumWidth(320);
    parcourir_ =
        new QPushButton(QCoreApplication::translate("cyc::DialogueJoursCritiques", "&Parcourir..."), this);
    parcourir_->setObjectName(QStringLiteral("parcourir"));
    exporter_ =
        new QPushButton(QCoreApplication::translate("cyc::DialogueJoursCritiques", "&Exporter"), this);
    exporter_->setObjectName(QStringLiteral("exporter"));
    // Enter in the dialog triggers the export.
    exporter_->setDefault(true);
    annuler_ = new QPushButton(QCoreApplication::translate("cyc::DialogueJoursCritiques", "&Annuler"), this);
    annuler_->setObjectName(QStringLiteral("annuler"));

    auto* premier = new QHBoxLayout;
    premier->addWidget(mois_);
    premier->addWidget(annee_);
    premier->addStretch();
    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(fichier_);
    ligneFichier->addWidget(parcourir_);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(
        QCoreApplication::translate("cyc::DialogueJoursCritiques", "Premier mois (mois, année) :"), premier);
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueJoursCritiques", "Nombre de mois :"),
                       nombreMois_);
    formulaire->addRow(QCoreApplication::translate("cyc::DialogueJoursCritiques", "Fichier :"), ligneFichier);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(exporter_);
    boutons->addWidget(annuler_);
    // Built with the dialog as parent, this layout becomes the dialog's own; the nested ones pass
    // to it as they are added.
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(formulaire);
    tout->addLayout(boutons);

    connect(parcourir_, &QPushButton::clicked, this, &DialogueJoursCritiques::parcourt);
    connect(exporter_, &QPushButton::clicked, this, &DialogueJoursCritiques::exporte);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns the typed text into the full path to write. With Documents as the folder offered, "jours"
// gives "Documents/jours.ics". A name that already has a suffix keeps it, so "jours.txt" stays so.
// Blank text gives an empty path, which exporte() refuses and parcourt() replaces by the folder.
QString DialogueJoursCritiques::cheminDemande() const
{
    QString chemin = QDir::fromNativeSeparators(fichier_->text().trimmed());
    if (chemin.isEmpty())
        return chemin;
    // A bare name goes to the folder offered, not to wherever the program
    // was started from.
    if (QFileInfo(chemin).isRelative())
        chemin = QDir(dossierPropose_).filePath(chemin);
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".ics");
    return chemin;
}

// Starts the file choice from what is typed at that moment. The chosen name goes into the field as
// it is; a missing suffix is added later, when cheminDemande() reads the field again. A cancel
// leaves the field untouched.
void DialogueJoursCritiques::parcourt()
{
    const QString actuel = cheminDemande();
    const QString choisi = ChoixFichier::Enregistrement(this, tr("Exporter les jours critiques"),
                                                        actuel.isEmpty() ? dossierPropose_ : actuel,
                                                        FiltreCalendrier(), AideJoursCritiques);
    if (!choisi.isEmpty())
        fichier_->setText(QDir::toNativeSeparators(choisi));
}

// The message comes first and the focus after it, so the user returns to the field at fault with
// its content selected, ready to be typed over.
void DialogueJoursCritiques::refuse(QWidget* champ, const QString& texte)
{
    Messages::erreur(texte);
    champ->setFocus();
    if (auto* ligne = qobject_cast<QLineEdit*>(champ))
        ligne->selectAll();
    else if (auto* spin = qobject_cast<QSpinBox*>(champ))
        spin->selectAll();
}

// Checks the request, then the path, then writes. Each failure returns with the dialog still open
// and its choices intact; accept() is reached only once the file is written.
void DialogueJoursCritiques::exporte()
{
    // The initialisers follow the order of the structure's fields: the year comes before the
    // month, unlike in the dialog.
    const DemandeJoursCritiques demande{prenom_, naissance_, annee_->value(), mois_->value(),
                                        nombreMois_->value()};
    if (const auto refus = RefusJoursCritiques(demande)) {
        // The first month is the only choice the dialog lets go wrong.
        refuse(annee_, *refus);
        return;
    }
    const QString chemin = cheminDemande();
    if (chemin.isEmpty()) {
        refuse(fichier_, tr("Aucun nom de fichier n'est donné."));
        return;
    }
    const QFileInfo info(chemin);
    // Tested before exists(), which is also true for a folder and would lead to a question about
    // overwriting it.
    if (info.isDir()) {
        refuse(fichier_,
               tr("%1 est un dossier : donnez un nom de fichier.").arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    // A "no" goes back to the file name instead of closing the dialog, so another name can be
    // typed.
    if (info.exists() && !Messages::confirme(QuestionEcrasement(chemin))) {
        fichier_->setFocus();
        fichier_->selectAll();
        return;
    }
    QString raison;
    if (!ExporteJoursCritiques(demande, chemin, QDateTime::currentDateTimeUtc(), &raison)) {
        refuse(fichier_, raison);
        return;
    }
    // Remembered only after a successful write. fichierEcrit_ must be set before accept(), because
    // the calling command reads it once the dialog has closed.
    dossiers_.retiensFichier(EtatDossiers::Genre::Export, chemin);
    fichierEcrit_ = chemin;
    accept();
}

void CommandeJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                            const Date& premierMois, EtatDossiers& dossiers)
{
    // An empty prenom stands for no calculated biorhythm, so there is nothing to export and the
    // dialog is not opened.
    if (prenom.isEmpty()) {
        Messages::information(QCoreApplication::translate(
            "cyc::DialogueJoursCritiques", "Aucun biorythme n'est calculé : choisissez d'abord une personne "
                                           "et un mois avec « Biorythme... »."));
        return;
    }
    DialogueJoursCritiques dialogue(parent, prenom, naissance, premierMois, dossiers);
    // The path is checked as well as the result, since the message below names the file written.
    if (Modal::Montre(dialogue) != QDialog::Accepted || dialogue.FichierEcrit().isEmpty())
        return;
    // Passing both values in one arg() call replaces the two marks in a single pass, so a "%2"
    // inside the name is not taken for a mark.
    Messages::information(
        QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                    "Les jours critiques de %1 sont enregistrés dans le fichier :\r\n%2")
            .arg(prenom, QDir::toNativeSeparators(dialogue.FichierEcrit())));
}

// Reads, interprets and adds the contacts without showing anything; the caller displays either
// erreur or bilan. Each failure returns early with its text, and ok is set only at the very end.
ResultatImport ImporteFichierContacts(Contexte& ctx, const QString& chemin)
{
    ResultatImport resultat;
    // The size limit is given to the reader, and a file beyond it is reported apart from a system
    // error.
    const LectureEntiere fichier = LitFichierEntier(chemin, TailleMaxContacts);
    if (fichier.erreur != 0) {
        resultat.erreur =
            QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                        "Impossible de lire le fichier %1 : %2")
                .arg(QDir::toNativeSeparators(chemin), RaisonSysteme(fichier.erreur, AccesFichier::Lecture));
        return resultat;
    }
    if (fichier.tropGros) {
        resultat.erreur =
            QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                        "Le fichier %1 est trop gros pour un fichier de contacts.")
                .arg(QDir::toNativeSeparators(chemin));
        return resultat;
    }
    const LectureContacts lecture = LitContacts(fichier.octets, chemin);
    if (lecture.erreur) {
        // Joined with + because the text from the reader is used as it is, whatever "%" signs the
        // path or the message holds.
        resultat.erreur = QDir::toNativeSeparators(chemin) + QStringLiteral(" : ") + *lecture.erreur;
        return resultat;
    }
    // The whole import is one change and one save, whose failure is told here.
    const QStringList avant = ctx.personnes.entrees();
    // Saved along with the entries before anything is added, so that a failed save can restore
    // both the list and the selected line.
    const int selection = ctx.personnes.ItemIndex();
    // Sorts the contacts against the people already in the list. When none is to be added, nothing
    // is saved, yet the import still succeeds and its summary tells the user.
    const BilanImport bilan = BilanContacts(ctx.personnes, lecture.contacts);
    if (!bilan.ajoutees.isEmpty()) {
        // A person file unreadable at start stays as it is; the run's list,
        // the import included, went to the dated file beside it.
        const auto ecrit = ctx.registre.ajoutePlusieurs(bilan.ajoutees, OrigineChangement::Utilisateur,
                                                        RegistrePersonnes::Signalement::ParLAppelant);
        // The unreadable state is tested separately from reussi(): here it counts as a failure,
        // because the usual file of people did not receive the import.
        if (!RegistrePersonnes::reussi(ecrit) ||
            ecrit.etat == RegistrePersonnes::Enregistrement::Etat::LaisseIllisible) {
            resultat.erreur =
                QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                            "Impossible d'écrire le fichier des personnes %1 : %2")
                    .arg(QDir::toNativeSeparators(ecrit.cheminEcrit), ecrit.raison);
            // Nothing added: the list is as it was.
            ctx.registre.retablit(avant, selection);
            return resultat;
        }
    }
    resultat.ok = true;
    resultat.bilan = TexteBilan(bilan);
    return resultat;
}

// Offers the file choice again after each failed import. The only ways out are a successful import
// and a cancel.
void CommandeImportPersonnes(QWidget* parent, Contexte& ctx)
{
    QString propose = ChoixFichier::DossierOuDocuments(ctx.dossiers.dossier(EtatDossiers::Genre::Import));
    for (;;) {
        const QString chemin = ChoixFichier::Ouverture(
            parent, QCoreApplication::translate("cyc::DialogueJoursCritiques", "Importer des personnes"),
            propose,
            QCoreApplication::translate(
                "cyc::DialogueJoursCritiques",
                "Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;"
                "Tableaux CSV (*.csv);;Tous les fichiers (*)"),
            AideImport);
        if (chemin.isEmpty())
            return;
        // Remembered before the import is tried, so even a file that turns out unreadable leaves
        // its folder for the next time. The export and the picture command wait for success
        // instead.
        ctx.dossiers.retiensFichier(EtatDossiers::Genre::Import, chemin);
        const ResultatImport resultat = ImporteFichierContacts(ctx, chemin);
        if (resultat.ok) {
            Messages::information(resultat.bilan);
            return;
        }
        Messages::erreur(resultat.erreur);
        // Another file can be chosen from where this one lies.
        propose = chemin;
    }
}

// Asks for a name, checks its format, confirms an overwrite and writes the picture, going back to
// the file choice whenever a step fails. The suffix of the name decides the format, so it must be
// settled before the other checks.
void CommandeEnregistreImage(QWidget* parent, const QString& nomPropose, QSize taille,
                             const DessinImage& dessin, EtatDossiers& dossiers)
{
    // The suffix is added after NomDeFichierSur() has treated the proposed name, so ".png" reaches
    // the dialog unchanged.
    QString propose = QDir(ChoixFichier::DossierOuDocuments(dossiers.dossier(EtatDossiers::Genre::Image)))
                          .filePath(NomDeFichierSur(nomPropose) + QStringLiteral(".png"));
    for (;;) {
        QString chemin = ChoixFichier::Enregistrement(
            parent, QCoreApplication::translate("cyc::DialogueJoursCritiques", "Enregistrer l'image"),
            propose, FiltresImage(), AideImage);
        if (chemin.isEmpty())
            return;
        // "courbe" becomes "courbe.png", whereas "courbe.svg" is kept. Completing the name here,
        // before the existence test below, makes the overwrite question bear on the file really
        // written.
        if (QFileInfo(chemin).suffix().isEmpty())
            chemin += QStringLiteral(".png");
        // Whatever goes wrong, the dialog opens again on the name given.
        propose = chemin;
        // Checked before the overwrite question, so the user is not asked to replace a file that
        // could not be written in that format anyway.
        if (!FormatParSuffixe(chemin)) {
            Messages::erreur(
                QCoreApplication::translate("cyc::DialogueJoursCritiques",
                                            "Le nom du fichier doit finir par .png, .svg ou .pdf : %1")
                    .arg(QDir::toNativeSeparators(chemin)));
            continue;
        }
        // Declining returns to the file choice with the same name offered, and does not cancel the
        // command.
        if (QFileInfo::exists(chemin) && !Messages::confirme(QuestionEcrasement(chemin)))
            continue;
        QString raison;
        if (!EnregistreImage(chemin, taille, dessin, &raison)) {
            Messages::erreur(raison);
            continue;
        }
        // Reached only once the picture is written, so a failed attempt or a cancel leaves the
        // remembered folder as it was.
        dossiers.retiensFichier(EtatDossiers::Genre::Image, chemin);
        return;
    }
}

} // namespace cyc
