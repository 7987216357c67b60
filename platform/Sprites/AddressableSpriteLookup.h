#pragma once
// Sprites in addressable content, by name, as references to load. Nothing in this game reads it.
#include "engine/Content/AssetReferenceT.h"
#include "engine/Sprites/Sprite.h"
#include "platform/Sprites/AssetLookup.h"

namespace VerrinGamePlatform::Sprites {

class AddressableSpriteLookup : public AssetLookup<eng::AssetReferenceT<eng::Sprite>> {};

}  // namespace VerrinGamePlatform::Sprites
