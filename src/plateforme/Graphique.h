// The drawing surfaces (the chart, the year diagram) as assistive technologies
// see them: a chart with a fixed name and a description asked for each time,
// so that it always tells what is drawn now.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace cyc::Graphique {

void DecritGraphique(QWidget& surface, const QString& nom, std::function<QString()> description);

} // namespace cyc::Graphique
