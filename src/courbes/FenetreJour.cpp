/*
 * Shows the texts of one day in a small tool window of fixed size. The constructor sets only the
 * frame, the size, the help context and the saved place; the labels come later, from
 * construitControles. Remplit asks for them through construit before it writes, so a day can be
 * handed over before the window was ever shown. The position is read from and written to one
 * settings section, and neither step needs the labels.
 */
#include "FenetreJour.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "noyau/calculs/InfosJour.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "plateforme/Aide.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"

namespace cyc {

namespace {
// The settings section keeps the name of the first version's form.
const QString Section = QStringLiteral("Fquota");

// Client area in pixels. The controls are placed by hand to fit it: 8 on the left, a panel of 385
// and 8 on the right make 401.
constexpr int LargeurClient = 401;
constexpr int HauteurClient = 221;
constexpr int TaillePolice = 8;

const QColor Pourpre(128, 0, 128);
const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 128, 0);
const QColor Bordeaux(128, 0, 0);

// The panel belongs to its parent, which deletes it. Its place is in the parent's coordinates.
QFrame* panneau(QWidget* parent, const char* nom, const QRect& place)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setGeometry(place);
    return p;
}

// Fixed size, bold, in its colour; the texts never resize it.
QLabel* etiquette(QWidget* parent, const char* nom, const QRect& place, const QColor& couleur,
                  Qt::Alignment alignement)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(place);
    QFont police = PoliceDeNom(PoliceDesFenetres);
    police.setPointSize(TaillePolice);
    police.setBold(true);
    l->setFont(police);
    // The caller chooses the horizontal alignment only; the text hangs from the top of its
    // rectangle.
    l->setAlignment(alignement | Qt::AlignTop);
    CouleurDuTexte(l, couleur);
    return l;
}
} // namespace

FenetreJour::FenetreJour(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this, true);
    setWindowTitle(QCoreApplication::translate("cyc::FenetreJour", "Cyclorelle - Informations"));
    setFixedSize(LargeurClient, HauteurClient);
    Aide::fixeContexte(this, Aide::Contexte::InfosJour);
    // The corner comes first, then the saved place; both coordinates default to 0 when the
    // settings have none.
    move(0, 0);
    litParametres();
}

void FenetreJour::construitControles()
{
    // Labels are placed relative to their panel, not to the window: 12 + 361 + 12 fills its width
    // of 385. Panels, caption and button follow each other down the window with gaps of 7 pixels,
    // so changing one height means moving all that lies below.
    QFrame* entete = panneau(this, "entete", QRect(8, 8, 385, 73));
    QLabel* titre = etiquette(entete, "titre", QRect(12, 4, 361, 16), Pourpre, Qt::AlignHCenter);
    titre->setText(tr("Biorythme de"));
    prenom_ = etiquette(entete, "prenom", QRect(12, 20, 361, 16), Pourpre, Qt::AlignHCenter);
    date_ = etiquette(entete, "date", QRect(12, 37, 361, 16), Pourpre, Qt::AlignHCenter);
    joursEcoules_ = etiquette(entete, "joursEcoules", QRect(12, 53, 361, 16), Bleu, Qt::AlignHCenter);

    QFrame* courbes = panneau(this, "courbes", QRect(8, 88, 385, 65));
    physique_ = etiquette(courbes, "physique", QRect(8, 9, 369, 16), Rouge, Qt::AlignLeft);
    emotionnelle_ = etiquette(courbes, "emotionnelle", QRect(8, 25, 369, 16), Bleu, Qt::AlignLeft);
    intellectuelle_ = etiquette(courbes, "intellectuelle", QRect(8, 41, 369, 16), Vert, Qt::AlignLeft);

    // A raised panel with its caption centred, in the window's bold face.
    indiceForme_ = new QLabel(this);
    indiceForme_->setObjectName(QStringLiteral("indiceForme"));
    indiceForme_->setGeometry(8, 160, 385, 25);
    indiceForme_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    indiceForme_->setAlignment(Qt::AlignCenter);
    // Borrows the font of a label, so physique_ has to be built before this line.
    indiceForme_->setFont(physique_->font());
    CouleurDuTexte(indiceForme_, Bordeaux);

    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // Centred: 163 on the left, 75 for the button and 163 on the right make 401.
    ok->setGeometry(163, 192, 75, 25);
    ok->setToolTip(tr("Fermer"));
    // Escape closes the window as this button does (the dialog's reject).
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

FenetreJour::~FenetreJour() = default;

void FenetreJour::Remplit(const TextesJour& textes)
{
    // The label pointers are null until the controls are built, so this must stay ahead of the
    // first setText.
    construit();
    prenom_->setText(textes.prenom);
    date_->setText(textes.date);
    joursEcoules_->setText(textes.joursEcoules);
    physique_->setText(textes.physique);
    emotionnelle_->setText(textes.emotionnelle);
    intellectuelle_->setText(textes.intellectuelle);
    indiceForme_->setText(textes.indiceForme);
}

void FenetreJour::litParametres()
{
    const IniFile& ini = ctx.parametres();
    PlaceFenetre(this, ini.ReadInteger(Section, CleGauche, 0), ini.ReadInteger(Section, CleHaut, 0));
}

void FenetreJour::ecritParametres(IniFile& ini) const
{
    // The section has to stay the one litParametres reads, or the window would lose its place at
    // the next run.
    EcritPosition(ini, Section, this);
}

} // namespace cyc
