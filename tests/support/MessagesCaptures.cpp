/*
 * Installs recording handlers for message boxes and questions, and clears them on destruction. The
 * handlers capture this, so the object must stay at the same address while they are installed.
 */
#include "MessagesCaptures.h"

namespace cyc::test {

MessagesCaptures::MessagesCaptures()
{
    Messages::Boite.remplace([this](Messages::Genre genre, const QString& texte) {
        (genre == Messages::Genre::Information ? informations : erreurs).append(texte);
    });
    Messages::Question.remplace([this](const QString& texte) {
        questions.append(texte);
        if (reponses_.empty())
            return Messages::Reponse::Non;
        const Messages::Reponse reponse = reponses_.front();
        reponses_.pop_front();
        return reponse;
    });
}

MessagesCaptures::~MessagesCaptures()
{
    Messages::Boite.remplace({});
    Messages::Question.remplace({});
}

} // namespace cyc::test
