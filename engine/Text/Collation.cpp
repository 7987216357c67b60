#include "engine/Text/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/usearch.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Text/Strings.h"
#include "engine/Text/Utf16.h"

namespace eng {

namespace {

// ICU's locale id for a culture name such as "en-US"; "" (the root) when it has none.
std::string localeId(std::string_view cultureName) {
    if (cultureName.empty()) return {};
    const std::string tag(cultureName);
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), id, sizeof id, nullptr, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
    return id;
}

UCollator* openCollator(const std::string& locale, UColAttributeValue strength) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.c_str(), &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    ucol_setStrength(collator, strength);
    return collator;
}

constexpr std::size_t kMaxLength = INT32_MAX;  // ICU's lengths are 32-bit

int32_t length32(const std::u16string& text) {
    return static_cast<int32_t>(text.size());
}

// True when the units carry no weight at all (empty, or only characters such as a soft hyphen).
bool weightless(const UCollator* collator, const char16_t* units, int32_t count) {
    return count == 0 || ucol_strcoll(collator, units, count, u"", 0) == UCOL_EQUAL;
}

struct Match {
    int32_t index;
    int32_t length;
};

// The first (or last) match of a pattern with weight in a text, in UTF-16 units.
std::optional<Match> search(const UCollator* collator, const std::u16string& text,
                            const std::u16string& pattern, bool last) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UStringSearch* searcher = usearch_openFromCollator(pattern.data(), length32(pattern), text.data(),
                                                       length32(text), collator, nullptr, &status);
    std::optional<Match> match;
    if (U_SUCCESS(status)) {
        const int32_t at = last ? usearch_last(searcher, &status) : usearch_first(searcher, &status);
        if (U_SUCCESS(status) && at != USEARCH_DONE) match = Match{at, usearch_getMatchedLength(searcher)};
    }
    usearch_close(searcher);
    return match;
}

StringComparison ordinalOf(bool ignoreCase) {
    return ignoreCase ? StringComparison::OrdinalIgnoreCase : StringComparison::Ordinal;
}

}  // namespace

// Two collators, because a collator's strength may not change while other threads compare with it.
struct Collation::Collators {
    UCollator* exact = nullptr;       // tertiary strength: case counts
    UCollator* ignoreCase = nullptr;  // secondary strength: accents count, case does not
    ~Collators() {
        ucol_close(exact);
        ucol_close(ignoreCase);
    }
    // The collator for the comparison, or null when ICU cannot take the texts (no data, too long).
    const UCollator* pick(std::string_view a, std::string_view b, bool ignoringCase) const {
        const UCollator* collator = ignoringCase ? ignoreCase : exact;
        return a.size() <= kMaxLength && b.size() <= kMaxLength ? collator : nullptr;
    }
};

Collation::Collation(std::string_view cultureName) : collators_(std::make_unique<Collators>()) {
    const std::string locale = localeId(cultureName);
    collators_->exact = openCollator(locale, UCOL_TERTIARY);
    collators_->ignoreCase = openCollator(locale, UCOL_SECONDARY);
}

Collation::~Collation() = default;

int Collation::compare(std::string_view a, std::string_view b, bool ignoreCase) const {
    if (a == b) return 0;
    if (const UCollator* collator = collators_->pick(a, b, ignoreCase)) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                                         b.data(), static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    // Without ICU's collation data the order is at least total and stable.
    const int r = ignoreCase ? compareOrdinalIgnoreCase(a, b) : compareOrdinal(a, b);
    return (r > 0) - (r < 0);
}

long Collation::indexOf(std::string_view text, std::string_view value, bool ignoreCase) const {
    const UCollator* collator = collators_->pick(text, value, ignoreCase);
    if (collator == nullptr) return eng::indexOf(text, value, ordinalOf(ignoreCase));
    const std::u16string pattern = toUtf16(value);
    if (weightless(collator, pattern.data(), length32(pattern))) return 0;
    const std::optional<Match> match = search(collator, toUtf16(text), pattern, false);
    return match ? match->index : -1;
}

bool Collation::isPrefix(std::string_view text, std::string_view prefix, bool ignoreCase) const {
    const UCollator* collator = collators_->pick(text, prefix, ignoreCase);
    if (collator == nullptr) return startsWith(text, prefix, ordinalOf(ignoreCase));
    const std::u16string pattern = toUtf16(prefix);
    if (weightless(collator, pattern.data(), length32(pattern))) return true;
    const std::u16string units = toUtf16(text);
    const std::optional<Match> match = search(collator, units, pattern, false);
    return match && weightless(collator, units.data(), match->index);
}

bool Collation::isSuffix(std::string_view text, std::string_view suffix, bool ignoreCase) const {
    const UCollator* collator = collators_->pick(text, suffix, ignoreCase);
    if (collator == nullptr) return endsWith(text, suffix, ordinalOf(ignoreCase));
    const std::u16string pattern = toUtf16(suffix);
    if (weightless(collator, pattern.data(), length32(pattern))) return true;
    const std::u16string units = toUtf16(text);
    const std::optional<Match> match = search(collator, units, pattern, true);
    if (!match) return false;
    const int32_t end = match->index + match->length;
    return weightless(collator, units.data() + end, length32(units) - end);
}

}  // namespace eng
