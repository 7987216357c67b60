#pragma once
// Single sprites that are always loaded, by name ("HC", "SC", "FlyFat01", "egg_Rare", ...).
#include <memory>

#include "engine/Sprites/Sprite.h"
#include "platform/Sprites/AssetLookup.h"

namespace VerrinGamePlatform::Sprites {

class StaticSpriteLookup : public AssetLookup<std::shared_ptr<eng::Sprite>> {};

}  // namespace VerrinGamePlatform::Sprites
