/*
 * Turns the bytes of a WebDAV answer into a list of resources in one forward pass of a
 * QXmlStreamReader. LitMultistatus drives the pass: it checks the root, then hands each propstat
 * of a response to LitPropstat, which gathers properties through LitPropriete in a scratch record
 * and merges them only on a 2xx status. The helpers share the one reader, and each must leave it
 * on the end tag of the element it was given; otherwise the callers' loops would mistake a child
 * for a sibling.
 */
#include "Multistatus.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace cyc {

namespace {

// Elements are matched by namespace address, because the prefix is the server's choice: D:href and
// d:href are the same element when both prefixes are bound to "DAV:".
const QString Dav = QStringLiteral("DAV:");
const QString CardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");
const QString CalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

bool Est(const QXmlStreamReader& xml, const QString& espace, const char* nom)
{
    return xml.namespaceUri() == espace && xml.name() == QLatin1StringView(nom);
}

// The first href inside the current element; the reader ends on its end.
QString HrefInterieur(QXmlStreamReader& xml)
{
    QString href;
    // Counts the open elements, starting with the one the caller has already entered; the loop
    // ends when that one closes.
    int profondeur = 1;
    while (profondeur > 0 && !xml.atEnd()) {
        const auto jeton = xml.readNext();
        if (jeton == QXmlStreamReader::StartElement) {
            // An empty href leaves the result empty, so a later one can still be taken.
            if (href.isEmpty() && Est(xml, Dav, "href")) {
                href = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                // readElementText has already consumed the end tag of href, so the depth must not
                // go up for it.
                continue;
            }
            ++profondeur;
        } else if (jeton == QXmlStreamReader::EndElement) {
            --profondeur;
        }
    }
    return href;
}

// Expects the reader on the property's start tag. Text values are trimmed, because servers may
// indent them.
void LitPropriete(QXmlStreamReader& xml, ReponseDav& r)
{
    if (Est(xml, Dav, "getetag")) {
        r.etag = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Est(xml, Dav, "displayname")) {
        r.nom = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Est(xml, Dav, "sync-token")) {
        r.jetonSync = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Est(xml, CardDav, "address-data") || Est(xml, CalDav, "calendar-data")) {
        // The card or calendar text is not trimmed: its line breaks and leading blanks carry
        // meaning for the parser that reads it next.
        r.donnees = xml.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8();
    } else if (Est(xml, Dav, "current-user-principal")) {
        r.principal = HrefInterieur(xml);
    } else if (Est(xml, CardDav, "addressbook-home-set")) {
        r.maisonCarnets = HrefInterieur(xml);
    } else if (Est(xml, CalDav, "calendar-home-set")) {
        r.maisonCalendriers = HrefInterieur(xml);
    } else if (Est(xml, Dav, "resourcetype")) {
        // The type is told by which child elements are present, not by text. An address book
        // usually holds both collection and addressbook, so the flags add up instead of excluding
        // one another.
        int profondeur = 1;
        while (profondeur > 0 && !xml.atEnd()) {
            const auto jeton = xml.readNext();
            if (jeton == QXmlStreamReader::StartElement) {
                ++profondeur;
                r.collection |= Est(xml, Dav, "collection");
                r.carnet |= Est(xml, CardDav, "addressbook");
                r.calendrier |= Est(xml, CalDav, "calendar");
            } else if (jeton == QXmlStreamReader::EndElement) {
                --profondeur;
            }
        }
    } else {
        xml.skipCurrentElement();
    }
}

// A propstat: its properties count only when its status is a success.
void LitPropstat(QXmlStreamReader& xml, ReponseDav& r)
{
    // The status may come after the properties, so they wait here until it is known.
    ReponseDav lues;
    // A propstat without a status counts as a success, while an unreadable status gives 0 and is
    // rejected by the range test below.
    int statut = 200;
    while (xml.readNextStartElement()) {
        if (Est(xml, Dav, "status")) {
            statut = StatutHttp(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (Est(xml, Dav, "prop")) {
            while (xml.readNextStartElement())
                LitPropriete(xml, lues);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (statut < 200 || statut > 299)
        return;
    // Only values that were found are copied, so a second successful propstat that lacks the etag
    // does not wipe the one from the first.
    if (!lues.etag.isEmpty())
        r.etag = lues.etag;
    if (!lues.nom.isEmpty())
        r.nom = lues.nom;
    if (!lues.jetonSync.isEmpty())
        r.jetonSync = lues.jetonSync;
    if (!lues.donnees.isEmpty())
        r.donnees = lues.donnees;
    if (!lues.principal.isEmpty())
        r.principal = lues.principal;
    if (!lues.maisonCarnets.isEmpty())
        r.maisonCarnets = lues.maisonCarnets;
    if (!lues.maisonCalendriers.isEmpty())
        r.maisonCalendriers = lues.maisonCalendriers;
    r.collection |= lues.collection;
    r.carnet |= lues.carnet;
    r.calendrier |= lues.calendrier;
}

} // namespace

// Takes the second word as the code: "HTTP/1.1 207 Multi-Status" gives 207, while "HTTP/1.1"
// alone, a word that is not a number, or 700 gives 0.
int StatutHttp(const QString& ligne)
{
    const QStringList mots = ligne.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (mots.size() < 2)
        return 0;
    bool ok = false;
    const int statut = mots[1].toInt(&ok);
    return ok && statut >= 100 && statut <= 599 ? statut : 0;
}

Multistatus LitMultistatus(const QByteArray& octets)
{
    Multistatus m;
    QXmlStreamReader xml(octets);
    bool racine = false;
    while (!xml.atEnd()) {
        const auto jeton = xml.readNext();
        if (jeton == QXmlStreamReader::DTD) {
            m.erreur = QCoreApplication::translate(
                "cyc::Multistatus", "le serveur a envoyé une déclaration de type de document, refusée");
            m.reponses.clear();
            return m;
        }
        if (jeton != QXmlStreamReader::StartElement)
            continue;
        // The first start tag is the root. Nothing of it is consumed, so the next start tags met
        // by this loop are its direct children.
        if (!racine) {
            if (!Est(xml, Dav, "multistatus")) {
                m.erreur = QCoreApplication::translate("cyc::Multistatus",
                                                       "la réponse du serveur n'est pas une liste WebDAV");
                return m;
            }
            racine = true;
            continue;
        }
        // This token is a direct child of the root and belongs to the whole report; the one read
        // in LitPropriete belongs to a single resource.
        if (Est(xml, Dav, "sync-token")) {
            m.jetonSync = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (Est(xml, Dav, "response")) {
            ReponseDav r;
            while (xml.readNextStartElement()) {
                if (Est(xml, Dav, "href") && r.href.isEmpty())
                    r.href = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                else if (Est(xml, Dav, "status"))
                    r.statut = StatutHttp(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                else if (Est(xml, Dav, "propstat"))
                    LitPropstat(xml, r);
                else
                    xml.skipCurrentElement();
            }
            // Without an href the answer cannot be tied to a resource, so it is dropped.
            if (!r.href.isEmpty())
                m.reponses.push_back(std::move(r));
        } else {
            xml.skipCurrentElement();
        }
    }
    // A parse error also ends the inner loops, so a truncated answer arrives here with some
    // responses already stored. They are cleared, so that a partial list is not taken for the
    // complete one.
    if (xml.hasError()) {
        m.erreur = QCoreApplication::translate("cyc::Multistatus", "la réponse du serveur est illisible (%1)")
                       .arg(xml.errorString());
        m.reponses.clear();
    } else if (!racine) {
        m.erreur = QCoreApplication::translate("cyc::Multistatus",
                                               "la réponse du serveur n'est pas une liste WebDAV");
    }
    return m;
}

} // namespace cyc
