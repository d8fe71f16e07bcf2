// The add dialog: a new person, checked, refused when it is already there.
#pragma once

#include "persons/DialoguePersonne.h"

namespace cyc {

class TFAjout : public DialoguePersonne
{
    Q_OBJECT
public:
    explicit TFAjout(Contexte& contexte);
    ~TFAjout() override;

    void FormShow() override;

protected:
    void enregistre(const QString& entree) override;
    bool resteOuvertSurDoublon() const override { return true; }
};

} // namespace cyc
