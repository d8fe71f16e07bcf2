/*
 * Runs one-page print jobs and prepares the three printouts that use them. Each printout function
 * copies its data, wraps measuring and drawing in a TravailImpression and hands it to
 * CadreImpression, which calls both before it returns; that is why they may capture the caller's
 * locals by reference. The frame changes the shared printer, so it saves the state first and
 * restores it before showing a message. Reasons returned by the printer and exceptions caught
 * during the job end up in the same error text.
 */
#include "Impression.h"

#include "noyau/dessin/PageAnnee.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QWidget>

#include <exception>
#include <optional>

#include "noyau/calculs/CalculCourant.h"
#include "noyau/dessin/PageAffinites.h"
#include "noyau/dessin/PageCourbes.h"
#include "plateforme/Messages.h"

namespace cyc {

namespace {

// The same title for every printout; the job's own name, travail.nom, goes to BeginDoc instead.
const QString TitreTravail = QStringLiteral("Cyclorelle");

// The window's own cursor, put back as it was: set by the window, or none and
// the window follows its parent's.
class CurseurFenetre
{
public:
    // Reads the cursor and whether the window set it itself, so it must be built before sablier()
    // changes both.
    explicit CurseurFenetre(QWidget* fenetre)
        : fenetre_(fenetre), propre_(fenetre && fenetre->testAttribute(Qt::WA_SetCursor)),
          curseur_(fenetre ? fenetre->cursor() : QCursor())
    {
    }

    void sablier() const
    {
        if (fenetre_)
            fenetre_->setCursor(Qt::WaitCursor);
    }

