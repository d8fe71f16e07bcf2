// Message boxes captured instead of shown, for window tests.
#pragma once

#include <QStringList>

#include "platform/Messages.h"

namespace cyc::test {

// Captures every message box while it lives.
class MessagesCaptures
{
public:
    MessagesCaptures();
    ~MessagesCaptures();
    QStringList informations;
    QStringList erreurs;
    void vide()
    {
        informations.clear();
        erreurs.clear();
    }
};

} // namespace cyc::test
