#pragma once
// The sections of the collection book, as the book's tabs and its attention counts name them.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class PediaBookSection : std::int32_t {
    Contents = 0,
    Sets = 1,
    EventSets = 2,
    Creatures = 3,
    Decorations = 4,
    Missions = 5,
    Goals = 6,
    HowToPlay = 7,
    Species = 8,
};

}  // namespace VerrinGamePlatform::Enumerations