    void restaure() const
    {
        if (!fenetre_)
            return;
        // Setting the inherited cursor back would pin it to the window; unsetting it lets the
        // window follow its parent again.
        if (propre_)
            fenetre_->setCursor(curseur_);
        else
            fenetre_->unsetCursor();
    }

private:
    // Becomes null if the window is destroyed during the job, and restaure() then does nothing.
    QPointer<QWidget> fenetre_;
    bool propre_;
    QCursor curseur_;
};

QString TexteErreur(const std::exception& erreur)
{
    // An exception with an empty what() gets the general sentence, so that the error box is not
    // blank.
    const QString texte = QString::fromUtf8(erreur.what());
    return texte.isEmpty() ? QCoreApplication::translate("cyc::Impression", "Erreur pendant l'impression.")
                           : texte;
}

} // namespace

// Each constructor fills one pointer and leaves the other null, which is why the methods test
// both. A command destroyed meanwhile is skipped in the same way.
CommandeImpression::CommandeImpression(QAction* action) : action_(action) {}

CommandeImpression::CommandeImpression(QAbstractButton* bouton) : bouton_(bouton) {}

void CommandeImpression::active(bool oui) const
{
    if (action_)
        action_->setEnabled(oui);
    if (bouton_)
        bouton_->setEnabled(oui);
}

void CommandeImpression::repeint() const
{
    // repaint() draws immediately, whereas the update that setEnabled() requests waits for the
    // event loop.
    if (bouton_ && bouton_->isVisible())
        bouton_->repaint();
}

QString MessageFichierPdf(const QString& chemin)
{
    return QCoreApplication::translate("cyc::Impression",
                                       "L'impression a été enregistrée dans le fichier :\r\n%1")
        .arg(QDir::toNativeSeparators(chemin));
}

void CadreImpression(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                     const ReglagesImpression& reglages, const TravailImpression& travail)
{
    Imprimante& imprimante = ImprimanteCourante();

    for (const CommandeImpression& commande : commandes)
        commande.active(false);
    for (const CommandeImpression& commande : commandes)
        commande.repeint();

    const CurseurFenetre curseur(fenetre);
    curseur.sablier();

    const Orientation orientation = imprimante.orientation();
    // Must come before taillePage() is read below, since that size follows the orientation in
    // force.
    imprimante.fixeOrientation(reglages.orientation);

    Canvas& canvas = imprimante.canvas();
    // Taken before the pen width and base font change, so that RestaureEtat brings back the values
    // from before the job.
    const EtatImprimante sauve = SauveEtat(canvas, reglages.avecPinceau);
    canvas.Pen.largeur = reglages.largeurStylo;
    imprimante.fixeTitre(TitreTravail);
    const AccepteurPolice accepte = [&imprimante](const Police& police) {
        return imprimante.accepte(police);
    };
    if (reglages.policeDeBase)
        PoliceDeBase(canvas, sauve, accepte);

    // No value means success so far. fichier is filled only after EndDoc succeeds, so at most one
    // box is shown at the end.
    std::optional<QString> erreur;
    QString fichier;
    try {
        PageImprimee page{canvas, imprimante.taillePage(), sauve, accepte, reglages.couleurPied};
        // An exception here reaches the outer handlers with no job begun, so Abort() can be called
        // without an open job.
        if (travail.mesure)
            travail.mesure(page);
        erreur = imprimante.BeginDoc(travail.nom);
        // When BeginDoc gives a reason, the drawing, EndDoc and Abort are all skipped.
        if (!erreur) {
            try {
                if (travail.dessine)
                    travail.dessine(page);
            } catch (...) {
                // The year overview prints what was drawn before the error.
                if (!reglages.erreursIgnorees)
                    throw;
            }
            // Also reached after a drawing error ignored through erreursIgnorees, as
            // ImpressionAnnee asks; that error is then not reported, but a reason from EndDoc
            // still is.
            erreur = imprimante.EndDoc();
            if (!erreur)
                fichier = imprimante.fichierEcrit();
        }
    } catch (const std::exception& e) {
        imprimante.Abort();
        erreur = TexteErreur(e);
    } catch (...) {
        imprimante.Abort();
        erreur = QCoreApplication::translate("cyc::Impression", "Erreur pendant l'impression.");
    }

    // Whatever happened: the printer, the window and the commands as before.
    RestaureEtat(canvas, sauve);
    imprimante.fixeOrientation(orientation);
    curseur.restaure();
    for (const CommandeImpression& commande : commandes)
        commande.active(true);

    if (erreur)
        Messages::erreur(*erreur);
    else if (!fichier.isEmpty())
        Messages::information(MessageFichierPdf(fichier));
}

void ImprimeCourbes(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                    const TCalculCourant& calcul)
{
    if (calcul.Prenom.isEmpty())
        return;
    // Read once, when the command is given.
    const TCalculCourant donnees = calcul;
    // Filled by mesure and read by dessine, so the frame's order of calls matters. It lives here
    // because both lambdas hold a reference to it.
    GeometrieCourbes geometrie;
    TravailImpression travail;
    travail.nom = QCoreApplication::translate("cyc::Impression", "Biorythme %1").arg(donnees.Prenom);
    travail.mesure = [&geometrie](PageImprimee& p) {
        geometrie = MesureCourbes(p.canvas, p.page.width(), p.page.height());
    };
    travail.dessine = [&geometrie, &donnees](PageImprimee& p) {
        PageCourbes(p.canvas, geometrie, donnees, p.sauve, p.accepte);
    };
    CadreImpression(fenetre, commandes, ImpressionCourbes, travail);
}

void ImprimeAnnee(QWidget* fenetre, const QList<CommandeImpression>& commandes, const EtatAnnorama& annorama)
{
    const QString prenom = annorama.ChoixAnnee().prenom;
    if (prenom.isEmpty()) {
        Messages::information(MessagePrenomAbsent());
        return;
    }
    // The last scoring and caption, as they stand when the command is given.
    const ResultatAnnee donnees = annorama.resultat();
    const QString texteTitre = annorama.Titre();
    TravailImpression travail;
    travail.nom = QCoreApplication::translate("cyc::Impression", "Annorama %1").arg(prenom);
    // PageAnnee receives the page size directly, so there is nothing to measure beforehand.
    travail.mesure = [](PageImprimee&) {};
    travail.dessine = [&donnees, &texteTitre](PageImprimee& p) {
        PageAnnee(p.canvas, p.page.width(), p.page.height(), donnees, texteTitre, p.sauve, p.accepte);
    };
    CadreImpression(fenetre, commandes, ImpressionAnnee, travail);
}

namespace {

// "Paul : 01/02/1980" names Paul.
QString PrenomAffiche(const QString& texte)
{
    // Without the separator the whole text is the name. " : 01/02/1980" gives an empty name, which
    // the caller leaves out.
    const qsizetype fin = texte.indexOf(QStringLiteral(" : "));
    return (fin < 0 ? texte : texte.left(fin)).trimmed();
}

} // namespace

void ImprimeAffinites(QWidget* fenetre, const QList<CommandeImpression>& commandes,
                      const TextesAffinites& resultats)
{
    // Read once, when the command is given; the captions are the window's.
    TextesPageAffinites donnees;
    // Assigns only the TextesAffinites part of donnees; its other members keep the values they
    // were constructed with.
    static_cast<TextesAffinites&>(donnees) = AffinitesAffichees(resultats);
    QStringList prenoms;
    for (const QString& nom : {PrenomAffiche(donnees.prenom1), PrenomAffiche(donnees.prenom2)})
        if (!nom.isEmpty())
            prenoms.append(nom);
    GeometrieAffinites geometrie;
    TravailImpression travail;
    travail.nom = QCoreApplication::translate("cyc::Impression", "Affinités");
    // Paul and Anne give "Affinités Paul et Anne", Paul alone gives "Affinités Paul", and with no
    // name the job stays "Affinités".
    if (!prenoms.isEmpty())
        travail.nom +=
            QLatin1Char(' ') + prenoms.join(QCoreApplication::translate("cyc::Impression", " et "));
    travail.mesure = [&geometrie](PageImprimee& p) {
        geometrie = MesureAffinites(p.page.width(), p.page.height());
    };
    travail.dessine = [&geometrie, &donnees](PageImprimee& p) {
        PageAffinites(p.canvas, geometrie, donnees, p.sauve, p.accepte);
    };
    CadreImpression(fenetre, commandes, ImpressionAffinites, travail);
}

} // namespace cyc
