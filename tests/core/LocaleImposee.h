// Sets the program's default locale for the time of a test, so that texts that
// follow the user's locale do not depend on the machine that runs the tests.
#pragma once

#include <QLocale>

namespace cyc::test {

class LocaleImposee
{
public:
    explicit LocaleImposee(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleImposee() { QLocale::setDefault(ancienne_); }
    LocaleImposee(const LocaleImposee&) = delete;
    LocaleImposee& operator=(const LocaleImposee&) = delete;

private:
    QLocale ancienne_;
};

} // namespace cyc::test
