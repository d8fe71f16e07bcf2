// What the add and modify dialogs share: the same layout (first name and
// birth date), the same checks, and the first-name field that accepts only
// what the person file can hold.
#pragma once

#include "plateforme/Dialogue.h"
#include "plateforme/Differe.h"
#include <QValidator>

#include <functional>

class QLineEdit;
class QPushButton;

namespace cyc {

class IniFile;

class Contexte;
class MaskEdit;

// Refuses, as they are typed or pasted, characters that the Windows-1252 file
// cannot hold and control characters (a line break would split the entry).
class ValidateurPrenom : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& position) const override;
    // The characters of a name read from a hand-edited file stay allowed, so
    // that such a name can still be corrected.
    void permet(const QString& texte) { permis_ = texte; }
    // Called for each refused attempt (a key, a paste), so the user can be
    // told why nothing was inserted.
    std::function<void()> surRefus;

private:
    QString permis_;
};

class DialoguePersonne : public Differee<Dialogue>
{
    Q_OBJECT
public:
    // section: the window's settings section, where its place is kept.
    DialoguePersonne(Contexte& contexte, const QString& section, const QString& titre,
                     const QString& conseilValider, QPoint positionDessin);

    // Each showing fills the fields (see remplitChamps) and starts on the
    // first name.
    void quandMontre() override;
    void reject() override;

    // Written into the settings file the application writes once at the end.
    void ecritParametres(IniFile& ini) const;

    static QString messagePrenomVide();
    static QString messageDateErronee();
    static QString messageExisteDeja();
    static QString messageCaractereRefuse();

protected:
    // Only the window's place is read at start; the controls wait for the
    // first showing.
    void construitControles() override;
    // What the fields show when the dialog comes up.
    virtual void remplitChamps() = 0;
    void videChamps();
    // Fills the fields with a person as stored; the first name is shown
    // whole, however long or odd.
    void montrePersonne(const QString& prenom, const QString& dateNaissance);
    // Puts the checked entry, new to the list, into it.
    virtual void enregistre(const QString& entree) = 0;
    // After an entry already in the list: true to let the user change it.
    virtual bool resteOuvertSurDoublon() const = 0;

    Contexte& ctx;

private:
    // "Valider": checks the fields and stores the entry (see enregistre); an
    // entry that is already in the list is said and selected instead.
    void valide();
    // "Annuler": leaves the fields empty for the next showing.
    void annule();
    // The common checks: true with the entry to store in entree, or false
    // after a message.
    bool verifie(QString& entree);
    // Selects the entry at index in the master list.
    void selectionne(int index);
    // One notice per attempt, however often the field checks its text.
    void signaleRefus();

    QLineEdit* prenom_ = nullptr;
    ValidateurPrenom* validateur_ = nullptr;
    MaskEdit* dateNaissance_ = nullptr;
    QPushButton* valider_ = nullptr;
    QPushButton* annuler_ = nullptr;

    bool refusEnAttente_ = false;
    QString section_;
    QString conseilValider_;
};

} // namespace cyc
