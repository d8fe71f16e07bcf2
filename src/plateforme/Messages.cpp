/*
 * Shows messages and yes-or-no questions in modal boxes, through two replaceable calls that hold
 * the calling code until the box closes. Both first ask whether the system is ending the program;
 * if so no box opens, a message goes to stderr and a question is answered Non.
 */
#include "Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "plateforme/Signaux.h"

namespace cyc::Messages {

Substituable<void(Genre, const QString&)> Boite([](Genre genre, const QString& texte) {
    if (FinDemandeeParLeSysteme()) {
        QString ligne = texte;
        // Keeps a text with CRLF breaks on one line of stderr: "a\r\nb" comes out as "a b".
        ligne.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        std::fprintf(stderr, "Cyclorelle : %s\n", ligne.toUtf8().constData());
        return;
    }
    QMessageBox boite(genre == Genre::Information ? QMessageBox::Information : QMessageBox::Critical,
                      QStringLiteral("Cyclorelle"), texte, QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
});

Substituable<Reponse(const QString&)> Question([](const QString& texte) {
    // While the system ends the program nobody is there to answer: nothing
    // is done.
    if (FinDemandeeParLeSysteme())
        return Reponse::Non;
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Cyclorelle"), texte, QMessageBox::NoButton,
                      QApplication::activeWindow());
    // Our own labels: the answer reads in French whatever Qt's catalogue holds.
    QPushButton* oui =
        boite.addButton(QCoreApplication::translate("cyc::Messages", "&Oui"), QMessageBox::YesRole);
    oui->setObjectName(QStringLiteral("Oui"));
    QPushButton* non =
        boite.addButton(QCoreApplication::translate("cyc::Messages", "&Non"), QMessageBox::NoRole);
    non->setObjectName(QStringLiteral("Non"));
    boite.setDefaultButton(non);
    boite.setEscapeButton(non);
    boite.exec();
    // Anything but a click on Oui counts as Non, including Escape and the null button left when
    // the loop is ended from outside.
    return boite.clickedButton() == oui ? Reponse::Oui : Reponse::Non;
});

} // namespace cyc::Messages
