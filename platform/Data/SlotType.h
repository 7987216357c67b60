#pragma once
// The kinds of spot an entity can sit in; every per-kind table of the rooms has one entry per member.
// `unknown` also marks the empty slot record given back when no slot exists.

namespace VerrinGamePlatform::Data {

enum class SlotType : int {
    summonFlower = 0,
    pollenFlower = 1,
    pollen = 2,
    moth = 3,
    mission = 4,
    leaf = 5,
    pupa = 6,
    egg = 7,
    frogFood = 8,
    frogCage = 9,
    hiddenBug = 10,
    decoration = 11,
    unknown = 12,
    petalSpawn = 13,
    gift = 14,
    wispBaby = 15,
    mushroom = 16,
};

inline constexpr int SlotTypeCount = 17;

// The member's name, as logs write it; "unknown" for a value outside the list.
constexpr const char* SlotTypeName(SlotType type) {
    constexpr const char* names[SlotTypeCount] = {
        "summonFlower", "pollenFlower", "pollen",   "moth",     "mission",   "leaf",
        "pupa",         "egg",          "frogFood", "frogCage", "hiddenBug", "decoration",
        "unknown",      "petalSpawn",   "gift",     "wispBaby", "mushroom"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < SlotTypeCount ? names[index] : "unknown";
}

}  // namespace VerrinGamePlatform::Data
