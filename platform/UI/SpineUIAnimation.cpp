#include "platform/UI/SpineUIAnimation.h"

#include "engine/Scene/SceneObject.h"
#include "platform/UI/ISpineAnimationState.h"

namespace VerrinGamePlatform::UI {

void SpineUIAnimation::onStart() {
    if (!disableOnStart) return;
    if (eng::Skeleton* skeleton = skeletonGraphic.get()) skeleton->sceneObject().setActive(false);
}

void SpineUIAnimation::PlayAnimation(bool loop, const std::optional<std::string>& name, int trackIndex) {
    eng::Skeleton* skeleton = skeletonGraphic.get();
    if (skeleton == nullptr) return;
    if (disableOnStart) skeleton->sceneObject().setActive(true);
    for (const auto& component : skeleton->sceneObject().components())
        if (auto* state = dynamic_cast<ISpineAnimationState*>(component.get())) {
            state->SetAnimation(trackIndex, name.value_or(animationName), loop);
            return;
        }
}

}  // namespace VerrinGamePlatform::UI
