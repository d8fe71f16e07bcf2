// The year overview's printout through the recording printer: the page of the
// last scoring, the frame's restore, and the message without a first name.
#include <QAction>

#include "AppFixture.h"
#include "Controle.h"
#include "annorama/FenetreAnnorama.h"
#include "noyau/dessin/PageAnnee.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeNoms.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Triggers the year window's two print actions on the recording printer, then reads the recorded
// job, the messages and the canvas. The first test writes a person and a year before starting the
// application and scores the year before printing; the second starts with neither. Both rely on
// the fixture's shared printer and message records, which start empty for each test.
class ImpressionAnnee : public ApplicationTest
{
};

TEST_F(ImpressionAnnee, PrintsTheDiagramOfTheLastScoringAndPutsThePrinterBack)
{
    // Both files must exist before demarre() starts the application. Index 0 selects the one
    // person written, and 2001 is the year the caption must show.
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    ecritIni(u"[Fperiode]\nAnnee=2001\n[Fselect]\nItIndex=0\n"_s);
    demarre();
    FenetreAnnorama& annee = *app->fenetreAnnorama;
    ASSERT_TRUE(annee.VerifieChoix());
    annee.CalculeAnnee();
    // Copies, because the job draws on this same canvas: references would compare it with itself.
    const Stylo styloAvant = imprimante.canvas().Pen;
    const Police policeAvant = imprimante.canvas().Font;
    const Pinceau pinceauAvant = imprimante.canvas().Brush;

    Controle<QAction>(annee, u"imprimer"_s).trigger();

    ASSERT_EQ(imprimante.travaux.size(), 1);
    const auto& travail = imprimante.travaux[0];
    EXPECT_TRUE(travail.termine);
    int cercles = 0;
    QStringList textes;
    for (const OperationDessin& op : travail.operations) {
        // The comparison adds 1 for an ellipse and 0 otherwise.
        cercles += op.genre == OperationDessin::Genre::Ellipse;
        if (op.genre == OperationDessin::Genre::Texte)
            textes.append(op.texte);
    }
    EXPECT_EQ(cercles, 2);
    ASSERT_FALSE(textes.isEmpty());
    // The caption must be the last text drawn, not merely present.
    EXPECT_EQ(textes.back(), u"Annorama de Paul pour l'année 2001"_s);
    EXPECT_EQ(imprimante.canvas().Pen.largeur, styloAvant.largeur);
    EXPECT_EQ(imprimante.canvas().Pen.couleur, styloAvant.couleur);
    EXPECT_EQ(imprimante.canvas().Font, policeAvant);
    EXPECT_EQ(imprimante.canvas().Brush.couleur, pinceauAvant.couleur);
    EXPECT_TRUE(Controle<QAction>(annee, u"imprimer"_s).isEnabled());
    EXPECT_TRUE(Controle<QAction>(annee, u"imprimerContextuel"_s).isEnabled());
    EXPECT_TRUE(messages.erreurs.isEmpty());
}

TEST_F(ImpressionAnnee, WithoutAFirstNameOnlySaysSo)
{
    demarre();
    Controle<QAction>(*app->fenetreAnnorama, u"imprimerContextuel"_s).trigger();
    EXPECT_TRUE(imprimante.travaux.isEmpty());
    EXPECT_EQ(messages.informations, QStringList{MessagePrenomAbsent()});
}

} // namespace
} // namespace cyc::test
