// The order of the sorted lists: letter case ignored entirely, accents deciding
// only between texts otherwise equal, hyphens and apostrophes likewise.
#pragma once

#include <QString>

#include <memory>

namespace cyc {

class Collation
{
public:
    Collation();
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // <0, 0, >0. Zero means "the same entry" for the duplicate test.
    int compare(const QString& a, const QString& b) const;

    // A precomputed key; comparing two keys gives the same answer as compare()
    // on their texts, much faster when a long list is sorted.
    struct Cle
    {
        QByteArray principale; // texts without hyphens and apostrophes
        QByteArray complete;   // full texts, when the first keys are equal
        friend int comparer(const Cle& a, const Cle& b);
    };
    Cle cle(const QString& texte) const;

    static const Collation& instance();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cyc
