/*
 * Builds a small fixed-size dialog, a text above an Ok button, and centres it the first time the
 * program shows it.
 */
#include "Uaprop.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/Aide.h"
#include "platform/Fenetres.h"

namespace cyc {

TFaprop::TFaprop(Application& application) : app(application)
{
    BordureOutil(this);
    setWindowTitle(QStringLiteral("Cyclorelle"));
    setFixedSize(312, 174);
    Aide::fixeContexte(this, 100);
    Label1 = new QLabel(QStringLiteral("Cyclorelle version 2.00, logiciel libre, décembre 2026."), this);
    Label1->setGeometry(56, 46, 199, 26);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setGeometry(111, 136, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFaprop::showEvent(QShowEvent* evenement)
{
    // Spontaneous events come from the window system, such as a restore after minimising, and must
    // not use up the one centring.
    if (!dejaMontre_ && !evenement->spontaneous()) {
        dejaMontre_ = true;
        CentreFenetre(this);
        // Centring can give negative coordinates on a small screen: an x of -6 becomes 0.
        move(std::max(0, pos().x()), std::max(0, pos().y()));
    }
    QDialog::showEvent(evenement);
}

} // namespace cyc
