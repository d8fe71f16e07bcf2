// The add dialog: a new person, checked, refused when it is already there.
#pragma once

#include "personnes/DialoguePersonne.h"

namespace cyc {

class DialogueAjout : public DialoguePersonne
{
    Q_OBJECT
public:
    explicit DialogueAjout(Contexte& contexte);
    ~DialogueAjout() override;

protected:
    void remplitChamps() override;
    void enregistre(const QString& entree) override;
    bool resteOuvertSurDoublon() const override { return true; }
};

} // namespace cyc
