#pragma once
// The lock state a level indicator shows.
namespace VerrinGamePlatform::Sprites {

enum class LevelLockState { Locked = 0, Empty = 1, Full = 2 };

}  // namespace VerrinGamePlatform::Sprites
