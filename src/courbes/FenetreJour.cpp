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
const QString Section = QStringLiteral("Fquota");

constexpr int LargeurClient = 401;
constexpr int HauteurClient = 221;
constexpr int TaillePolice = 8;

const QColor Pourpre(128, 0, 128);
const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 128, 0);
const QColor Bordeaux(128, 0, 0);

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
    move(0, 0);
    FormCreate();
}

void FenetreJour::construitControles()
{

    Panel2 = panneau(this, "Panel2", QRect(8, 8, 385, 73));
    Label1 = etiquette(Panel2, "Label1", QRect(12, 4, 361, 16), Pourpre, Qt::AlignHCenter);
    Label1->setText(tr("Biorythme de"));
    LblNom = etiquette(Panel2, "LblNom", QRect(12, 20, 361, 16), Pourpre, Qt::AlignHCenter);
    LblDate = etiquette(Panel2, "LblDate", QRect(12, 37, 361, 16), Pourpre, Qt::AlignHCenter);
    LblJour = etiquette(Panel2, "LblJour", QRect(12, 53, 361, 16), Bleu, Qt::AlignHCenter);

    Panel1 = panneau(this, "Panel1", QRect(8, 88, 385, 65));
    LblPhy = etiquette(Panel1, "LblPhy", QRect(8, 9, 369, 16), Rouge, Qt::AlignLeft);
    LblEmo = etiquette(Panel1, "LblEmo", QRect(8, 25, 369, 16), Bleu, Qt::AlignLeft);
    LblIntel = etiquette(Panel1, "LblIntel", QRect(8, 41, 369, 16), Vert, Qt::AlignLeft);

    // A raised panel with its caption centred, in the window's bold face.
    PnlQuota = new QLabel(this);
    PnlQuota->setObjectName(QStringLiteral("PnlQuota"));
    PnlQuota->setGeometry(8, 160, 385, 25);
    PnlQuota->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PnlQuota->setAlignment(Qt::AlignCenter);
    PnlQuota->setFont(LblPhy->font());
    CouleurDuTexte(PnlQuota, Bordeaux);

    Button1 = new QPushButton(tr("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(163, 192, 75, 25);
    Button1->setToolTip(tr("Fermer"));
    // Escape closes the window as this button does (the dialog's reject).
    connect(Button1, &QPushButton::clicked, this, &FenetreJour::Button1Click);
}

FenetreJour::~FenetreJour() = default;

void FenetreJour::FormCreate()
{
    LitParametres();
}

void FenetreJour::Button1Click()
{
    close();
}

void FenetreJour::Remplit(const TextesJour& textes)
{
    construit();
    LblNom->setText(textes.LblNom);
    LblDate->setText(textes.LblDate);
    LblJour->setText(textes.LblJour);
    LblPhy->setText(textes.LblPhy);
    LblEmo->setText(textes.LblEmo);
    LblIntel->setText(textes.LblIntel);
    PnlQuota->setText(textes.PnlQuota);
}

void FenetreJour::LitParametres()
{
    const IniFile& ini = ctx.parametres();
    PlaceFenetre(this, ini.ReadInteger(Section, QStringLiteral("Gauche"), 0),
                 ini.ReadInteger(Section, QStringLiteral("Haut"), 0));
}

void FenetreJour::EcritParametres(IniFile& ini) const
{
    EcritPosition(ini, Section, this);
}

} // namespace cyc
