#include "MessagesCaptures.h"

namespace cyc::test {

MessagesCaptures::MessagesCaptures()
{
    Messages::Boite.remplace([this](Messages::Genre genre, const QString& texte) {
        (genre == Messages::Genre::Information ? informations : erreurs).append(texte);
    });
}

MessagesCaptures::~MessagesCaptures()
{
    Messages::Boite.remplace({});
}

} // namespace cyc::test
