#pragma once
// The packaged name lists the name editors read ("profanityList", "bondedNamesList"): text assets
// holding a JSON array of strings. Anything else reads as an empty list, logged with the list's key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::UI {

class NameListReader {
public:
    // The strings of the array in the text, in order; empty (logged) for text that is no such array.
    static std::vector<std::string> Read(std::string_view text, std::string_view addressKey);
    // Loads the text asset at the address key of the platform's address table and reads it, releasing
    // the handle; nothing when no asset came (an unknown key is logged). A cancel raises.
    static eng::Task<std::optional<std::vector<std::string>>> Load(std::string addressKey,
                                                                   eng::CancelToken token);
};

}  // namespace VerrinGamePlatform::UI
