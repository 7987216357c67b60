/*
 * Starts a named animation on an element's skeleton, first showing the skeleton if it was set to
 * start hidden. Without a skeleton both methods do nothing.
 */
#include "platform/UI/SpineUIAnimation.h"

#include <stdexcept>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void SpineUIAnimation::onStart() {
    if (!disableOnStart) return;
    if (eng::Skeleton* skeleton = skeletonGraphic.get()) skeleton->sceneObject().setActive(false);
}

void SpineUIAnimation::PlayAnimation(bool loop, const std::optional<std::string>& name, int trackIndex) {
    eng::Skeleton* skeleton = skeletonGraphic.get();
    if (skeleton == nullptr) return;
    if (disableOnStart) skeleton->sceneObject().setActive(true);
    // value_or returns a temporary; binding it to a const reference keeps it alive to the end of
    // the method, including the catch block.
    const std::string& animation = name.value_or(animationName);
    try {
        skeleton->state().setAnimation(trackIndex, animation, loop);
    } catch (const std::invalid_argument&) {
        // The element's skeleton is content: a name it lacks is logged and plays nothing.
        eng::logError("[SpineUIAnimation] The skeleton of " + sceneObject().name() + " has no animation " + animation);
    }
}

}  // namespace VerrinGamePlatform::UI
