#pragma once
// Text helpers of the game data.
#include <string>
#include <string_view>
#include <utility>

namespace VerrinGamePlatform::Utilities {

class StringUtils {
public:
    // "item:count" to (item, count), each piece trimmed; pieces after the second are ignored. A text
    // without ":" (or empty) gives ("", 0). A count that is not a decimal 32-bit integer throws
    // eng::FormatException (eng::OverflowException when out of range).
    static std::pair<std::string, int> ParseItemAmount(std::string_view rewardString);
};

}  // namespace VerrinGamePlatform::Utilities
