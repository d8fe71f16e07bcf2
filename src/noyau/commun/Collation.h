// The order of the sorted lists: letter case ignored entirely, accents deciding
// only between texts otherwise equal, hyphens and apostrophes likewise.
//
// ICU does the work through a French QCollator at secondary strength (case
// ignored, accents after the letters). Hyphens and apostrophes would weigh as
// letters there, so they are first removed and the full texts are compared only
// when the shortened ones are equal. Blanks keep their weight: "Jean Zed" sorts
// before "Jeanne".
#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <memory>
#include <optional>

namespace cyc {

class Collation
{
public:
    Collation();
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // -1, 0 or 1. Zero means "the same entry" for the duplicate test.
    int compare(const QString& a, const QString& b) const;

    // A precomputed key; comparing two keys gives the same answer as compare()
    // on their texts, much faster when a long list is sorted or searched.
    struct Cle
    {
        QCollatorSortKey principale;              // text without hyphens and apostrophes
        std::optional<QCollatorSortKey> complete; // full text, only when it differs
        const QCollatorSortKey& pleine() const { return complete ? *complete : principale; }
        // -1, 0 or 1.
        friend int comparer(const Cle& a, const Cle& b);
    };
    Cle cle(const QString& texte) const;

    // The text that is compared first: `'`, `’` and `-` removed.
    static QString sansTiretsNiApostrophes(const QString& texte);

    static const Collation& instance();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cyc
