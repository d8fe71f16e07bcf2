/*
 * Loads libical at run time and fills a table of pointers to its functions. Charge returns either
 * a table with every pointer set or nothing, so a caller need not test them one by one.
 */
#include "Ical.h"

#include <QCoreApplication>
#include <QLibrary>

namespace cyc::Ical {

Substituable<QString()> Fichier([] { return QStringLiteral("libical.so.%1").arg(CYC_ICAL_MAJEURE); });

std::optional<Fonctions> Charge(QString* raison)
{
    // The reason is optional: a null pointer just drops it.
    const auto echec = [raison](const QString& pourquoi) -> std::optional<Fonctions> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    // Never unloaded: a second export finds it open, and nothing the
    // library allocated outlives a call anyway.
    QLibrary bibliotheque(Fichier());
    if (!bibliotheque.load())
        return echec(
            QCoreApplication::translate("cyc::Ical", "La bibliothèque libical (%1) n'a pas pu être chargée.")
                .arg(Fichier()));
    Fonctions f;
    // The first function missing, if any.
    QString manquante;
    const auto trouve = [&](auto& membre, const char* nom) {
        // membre is a reference, hence remove_reference_t to get the pointer type to cast to.
        membre = reinterpret_cast<std::remove_reference_t<decltype(membre)>>(bibliotheque.resolve(nom));
        if (!membre && manquante.isEmpty())
            manquante = QString::fromLatin1(nom);
    };
// Each name serves as both member and symbol, so extending the list needs no change here.
#define CYC_TROUVE_ICAL(nom) trouve(f.nom, #nom);
    CYC_FONCTIONS_ICAL(CYC_TROUVE_ICAL)
#undef CYC_TROUVE_ICAL
    if (!manquante.isEmpty())
        return echec(
            QCoreApplication::translate("cyc::Ical", "La bibliothèque libical (%1) n'a pas la fonction %2.")
                .arg(Fichier(), manquante));
    return f;
}

} // namespace cyc::Ical
