#pragma once
// A thing the guidance pointers can point at, carrying one name. While enabled it is in the registry
// (GuidanceTargetManager) under its name, once the manager has been given; disabled or freed, it leaves.
// It may look at another object: then it spans the distance to it and turns toward it, which is how a
// routine pointer draws a path. Main thread only.
#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Tutorials/GuidanceTargetNames.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Tutorials {

class GuidanceTargetManager;

// Screen-space bounds: centre and half-extents, in screen units.
struct GuidanceBounds {
    eng::Vector3 center;
    eng::Vector3 extents;
};

class GuidanceTarget : public eng::Component {
public:
    GuidanceTargetNames EnumName = GuidanceTargetNames::Foliage;

    std::string_view ID() const { return NameOf(EnumName); }
    // Registers at once when enabled. The manager keeps a handle to the target, never the reverse
    // beyond the manager's life (it clears the target's pointer when it goes).
    void Init(GuidanceTargetManager& guidanceTargetManager);
    GuidanceTargetManager* Manager() const { return _guidanceTargetManager; }

    void LookTarget(eng::SceneObject& target);
    bool IsLooking() const { return _isLookingATarget; }

    virtual GuidanceBounds GetScreenBounds() { return {}; }
    virtual eng::Quaternion GetRotation(eng::Vector3 originalRotation) {
        (void)originalRotation;
        return eng::Quaternion::identity();
    }
    virtual void SetInteractive(bool interactive) { (void)interactive; }

protected:
    void onEnable() override;
    void onDisable() override;

    // Where the looked-at thing is now, or where it was last seen once it is gone.
    eng::Vector3 LookingPosition() const;
    // The shortest turn, about the screen's normal, of (from.x, from.y) onto (to.x, to.y).
    static eng::Quaternion TurnInPlane(eng::Vector3 from, eng::Vector3 to);

    bool _isLookingATarget = false;
    eng::Ref<eng::SceneObject> _lookingTarget;
    eng::Vector3 _LastLookingPos;

private:
    friend class GuidanceTargetManager;
    GuidanceTargetManager* _guidanceTargetManager = nullptr;
};

}  // namespace VerrinGamePlatform::Tutorials
