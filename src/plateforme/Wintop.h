// Keeps a window above all others, or lets it go back among them.
#pragma once

class QWidget;

namespace cyc {

// Changes only the stacking: the window is neither moved, resized nor
// activated, and is shown.
void PremierPlan(QWidget* fenetre, bool dessus);

} // namespace cyc
