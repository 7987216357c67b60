#pragma once
// The decoration menu's two tabs: the pieces in storage and those placed in the garden.
namespace VerrinGamePlatform::UI {

enum class DecorMenuTabs : int { Storage = 0, Forest = 1 };

}  // namespace VerrinGamePlatform::UI
