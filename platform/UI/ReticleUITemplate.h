#pragma once
// A ring marker on the screen-space interface, placed on a menu element: in attention mode a target
// ring that shrinks and fades in 1.4 s cycles until hidden; in select mode two rings turning opposite
// ways. A tap runs its action and removes it. Every timed step is a routine of this component and
// uses the scaled frame time. Main thread only.
#include <functional>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::UI {

class ReticleUITemplate : public eng::Component {
public:
    using Action = std::function<void()>;
    enum class ReticleMode { Attention = 0, Select = 1 };

    class Factory : public eng::Factory<ReticleUITemplate> {
    public:
        using eng::Factory<ReticleUITemplate>::Create;
        ReticleUITemplate& Create(Action onPressedAction) { return Create().Setup(std::move(onPressedAction)); }
    };

    static constexpr float CycleTime = 1.4f;
    static constexpr float ShrinkTime = 0.7f;
    static constexpr float TargetFadeTime = 0.175f;
    static constexpr float SelectFadeTime = 0.25f;
    static constexpr float TurnTime = 10.0f;

    eng::Ref<eng::Image> innerCircle;
    eng::Ref<eng::Image> outerCircle;
    eng::Ref<eng::Image> targetCircle;
    ReticleMode mode = ReticleMode::Attention;
    bool currentlyRunning = false;
    bool keepRunning = false;
    Action onPressedAction;

    ReticleUITemplate& Setup(Action action) {
        onPressedAction = std::move(action);
        return *this;
    }
    // Hides the rings and hangs the template's root under the parent at (offset x, offset y).
    void AddReticleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, ReticleMode reticleMode);
    // Nothing while the reticle's object is inactive.
    void SetVisible(bool visible, bool instant);
    // Bound to the template's button.
    void OnReticlePressed();

private:
    void SetAttentionVisible(bool visible, bool instant);
    void SetSelectVisible(bool visible, bool instant);
    void Stop();
    eng::Routine PulseLoop();
    eng::Routine Shrink(bool scaleIn);
    eng::Routine FadeObject(eng::Ref<eng::Image> image, float fadeDuration, bool fadeIn, Action onComplete);
    eng::Routine Rotate(eng::Ref<eng::SceneObject> transform, float direction, float duration);
};

}  // namespace VerrinGamePlatform::UI
