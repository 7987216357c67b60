#pragma once
// A compiled regular expression over UTF-8 text, with Unicode-aware classes and case folding. Searches
// are leftmost-first; look-ahead and look-behind work, and look-behind may see text before the start
// index. Positions and the start index are byte offsets into the input; a start inside a character
// moves on to the next one. Invalid UTF-8 in the input never matches but does not fail the search
// (such input is searched more slowly).
//
// A pattern that does not compile is an error: the constructor throws RegexError, tryCreate gives
// nothing. A search that the library gives up on (for example a runaway pattern that hits the match
// limit) logs an error and counts as no match.
//
// Regex is an immutable value: copies share the compiled form, and any thread may search with it.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Regex/RegexMatch.h"
#include "engine/Regex/RegexOptions.h"

namespace eng {

class RegexError : public std::invalid_argument {
public:
    RegexError(const std::string& message, std::size_t offset)
        : std::invalid_argument(message), offset_(offset) {}
    // Byte offset in the pattern where the error was found.
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

class Regex {
public:
    using Evaluator = std::function<std::string(const RegexMatch&)>;

    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    static std::optional<Regex> tryCreate(std::string_view pattern, RegexOptions options = RegexOptions::None,
                                          std::string* outError = nullptr);

    const std::string& pattern() const;
    RegexOptions options() const;
    // Capturing groups, not counting the whole match.
    std::size_t groupCount() const;
    // The number of the (first) group with that name, or nothing.
    std::optional<std::size_t> groupNumber(std::string_view name) const;

    bool isMatch(std::string_view input, std::size_t startAt = 0) const;
    // The leftmost match at or after startAt; a failed match when there is none or startAt is past the
    // end.
    RegexMatch match(std::string_view input, std::size_t startAt = 0) const;
    // Every match from startAt on, left to right, not overlapping. After an empty match the next search
    // starts one character further on.
    std::vector<RegexMatch> matches(std::string_view input, std::size_t startAt = 0) const;

    // Replaces the matches (at most count of them when count >= 0) from startAt on. In replacement:
    //   $1, ${1}  group 1 (any number)     ${name}  a named group
    //   $& or $0  the whole match          $$       a dollar sign
    //   $`        the text before the match   $'   the text after it
    //   $+        the last group           $_       the whole input
    // A reference to a group the expression does not have stays as literal text.
    std::string replace(std::string_view input, std::string_view replacement, int count = -1,
                        std::size_t startAt = 0) const;
    std::string replace(std::string_view input, const Evaluator& evaluator, int count = -1,
                        std::size_t startAt = 0) const;

    // The compiled form, shared by copies; opaque outside the implementation.
    struct Compiled;

private:
    explicit Regex(std::shared_ptr<const Compiled> compiled);
    template <class Visit>
    void forEachMatch(std::string_view input, std::size_t startAt, int count, Visit&& visit) const;

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace eng
