/*
 * Cuts short game-data texts into an id and an amount, at a colon with the amount parsed as a
 * number, or at underscores with it left as text.
 */
#include "platform/Utilities/StringUtils.h"

#include <vector>

#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"

namespace VerrinGamePlatform::Utilities {

std::pair<std::string, int> StringUtils::ParseItemAmount(std::string_view rewardString) {
    if (rewardString.empty() || rewardString.find(':') == std::string_view::npos) return {"", 0};
    const std::vector<std::string> pieces = eng::split(rewardString, ":");
    return {eng::trim(pieces[0]), eng::parseInt(eng::trim(pieces[1]))};
}

StringUtils::ItemStringParts StringUtils::SplitItemString(const std::string& itemString) {
    const std::size_t first = itemString.find('_');
    if (first == std::string::npos) return {itemString, std::nullopt};
    const std::size_t second = itemString.find('_', first + 1);
    // For "item_5_x" the underscores are at 4 and 6, so the length is 6 - 4 - 1 = 1, giving "5".
    // "item_" gives an empty quantity, not none.
    return {itemString.substr(0, first),
            itemString.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

}  // namespace VerrinGamePlatform::Utilities
