#include "Collation.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace cyc {

namespace {

int signe(int n)
{
    return (n > 0) - (n < 0);
}

bool estRetire(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

} // namespace

struct Collation::Impl
{
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};

    Impl()
    {
        // Secondary strength in ICU: case ignored, accents weighed after every letter.
        collateur.setCaseSensitivity(Qt::CaseInsensitive);
        // "Item10" sorts before "Item9", as letters and digits are read one by one.
        collateur.setNumericMode(false);
        // Shifting punctuation would make blanks ignorable as well.
        collateur.setIgnorePunctuation(false);
    }

    int compareTextes(const QString& a, const QString& b) const
    {
        // QCollator answers for an empty text without asking ICU, which can
        // disagree with the keys when the other text is made of ignorable
        // characters only; the keys are then the reference.
        if (a.isEmpty() || b.isEmpty())
            return signe(collateur.sortKey(a).compare(collateur.sortKey(b)));
        return signe(collateur.compare(a, b));
    }
};

Collation::Collation() : impl_(std::make_unique<Impl>()) {}

Collation::~Collation() = default;

QString Collation::sansTiretsNiApostrophes(const QString& texte)
{
    // Most entries hold none of them: share the text instead of copying it.
    if (std::none_of(texte.begin(), texte.end(), estRetire))
        return texte;
    QString court = texte;
    court.removeIf(estRetire);
    return court;
}

int Collation::compare(const QString& a, const QString& b) const
{
    const QString courtA = sansTiretsNiApostrophes(a);
    const QString courtB = sansTiretsNiApostrophes(b);
    const int r = impl_->compareTextes(courtA, courtB);
    if (r != 0)
        return r;
    if (courtA.size() == a.size() && courtB.size() == b.size())
        return 0;
    return impl_->compareTextes(a, b);
}

Collation::Cle Collation::cle(const QString& texte) const
{
    const QString court = sansTiretsNiApostrophes(texte);
    Cle k{impl_->collateur.sortKey(court), std::nullopt};
    if (court.size() != texte.size())
        k.complete = impl_->collateur.sortKey(texte);
    return k;
}

int comparer(const Collation::Cle& a, const Collation::Cle& b)
{
    const int r = a.principale.compare(b.principale);
    if (r != 0)
        return signe(r);
    if (!a.complete && !b.complete)
        return 0;
    return signe(a.pleine().compare(b.pleine()));
}

const Collation& Collation::instance()
{
    static const Collation collation;
    return collation;
}

} // namespace cyc
