/*
 * Holds the synchronisation account and the last result, and carries the account to and from its
 * settings section. choisi_ decides whether that section is written: it turns true when the
 * section was found or when fixe() is called. The result is kept in memory only.
 */
#include "EtatCompteSynchro.h"

#include "core/fichiers/IniFile.h"

namespace cyc {

const QString EtatCompteSynchro::Section = QStringLiteral("Synchronisation");

namespace {
const QString CleServeur = QStringLiteral("Serveur");
const QString CleUtilisateur = QStringLiteral("Utilisateur");
const QString CleAutomatique = QStringLiteral("Automatique");
const QString CleCarnet = QStringLiteral("Carnet");
const QString CleCalendrier = QStringLiteral("Calendrier");
} // namespace

void EtatCompteSynchro::lit(const IniFile& ini)
{
    // Without the section choisi_ keeps its value, so a run in which no account is set writes none
    // either.
    if (!ini.SectionExists(Section))
        return;
    choisi_ = true;
    compte_.serveur = ini.ReadString(Section, CleServeur, QString()).trimmed();
    compte_.utilisateur = ini.ReadString(Section, CleUtilisateur, QString());
    compte_.automatique = ini.ReadBool(Section, CleAutomatique, false);
    compte_.carnet = ini.ReadString(Section, CleCarnet, QString());
    compte_.calendrier = ini.ReadString(Section, CleCalendrier, QString());
}

void EtatCompteSynchro::ecrit(IniFile& ini) const
{
    if (!choisi_)
        return;
    ini.WriteString(Section, CleServeur, compte_.serveur);
    ini.WriteString(Section, CleUtilisateur, compte_.utilisateur);
    ini.WriteBool(Section, CleAutomatique, compte_.automatique);
    ini.WriteString(Section, CleCarnet, compte_.carnet);
    ini.WriteString(Section, CleCalendrier, compte_.calendrier);
}

void EtatCompteSynchro::fixe(Compte compte)
{
    compte.serveur = compte.serveur.trimmed();
    // Compared before compte_ is overwritten. The first choice counts as new even when it equals
    // the default account.
    const bool nouveau = !choisi_ || !(compte == compte_);
    choisi_ = true;
    compte_ = std::move(compte);
    if (nouveau) {
        emit compteChange();
        emit change();
    }
}

void EtatCompteSynchro::fixeResultat(Resultat resultat)
{
    dernier_ = std::move(resultat);
    // Only change() is sent: the account itself is the same, so listeners of compteChange() are
    // left alone.
    emit change();
}

} // namespace cyc
