// Message boxes captured instead of shown, for window tests.
#pragma once

#include <QStringList>

#include <deque>

#include "plateforme/Messages.h"

namespace cyc::test {

// Captures every message box while it lives.
class MessagesCaptures
{
public:
    MessagesCaptures();
    ~MessagesCaptures();
    QStringList informations;
    QStringList erreurs;
    // Every question asked, and the answers given to the next ones in turn;
    // a question without a scripted answer gets "Non", as Escape gives.
    QStringList questions;
    void repondra(Messages::Reponse reponse) { reponses_.push_back(reponse); }
    void vide()
    {
        informations.clear();
        erreurs.clear();
        questions.clear();
    }

private:
    std::deque<Messages::Reponse> reponses_;
};

} // namespace cyc::test
