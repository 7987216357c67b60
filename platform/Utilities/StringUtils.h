#pragma once
// Text helpers of the game data.
#include <optional>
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

    // An item string split at its underscores: the first field and, when it has an underscore, the
    // second ("item_5" gives ("item", "5"), "item_5_x" the same, "item" ("item", none)).
    struct ItemStringParts {
        std::string itemID;
        std::optional<std::string> quantity;
    };
    static ItemStringParts SplitItemString(const std::string& itemString);
};

}  // namespace VerrinGamePlatform::Utilities
