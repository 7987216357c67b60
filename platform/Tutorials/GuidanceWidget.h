#pragma once
// One guidance pointer (tap hand, drag hint, arrow) on the widget canvas: hidden and parked off screen
// until it follows a target; then, once a frame after the scene's updates, it takes the target's screen
// bounds as its place and size (and its turn, unless told to keep still). A target that is gone or
// inactive hides it. It pulses while shown when `flashSprite` is set. Main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace eng {
class Image;
class UiRect;
}  // namespace eng

namespace VerrinGamePlatform::Tutorials {

class GuidanceTarget;

class GuidanceWidget : public eng::Component {
public:
    enum class ScaleModes { KeepRatio = 0, FrozenY = 1 };
    enum class RotateModes { RotateWithTarget = 0, Identity = 1 };
    static constexpr eng::Vector2 OUT_SCREEN_POS{10000.0f, 10000.0f};

    ScaleModes ScaleMode = ScaleModes::KeepRatio;
    RotateModes RotateMode = RotateModes::RotateWithTarget;
    eng::Vector2 OriginalRotation{0.0f, 1.0f};
    eng::Ref<eng::Image> _image;
    bool flashing = false;
    bool flashSprite = false;

    void ResetWidget();
    void FollowTarget(GuidanceTarget& guidanceTarget);
    void FadeInOut();
    virtual void Following();

    GuidanceTarget* Target() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;

    eng::UiRect* Rect();
    eng::Ref<GuidanceTarget> _target;
    eng::Vector2 _originalSize;
    float _originalXYRatio = -1.0f;

private:
    eng::Routine Pulse();
    eng::Ref<eng::UiRect> _rect;
};

}  // namespace VerrinGamePlatform::Tutorials
