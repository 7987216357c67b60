#pragma once
// Slides or scales a view in and out: the holder jumps to where its in-animation starts (just outside
// the screen, or scale 0) and tweens to its laid-out place (local 0, or scale 1); out-animations tween
// from there to just outside the screen (or scale 0). Positions are screen pixels: the holder's size
// times the parent canvas's scale factor. Awaiting an animation ends when its tween ends, or canceled
// when the animator is destroyed, which also kills its holder's tweens without completing them. Main
// thread only.
#include <utility>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class UIAnimator : public eng::Component {
public:
    enum class AnimationIn { FromRight = 0, FromBottom = 1, ScaleIn = 2 };
    enum class AnimationOut { ToLeft = 0, ToRight = 1, ToTop = 2, ToBottom = 3, ScaleOut = 4 };

    AnimationIn _animationInType = AnimationIn::FromRight;
    float _animateInDuration = 0.3f;
    eng::Ease _animateInEase = eng::Ease::OutCubic;
    AnimationOut _animationOutType = AnimationOut::ToLeft;
    float _animateOutDuration = 0.3f;
    eng::Ease _animateOutEase = eng::Ease::InCubic;
    eng::Ref<eng::Canvas> _parentCanvas;
    eng::Ref<eng::UiRect> _movementHolder;

    // 1 without a canvas.
    float CanvasScale() const;
    float GetAnimationInDuration() const { return _animateInDuration; }
    float GetAnimationOutDuration() const { return _animateOutDuration; }
    // The world point an in-animation starts from; eng::ArgumentOutOfRangeException ("animationType")
    // for a value outside the enumeration.
    std::pair<float, float> GetInitialPosition(AnimationIn type) const;
    // The local coordinate (x for the side slides, y for top and bottom, scale for ScaleOut) where an
    // out-animation ends.
    float GetFinalPosition(AnimationOut type) const;
    void SetToInitialSizeOrPosition(bool setBoth);
    void SetToInitialSizeOrPosition(AnimationIn type, bool setBoth);

    eng::Task<> AnimateInAsync(AnimationIn type, float duration, eng::Ease ease);
    eng::Task<> AnimateInAsync() { return AnimateInAsync(_animationInType, _animateInDuration, _animateInEase); }
    void AnimateIn();
    void AnimateIn(AnimationIn type, float duration, eng::Ease ease);
    eng::Task<> AnimateOutAsync(AnimationOut type, float duration, eng::Ease ease);
    eng::Task<> AnimateOutAsync(float duration) { return AnimateOutAsync(_animationOutType, duration, _animateOutEase); }
    eng::Task<> AnimateOutAsync() { return AnimateOutAsync(_animateOutDuration); }
    void AnimateOut();

protected:
    void onDestroy() override;

private:
    eng::Task<> Animate(eng::Tween tween);
    eng::SceneObject* Holder() const;
    eng::Vector2 HolderSize() const;
};

}  // namespace VerrinGamePlatform::UI
