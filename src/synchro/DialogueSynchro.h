// The synchronisation dialog (Fichier, Synchronisation...): the account (the
// server's address, the user, the password), "Synchroniser automatiquement",
// "Synchroniser maintenant" with its progress and "Annuler", and the last
// synchronisation's result. The account goes to its state object on OK
// (written at the end into [Synchronisation]); the password only to the
// desktop's secret service, and when there is none the dialog says so and
// keeps it for this run only. A certificate the system's store refuses may be
// trusted here, after the user has seen its fingerprint.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "synchro/Synchroniseur.h"
#include "synchro/Transport.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace cyc {

class ContactsExclus;
class Contexte;
class SynchroAutomatique;

// The help topic of the dialog (help/ctx-1070.html).
inline constexpr int AideSynchronisation = 1070;

class DialogueSynchro : public QDialog
{
    Q_OBJECT
public:
    explicit DialogueSynchro(Contexte& contexte, QWidget* parent = nullptr);
    ~DialogueSynchro() override;

    // The window's runs, which this dialog's share (one at a time) with the
    // automatic ones, and a password typed while the desktop has no secret
    // service (this run only).
    void fixeAutomatique(SynchroAutomatique* synchronisations);

    // Fills the controls from the state, before showing.
    void montre();
    // The first item of a list (none chosen) by the name of what a
    // synchronisation took, once known.
    void montreNomParDefaut(QComboBox* liste, const QString& nom);
    void montreNomsParDefaut();
    // OK: the account kept (its password in the secret service), the dialog closed.
    void valide();
    // "Synchroniser maintenant".
    void synchronise();
    // "Annuler": the run in progress ends.
    void annule();
    // "Chercher": the server's address books and calendars in the two lists.
    void cherche();

protected:
    // The last result is made again in the new language.
    void changeEvent(QEvent* evenement) override;

private:
    Contexte& ctx;
    SynchroAutomatique* synchronisations_ = nullptr;

    QLineEdit* serveur_ = nullptr;
    QLineEdit* utilisateur_ = nullptr;
    QLineEdit* motDePasse_ = nullptr;
    QLabel* trousseau_ = nullptr;
    // The server's address books and calendars, found by "Chercher"; the first
    // item lets the synchronisation choose (and create "Cyclorelle").
    QComboBox* carnet_ = nullptr;
    QComboBox* calendrier_ = nullptr;
    QPushButton* chercher_ = nullptr;
    // What "Chercher" is doing, then what it found ("2 carnets, 1 calendrier").
    QLabel* recherche_ = nullptr;
    QCheckBox* automatique_ = nullptr;
    QPushButton* synchroniser_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QProgressBar* progression_ = nullptr;
    // The run's step and counts ("Publication du calendrier : 120 / 1047").
    QLabel* etape_ = nullptr;
    QPlainTextEdit* resultat_ = nullptr;
    // The contacts removed on some device, with "Rétablir".
    ContactsExclus* exclus_ = nullptr;
    QDialogButtonBox* boutons_ = nullptr;

    // The account as typed, or nothing after saying what is wrong.
    std::optional<QUrl> adresse();
    // The account typed with the password typed or kept for the session;
    // without one, the run reads the secret service. Nothing after saying
    // what is wrong.
    std::optional<CompteSynchro> compteSaisi();
    void lanceSynchro(const CompteSynchro& compte, const CollectionsChoisies& choix,
                      bool suppressionsAcceptees);
    void chercheCollections(const CompteSynchro& compte);
    // No password is known for the account: asked for.
    void demandeMotDePasse(bool sansTrousseau);
    void montreEnCours(bool enCours);
    void montreAvancement(const QString& etape, int fait, int total);
    // The collections found by Chercher, in the two lists.
    void remplitCollections(const CollectionsServeur& trouvees);
    Coffre* coffre();
    void afficheResultat();
    // The certificate trusted for the server typed: the account's, or the
    // one the user trusted in this dialog for that address; empty otherwise.
    QString empreinte() const;
    // After a certificate refused that the user may trust: asks, showing the
    // reason and the fingerprint; true when trusted (remembered for the
    // server typed, and in the account when it is the account's server).
    bool faitConfiance(const QString& empreinte, const QString& raison);

    std::unique_ptr<Coffre> coffre_;
    bool coffreOuvert_ = false;
    bool sansTrousseau_ = false;
    // The certificate trusted and the server address it was trusted for.
    QString serveurEmpreinte_;
    QString empreinte_;
};

} // namespace cyc
