// The one printer of the application, chosen with the set-up dialog and used by
// every printout.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace cyc::Imprimante {

QPrinter& printer();
// The printer set-up dialog; tests replace it.
void Configuration(QWidget* parent);
void intercepteConfiguration(std::function<void()> script);

} // namespace cyc::Imprimante
