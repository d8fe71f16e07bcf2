// Qt's French catalogue of this Qt version lacks a few texts of the print
// dialog (its Options tab and the printer properties): without them the
// dialog shows English among French. This small catalogue of the program's
// own gives exactly those, and nothing else: installed after Qt's, it is
// asked first and passes every other text on to it.
#pragma once

#include <QTranslator>

namespace cyc {

class ComplementsTraductionQt : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexte, const char* source, const char* desambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace cyc
