#pragma once
// A guidance target on an interface element: its bounds centre on the element's centre (plus an
// offset), half-extents (125, 125) unless looking at something. A new one reports its first bounds
// (off screen) for its first 5 requests while the interface lays itself out. Its factory makes one
// under a given element and registers it.
#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "platform/Tutorials/GuidanceTarget.h"

namespace eng {
class Button;
class UiRect;
}  // namespace eng

namespace VerrinGamePlatform::Tutorials {

class GuidanceTargetInUI : public GuidanceTarget {
public:
    static constexpr eng::Vector2 CENTRAL_PIVOT{0.5f, 0.5f};

    class Factory {
    public:
        using Inject = eng::Deps<GuidanceTargetManager&>;
        void Init(GuidanceTargetManager& guidanceTargetManager) { _manager = &guidanceTargetManager; }
        GuidanceTargetInUI& Create(eng::UiRect& parentTrans, GuidanceTargetNames enumName,
                                   eng::Vector2 offset) const;

    private:
        GuidanceTargetManager* _manager = nullptr;
    };

    eng::Ref<eng::UiRect> RectTransformTarget;
    // The button SetInteractive shows or hides; may be absent.
    eng::Ref<eng::Button> InteractableTarget;

    void Setup(eng::UiRect& parentTrans, GuidanceTargetNames enumName, eng::Vector2 offset,
               GuidanceTargetManager* manager);

    GuidanceBounds GetScreenBounds() override;
    eng::Quaternion GetRotation(eng::Vector3 originalRotation) override;
    void SetInteractive(bool interactive) override;

private:
    eng::Vector3 ElementPosition() const;

    GuidanceBounds _screenBounds{{10000.0f, 10000.0f, 0.0f}, {125.0f, 125.0f, 0.5f}};
    eng::Vector2 _centralOffset;
    int _skipFrames = 5;
};

}  // namespace VerrinGamePlatform::Tutorials
