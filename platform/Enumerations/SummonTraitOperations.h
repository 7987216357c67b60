#pragma once
// SummonTrait and the static data's trait words ("egg", "set", "region", "rarity", "size", "setEgg").
#include <string>
#include <string_view>

#include "platform/Enumerations/SummonTrait.h"

namespace VerrinGamePlatform::Enumerations {

class SummonTraitOperations {
public:
    // Exact words only; else eng::ArgumentException("Couldn't find SummonTrait entry for string " + word).
    static SummonTrait StringToTrait(std::string_view word);
    // Else eng::ArgumentException("Couldn't find string entry for SummonTrait {0}").
    static std::string TraitToString(SummonTrait trait);
};

}  // namespace VerrinGamePlatform::Enumerations
