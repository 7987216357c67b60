/*
 * Turns a world object's position into the screen box and angle that a pointer follows. The
 * factory creates the target and Setup names, places and registers it; bounds and rotation are
 * then computed afresh at each call, so they follow moving objects and cameras.
 */
#include "platform/Tutorials/GuidanceTargetInScene.h"

#include <cmath>

#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Tutorials {

GuidanceTargetInScene& GuidanceTargetInScene::Factory::Create(eng::SceneObject& parentTrans,
                                                              GuidanceTargetNames enumName) const {
    eng::SceneObject& object = parentTrans.createChild("GuidanceTarget_" + std::string(NameOf(enumName)));
    auto& target = object.addComponent<GuidanceTargetInScene>();
    target.Setup(parentTrans, enumName, _manager);
    return target;
}

// Init comes last because it may register the target at once, and the name and place must be set
// by then.
void GuidanceTargetInScene::Setup(eng::SceneObject& parentTrans, GuidanceTargetNames enumName,
                                  GuidanceTargetManager* manager) {
    EnumName = enumName;
    if (sceneObject().parent() != &parentTrans) sceneObject().setParent(&parentTrans, false);
    if (const auto* box = parentTrans.getComponent<eng::BoxShape2>())
        sceneObject().transform().setLocalPosition({box->offset.x, box->offset.y, 0.0f});
    if (manager != nullptr) Init(*manager);
}

// The camera found is kept and looked up again only when the kept one is gone.
eng::Camera* GuidanceTargetInScene::MainCamera() {
    if (eng::Camera* kept = _mainCamera.get()) return kept;
    eng::Camera* found = eng::Camera::main();
    if (found != nullptr) _mainCamera = *found;
    return found;
}

GuidanceBounds GuidanceTargetInScene::GetScreenBounds() {
    const eng::Vector3 p = sceneObject().transform().position();
    eng::Vector3 h{FIXED_SIZE / 2.0f, FIXED_SIZE / 2.0f, FIXED_SIZE / 2.0f};
    if (_isLookingATarget) {
        const eng::Vector3 look = LookingPosition();
        const float d = std::hypot(look.x - p.x, look.y - p.y);
        // The bar is measured along x, whatever the real direction: something 3 across and 4 up is
        // 5 away, giving half-extents 2.5 and 0.5. GetRotation supplies the angle.
        h = {d / 2.0f, 0.5f, 0.0f};
    }
    GuidanceBounds bounds;
    eng::Camera* camera = MainCamera();
    // Without a camera the bounds stay at their defaults.
    if (camera == nullptr) return bounds;
    bounds.center = camera->worldToScreenPoint(p);
    bounds.center.z = 0.0f;
    const eng::Vector3 a = camera->worldToScreenPoint(p - h);
    const eng::Vector3 b = camera->worldToScreenPoint(p + h);
    bounds.extents = {(b.x - a.x) / 2.0f, (b.y - a.y) / 2.0f, 0.0f};
    return bounds;
}

// originalRotation is the direction the picture points unturned, not a set of angles: with (1, 0)
// and a target straight above, the result is 90 degrees.
eng::Quaternion GuidanceTargetInScene::GetRotation(eng::Vector3 originalRotation) {
    if (!_isLookingATarget) return eng::Quaternion::identity();
    const eng::Vector3 p = sceneObject().transform().position();
    const eng::Vector3 look = LookingPosition();
    return TurnInPlane({originalRotation.x, originalRotation.y, 0.0f}, {look.x - p.x, look.y - p.y, 0.0f});
}

}  // namespace VerrinGamePlatform::Tutorials
