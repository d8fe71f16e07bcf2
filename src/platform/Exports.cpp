/*
 * Runs three commands from the choice of a file to the report of the result: exporting critical
 * days, importing contacts and saving a picture. A cancelled choice ends a command silently, and a
 * failure is told in a message box. The import also changes shared state, the person list in
 * Contexte and its file: it reads and parses the contacts before touching the list, and puts the
 * list back when the save fails.
 */
#include "Exports.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/calculs/JoursCritiques.h"
#include "core/etat/Contexte.h"
#include "core/fichiers/ErreurSysteme.h"
#include "core/fichiers/LectureEntiere.h"
#include "core/personnes/Contacts.h"
#include "platform/ChoixFichier.h"
#include "platform/Messages.h"
#include "platform/Modal.h"

namespace cyc {

namespace {

constexpr int AnneeMin = 1800;
constexpr int AnneeMax = 3000;

QString FiltreCalendrier()
{
    return QStringLiteral("Calendrier iCalendar (*.ics)");
}

} // namespace

// Only gathers values: Exporter accepts whatever the fields hold, and the caller reads the public
// widgets afterwards and checks the file name. The widgets are children of the dialog and are
// destroyed with it.
DialogueJoursCritiques::DialogueJoursCritiques(QWidget* parent, const Date& premierMois,
                                               const QString& fichier)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cyclorelle - Exporter les jours critiques"));
    Mois = new QSpinBox(this);
    Mois->setObjectName(QStringLiteral("Mois"));
    Mois->setRange(1, 12);
    // Stepping up from 12 gives 1 and down from 1 gives 12; the year does not follow.
    Mois->setWrapping(true);
    Mois->setValue(premierMois.mois);
    Annee = new QSpinBox(this);
    Annee->setObjectName(QStringLiteral("Annee"));
    // The range must come before the value: a QSpinBox starts with a maximum of 99 and would cut
    // 1990 down to it.
    Annee->setRange(AnneeMin, AnneeMax);
    Annee->setValue(premierMois.annee);
    NombreMois = new QSpinBox(this);
    NombreMois->setObjectName(QStringLiteral("NombreMois"));
    NombreMois->setRange(MoisExportMin, MoisExportMax);
    NombreMois->setValue(MoisExportParDefaut);
    Fichier = new QLineEdit(fichier, this);
    Fichier->setObjectName(QStringLiteral("Fichier"));
    Fichier->setMinimumWidth(320);
    Parcourir = new QPushButton(QStringLiteral("&Parcourir..."), this);
    Parcourir->setObjectName(QStringLiteral("Parcourir"));
    Exporter = new QPushButton(QStringLiteral("&Exporter"), this);
    Exporter->setObjectName(QStringLiteral("Exporter"));
    Exporter->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));

    auto* premier = new QHBoxLayout;
    premier->addWidget(Mois);
    premier->addWidget(Annee);
    premier->addStretch();
    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(Fichier);
    ligneFichier->addWidget(Parcourir);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Premier mois (mois, année) :"), premier);
    formulaire->addRow(QStringLiteral("Nombre de mois :"), NombreMois);
    formulaire->addRow(QStringLiteral("Fichier :"), ligneFichier);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Exporter);
    boutons->addWidget(Annuler);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(formulaire);
    tout->addLayout(boutons);

    connect(Parcourir, &QPushButton::clicked, this, &DialogueJoursCritiques::ParcourirClick);
    connect(Exporter, &QPushButton::clicked, this, &QDialog::accept);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogueJoursCritiques::ParcourirClick()
{
    // The field's present text is the name offered, so what was typed by hand carries over into
    // the file dialog.
    const QString choisi = ChoixFichier::Enregistrement(this, QStringLiteral("Exporter les jours critiques"),
                                                        Fichier->text(), FiltreCalendrier());
    if (!choisi.isEmpty())
        Fichier->setText(QDir::toNativeSeparators(choisi));
}

// An empty prenom means that nothing has been calculated, and ends the command before the dialog
// opens. The file name is completed only after the dialog is accepted, since the user may have
// typed anything in the field.
void CommandeJoursCritiques(QWidget* parent, const QString& prenom, const Date& naissance,
                            const Date& premierMois)
{
    if (prenom.isEmpty()) {
        Messages::information(
            QStringLiteral("Aucun biorythme n'est calculé : choisissez d'abord une personne "
                           "et un mois avec « Biorythme... »."));
        return;
    }
    const QString propose = QDir(ChoixFichier::DossierDocuments()).filePath(NomFichierJoursCritiques(prenom));
    DialogueJoursCritiques dialogue(parent, premierMois, QDir::toNativeSeparators(propose));
    if (Modal::Montre(dialogue) != QDialog::Accepted)
        return;
    // The field shows native separators, while Qt's path classes work with forward slashes.
    QString chemin = QDir::fromNativeSeparators(dialogue.Fichier->text().trimmed());
    if (chemin.isEmpty()) {
        Messages::information(QStringLiteral("Aucun nom de fichier n'est donné."));
        return;
    }
    // A bare name goes to the documents folder, not to wherever the program
    // was started from.
    if (QFileInfo(chemin).isRelative())
        chemin = QDir(ChoixFichier::DossierDocuments()).filePath(chemin);
    // A typed "jours" has become a path in the documents folder by now and ends as "jours.ics";
    // "jours.txt" already has a suffix and keeps it.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".ics");
    // The year goes before the month here, the reverse of their order in the dialog.
    const DemandeJoursCritiques demande{prenom, naissance, dialogue.Annee->value(), dialogue.Mois->value(),
                                        dialogue.NombreMois->value()};
    QString raison;
    if (!ExporteJoursCritiques(demande, chemin, QDateTime::currentDateTimeUtc(), &raison)) {
        Messages::information(raison);
        return;
    }
    // Both values go in through one arg call, so a "%2" inside the first name is not taken for a
    // placeholder.
    Messages::information(QStringLiteral("Les jours critiques de %1 sont enregistrés dans le fichier :\r\n%2")
                              .arg(prenom, QDir::toNativeSeparators(chemin)));
}

