#pragma once
// The linguistic order of one culture: ICU's collation for the culture's language, or the root order for
// the invariant culture and for names ICU does not know. Letters compare without case and accents
// first, then by accent, then by case (lower case first); punctuation and symbols come before digits,
// digits before letters.
//
// Immutable once built and safe to use from any thread; a Culture owns one and shares it with its copies.
#include <memory>
#include <string_view>

namespace eng {

class Collation {
public:
    // `cultureName` as a culture names itself ("en-US"); "" is the root order.
    explicit Collation(std::string_view cultureName);
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // -1, 0 or 1. Ignoring case still tells accents apart. Malformed UTF-8 compares as U+FFFD.
    int compare(std::string_view a, std::string_view b, bool ignoreCase) const;
    // Searches by this order: a match is a run of whole characters that compares equal to `value`, so
    // "e\u0301" finds "\u00E9" and characters without weight (a soft hyphen) are passed over. indexOf
    // gives the UTF-16 index of the first match, or -1; a value without weight (or empty) matches at 0.
    long indexOf(std::string_view text, std::string_view value, bool ignoreCase) const;
    bool isPrefix(std::string_view text, std::string_view prefix, bool ignoreCase) const;
    bool isSuffix(std::string_view text, std::string_view suffix, bool ignoreCase) const;

private:
    struct Collators;

    std::unique_ptr<Collators> collators_;
};

}  // namespace eng
