// The game manager's steps for the garden's hints.
#include "game/Managers/GameManager.h"
#include "platform/Managers/SoftGuidanceManager.h"

namespace Glissom::Managers {

void GameManager::StartSoftGuidance() {
    VerrinGamePlatform::Managers::SoftGuidanceManager* hints = _small.hints;
    if (hints == nullptr) return;
    // This game leaves no hint out.
    hints->ManualStart(std::nullopt);
    Step(std::string("Hints started: ") +
         (hints->SoftGuidanceUnlocked() ? "showing" : "waiting for the unlock score"));
}

void GameManager::CleanUpSoftGuidance() {
    if (_small.hints == nullptr) return;
    _small.hints->CleanupManager();
    Step("Cleaned up: SoftGuidanceManager");
}

}  // namespace Glissom::Managers
