#include "platform/UI/MiniEventGiftMilestoneBlock.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void MiniEventGiftMilestoneBlock::ShowBlock() {
    sceneObject().setActive(true);
}

void MiniEventGiftMilestoneBlock::HideBlock() {
    sceneObject().setActive(false);
}

}  // namespace VerrinGamePlatform::UI
