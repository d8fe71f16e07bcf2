#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace cyc::Messages {

Substituable<void(Genre, const QString&)> Boite([](Genre genre, const QString& texte) {
    QMessageBox boite(genre == Genre::Information ? QMessageBox::Information : QMessageBox::Critical,
                      QStringLiteral("Cyclorelle"), texte, QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
});

} // namespace cyc::Messages
