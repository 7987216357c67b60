#pragma once

namespace VerrinGamePlatform::UI {

// Where a toast sits on its entity.
enum class ToastDisplayType { AboveEntity = 0, BelowEntity = 1 };

}  // namespace VerrinGamePlatform::UI
