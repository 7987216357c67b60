#pragma once
// A guidance target on a world object: its screen bounds are a fixed-size box (FIXED_SIZE world units)
// about its position as the main camera sees it, or, while looking at something, a bar spanning the
// distance to it. Entities carry one under a child and show or hide its object. Its factory makes one
// under a given parent and registers it.
#include "engine/Camera/Camera.h"
#include "engine/Injection/Deps.h"
#include "platform/Tutorials/GuidanceTarget.h"

namespace VerrinGamePlatform::Tutorials {

class GuidanceTargetInScene : public GuidanceTarget {
public:
    static constexpr float FIXED_SIZE = 4.0f;

    // Makes the target on a new object under the parent (at the parent's box collider's offset when it
    // has one) and registers it. Bound in the game scene's container; the products belong to the scene.
    class Factory {
    public:
        using Inject = eng::Deps<GuidanceTargetManager&>;
        void Init(GuidanceTargetManager& guidanceTargetManager) { _manager = &guidanceTargetManager; }
        GuidanceTargetInScene& Create(eng::SceneObject& parentTrans, GuidanceTargetNames enumName) const;

    private:
        GuidanceTargetManager* _manager = nullptr;
    };

    void Setup(eng::SceneObject& parentTrans, GuidanceTargetNames enumName, GuidanceTargetManager* manager);

    GuidanceBounds GetScreenBounds() override;
    eng::Quaternion GetRotation(eng::Vector3 originalRotation) override;

private:
    eng::Camera* MainCamera();
    eng::Ref<eng::Camera> _mainCamera;
};

}  // namespace VerrinGamePlatform::Tutorials
