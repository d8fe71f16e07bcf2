/*
 * Shows a message in a modal box with an OK button, or writes it to standard error when
 * FinDemandeeParLeSysteme() is true.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "platform/Signaux.h"

namespace cyc::Messages {

Substituable<void(Genre, const QString&)> Boite([](Genre genre, const QString& texte) {
    if (FinDemandeeParLeSysteme()) {
        QString ligne = texte;
        // Only CR LF pairs become spaces; a lone line feed still breaks the line.
        ligne.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        std::fprintf(stderr, "Cyclorelle : %s\n", ligne.toUtf8().constData());
        return;
    }
    QMessageBox boite(genre == Genre::Information ? QMessageBox::Information : QMessageBox::Critical,
                      QStringLiteral("Cyclorelle"), texte, QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
});

} // namespace cyc::Messages
