// Tool tips of the whole application, shown or not.
#pragma once

namespace cyc::Infobulles {

void active(bool oui);
bool actives();

} // namespace cyc::Infobulles
