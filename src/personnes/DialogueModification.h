// The modify dialog: replaces the selected person; the entry moves to the
// sorted place of its new text and the selection follows it.
#pragma once

#include "personnes/DialoguePersonne.h"

namespace cyc {

class DialogueModification : public DialoguePersonne
{
    Q_OBJECT
public:
    explicit DialogueModification(Contexte& contexte);
    ~DialogueModification() override;

protected:
    void remplitChamps() override;
    void enregistre(const QString& entree) override;
    bool resteOuvertSurDoublon() const override { return false; }
};

} // namespace cyc
