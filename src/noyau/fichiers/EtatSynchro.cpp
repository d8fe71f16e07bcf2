/*
 * Turns an EtatSynchro into lines of text and back, and updates two of its lists in memory.
 * Writing passes each text through EchappeChamp, whose output holds neither space nor line feed,
 * so LitEtatSynchro can split on those two bytes before unescaping anything. Reading is all or
 * nothing: one record that cannot be decoded or recognised refuses the whole input. The two Note
 * functions only change the state they are given and tell the caller whether it changed; they save
 * nothing.
 */
#include "EtatSynchro.h"

#include <QList>
#include <QStringDecoder>

namespace cyc {

namespace {

// Compared byte for byte on reading, like the record words below: changing one makes files already
// written unreadable.
const QByteArray EnTete = "cyclorelle-synchronisation 1";
const QByteArray MotCarnet = "carnet";
const QByteArray MotJeton = "jeton";
const QByteArray MotLien = "lien";
const QByteArray MotRetiree = "retiree";
const QByteArray MotCalendrier = "calendrier";
const QByteArray MotModifiee = "modifiee";
const QByteArray MotEvenement = "evenement";
const QByteArray MotLaissee = "laissee";
const QByteArray MotCreee = "ici";
const QByteArray MotExterne = "ailleurs";
const QByteArray MotExclue = "exclue";
const QByteArray MotARetablir = "retablir";
constexpr char Vide = '~';

// Used in both directions, so the reader accepts bare exactly what the writer leaves bare. The
// argument is unsigned so that UTF-8 bytes from 0x80 up fail the upper bound instead of comparing
// as negative.
bool Litteral(unsigned char c)
{
    return c > 0x20 && c < 0x7F && c != '%' && c != Vide;
}

int Chiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray EchappeChamp(const QString& texte)
{
    // An empty text still needs a visible byte, or its field would vanish between two spaces. A
    // real "~" is no literal and becomes "%7E", so the two cannot be confused.
    if (texte.isEmpty())
        return QByteArray(1, Vide);
    static const char hex[] = "0123456789ABCDEF";
    QByteArray sortie;
    for (const char c : texte.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (Litteral(u)) {
            sortie.append(c);
        } else {
            sortie.append('%');
            // High half first: "é" is the bytes C3 A9 in UTF-8 and gives "%C3%A9".
            sortie.append(hex[u >> 4]);
            sortie.append(hex[u & 0xF]);
        }
    }
    return sortie;
}

std::optional<QString> DesechappeChamp(const QByteArray& champ)
{
    if (champ == QByteArray(1, Vide))
        return QString();
    // Two spaces in a row or one at the end of a line give such a field; the writer never produces
    // it.
    if (champ.isEmpty())
        return std::nullopt;
    QByteArray octets;
    for (qsizetype i = 0; i < champ.size(); ++i) {
        const char c = champ[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 refuses it, while "%41" has
            // size 3 and passes.
            if (i + 2 >= champ.size())
                return std::nullopt;
            const int haut = Chiffre(champ[i + 1]);
            const int bas = Chiffre(champ[i + 2]);
            if (haut < 0 || bas < 0)
                return std::nullopt;
            octets.append(static_cast<char>(haut * 16 + bas));
            i += 2;
        } else if (Litteral(static_cast<unsigned char>(c))) {
            octets.append(c);
        } else {
            return std::nullopt;
        }
    }
    // Decoded only once all bytes are gathered, since one character may span several escapes.
    // Stateless makes a sequence cut short at the end an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so hasError() has to be asked after
    // this line.
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        return std::nullopt;
    return texte;
}

bool NoteModification(EtatSynchro& etat, const QString& ancienne, const QString& nouvelle)
{
    // Successive changes fold into one pair: after A to B, a change from B to C turns (A, B) into
    // (A, C). The first half thus stays equal to the entry held by the link.
    for (auto& [avant, apres] : etat.modifiees)
        if (apres == ancienne) {
            apres = nouvelle;
            return true;
        }
    // First change since the synchronisation: the link keeps its old entry and only a pair is
    // added. A person without a link is not noted.
    for (const LienCarte& lien : etat.liens)
        if (lien.entree == ancienne) {
            etat.modifiees.emplace_back(ancienne, nouvelle);
            return true;
        }
    return false;
}

bool NoteRetablissement(EtatSynchro& etat, const QString& href)
{
    // A card already marked is passed over, so asking twice returns false the second time.
    for (CarteRetiree& retiree : etat.retirees)
        if (retiree.href == href && !retiree.aRetablir) {
            retiree.aRetablir = true;
            return true;
        }
    return false;
}

QByteArray OctetsEtatSynchro(const EtatSynchro& etat)
{
    QByteArray sortie = EnTete + '\n';
    sortie += MotCarnet + ' ' + EchappeChamp(etat.carnet) + '\n';
    sortie += MotJeton + ' ' + EchappeChamp(etat.jeton) + '\n';
    // The origin is written bare as the fourth field, before the entry; LitEtatSynchro relies on
    // that position.
    for (const LienCarte& lien : etat.liens)
        sortie += MotLien + ' ' + EchappeChamp(lien.href) + ' ' + EchappeChamp(lien.uid) + ' ' +
                  EchappeChamp(lien.etag) + ' ' + (lien.creeeIci ? MotCreee : MotExterne) + ' ' +
                  EchappeChamp(lien.entree) + '\n';
    for (const CarteRetiree& retiree : etat.retirees)
        sortie += MotRetiree + ' ' + EchappeChamp(retiree.href) + ' ' + EchappeChamp(retiree.uid) + ' ' +
                  EchappeChamp(retiree.etag) + ' ' + EchappeChamp(retiree.entree) + ' ' +
                  (retiree.aRetablir ? MotARetablir : MotExclue) + '\n';
    for (const auto& [avant, apres] : etat.modifiees)
        sortie += MotModifiee + ' ' + EchappeChamp(avant) + ' ' + EchappeChamp(apres) + '\n';
    // Without a calendar the line is left out, and reading then leaves the field empty. The
    // address book and token lines are always written, as "~" when empty.
    if (!etat.calendrier.isEmpty())
        sortie += MotCalendrier + ' ' + EchappeChamp(etat.calendrier) + '\n';
    for (const EvenementPublie& e : etat.evenements)
        sortie += MotEvenement + ' ' + EchappeChamp(e.href) + ' ' + EchappeChamp(e.uid) + ' ' +
                  EchappeChamp(e.etag) + ' ' + EchappeChamp(e.empreinte) + '\n';
    for (const CarteLaissee& l : etat.laissees)
        sortie += MotLaissee + ' ' + EchappeChamp(l.href) + ' ' + EchappeChamp(l.etag) + '\n';
    return sortie;
}

std::optional<EtatSynchro> LitEtatSynchro(const QByteArray& octets)
{
    // Checked before split() makes a copy of each line; a file of exactly the limit is accepted.
    if (octets.size() > TailleMaxEtatSynchro)
        return std::nullopt;
    const QList<QByteArray> lignes = octets.split('\n');
    if (lignes.isEmpty() || lignes.first() != EnTete)
        return std::nullopt;
    EtatSynchro etat;
    bool carnetVu = false;
    bool jetonVu = false;
    bool calendrierVu = false;
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        const QByteArray& ligne = lignes[n];
        // The line feed after the last record leaves one empty piece at the end of the split.
        if (ligne.isEmpty())
            continue;
        const QList<QByteArray> champs = ligne.split(' ');
        const QByteArray& mot = champs.first();
        std::vector<QString> textes;
        // Every field after the record's name is escaped text, but the origin.
        for (qsizetype i = 1; i < champs.size(); ++i) {
            if (mot == MotLien && i == 4) {
                if (champs[i] != MotCreee && champs[i] != MotExterne)
                    return std::nullopt;
                // The placeholder keeps textes[i - 1] in step with champs[i], so the entry is
                // found at textes[4].
                textes.push_back(QString());
                continue;
            }
            // A record with only href and uid never reaches this index.
            if (mot == MotRetiree && i == 5) {
                if (champs[i] != MotExclue && champs[i] != MotARetablir)
                    return std::nullopt;
                textes.push_back(QString());
                continue;
            }
            const auto texte = DesechappeChamp(champs[i]);
            if (!texte)
                return std::nullopt;
            textes.push_back(*texte);
        }
        // The exact count and the flag send a surplus field or a second such line to the final
        // refusal.
        if (mot == MotCarnet && textes.size() == 1 && !carnetVu) {
            etat.carnet = textes[0];
            carnetVu = true;
        } else if (mot == MotJeton && textes.size() == 1 && !jetonVu) {
            etat.jeton = textes[0];
            jetonVu = true;
        } else if (mot == MotLien && textes.size() == 5) {
            // textes[3] is the placeholder and is skipped; the origin is taken from the raw field
            // and goes last, as LienCarte declares it.
            etat.liens.push_back({textes[0], textes[1], textes[2], textes[4], champs[4] == MotCreee});
        } else if (mot == MotRetiree && textes.size() == 2) {
            // Written before the exclusion was kept on the server.
            etat.retirees.push_back({textes[0], textes[1]});
        } else if (mot == MotRetiree && textes.size() == 5) {
            etat.retirees.push_back({textes[0], textes[1], textes[2], textes[3], champs[5] == MotARetablir});
        } else if (mot == MotModifiee && textes.size() == 2) {
            etat.modifiees.emplace_back(textes[0], textes[1]);
        } else if (mot == MotCalendrier && textes.size() == 1 && !calendrierVu) {
            etat.calendrier = textes[0];
            calendrierVu = true;
        } else if (mot == MotEvenement && textes.size() == 4) {
            etat.evenements.push_back({textes[0], textes[1], textes[2], textes[3]});
        } else if (mot == MotLaissee && textes.size() == 2) {
            etat.laissees.push_back({textes[0], textes[1]});
        } else {
            // An unknown word, a wrong number of fields or a repeated single record ends here,
            // rather than being dropped silently from the state.
            return std::nullopt;
        }
    }
    return etat;
}

} // namespace cyc
