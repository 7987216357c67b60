#pragma once
// The world-space target reticle, on a template with three rings: the inner and outer rings of the Select
// mode, which fade in and turn both ways for as long as they show, and the target ring of the other two
// modes: Attention shrinks it from the largest to the smallest scale once per cycle, after a delay, fading
// it in and out; Bounce swings its scale and alpha along a sine. A hide that is not instant lets the
// running cycle or fade finish. Shown or hidden, the reticle tells the off-screen indicator panel, when
// there is one. All animation is routines of this component, so nothing outlives it; a disabled reticle
// stops them, leaves the panel and starts again from rest. Nothing happens while the debug switch hides
// every HUD element. Main thread only.
#include <functional>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Routine.h"
#include "platform/Effects/IReticleTemplate.h"

namespace VerrinGamePlatform::HUD {
class IOffScreenIndicatorPanel;
}

namespace VerrinGamePlatform::Effects {

class ReticleTemplate : public IReticleTemplate {
public:
    using Inject = eng::Deps<eng::Optional<HUD::IOffScreenIndicatorPanel>>;

    eng::Ref<eng::SpriteRenderer> innerCircle;
    eng::Ref<eng::SpriteRenderer> outerCircle;
    eng::Ref<eng::SpriteRenderer> targetCircle;
    bool currentlyRunning = false;
    bool keepRunning = false;

    // Bounce's swing: its pace and the scale its sine runs around.
    static constexpr float BounceSpeed = 4.0f;
    static constexpr float BounceMinScale = 0.8f;
    static constexpr float BounceMaxScale = 1.0f;
    // Select's rings turn once in this many seconds.
    static constexpr float SelectTurnSeconds = 10.0f;

    void Init(HUD::IOffScreenIndicatorPanel* offscreenIndicatorPanel);
    ReticleMode Mode() const { return _mode; }

    void AddReticleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, ReticleMode mode) override;
    void SetVisible(bool visible, bool instant, float delay, float scaleDuration, float fadeDuration,
                    float alphaIn, float alphaOut, float minScale, float maxScale) override;

protected:
    void onDisable() override;

private:
    struct Cycle {
        float delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale;
    };

    void SetAttention(bool visible, bool instant, const Cycle& cycle);
    void SetSelect(bool visible, bool instant, const Cycle& cycle);
    void SetBounce(bool visible, bool instant);
    // Turns the ring on or off (through its renderer), with the alpha when turned on.
    static void Show(const eng::Ref<eng::SpriteRenderer>& ring, bool on, float alpha = 0.0f);
    // The target ring off, the loop flag down and every animation stopped.
    void StopTarget();
    // Fades the ring from its alpha to `to`; a new fade of a ring replaces its running one.
    void FadeRing(const eng::Ref<eng::SpriteRenderer>& ring, eng::RoutineHandle& fade, float to,
                  float duration, std::function<void()> done = {});

    eng::Routine FadeRoutine(eng::Ref<eng::SpriteRenderer> ring, float to, float duration,
                             std::function<void()> done);
    eng::Routine AttentionLoop(Cycle cycle);
    eng::Routine ShrinkPass(Cycle cycle);
    eng::Routine SelectTurn();
    eng::Routine BounceLoop();

    HUD::IOffScreenIndicatorPanel* _offscreenIndicatorPanel = nullptr;
    ReticleMode _mode = ReticleMode::Attention;
    eng::RoutineHandle _innerFade, _outerFade, _targetFade;
    eng::RoutineHandle _selectTurn;
    bool _turning = false;
};

}  // namespace VerrinGamePlatform::Effects
