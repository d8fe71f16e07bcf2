/*
 * Shows a small fixed-size dialog whose constructor sets only the frame, title, size and help
 * context; the labels, links and button come later, in construitControles. A left click on a link
 * label emits clique, which leads to a slot that hands the full address to OuvreDocument and shows
 * a message if that returns false. The version text is made in one place, used both when the
 * controls are built and after a language change.
 */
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
    // QLabel draws plain text in the WindowText role, so only that colour is replaced in a copy of
    // the palette.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, CouleurLien);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void EtiquetteLien::mouseReleaseEvent(QMouseEvent* evenement)
{
    QLabel::mouseReleaseEvent(evenement);
    // The release must fall inside the label: pressing, dragging off and letting go opens nothing.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

QString DialogueAPropos::adresseWeb()
{
    // QStringLiteral is built at compile time, so the macro must expand to a quoted string
    // literal.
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
    auto* banniere = new QLabel(this);
    banniere->setObjectName(QStringLiteral("banniere"));
    banniere->setGeometry(80, 3, 153, 38);
    // The picture is requested at the label's size, so setGeometry has to come first.
    banniere->setPixmap(Images::Icone(Images::BanniereAPropos).pixmap(banniere->size()));
    // Pictures are named for assistive technologies by what they show.
    banniere->setAccessibleName(QStringLiteral("Cyclorelle"));
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("version"));
    version_->setGeometry(56, 46, 199, 26);
    version_->setAlignment(Qt::AlignCenter);
    // The web address is shown without its scheme, the way people write it.
    QString web = adresseWeb();
    for (const QString& schema : {QStringLiteral("https://"), QStringLiteral("http://")})
        if (web.startsWith(schema))
            web.remove(0, schema.size());
    if (web.endsWith(QLatin1Char('/')))
        web.chop(1);
    auto* siteWeb = new EtiquetteLien(web, this);
    siteWeb->setObjectName(QStringLiteral("siteWeb"));
    siteWeb->setGeometry(62, 82, 188, 13);
    auto* courriel = new EtiquetteLien(adresseCourriel(), this);
    courriel->setObjectName(QStringLiteral("courriel"));
    courriel->setGeometry(80, 104, 152, 13);
    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(111, 136, 75, 25);
    auto* calendrier = new QLabel(this);
    calendrier->setObjectName(QStringLiteral("calendrier"));
    calendrier->setGeometry(264, 128, 40, 40);
    calendrier->setPixmap(Images::Icone(Images::CalendrierAPropos).pixmap(calendrier->size()));
    calendrier->setAccessibleName(tr("Calendrier"));

    connect(siteWeb, &EtiquetteLien::clique, this, &DialogueAPropos::ouvreSiteWeb);
    connect(courriel, &EtiquetteLien::clique, this, &DialogueAPropos::ecritCourriel);
    connect(ok, &QPushButton::clicked, this, &DialogueAPropos::close);
    // Needs version_, created above; the label has no text until this call.
    montreVersion();
}

void DialogueAPropos::montreVersion()
{
    version_->setText(ligneVersion() + QLatin1Char('\n') + TexteCredit());
}

void DialogueAPropos::changeEvent(QEvent* evenement)
{
    Differee<QDialog>::changeEvent(evenement);
    // Before the controls are built version_ is null, so an earlier language change must not reach
    // montreVersion; construitControles fills the label in the language then in use.
    if (evenement->type() == QEvent::LanguageChange && estConstruit())
        montreVersion();
}

void DialogueAPropos::ouvreSiteWeb()
{
    if (!OuvreDocument(adresseWeb(), QString(), QString(), AffichageNormal))
        Messages::information(tr("Impossible d'ouvrir le navigateur."));
}

void DialogueAPropos::ecritCourriel()
{
    if (!OuvreDocument(QStringLiteral("mailto:") + adresseCourriel(), QString(), QString(), AffichageNormal))
        Messages::information(tr("Impossible d'ouvrir la messagerie."));
}

void DialogueAPropos::showEvent(QShowEvent* evenement)
{
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not move the window. Later showings skip the centring too, so the dialog isn't centred
    // again.
    if (!dejaMontre_ && !evenement->spontaneous()) {
        dejaMontre_ = true;
        CentreFenetre(this);
        // A negative coordinate becomes 0, so x = -6 gives 0 and the left edge stays reachable.
        move(std::max(0, pos().x()), std::max(0, pos().y()));
    }
    QDialog::showEvent(evenement);
}

} // namespace cyc
