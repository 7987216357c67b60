/*
 * Drives the rings from one entry point: SetVisible packs its numbers into a Cycle, picks the
 * branch for the stored mode and then informs the panel. The branches start coroutines that wait
 * at each co_yield and write scale, alpha or rotation straight to the rings. currentlyRunning and
 * _turning keep a loop from being started twice, while keepRunning tells AttentionLoop at the end
 * of a cycle whether to go on.
 */
#include "platform/Effects/ReticleTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/HUD/IOffScreenIndicatorPanel.h"

namespace VerrinGamePlatform::Effects {

namespace {

float frameTime() {
    return eng::engine().time().delta;
}

// Scales x and y alike and keeps z; an absent ring is skipped.
void setScale(const eng::Ref<eng::SpriteRenderer>& ring, float scale) {
    if (eng::SpriteRenderer* renderer = ring.get()) {
        eng::Transform& transform = renderer->sceneObject().transform();
        transform.setLocalScale({scale, scale, transform.localScale().z});
    }
}

void setAlpha(const eng::Ref<eng::SpriteRenderer>& ring, float alpha) {
    if (eng::SpriteRenderer* renderer = ring.get()) GraphicExtensions::SetAlpha(*renderer, alpha);
}

}  // namespace

void ReticleTemplate::Init(HUD::IOffScreenIndicatorPanel* offscreenIndicatorPanel) {
    _offscreenIndicatorPanel = offscreenIndicatorPanel;
}

// The mode stored here decides which rings later SetVisible calls drive, so all three go dark
// first. The offset is in the parent's local space.
void ReticleTemplate::AddReticleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, ReticleMode mode) {
    if (Constants::VerrinConstants::DisableAllHudElements()) return;
    _mode = mode;
    for (const auto* ring : {&innerCircle, &outerCircle, &targetCircle}) Show(*ring, false);
    sceneObject().setParent(&parent);
    sceneObject().transform().setLocalPosition(offset);
}

void ReticleTemplate::SetVisible(bool visible, bool instant, float delay, float scaleDuration, float fadeDuration,
                                 float alphaIn, float alphaOut, float minScale, float maxScale) {
    if (Constants::VerrinConstants::DisableAllHudElements()) return;
    const Cycle cycle{delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale};
    switch (_mode) {
        case ReticleMode::Attention:
            SetAttention(visible, instant, cycle);
            break;
        case ReticleMode::Select:
            SetSelect(visible, instant, cycle);
            break;
        case ReticleMode::Bounce:
            SetBounce(visible, instant);
            break;
    }
    // The panel hears of a hide at once, even while a ring still plays its cycle or fade to the
    // end.
    if (_offscreenIndicatorPanel == nullptr) return;
    if (visible) {
        _offscreenIndicatorPanel->RegisterIndicatorTarget(sceneObject());
    } else {
        _offscreenIndicatorPanel->DeregisterIndicatorTarget(sceneObject());
    }
}

// Left raised, currentlyRunning would make the next Attention or Bounce show return early, and
// _turning would keep Select's rings from turning again.
void ReticleTemplate::onDisable() {
    // The routines stop with the component; what they were running for stops with them.
    currentlyRunning = false;
    _turning = false;
    if (_offscreenIndicatorPanel != nullptr) _offscreenIndicatorPanel->DeregisterIndicatorTarget(sceneObject());
}

void ReticleTemplate::Show(const eng::Ref<eng::SpriteRenderer>& ring, bool on, float alpha) {
    eng::SpriteRenderer* renderer = ring.get();
    if (renderer == nullptr) return;
    renderer->setEnabled(on);
    if (on) GraphicExtensions::SetAlpha(*renderer, alpha);
}

// AttentionLoop also calls this from inside itself, and returns straight after.
void ReticleTemplate::StopTarget() {
    Show(targetCircle, false);
    currentlyRunning = false;
    _turning = false;
    stopAllRoutines();
}

void ReticleTemplate::SetAttention(bool visible, bool instant, const Cycle& cycle) {
    if (!visible && instant) {
        StopTarget();
        return;
    }
    // Set before the early return, so a show that comes while a hidden cycle is finishing keeps
    // the loop alive. That loop goes on with the Cycle it was started with, not the new one.
    keepRunning = visible;
    if (!visible || currentlyRunning) return;
    // The ring waits out the delay at alphaOut; ShrinkPass then fades it in.
    Show(targetCircle, true, cycle.alphaOut);
    startRoutine(AttentionLoop(cycle));
    currentlyRunning = true;
}

void ReticleTemplate::SetSelect(bool visible, bool instant, const Cycle& cycle) {
    if (!visible && instant) {
        Show(innerCircle, false);
        Show(outerCircle, false);
        currentlyRunning = false;
        return;
    }
    if (!visible || currentlyRunning) {
        FadeRing(outerCircle, _outerFade, cycle.alphaOut, cycle.fadeDuration);
        // Both fades get the same duration, so the inner one's callback can switch off both rings.
        // A show during the fade replaces it, and the callback goes with it, so the rings stay on.
        FadeRing(innerCircle, _innerFade, cycle.alphaOut, cycle.fadeDuration, [this] {
            Show(innerCircle, false);
            Show(outerCircle, false);
            currentlyRunning = false;
        });
        return;
    }
    Show(innerCircle, true, cycle.alphaOut);
    Show(outerCircle, true, cycle.alphaOut);
    FadeRing(innerCircle, _innerFade, cycle.alphaIn, cycle.fadeDuration);
    FadeRing(outerCircle, _outerFade, cycle.alphaIn, cycle.fadeDuration);
    // One turn at a time: a second show keeps the running one.
    if (!_turning) {
        _turning = true;
        _selectTurn = startRoutine(SelectTurn());
    }
}

