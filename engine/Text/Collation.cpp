#include "engine/Text/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <cstdint>
#include <string>

#include "engine/Text/Strings.h"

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

}  // namespace

// Two collators, because a collator's strength may not change while other threads compare with it.
struct Collation::Collators {
    UCollator* exact = nullptr;       // tertiary strength: case counts
    UCollator* ignoreCase = nullptr;  // secondary strength: accents count, case does not
    ~Collators() {
        ucol_close(exact);
        ucol_close(ignoreCase);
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
    const UCollator* collator = ignoreCase ? collators_->ignoreCase : collators_->exact;
    constexpr std::size_t kMaxLength = INT32_MAX;  // ICU's lengths are 32-bit
    if (collator != nullptr && a.size() <= kMaxLength && b.size() <= kMaxLength) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                                         b.data(), static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    // Without ICU's collation data the order is at least total and stable.
    const int r = ignoreCase ? compareOrdinalIgnoreCase(a, b) : compareOrdinal(a, b);
    return (r > 0) - (r < 0);
}

}  // namespace eng
