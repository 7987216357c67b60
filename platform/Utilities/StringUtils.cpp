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

}  // namespace VerrinGamePlatform::Utilities
