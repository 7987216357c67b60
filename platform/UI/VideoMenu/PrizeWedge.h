#pragma once
// One wedge of the prize wheel: its backing art (tinted with its tier's colour on the older wheel), the
// reward's icon and amount, its fade in and out, and the show of a won wedge: lifted above the darkened
// wheel under the menu's blocker, turned upright and moved to its presentation place, its rays faded
// in, and two seconds later put back in its place on the wheel (the completion runs then), the blocker
// faded out. Angles are in degrees, clockwise on the screen; Angle() and ZAngle() let a caller read
// them. Every timed step is a routine of the wedge, so it stops with the wedge's object. Main thread only.
#include <functional>
#include <memory>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class Sprite;
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class PrizeWedge : public eng::Component {
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float PresentSeconds = 0.5f;
    static constexpr float RaysSeconds = 0.5f;
    static constexpr float HoldSeconds = 2.0f;
    static constexpr float BlockerOutSeconds = 0.3f;
    static constexpr float BlockerShownAlpha = 0.5f;

    eng::Ref<eng::Image> _rewardIcon;
    eng::Ref<eng::RichLabel> _amountLabel;
    eng::Ref<eng::Image> _wedgeSprite;
    eng::Ref<eng::Image> _rewardRays;
    int index = 0;
    bool _isActive = true;
    eng::Vector2 _animPosition{0.0f, -1.0f};
    eng::Vector2 _inversePostition;
    float _angle = 0.0f;
    bool IsLegacyWedge = false;

    void SetOpacity(float alpha);
    // Fades to 1 (active), 0.5 (inactive, older wheel) or 0 (inactive) after delay, over FadeSeconds.
    void FadeWedge(bool fadeIn, float delay);
    void SetRewardUI(std::shared_ptr<eng::Sprite> rewardIcon, int amount);
    void SetWedgeColour(eng::Color colour);
    void SetWedgeActive(bool isActive) { _isActive = isActive; }
    void SetBackingSprite(std::shared_ptr<eng::Sprite> backingSprite);
    // At the wheel's centre, turned clockwise by angle from where it was.
    void SetPostion(float angle);
    void PlayRewardAnimation(std::function<void()> OnComplete, float extraAngle,
                             eng::Ref<eng::Image> blocker);
    // A show cut short (its menu closed): the wedge goes back to its place on the wheel, its completion
    // never runs.
    void StopRewardAnimation();
    void RefreshUI() { SetOpacity(0.0f); }

    float Angle() const { return _angle; }
    // The wedge's own turn now, clockwise, in (-180, 180].
    float ZAngle() const;
    float Opacity() const { return _opacity; }
    bool IsPresenting() const { return _presenting; }

protected:
    void onStart() override;

private:
    float FadeTarget() const;
    // Turns the wedge about its own place, clockwise by degrees.
    void Turn(float clockwiseDegrees);
    eng::Routine Fade(bool fadeIn, float delay);
    eng::Routine Present(std::function<void()> onComplete, float extraAngle, eng::Ref<eng::Image> blocker);

    // Puts the wedge back on the wheel, upright at its angle, rays hidden.
    void ReturnHome();

    float _opacity = 0.0f;
    bool _presenting = false;
    eng::Ref<eng::SceneObject> _home;
    eng::RoutineHandle _fade;
    eng::RoutineHandle _present;
};

}  // namespace VerrinGamePlatform::UI