void ReticleTemplate::SetBounce(bool visible, bool instant) {
    if (!visible && instant) {
        StopTarget();
        return;
    }
    keepRunning = visible;
    // A second loop would write the same ring's scale and alpha, so a repeated show changes
    // nothing.
    if (!visible || currentlyRunning) return;
    Show(targetCircle, true, 0.0f);
    startRoutine(BounceLoop());
    currentlyRunning = true;
}

void ReticleTemplate::FadeRing(const eng::Ref<eng::SpriteRenderer>& ring, eng::RoutineHandle& fade, float to,
                               float duration, std::function<void()> done) {
    stopRoutine(fade);
    fade = startRoutine(FadeRoutine(ring, to, duration, std::move(done)));
}

// The ring is taken by value because the coroutine outlives the call that started it. From alpha 0
// to 0.8 over 0.5 seconds, t = 0.25 gives 0.4. An absent ring still waits out the duration and
// runs the callback.
eng::Routine ReticleTemplate::FadeRoutine(eng::Ref<eng::SpriteRenderer> ring, float to, float duration,
                                          std::function<void()> done) {
    const eng::SpriteRenderer* start = ring.get();
    const float from = start != nullptr ? start->color.a : to;
    for (float t = 0.0f; t < duration;) {
        co_yield nullptr;
        t += frameTime();
        setAlpha(ring, from + (to - from) * std::min(t / duration, 1.0f));
    }
    // With a duration of 0 the loop and its division are skipped, and this line alone sets the
    // alpha.
    setAlpha(ring, to);
    if (done) done();
}

// Cycle is a copy, since SetVisible's own is gone by the next frame. With a delay of 1 and a
// scaleDuration of 2, the shrink starts once t reaches 1 and the cycle ends once t reaches 3.
eng::Routine ReticleTemplate::AttentionLoop(Cycle cycle) {
    float t = 0.0f;
    bool shrinking = false;
    while (true) {
        co_yield nullptr;
        t += frameTime();
        if (!shrinking && t >= cycle.delay) {
            shrinking = true;
            startRoutine(ShrinkPass(cycle));
        }
        if (t < cycle.delay + cycle.scaleDuration) continue;
        if (!keepRunning) {
            StopTarget();
            co_return;
        }
        t = 0.0f;
        shrinking = false;
    }
}

// Runs beside AttentionLoop, which keeps the time of the whole cycle. Shrinking from 2 to 1 over 2
// seconds, t = 0.5 gives a scale of 1.75.
eng::Routine ReticleTemplate::ShrinkPass(Cycle cycle) {
    FadeRing(targetCircle, _targetFade, cycle.alphaIn, cycle.fadeDuration);
    bool fadingOut = false;
    for (float t = 0.0f;; t += frameTime()) {
        const float at = std::min(t, cycle.scaleDuration);
        setScale(targetCircle, (1.0f - at / cycle.scaleDuration) * (cycle.maxScale - cycle.minScale) + cycle.minScale);
        // Starts early enough to end with the shrink: at 1.5 seconds for a scaleDuration of 2 and
        // a fadeDuration of 0.5. The flag matters, as restarting the fade every frame would hold
        // it back.
        if (!fadingOut && t >= cycle.scaleDuration - cycle.fadeDuration) {
            fadingOut = true;
            FadeRing(targetCircle, _targetFade, cycle.alphaOut, cycle.fadeDuration);
        }
        // Checked after the scale is set, so the last step lands on minScale.
        if (t >= cycle.scaleDuration) co_return;
        co_yield nullptr;
    }
}

eng::Routine ReticleTemplate::SelectTurn() {
    for (float t = 0.0f;; t += frameTime()) {
        if (t >= SelectTurnSeconds) t = 0.0f;
        const float angle = 360.0f * (t / SelectTurnSeconds);
        // The inner ring clockwise, the outer the other way.
        if (eng::SpriteRenderer* inner = innerCircle.get())
            inner->sceneObject().transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, -angle));
        if (eng::SpriteRenderer* outer = outerCircle.get())
            outer->sceneObject().transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, angle));
        co_yield nullptr;
    }
}

// The sine swings the scale around 0.8, between 0.6 and 1.0, and a full swing takes 2π / 4, about
// 1.57 seconds. At its peak the scale is 1.0 and the alpha 0.25.
eng::Routine ReticleTemplate::BounceLoop() {
    for (float t = 0.0f;;) {
        t += frameTime() * BounceSpeed;
        const float s = std::sin(t);
        setScale(targetCircle, s * (BounceMaxScale - BounceMinScale) + BounceMinScale);
        setAlpha(targetCircle, 1.0f - 0.75f * s);
        co_yield nullptr;
    }
}

}  // namespace VerrinGamePlatform::Effects
