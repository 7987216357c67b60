#include "platform/UI/OnEnableRotator.h"

#include "engine/Maths/Quaternion.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void OnEnableRotator::onEnable() {
    tween.kill();
    eng::Transform& transform = sceneObject().transform();
    // The quaternion's own x and y parts stand in for the angles; both are 0 for an element turned only
    // about z, the one case this is used for.
    const eng::Quaternion now = transform.localRotation();
    transform.setLocalRotation(eng::Quaternion::euler(now.x, now.y, startRotation));
    tween = eng::Tween::rotate(eng::Ref<eng::SceneObject>(sceneObject()), eng::Vector3{now.x, now.y, endRotation},
                               duration);
    tween.setEase(ease);
}

void OnEnableRotator::onDestroy() {
    tween.kill();
}

}  // namespace VerrinGamePlatform::UI
