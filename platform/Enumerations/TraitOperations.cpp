/*
 * Supplies the ordered trait lists, maps set types to traits and converts traits to and from their
 * names. The name conversions walk the enum's member list, so no second word table needs keeping
 * here. Lookups that match nothing end in an ArgumentException.
 */
#include "platform/Enumerations/TraitOperations.h"

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/EnumMembers.h"

namespace VerrinGamePlatform::Enumerations {

// Egg, Set and SetEgg have no entry, so callers must allow for a missing key. The order inside
// each vector is part of the result: Rare stands at index 2 of the rarities.
const std::map<SummonTrait, std::vector<Trait>>& TraitOperations::TraitOrders() {
    static const std::map<SummonTrait, std::vector<Trait>> orders = {
        {SummonTrait::Region, {Trait::America, Trait::Asia, Trait::Europe, Trait::Africa, Trait::Oceania}},
        {SummonTrait::Rarity, {Trait::Common, Trait::Uncommon, Trait::Rare, Trait::Epic, Trait::Legendary}},
        {SummonTrait::Size, {Trait::Small, Trait::Medium, Trait::Large}}};
    return orders;
}

// The switch has no default, which lets compilers warn when SetType gains an unhandled member; a
// value outside the enumerators falls through to the throw.
Trait TraitOperations::GetTrait(SetType setType) {
    switch (setType) {
        case SetType::NORMAL:
            return Trait::None;
        case SetType::EVENT:
            return Trait::Event;
        case SetType::UNLOCKED_SOCIAL:
            return Trait::UnlockedSocial;
        case SetType::FROG:
            return Trait::Frog;
        case SetType::BEEFLY:
            return Trait::Beefly;
        case SetType::LUNAR:
            return Trait::Lunar;
        case SetType::ZODIAC:
            return Trait::Zodiac;
        case SetType::LOCKED_SOCIAL:
            return Trait::LockedSocial;
        case SetType::MINI_EVENT_REWARD:
            return Trait::MiniEventReward;
    }
    throw eng::ArgumentException(
        eng::format("unhandled SetType: {0}", Extensions::EnumMembers<SetType>::Name(setType)));
}

Trait TraitOperations::StringToTrait(std::string_view word) {
    for (const auto& [value, name] : Extensions::EnumMembers<Trait>::All())
        if (name == word) return value;
    throw eng::ArgumentException("Couldn't find Trait entry for string " + std::string(word));
}

std::string TraitOperations::TraitToString(Trait trait) {
    for (const auto& [value, name] : Extensions::EnumMembers<Trait>::All())
        if (value == trait) return std::string(name);
    // The trait matched no member and so has no name to print; the message carries its number
    // instead.
    throw eng::ArgumentException(
        eng::format("Couldn't find string entry for SummonTrait {0}", static_cast<int>(trait)));
}

}  // namespace VerrinGamePlatform::Enumerations