// Works in the order read, parse, add, save. The result starts with ok false, so each early return
// only has to fill in erreur. It shows no box itself, which lets callers without a window use it.
ResultatImport ImporteFichierContacts(Contexte& ctx, const QString& chemin)
{
    ResultatImport resultat;
    const LectureEntiere fichier = LitFichierEntier(chemin, TailleMaxContacts);
    // A failed read is reported first, then an oversized file; the bytes are parsed only when
    // neither applies.
    if (fichier.erreur != 0) {
        resultat.erreur =
            QStringLiteral("Impossible de lire le fichier %1 : %2")
                .arg(QDir::toNativeSeparators(chemin), RaisonSysteme(fichier.erreur, AccesFichier::Lecture));
        return resultat;
    }
    if (fichier.tropGros) {
        resultat.erreur = QStringLiteral("Le fichier %1 est trop gros pour un fichier de contacts.")
                              .arg(QDir::toNativeSeparators(chemin));
        return resultat;
    }
    const LectureContacts lecture = LitContacts(fichier.octets, chemin);
    if (lecture.erreur) {
        resultat.erreur = QDir::toNativeSeparators(chemin) + QStringLiteral(" : ") + *lecture.erreur;
        return resultat;
    }
    // A copy of the entries and the selected index, taken before the import changes the list, so
    // that both can be restored.
    const QStringList avant = ctx.personnes.entrees();
    const int selection = ctx.personnes.ItemIndex();
    const BilanImport bilan = ImporteContacts(ctx.personnes, lecture.contacts);
    // When no contact was added the person file is not written, yet the import still succeeds and
    // returns its summary.
    if (!bilan.ajoutees.isEmpty()) {
        // The whole import in one save.
        const auto ecrit = ctx.fichierPersonnes.enregistre(ctx.personnes.entrees());
        // A person file unreadable at start stays as it is; the run's list,
        // the import included, went to the dated file beside it.
        using Etat = FichierPersonnes::Resultat::Etat;
        // Both states count as saved: the list reached a file, be it the usual one or the one
        // beside it. Any other state undoes the import in memory.
        if (ecrit.etat != Etat::Enregistre && ecrit.etat != Etat::EnregistreAilleurs) {
            resultat.erreur = QStringLiteral("Impossible d'écrire le fichier des personnes %1 : %2")
                                  .arg(QDir::toNativeSeparators(ecrit.cheminEcrit), ecrit.raison);
            // Nothing added: the list is as it was.
            ctx.personnes.remplace(avant);
            // Set after the old entries are back, because the index was taken from that list.
            ctx.personnes.setItemIndex(selection);
            return resultat;
        }
    }
    resultat.ok = true;
    resultat.bilan = TexteBilan(bilan);
    return resultat;
}

void CommandeImportPersonnes(QWidget* parent, Contexte& ctx)
{
    // Only the folder is offered, with no file name. The first filter accepts vCard and CSV
    // together, so the user need not pick a format.
    const QString chemin = ChoixFichier::Ouverture(
        parent, QStringLiteral("Importer des personnes"), ChoixFichier::DossierDocuments(),
        QStringLiteral("Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;"
                       "Tableaux CSV (*.csv);;Tous les fichiers (*)"));
    if (chemin.isEmpty())
        return;
    const ResultatImport resultat = ImporteFichierContacts(ctx, chemin);
    // One box serves both outcomes, since a failure leaves its sentence in erreur and a success
    // its summary in bilan.
    Messages::information(resultat.ok ? resultat.bilan : resultat.erreur);
}

// The drawing is passed on as a function together with the size wanted, and is not called here.
// Success shows no box, unlike the critical-day export.
void CommandeEnregistreImage(QWidget* parent, const QString& nomPropose, QSize taille,
                             const DessinImage& dessin)
{
    // "Biorythme Paul" is offered as "Biorythme Paul.png" in the documents folder.
    const QString propose =
        QDir(ChoixFichier::DossierDocuments()).filePath(nomPropose + QStringLiteral(".png"));
    QString chemin =
        ChoixFichier::Enregistrement(parent, QStringLiteral("Enregistrer l'image"), propose, FiltresImage());
    if (chemin.isEmpty())
        return;
    // PNG is the default: a chosen name without a suffix gets this one, any other suffix stays.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".png");
    QString raison;
    if (!EnregistreImage(chemin, taille, dessin, &raison))
        Messages::information(raison);
}

} // namespace cyc
