#include "EtatCompteSynchro.h"

#include "noyau/fichiers/IniFile.h"

#include <utility>

namespace cyc {

const QString EtatCompteSynchro::Section = QStringLiteral("Synchronisation");

namespace {
const QString CleServeur = QStringLiteral("Serveur");
const QString CleUtilisateur = QStringLiteral("Utilisateur");
const QString CleAutomatique = QStringLiteral("Automatique");
const QString CleCarnet = QStringLiteral("Carnet");
const QString CleCalendrier = QStringLiteral("Calendrier");
const QString CleEmpreinte = QStringLiteral("EmpreinteCertificat");
const QString CleNomCarnet = QStringLiteral("NomCarnet");
const QString CleNomCalendrier = QStringLiteral("NomCalendrier");
} // namespace

void EtatCompteSynchro::lit(const IniFile& ini)
{
    if (!ini.SectionExists(Section))
        return;
    choisi_ = true;
    compte_.serveur = ini.ReadString(Section, CleServeur, QString()).trimmed();
    compte_.utilisateur = ini.ReadString(Section, CleUtilisateur, QString());
    compte_.automatique = ini.ReadBool(Section, CleAutomatique, false);
    compte_.carnet = ini.ReadString(Section, CleCarnet, QString());
    compte_.calendrier = ini.ReadString(Section, CleCalendrier, QString());
    compte_.empreinte = ini.ReadString(Section, CleEmpreinte, QString());
    compte_.nomCarnet = ini.ReadString(Section, CleNomCarnet, QString());
    compte_.nomCalendrier = ini.ReadString(Section, CleNomCalendrier, QString());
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
    // Only while a certificate is trusted.
    if (compte_.empreinte.isEmpty())
        ini.DeleteKey(Section, CleEmpreinte);
    else
        ini.WriteString(Section, CleEmpreinte, compte_.empreinte);
    // Only once known.
    for (const auto& [cle, nom] :
         {std::pair{CleNomCarnet, compte_.nomCarnet}, std::pair{CleNomCalendrier, compte_.nomCalendrier}}) {
        if (nom.isEmpty())
            ini.DeleteKey(Section, cle);
        else
            ini.WriteString(Section, cle, nom);
    }
}

void EtatCompteSynchro::apprendNoms(const QString& carnet, const QString& calendrier)
{
    bool change = false;
    for (const auto& [nom, appris] :
         {std::pair{&compte_.nomCarnet, carnet}, std::pair{&compte_.nomCalendrier, calendrier}})
        if (!appris.isEmpty() && *nom != appris) {
            *nom = appris;
            change = true;
        }
    if (change)
        emit this->change();
}

void EtatCompteSynchro::fixe(Compte compte)
{
    compte.serveur = compte.serveur.trimmed();
    // A certificate trusted for one server is never trusted for another.
    if (choisi_ && compte.serveur != compte_.serveur && compte.empreinte == compte_.empreinte)
        compte.empreinte.clear();
    const bool nouveau = !choisi_ || !(compte == compte_);
    choisi_ = true;
    compte_ = std::move(compte);
    if (nouveau) {
        emit compteChange();
        emit change();
    }
}

void EtatCompteSynchro::fixeEmpreinte(const QString& empreinte)
{
    if (empreinte == compte_.empreinte)
        return;
    compte_.empreinte = empreinte;
    emit change();
}

void EtatCompteSynchro::fixeResultat(Resultat resultat)
{
    dernier_ = std::move(resultat);
    emit change();
}

} // namespace cyc
