#pragma once
// Short number texts for buttons and labels (1.5K, 2M, 1,234,567), the struck-through price text that
// shows an unboosted value above a boosted one, and small string utilities. Stateless; numbers follow the
// current culture unless said otherwise.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Text/StringComparison.h"

namespace Quorrel::Extensions {

class StringExtensions {
public:
    // Values of 1000 and more shortened with K, M or B and at most two decimals (halves to even):
    // 1500 gives 1.5K, 2000000 gives 2M. A positive maxNumericChars caps the digits shown, so with 3 the
    // value 1234 gives 1.23K and 123456 gives 123K. Smaller values are written whole.
    static std::string CreateMinifiedValue(int value, int maxNumericChars = -1);
    // Digit groups with the culture's separator; "0" for zero.
    static std::string AddCommasToNumber(long value);
    // The original value alone when there is no boost (buffedValue below 0 or equal to it); otherwise
    // "<s>original</s>\nbuffed".
    static std::string CreateBuffedValue(int originalValue, int buffedValue = -1, bool minified = true,
                                         int maxNumericChars = -1);

    static bool CaseInsensitiveContains(
        std::string_view text, std::string_view value,
        eng::StringComparison stringComparison = eng::StringComparison::CurrentCultureIgnoreCase);
    // A space before every upper-case letter that follows neither a space nor another upper-case letter:
    // HelloWorld gives Hello World, ABCDef stays. preserveAcronyms changes nothing.
    static std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);
    static std::string RemoveWhitespace(std::string_view input);
    // The first character upper-cased by the invariant rules.
    static std::string FirstLetterToUpperCase(std::string_view s);
    // The first element equal to value ignoring case (ordinal), or -1.
    static int IndexOfCaseInsensitive(std::span<const std::string> array, std::string_view value);
    static std::optional<std::string> NullIfEmpty(const std::optional<std::string>& s);
    // Every occurrence of mark replaced, left to right; an empty mark changes nothing.
    static std::string ReplaceAll(std::string_view text, std::string_view mark, std::string_view with);
};

}  // namespace Quorrel::Extensions
