#pragma once
// SummonType and the summoning pools' words ("basic", "dupe", "new"); None has no word.
#include <string>
#include <string_view>

#include "platform/Enumerations/SummonType.h"

namespace VerrinGamePlatform::Enumerations {

class SummonTypeOperations {
public:
    // Else eng::ArgumentException("Couldn't find SummonType entry for string " + word).
    static SummonType StringToType(std::string_view word);
    // None and values off the table throw eng::ArgumentException("Couldn't find string entry for
    // SummonType {0}").
    static std::string TypeToString(SummonType type);
};

}  // namespace VerrinGamePlatform::Enumerations
