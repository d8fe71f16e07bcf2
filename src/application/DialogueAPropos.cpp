#include "DialogueAPropos.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include "noyau/commun/Nompas.h"
#include "plateforme/Aide.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Images.h"
#include "plateforme/Messages.h"
#include "plateforme/OuvreDocument.h"

// The two addresses are the build's, not the code's.
#ifndef CYC_ADRESSE_WEB
#error "CYC_ADRESSE_WEB: the web page address comes from the build"
#endif
#ifndef CYC_ADRESSE_COURRIEL
#error "CYC_ADRESSE_COURRIEL: the mail address comes from the build"
#endif

namespace cyc {

namespace {
constexpr int ContexteAide = 100;
const QColor CouleurLien(0, 0, 255);
} // namespace

EtiquetteLien::EtiquetteLien(const QString& texte, QWidget* parent) : QLabel(texte, parent)
{
    QFont police = font();
    police.setBold(true);
    police.setUnderline(true);
    setFont(police);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, CouleurLien);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void EtiquetteLien::mouseReleaseEvent(QMouseEvent* evenement)
{
    QLabel::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit Click();
}

QString DialogueAPropos::adresseWeb()
{
    return QStringLiteral(CYC_ADRESSE_WEB);
}

QString DialogueAPropos::adresseCourriel()
{
    return QStringLiteral(CYC_ADRESSE_COURRIEL);
}

QString DialogueAPropos::ligneVersion()
{
    return tr("Cyclorelle 2.00, libre, décembre 2026.");
}

DialogueAPropos::DialogueAPropos(Application& application) : app(application)
{
    BordureOutil(this);
    setWindowTitle(QStringLiteral("Cyclorelle"));
    setFixedSize(312, 174);
    Aide::fixeContexte(this, ContexteAide);
}

void DialogueAPropos::construitControles()
{
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(80, 3, 153, 38);
    Image2->setPixmap(Images::Icone(Images::BanniereAPropos).pixmap(Image2->size()));
    // Pictures are named for assistive technologies by what they show.
    Image2->setAccessibleName(QStringLiteral("Cyclorelle"));
    Label1 = new QLabel(this);
    Label1->setGeometry(56, 46, 199, 26);
    Label1->setAlignment(Qt::AlignCenter);
    // The web address is shown without its scheme, the way people write it.
    QString web = adresseWeb();
    for (const QString& schema : {QStringLiteral("https://"), QStringLiteral("http://")})
        if (web.startsWith(schema))
            web.remove(0, schema.size());
    if (web.endsWith(QLatin1Char('/')))
        web.chop(1);
    Label2 = new EtiquetteLien(web, this);
    Label2->setGeometry(62, 82, 188, 13);
    Label3 = new EtiquetteLien(adresseCourriel(), this);
    Label3->setGeometry(80, 104, 152, 13);
    Button1 = new QPushButton(tr("&Ok"), this);
    Button1->setGeometry(111, 136, 75, 25);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(264, 128, 40, 40);
    Image1->setPixmap(Images::Icone(Images::CalendrierAPropos).pixmap(Image1->size()));
    Image1->setAccessibleName(tr("Calendrier"));

    connect(Label2, &EtiquetteLien::Click, this, &DialogueAPropos::Label2Click);
    connect(Label3, &EtiquetteLien::Click, this, &DialogueAPropos::Label3Click);
    connect(Button1, &QPushButton::clicked, this, &DialogueAPropos::Button1Click);
    FormCreate();
}

void DialogueAPropos::FormCreate()
{
    Label1->setText(ligneVersion() + QLatin1Char('\n') + TexteCredit());
}

void DialogueAPropos::changeEvent(QEvent* evenement)
{
    Differee<QDialog>::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange && estConstruit())
        FormCreate();
}

void DialogueAPropos::Label2Click()
{
    if (!OuvreDocument(adresseWeb(), QString(), QString(), AffichageNormal))
        Messages::information(tr("Impossible d'ouvrir le navigateur."));
}

void DialogueAPropos::Label3Click()
{
    if (!OuvreDocument(QStringLiteral("mailto:") + adresseCourriel(), QString(), QString(), AffichageNormal))
        Messages::information(tr("Impossible d'ouvrir la messagerie."));
}

void DialogueAPropos::Button1Click()
{
    close();
}

void DialogueAPropos::showEvent(QShowEvent* evenement)
{
    if (!dejaMontre_ && !evenement->spontaneous()) {
        dejaMontre_ = true;
        CentreFenetre(this);
        move(std::max(0, pos().x()), std::max(0, pos().y()));
    }
    QDialog::showEvent(evenement);
}

} // namespace cyc
