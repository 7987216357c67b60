/*
 * Keeps a target in the registry while it is enabled and works out where, and at what angle, it
 * looks.
 */
#include "platform/Tutorials/GuidanceTarget.h"

#include <cmath>
#include <numbers>

#include "engine/Scene/SceneObject.h"
#include "platform/Tutorials/GuidanceTargetManager.h"

namespace VerrinGamePlatform::Tutorials {

// onEnable does nothing while the manager is unset, so a target already enabled by now registers
// here.
void GuidanceTarget::Init(GuidanceTargetManager& guidanceTargetManager) {
    _guidanceTargetManager = &guidanceTargetManager;
    guidanceTargetManager.Track(*this);
    if (isActiveAndEnabled()) guidanceTargetManager.Regist(*this);
}

void GuidanceTarget::onEnable() {
    if (_guidanceTargetManager != nullptr) _guidanceTargetManager->Regist(*this);
}

void GuidanceTarget::onDisable() {
    if (_guidanceTargetManager != nullptr) _guidanceTargetManager->Deregist(*this);
}

void GuidanceTarget::LookTarget(eng::SceneObject& target) {
    _lookingTarget = target;
    _isLookingATarget = true;
    // Recorded only at this call, so once the object is gone LookingPosition gives where it stood
    // then.
    _LastLookingPos = target.transform().position();
}

eng::Vector3 GuidanceTarget::LookingPosition() const {
    if (const eng::SceneObject* looked = _lookingTarget.get()) return looked->transform().position();
    return _LastLookingPos;
}

// From (1, 0) to (0, 2), cross is 2 and dot is 0, giving 90 degrees. Both are 0 only when a vector
// has no length in the plane, which means no turn.
eng::Quaternion GuidanceTarget::TurnInPlane(eng::Vector3 from, eng::Vector3 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    if (cross == 0.0f && dot == 0.0f) return eng::Quaternion::identity();
    const float degrees = std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
    return eng::Quaternion::angleAxis(degrees, {0.0f, 0.0f, 1.0f});
}

}  // namespace VerrinGamePlatform::Tutorials
