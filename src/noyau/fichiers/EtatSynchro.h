// The synchronisation's memory, a small file beside the person file: for the
// address book it belongs to, the server's sync-token and, for each person
// synchronised, the card's address (href), UID and ETag, the entry as it was
// at the last synchronisation and whether this program created the card. It
// also remembers the cards from elsewhere whose person was removed here, so
// that they are not added again. The person file's format stays as it is.
//
// One record a line, fields separated by one space, each field escaped (%XX
// for "%", "~", blanks, control and non-ASCII bytes of its UTF-8; "~" alone
// for an empty field), so that any text the server sends comes back as it
// was and a hand-edited line cannot run into the next.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace cyc {

struct LienCarte
{
    QString href;   // the card's address on the server, as the server wrote it
    QString uid;    // the card's UID
    QString etag;   // the ETag of the card as last read or written
    QString entree; // the register's entry as last synchronised
    // Created by this program, here or on another device (its PRODID says
    // so): it may delete it.
    bool creeeIci = false;
    bool operator==(const LienCarte&) const = default;
};

// A card from elsewhere whose person was removed from the register, here or
// on another device: the card stays on the server with the exclusion's mark
// (CarteVCard.h), and its person is not added again.
struct CarteRetiree
{
    QString href;
    QString uid;
    // The ETag of the card as last seen with the mark; empty for a card
    // remembered before the mark existed (the next synchronisation marks it).
    QString etag = {};
    QString entree = {}; // the person it made, for the user to recognise it
    // The user asked to bring it back ("Rétablir"): the next synchronisation
    // takes the mark off and adds the person again.
    bool aRetablir = false;
    bool operator==(const CarteRetiree&) const = default;
};

// A card of the address book left as it is (it makes no person, or one the
// register has): known, so that every report names it again.
struct CarteLaissee
{
    QString href;
    QString etag;
    bool operator==(const CarteLaissee&) const = default;
};

// An event this program published to the calendar.
struct EvenementPublie
{
    QString href;
    QString uid;
    QString etag;
    QString empreinte; // of the text published, to know when it must change
    bool operator==(const EvenementPublie&) const = default;
};

struct EtatSynchro
{
    QString carnet; // the address book's address the records belong to
    QString jeton;  // the server's sync-token, empty when it gives none
    std::vector<LienCarte> liens;
    std::vector<CarteRetiree> retirees;
    // Entries modified in the window since the last synchronisation (the
    // entry as synchronised, the entry now): the same person, even with a
    // new first name and a new birth date at once.
    std::vector<std::pair<QString, QString>> modifiees;
    QString calendrier; // the calendar's address the events belong to
    std::vector<EvenementPublie> evenements;
    std::vector<CarteLaissee> laissees;
    bool operator==(const EtatSynchro&) const = default;
};

// Notes that the window modified ancienne into nouvelle (a person linked
// to a card, or one modified already since the last synchronisation).
// True when the state changed.
bool NoteModification(EtatSynchro& etat, const QString& ancienne, const QString& nouvelle);

// Notes that the user asked to bring back the card at href. True when the
// state changed.
bool NoteRetablissement(EtatSynchro& etat, const QString& href);

// Larger state files are refused before being read.
inline constexpr qint64 TailleMaxEtatSynchro = 64 * 1024 * 1024;

QByteArray OctetsEtatSynchro(const EtatSynchro& etat);
// Nothing when the bytes are not such a file (no header, a damaged record).
std::optional<EtatSynchro> LitEtatSynchro(const QByteArray& octets);

// The escaping of one field, both ways; nothing for a malformed field.
QByteArray EchappeChamp(const QString& texte);
std::optional<QString> DesechappeChamp(const QByteArray& champ);

} // namespace cyc
