/*
 * Implements the rarity conversions as pure functions: a fixed word table for parsing, switches
 * for the steps, and a multiplication for the event value.
 */
#include "platform/Enumerations/RarityOperations.h"

#include <string>
#include <unordered_map>

#include "engine/Text/ArgumentException.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Enumerations {

namespace {

// Built once, on first use. The string_view keys point at literals, which last for the whole
// program, so they cannot dangle.
const std::unordered_map<std::string_view, Rarity>& stringToRarityLookup() {
    static const std::unordered_map<std::string_view, Rarity> lookup = {
        {"common", Rarity::Common},       {"uncommon", Rarity::Uncommon},   {"rare", Rarity::Rare},
        {"epic", Rarity::Epic},           {"legendary", Rarity::Legendary}, {"Common", Rarity::Common},
        {"Uncommon", Rarity::Uncommon},   {"Rare", Rarity::Rare},           {"Epic", Rarity::Epic},
        {"Legendary", Rarity::Legendary}, {"COMMON", Rarity::Common},       {"UNCOMMON", Rarity::Uncommon},
        {"RARE", Rarity::Rare},           {"EPIC", Rarity::Epic},           {"LEGENDARY", Rarity::Legendary}};
    return lookup;
}

}  // namespace

Rarity RarityOperations::Parse(std::string_view rarityString) {
    const auto& lookup = stringToRarityLookup();
    auto it = lookup.find(rarityString);
    // The lookup is exact, with no trimming or case folding: "rArE" or "rare " throws.
    if (it == lookup.end())
        throw eng::ArgumentException("Unable to parse rarity " + std::string(rarityString));
    return it->second;
}

Rarity RarityOperations::Upgrade(Rarity rarity) {
    // Steps by name, so the order holds whatever numbers the enum uses. The default keeps the top
    // at Legendary.
    switch (rarity) {
        case Rarity::Common:
            return Rarity::Uncommon;
        case Rarity::Uncommon:
            return Rarity::Rare;
        case Rarity::Rare:
            return Rarity::Epic;
        default:
            return Rarity::Legendary;
    }
}

Rarity RarityOperations::Downgrade(Rarity rarity) {
    switch (rarity) {
        case Rarity::Legendary:
            return Rarity::Epic;
        case Rarity::Epic:
            return Rarity::Rare;
        case Rarity::Rare:
            return Rarity::Uncommon;
        default:
            return Rarity::Common;
    }
}

int RarityOperations::GetValueForRarity(Rarity rarity) {
    const int number = static_cast<int>(rarity);
    // The bounds are Common and Legendary. A rarity numbered 6 would be worth 0 until the upper
    // bound is raised.
    if (number < 1 || number > 5) return 0;
    // Grows linearly: Epic, number 4, is worth four times the multiplier.
    return Constants::VerrinConstants::miniEventRarityValueMultiplier * number;
}

}  // namespace VerrinGamePlatform::Enumerations
