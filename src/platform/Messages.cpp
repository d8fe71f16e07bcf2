#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace cyc::Messages {

namespace {
Intercepteur& intercepteurCourant()
{
    static Intercepteur i;
    return i;
}
} // namespace

void intercepte(Intercepteur intercepteur)
{
    intercepteurCourant() = std::move(intercepteur);
}

void information(const QString& texte)
{
    if (intercepteurCourant()) {
        intercepteurCourant()(Genre::Information, texte);
        return;
    }
    QMessageBox boite(QMessageBox::Information, QStringLiteral("Cyclorelle"), texte, QMessageBox::Ok,
                      QApplication::activeWindow());
    boite.exec();
}

void erreur(const QString& texte)
{
    if (intercepteurCourant()) {
        intercepteurCourant()(Genre::Erreur, texte);
        return;
    }
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Cyclorelle"), texte, QMessageBox::Ok,
                      QApplication::activeWindow());
    boite.exec();
}

} // namespace cyc::Messages
