#pragma once
// How a game may scale the collection book's species images: the factors a species' image size is
// multiplied by. This game provides none.
#include <string_view>

#include "engine/Maths/Vector2.h"

namespace VerrinGamePlatform::Sprites {

class SkeletonScaleLookup {
public:
    virtual ~SkeletonScaleLookup() = default;
    virtual eng::Vector2 GetScaleForSpecies(std::string_view skeletonID) const = 0;
};

}  // namespace VerrinGamePlatform::Sprites
