/*
 * Screens the raw bytes of a contact file, decodes them and turns a written birth date into one
 * fixed form. LitCsv takes the steps in that order: RefusContenu on the bytes, DecodeTexte on what
 * passes, then DateContact on a date cell. Refusals are translated sentences, not codes, and
 * Csv.cpp tells them apart by comparing the text, so a reason must keep coming from its one
 * function here.
 */
#include "ContactLu.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace cyc {

namespace {

QString DeuxChiffres(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString RaisonSansDate()
{
    return QCoreApplication::translate("cyc::ContactLu", "sans date de naissance");
}

QString RaisonSansAnnee()
{
    return QCoreApplication::translate("cyc::ContactLu", "sans année de naissance");
}

QString RaisonSansPrenom()
{
    return QCoreApplication::translate("cyc::ContactLu", "sans prénom");
}

QString NomContact(const Contact& contact)
{
    return contact.prenom.isEmpty() ? QCoreApplication::translate("cyc::ContactLu", "(sans nom)")
                                    : contact.prenom;
}

QString RaisonDateIllisible(const QString& texte)
{
    return QCoreApplication::translate("cyc::ContactLu", "date de naissance illisible (%1)")
        .arg(texte.trimmed().left(40));
}

QString MessagePasContacts()
{
    return QCoreApplication::translate("cyc::ContactLu",
                                       "Le fichier n'est ni un fichier vCard ni un tableau CSV de contacts.");
}

QString MessageAucunContact()
{
    return QCoreApplication::translate("cyc::ContactLu", "Le fichier ne contient aucun contact.");
}

std::optional<QString> RefusContenu(const QByteArray& octets)
{
    if (octets.trimmed().isEmpty())
        return MessageAucunContact();
    // A zero byte is taken as the sign of binary content. UTF-16 text in Latin letters holds such
    // bytes too, so it is refused here, before any decoding.
    if (octets.contains('\0'))
        return MessagePasContacts();
    return std::nullopt;
}

QString DecodeTexte(QByteArrayView octets, const QByteArray& jeu)
{
    if (!jeu.isEmpty()) {
        QStringDecoder decodeur(jeu.constData());
        if (decodeur.isValid()) {
            QString texte = decodeur.decode(octets);
            // The conversion runs when the result of decode becomes a QString, so hasError must be
            // asked after that. An unknown character set or a failed decoding falls through to
            // UTF-8.
            if (!decodeur.hasError())
                return texte;
        }
    }
    // Stateless turns a sequence cut off at the end into an error, so such bytes go on to
    // windows-1252 below.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError()) {
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte;
    }
    QStringDecoder ansi("windows-1252");
    return ansi.decode(octets);
}

QString DateContact(const QString& texteBrut, QString* raison)
{
    auto refuse = [raison](const QString& pourquoi) {
        if (raison)
            *raison = pourquoi;
        return QString();
    };
    QString texte = texteBrut.trimmed();
    if (texte.isEmpty())
        return refuse(RaisonSansDate());
    // A time of day, when there is one, does not change the day of birth.
    const qsizetype t = texte.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    if (t >= 0)
        texte = texte.left(t);
    static const QRegularExpression sansAnnee(QStringLiteral("^--\\d{2}-?\\d{2}$|^\\d{1,2}[/.]\\d{1,2}$"));
    // Tested before the full forms, so that "--02-01" or "1/2" is reported as lacking a year and
    // not as unreadable.
    if (sansAnnee.match(texte).hasMatch())
        return refuse(RaisonSansAnnee());
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression francaise(QStringLiteral("^(\\d{1,2})[/.](\\d{1,2})[/.](\\d{4})$"));
    int annee = 0;
    int mois = 0;
    int jour = 0;
    if (const auto m = iso.match(texte); m.hasMatch()) {
        annee = m.captured(1).toInt();
        mois = m.captured(2).toInt();
        jour = m.captured(3).toInt();
    } else if (const auto f = francaise.match(texte); f.hasMatch()) {
        jour = f.captured(1).toInt();
        mois = f.captured(2).toInt();
        annee = f.captured(3).toInt();
    }
    // Month and day are still 0 when neither pattern matched, so this one test refuses unknown
    // forms as well as numbers out of range.
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31)
        return refuse(RaisonDateIllisible(texteBrut));
    return DeuxChiffres(jour) + QLatin1Char('/') + DeuxChiffres(mois) + QLatin1Char('/') +
           QStringLiteral("%1").arg(annee, 4, 10, QLatin1Char('0'));
}

} // namespace cyc
