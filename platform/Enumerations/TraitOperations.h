#pragma once
// Trait: its names, the trait of each set type, and the orders the summoning rules walk.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Enumerations/Trait.h"

namespace VerrinGamePlatform::Enumerations {

class TraitOperations {
public:
    // Region, Rarity and Size to their traits in scale order.
    static const std::map<SummonTrait, std::vector<Trait>>& TraitOrders();

    // Else eng::ArgumentException("unhandled SetType: {0}").
    static Trait GetTrait(SetType setType);
    // The member's name, spelled exactly; else eng::ArgumentException("Couldn't find Trait entry for
    // string " + word).
    static Trait StringToTrait(std::string_view word);
    // Else eng::ArgumentException("Couldn't find string entry for SummonTrait {0}"), naming SummonTrait
    // as the data's tools always have.
    static std::string TraitToString(Trait trait);
};

}  // namespace VerrinGamePlatform::Enumerations
