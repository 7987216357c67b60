/*
 * Runs tweens as coroutines. Most of the public methods pack their arguments into a small driver
 * struct and pass it to timed, which keeps the clock, the easing and the callback, while the
 * driver only knows how to read and write its target. The contract between them is present, begin,
 * write and end: begin runs once before the first write, and end once after the last, ahead of
 * onComplete. The driver lives in the coroutine's frame, so what begin captures lasts from step to
 * step. Curves, sprite colours, delays and jumps have loops of their own, which clamp or finish
 * differently.
 */
#include "platform/Utilities/CoroutineUtils.h"

#include <cmath>
#include <utility>

#include "engine/Animation/Skeleton.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Utilities {

namespace {

using eng::Color;
using eng::Quaternion;
using eng::Vector2;
using eng::Vector3;
using Callback = CoroutineUtils::Callback;
using Easement = CoroutineUtils::Easement;
using Transform = CoroutineUtils::Transform;

// The scaled length of this frame, read once per step.
float frameDelta() {
    // While the scaled delta is 0 the routines still step, but a tween with a positive duration
    // stays at the same progress and does not complete.
    return eng::engine().time().delta;
}

// Time over duration, clamped to 0..1. A zero duration before any time has passed (a paused clock) counts
// as done rather than giving NaN, which would reach the target as a colour or a position.
float progress(float timePassed, float duration) {
    float ratio = timePassed / duration;
    // Only 0 / 0 needs this test: 0.02 / 0 is infinity, which the clamp turns into 1. It has to
    // come before the clamp, because both comparisons are false for NaN and would let it through.
    if (std::isnan(ratio)) ratio = 1.0f;
    return ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
}

// Calling an empty std::function throws, so this test is what lets a defaulted Easement mean
// linear.
float ease(const Easement& easement, float p) {
    return easement ? easement(p) : p;
}

// Multiplies axis by axis; it scales an offset per axis and applies a separate easing to each
// axis.
Vector3 times(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Interpolates all four channels without clamping: red from 0.2 to 0.6 at p 1.25 gives 0.7.
Color colorAt(Color start, Color end, float p) {
    return {start.r + (end.r - start.r) * p, start.g + (end.g - start.g) * p, start.b + (end.b - start.b) * p,
            start.a + (end.a - start.a) * p};
}

// Dereferences the handle without testing it, so callers check the handle earlier in the same
// step.
eng::Transform& transformOf(const Transform& object) {
    return object->transform();
}

// The common step. The first step checks the target, captures (begin) and goes on; every step then adds
// the frame time, writes the value for the eased progress and, once the duration is reached, writes the
// end value and calls onComplete; the step after that finishes. A target that goes missing ends it.
template <class Driver>
eng::Routine timed(Driver driver, float duration, Callback onComplete, Easement easement) {
    if (!driver.present()) co_return;
    float timePassed = 0.0f;
    bool running = true;
    // Has to run before the first write, which relies on the start values and deltas captured
    // here. It runs in the first step, not when the routine is made, so a tween started later
    // begins from the target's state at that time.
    driver.begin();
    for (;;) {
        if (!running || !driver.present()) co_return;
        timePassed += frameDelta();
        driver.write(ease(easement, progress(timePassed, duration)));
        // With a duration of 0.05 and frames of 0.02, the steps write progress 0.4, 0.8 and 1
        // (0.06 clamped); the third also calls end and onComplete, and the fourth returns.
        if (timePassed >= duration) {
            running = false;
            // Comes after the write and before the callback: an easing need not answer 1 at
            // progress 1, so drivers with an exact end value set it here, and onComplete already
            // sees the target in its final state.
            driver.end();
            if (onComplete) onComplete();
        }
        co_yield nullptr;
    }
}

// Computes the scale from startScale at each write, not from the current scale, so a scale set by
// other code during the run is overwritten.
struct ScaleDriver {
    Transform target;
    Vector3 startScale;
    Vector3 endScale;
    // Passed in empty and filled by begin; write has no meaning before that.
    Vector3 scaleDelta;

    bool present() const { return static_cast<bool>(target); }
    void begin() {
        transformOf(target).setLocalScale(startScale);
        scaleDelta = endScale - startScale;
    }
    void write(float p) { transformOf(target).setLocalScale(startScale + scaleDelta * p); }
    void end() { transformOf(target).setLocalScale(endScale); }
};

// Scales one object and moves another, or the same one, so that the pair appears to grow out of
// the pivot. Both handles must be present, or the routine ends.
struct ScaleAroundDriver {
    Transform scaleTarget;
    Transform positionTarget;
    Vector3 startScale;
    Vector3 endScale;
    Vector3 pivot;
    Vector3 initialPosRelative;
    Vector3 scaleDelta;

    bool present() const { return scaleTarget && positionTarget; }
    void begin() {
        transformOf(scaleTarget).setLocalScale(startScale);
        scaleDelta = endScale - startScale;
    }
    void place(Vector3 scale) {
        // The offset is multiplied by the scale itself, not by its ratio to startScale, so it
        // counts as the offset at scale 1. With pivot x 10 and offset x 2, scale 1 gives x 12 and
        // scale 1.5 gives x 13.
        transformOf(positionTarget).setPosition(pivot + times(scale, initialPosRelative));
        transformOf(scaleTarget).setLocalScale(scale);
    }
    void write(float p) { place(startScale + scaleDelta * p); }
    void end() { place(endScale); }
};

// Alpha of a colour-carrying target; only the alpha changes.
template <class T, float& (*Alpha)(T&)>
struct AlphaDriver {
    eng::Ref<T> target;
    float endAlpha;
    // The 0 is a placeholder until begin reads the target, so a fade run after another one carries
    // on from the alpha that one left.
    float startAlpha = 0.0f;

    bool present() const { return static_cast<bool>(target); }
    void begin() { startAlpha = Alpha(*target); }
    void write(float p) { Alpha(*target) = startAlpha + (endAlpha - startAlpha) * p; }
    // Nothing is snapped here: the last write uses the eased value of 1, so an easing that answers
    // something else there leaves the alpha off endAlpha.
    void end() {}
};

// This and groupAlpha return references, so that AlphaDriver can both read and write through them.
// They hide where the alpha is kept: inside color, or directly on a Group.
template <class T>
float& colorAlpha(T& target) {
    return target.color.a;
}
float& groupAlpha(eng::Group& group) {
    return group.alpha;
}

// Writes the whole colour, alpha included, so a fade running on the same target at the same time
// is overwritten by whichever routine steps last in the frame.
template <class T>
struct ColorDriver {
    eng::Ref<T> target;
    Color endColor;
    Color startColor;

    bool present() const { return static_cast<bool>(target); }
    void begin() { startColor = target->color; }
    void write(float p) { target->color = colorAt(startColor, endColor, p); }
    void end() {}
};

// The function takes the place of a target. Its presence means only that it is not empty, which
// does not change during the run, so whatever it captures by reference has to live until the
// routine ends or is stopped.
struct FadeActionDriver {
    std::function<void(float)> action;
    float startAlpha;
    float endAlpha;
    float alphaDelta = 0.0f;

    bool present() const { return static_cast<bool>(action); }
    void begin() { alphaDelta = endAlpha - startAlpha; }
    void write(float p) { action(startAlpha + alphaDelta * p); }
    void end() {}
};

struct ColorActionDriver {
    std::function<void(Color)> action;
    Color startColor;
    Color endColor;

    bool present() const { return static_cast<bool>(action); }
    // Both colours are given by the caller and colorAt works out the difference itself, so there
    // is nothing to capture.
    void begin() {}
    void write(float p) { action(colorAt(startColor, endColor, p)); }
    void end() {}
};

// Hands over a separate alpha beside the colour. The colour's own alpha channel is interpolated as
// well, independently of startAlpha and endAlpha, and the action decides how to use the two.
struct AlphaColorActionDriver {
    std::function<void(float, Color)> action;
    float startAlpha;
    float endAlpha;
    Color startColor;
    Color endColor;
    float alphaDelta = 0.0f;

    bool present() const { return static_cast<bool>(action); }
    void begin() { alphaDelta = endAlpha - startAlpha; }
    void write(float p) { action(startAlpha + alphaDelta * p, colorAt(startColor, endColor, p)); }
    void end() {}
};

struct MoveDriver {
    Transform target;
    // Given by the caller, not read from the target, so a target that stands elsewhere jumps to
    // the path at the first write.
    Vector2 startPos;
    Vector2 endPos;
    bool world;
    Vector2 deltaPos;

    bool present() const { return static_cast<bool>(target); }
    void begin() { deltaPos = endPos - startPos; }
    void write(float p) {
        eng::Transform& t = transformOf(target);
        // From (0, 0) to (10, 4), p 0.25 gives (2.5, 1). The z is read afresh from the target
        // below, in the same space as the write, so a depth changed during the run is kept.
        const Vector2 xy = startPos + deltaPos * p;
        if (world)
            t.setPosition({xy.x, xy.y, t.position().z});
        else
            t.setLocalPosition({xy.x, xy.y, t.localPosition().z});
    }
    void end() {}
};

// Takes the progress unchanged (clamped, not eased) and eases each axis itself.
struct Move3DDriver {
    Transform target;
    Vector3 startPos;
    Vector3 endPos;
    Easement easementX;
    Easement easementY;
    Easement easementZ;
    Vector3 deltaPos;

    bool present() const { return static_cast<bool>(target); }
    void begin() { deltaPos = endPos - startPos; }
    void write(float p) {
        // At progress 0.5, an x easing that squares its input gives 0.25 while empty y and z
        // easings give 0.5, so a move from the origin to (8, 8, 8) stands at (2, 4, 4).
        const Vector3 eased{ease(easementX, p), ease(easementY, p), ease(easementZ, p)};
        transformOf(target).setLocalPosition(startPos + times(deltaPos, eased));
    }
    void end() {}
};

// Keeps no start position. It remembers how much it has already added and applies only the
// difference, which is what lets several movers share one object.
struct MoveByDriver {
    Transform target;
    Vector2 moveDist;
    float xMovedSoFar = 0.0f;
    float yMovedSoFar = 0.0f;

    bool present() const { return static_cast<bool>(target); }
    void begin() {
        xMovedSoFar = 0.0f;
        yMovedSoFar = 0.0f;
    }
    void write(float p) {
        // With moveDist.x 10, p 0.25 adds 2.5 and p 0.6 then adds 3.5. When an easing falls back,
        // the difference is negative and the object returns by that much.
        const float dx = moveDist.x * p - xMovedSoFar;
        const float dy = moveDist.y * p - yMovedSoFar;
        eng::Transform& t = transformOf(target);
        const Vector3 local = t.localPosition();
        t.setLocalPosition({local.x + dx, local.y + dy, local.z});
        xMovedSoFar += dx;
        yMovedSoFar += dy;
    }
    void end() {}
};

// Sets position and rotation outright from the values captured at the first step, so movement
// applied by other code during the run is overwritten, unlike in RotateByDriver.
struct RotateToDriver {
    Transform target;
    Vector3 pivot;
    Vector3 axis;
    float angle;
    Vector3 initialPosRelative;
    Quaternion initialRotation;

    bool present() const { return static_cast<bool>(target); }
    void begin() {
        eng::Transform& t = transformOf(target);
        // World offset from the pivot, which each write turns as a whole. With offset (2, 0, 0),
        // axis z and angle 180, progress 1 puts the object at (-2, 0, 0) from the pivot.
        initialPosRelative = t.position() - pivot;
        initialRotation = t.rotation();
    }
    void write(float p) {
        const Quaternion q = Quaternion::angleAxis(p * angle, axis);
        eng::Transform& t = transformOf(target);
        t.setPosition(pivot + q * initialPosRelative);
        // Multiplying q on the right turns about the axis as the object's own frame sees it,
        // whereas the line above uses the same axis in world space. The two agree when the initial
        // rotation is about that axis too; swapping the factors changes the result for other
        // orientations.
        t.setRotation(initialRotation * q);
    }
    void end() {}
};

// Turns by increments on top of the current pose, so rotation and movement from other code are
// kept.
struct RotateByDriver {
    Transform target;
    Transform anchor;
    Vector3 axis;
    float angle;
    float rotationSoFar = 0.0f;

    bool present() const { return target && anchor; }
    void begin() { rotationSoFar = 0.0f; }
    void write(float p) {
        // Only the part of the turn not yet applied: with angle 90, going from p 0.2 to p 0.5
        // turns by 45 - 18 = 27 degrees.
        const Quaternion dq = Quaternion::angleAxis(p * angle - rotationSoFar, axis);
        eng::Transform& t = transformOf(target);
        t.setLocalRotation(t.localRotation() * dq);
        // Read at each write, so a moving anchor is followed, and after the rotation, so an anchor
        // parented under the target is taken where the turn has put it. When the anchor is the
        // target itself, the offset is zero and only the rotation changes.
        const Vector3 anchorPos = transformOf(anchor).position();
        t.setPosition(anchorPos + dq * (t.position() - anchorPos));
        // Set from the total, not summed from the increments, so rounding does not build up in it.
        rotationSoFar = p * angle;
    }
    void end() {}
};

// Works from the object's current position at each step, so the path depends on the number of
// steps, not only on the duration.
struct SpiralDriver {
    Transform target;
    float speed;
    Vector2 centerPoint;
    float spread;

    bool present() const { return static_cast<bool>(target); }
    void begin() {}
    void write(float p) {
        eng::Transform& t = transformOf(target);
        const Vector3 position = t.position();
        const Vector3 center{centerPoint.x, centerPoint.y, position.z};
        // Direction to the centre, turned about z: a spread of 0 heads straight in, while 90 moves
        // at right angles to the centre. The centre borrows the object's z, so the motion stays in
        // its plane.
        const Vector3 v = Quaternion::angleAxis(spread, {0, 0, 1}) * (center - position);
        const float length = v.magnitude();
        // On the centre the length is close to zero and dividing by it would give a useless
        // direction, so the object stays put for that step.
        const Vector3 dir = length > 1e-5f ? v / length : Vector3{};
        // With speed 0.5 and p 0.4 the step is 0.2 units long.
        t.setPosition(position + dir * (p * speed));
    }
    // Jumps to the centre from wherever the spiral has got to; the steps themselves need not reach
    // it.
    void end() { transformOf(target).setPosition({centerPoint.x, centerPoint.y, 0.0f}); }
};

// No first-step check of its own; the easing sees the unclamped ratio, the curve the clamped result.
eng::Routine bezier(Transform transform, float duration, Vector3 startPoint, Vector3 controlPoint,
                    Vector3 endPoint, Callback onComplete, Easement easement) {
    float timePassed = 0.0f;
    bool running = true;
    for (;;) {
        if (!running || !transform) co_return;
        timePassed += frameDelta();
        // The last ratio can pass 1, such as 0.06 / 0.05 = 1.2, so an easing used here has to
        // accept input above 1.
        float p = ease(easement, timePassed / duration);
        // Clamping after the easing keeps the object on the curve between its ends, so an
        // overshooting easing waits at the end point.
        const float t = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
        // Finds a point on each leg at t and then the point at t between those two, which gives
        // the quadratic curve. With x values 0, 5 and 20 and t 0.5, a is 2.5, b is 12.5 and the
        // result is 7.5.
        const Vector3 a = startPoint + (controlPoint - startPoint) * t;
        const Vector3 b = controlPoint + (endPoint - controlPoint) * t;
        transformOf(transform).setPosition(a + (b - a) * t);
        if (timePassed >= duration) {
            running = false;
            // Lands on the end point even if the eased value is not 1 at the end, and does so
            // before onComplete runs.
            transformOf(transform).setPosition(endPoint);
            if (onComplete) onComplete();
        }
        co_yield nullptr;
    }
}

// The common step, but a renderer that goes missing during the run gets one more frame before the end.
eng::Routine colorSprite(eng::Ref<eng::SpriteRenderer> renderer, float duration, Color endColor,
                         Callback onComplete, Easement easement) {
    if (!renderer) co_return;
    float timePassed = 0.0f;
    bool running = true;
    const Color startColor = renderer->color;
    for (bool first = true;; first = false) {
        // Tested before the renderer, so a finished run ends here at once, without the extra
        // frame, even if the renderer has gone in the meantime.
        if (!running) co_return;
        // The first pass skips this test because the check at the top was made in the same step.
        if (!first && !renderer) {
            // Waits one frame without writing and then ends; onComplete is not called on this
            // path.
            co_yield nullptr;
            co_return;
        }
        timePassed += frameDelta();
        renderer->color = colorAt(startColor, endColor, ease(easement, progress(timePassed, duration)));
        if (timePassed >= duration) {
            running = false;
            if (onComplete) onComplete();
        }
        co_yield nullptr;
    }
}

eng::Routine delay(float duration, Callback onComplete, bool forever) {
    // Asleep between the calls: the runner sums the frame times, one by one as floats, as a loop adding
    // them at each step would, so a call comes in the same frame.
    const float passed = frameDelta();
    // When the first frame alone covers the duration, as with a duration of 0, the sleep is
    // skipped and onComplete is called in the starting step.
    if (!(passed >= duration)) {
        // Seeded with this frame's time so that it counts towards the wait: for 0.05 with frames
        // of 0.02, the sum goes 0.02, 0.04, 0.06 and the call comes in the third frame.
        const eng::WaitForFrameTime first{duration, passed};
        co_yield first;
    }
    for (;;) {
        if (onComplete) onComplete();
        if (!forever) {
            // Stays alive for one more frame after the call, so a routine that waits on this one
            // resumes a frame later, as with timed.
            co_yield nullptr;
            co_return;
        }
        // The overshoot is dropped: the next period counts from the next frame.
        const eng::WaitForFrameTime period{duration, 0.0f};
        // For 0.05 with frames of 0.02 the calls come in frames 3, 6 and 9, so the real period is
        // 0.06: whole frames, never shorter than the duration.
        co_yield period;
    }
}

// Finishes in the step after the last movement, calling onComplete there; no end write.
eng::Routine jump(Transform transform, float duration, Vector3 startPos, Vector3 endPos, float height,
                  int jumps, Callback onComplete, Easement easement) {
    float time = 0.0f;
    for (;;) {
        if (!transform) co_return;
        // Tested before time is added, so the completing step does no movement. The handle is
        // checked first, so an object lost after landing gets no onComplete, and a zero duration
        // completes in the first step without moving the object.
        if (time >= duration) {
            if (onComplete) onComplete();
            co_return;
        }
        time += frameDelta();
        const float p = ease(easement, progress(time, duration));
        // Clamped for the straight part only, so base stays between startPos and endPos whatever
        // the easing answers.
        const float t = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
        const Vector3 base = startPos + (endPos - startPos) * t;
        // Position within the current hop, 0 to 1. With 2 jumps, p 0.25 gives 0.5, the top of the
        // first hop; p 0.5 and p 1 both give 0, on the line, so the last hop ends at endPos. With
        // 0 jumps it stays 0 and the move is a plain slide.
        const float f = std::fmod(p * static_cast<float>(jumps), 1.0f);
        // A parabola that is 0 at both ends of a hop and reaches exactly height at f 0.5; at f
        // 0.25 it is 0.75 of height.
        const float hop = height * 4.0f * f * (1.0f - f);
        transformOf(transform).setLocalPosition(base + Vector3{0.0f, hop, 0.0f});
        co_yield nullptr;
    }
}

}  // namespace

eng::Routine CoroutineUtils::ScaleTransform(Transform transform, float scaleDuration, Vector3 startScale,
                                            Vector3 endScale, Callback onComplete, Easement easement) {
    return timed(ScaleDriver{transform, startScale, endScale, {}}, scaleDuration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::ScaleAroundTransform(Transform transform, float scaleDuration,
                                                  Vector3 startScale, Vector3 endScale, Vector3 pivot,
                                                  Callback onComplete, Easement easement) {
    // One handle serves both roles, so the object that scales is also the one that moves.
    return ScaleAroundTransform(transform, transform, scaleDuration, startScale, endScale, pivot,
                                std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::ScaleAroundTransform(Transform transformScale, Transform transformPos,
                                                  float scaleDuration, Vector3 startScale, Vector3 endScale,
                                                  Vector3 pivot, Callback onComplete, Easement easement) {
    // The offset is taken when the routine is made, at the scale the object has then.
    const Vector3 initialPosRelative =
        transformPos ? transformOf(transformPos).position() - pivot : Vector3{};
    // A missing transformPos gets a zero offset merely so that making the routine does not
    // dereference it; the driver's present check then ends the run at its first step.
    return timed(
        ScaleAroundDriver{transformScale, transformPos, startScale, endScale, pivot, initialPosRelative, {}},
        scaleDuration, std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeSprite(eng::Ref<eng::SpriteRenderer> renderer, float fadeDuration,
                                        float endAlpha, Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::SpriteRenderer, colorAlpha<eng::SpriteRenderer>>{renderer, endAlpha},
                 fadeDuration, std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeImage(eng::Ref<eng::Image> renderer, float fadeDuration, float endAlpha,
                                       Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::Image, colorAlpha<eng::Image>>{renderer, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeGraphic(eng::Ref<eng::Graphic> graphic, float fadeDuration, float endAlpha,
                                         Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::Graphic, colorAlpha<eng::Graphic>>{graphic, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeCanvasGroup(eng::Ref<eng::Group> canvasGroup, float fadeDuration,
                                             float endAlpha, Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::Group, groupAlpha>{canvasGroup, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeSpineSkeleton(eng::Ref<eng::Skeleton> skeleton, float fadeDuration,
                                               float endAlpha, Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::Skeleton, colorAlpha<eng::Skeleton>>{skeleton, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeText(eng::Ref<eng::RichLabel> renderer, float fadeDuration, float endAlpha,
                                      Callback onComplete, Easement easement) {
    return timed(AlphaDriver<eng::RichLabel, colorAlpha<eng::RichLabel>>{renderer, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::FadeAction(std::function<void(float)> fadeAction, float fadeDuration,
                                        float startAlpha, float endAlpha, Callback onComplete,
                                        Easement easement) {
    return timed(FadeActionDriver{std::move(fadeAction), startAlpha, endAlpha}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::ColorAction(std::function<void(Color)> colorAction, float fadeDuration,
                                         Color startColor, Color endColor, Callback onComplete,
                                         Easement easement) {
    return timed(ColorActionDriver{std::move(colorAction), startColor, endColor}, fadeDuration,
                 std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::ColorAction(std::function<void(float, Color)> colorAction, float fadeDuration,
                                         float startAlpha, float endAlpha, Color startColor, Color endColor,
                                         Callback onComplete, Easement easement) {
    return timed(AlphaColorActionDriver{std::move(colorAction), startAlpha, endAlpha, startColor, endColor},
                 fadeDuration, std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::ColorSprite(eng::Ref<eng::SpriteRenderer> renderer, float fadeDuration,
                                         Color endColor, Callback onComplete, Easement easement) {
    return colorSprite(renderer, fadeDuration, endColor, std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::ColorSpineSkeleton(eng::Ref<eng::Skeleton> skeleton, float fadeDuration,
                                                Color endColor, Callback onComplete, Easement easement) {
    // The empty last value is the start colour, which begin replaces with the skeleton's own.
    return timed(ColorDriver<eng::Skeleton>{skeleton, endColor, {}}, fadeDuration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::ColorText(eng::Ref<eng::RichLabel> renderer, float fadeDuration, Color endColor,
                                       Callback onComplete, Easement easement) {
    return timed(ColorDriver<eng::RichLabel>{renderer, endColor, {}}, fadeDuration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::MoveToPosition(Transform transform, float duration, Vector2 startPos,
                                            Vector2 endPos, Callback onComplete, Easement easement) {
    // The false selects local space in the shared driver; MoveToPositionGlobal passes true.
    return timed(MoveDriver{transform, startPos, endPos, false, {}}, duration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::MoveToPosition3D(Transform transform, float duration, Vector3 startPos,
                                              Vector3 endPos, Callback onComplete, Easement easementX,
                                              Easement easementY, Easement easementZ) {
    // The shared easing is left empty because the driver eases each axis itself; one passed here
    // would be applied on top of those.
    return timed(Move3DDriver{transform,
                              startPos,
                              endPos,
                              std::move(easementX),
                              std::move(easementY),
                              std::move(easementZ),
                              {}},
                 duration, std::move(onComplete), {});
}

eng::Routine CoroutineUtils::MoveToPositionGlobal(Transform transform, float duration, Vector2 startPos,
                                                  Vector2 endPos, Callback onComplete, Easement easement) {
    return timed(MoveDriver{transform, startPos, endPos, true, {}}, duration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::MoveBy(Transform transform, float duration, Vector2 moveDist,
                                    Callback onComplete, Easement easement) {
    return timed(MoveByDriver{transform, moveDist}, duration, std::move(onComplete), std::move(easement));
}

eng::Routine CoroutineUtils::MoveBezierCurve(Transform transform, float duration, Vector3 startPoint,
                                             Vector3 controlPoint, Vector3 endPoint, Callback onComplete,
                                             Easement easement) {
    // The end points follow the object's depth as it is now; the control point keeps its own.
    if (transform) {
        // Read when the routine is made, so a depth change before the start is not seen. A control
        // point at another z bends the depth as well: ends at 0 and control at 4 give z 2 halfway.
        const float z = transformOf(transform).position().z;
        startPoint.z = z;
        endPoint.z = z;
    }
    return bezier(transform, duration, startPoint, controlPoint, endPoint, std::move(onComplete),
                  std::move(easement));
}

eng::Routine CoroutineUtils::RotateTo(Transform transform, float duration, Vector3 pivot, Vector3 axis,
                                      float angle, Callback onComplete, Easement easement,
                                      Transform anchorTransform) {
    // The anchor wins over the pivot argument and is read only once, so it may move or vanish
    // afterwards without affecting the turn; RotateBy, in contrast, needs its anchor for the whole
    // run.
    if (anchorTransform) pivot = transformOf(anchorTransform).position();
    return timed(RotateToDriver{transform, pivot, axis, angle, {}, {}}, duration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::RotateBy(Transform transform, float duration, Vector3 axis, float angle,
                                      Transform anchorTransform, Callback onComplete, Easement easement) {
    return timed(RotateByDriver{transform, anchorTransform, axis, angle}, duration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::DelayAction(float duration, Callback onComplete, bool forever) {
    return delay(duration, std::move(onComplete), forever);
}

eng::Routine CoroutineUtils::SpiralMoveToCenterPoint(Transform transform, float duration, float speed,
                                                     Vector2 centerPoint, float spread, Callback onComplete,
                                                     Easement easement) {
    // The easing shapes the length of the steps, not the position along a path, so with an empty
    // one the object speeds up from near 0 to speed units per step.
    return timed(SpiralDriver{transform, speed, centerPoint, spread}, duration, std::move(onComplete),
                 std::move(easement));
}

eng::Routine CoroutineUtils::JumpToPosition(Transform transform, float duration, Vector3 startPos,
                                            Vector3 endPos, float height, int jumps, Callback onComplete,
                                            Easement easement) {
    return jump(transform, duration, startPos, endPos, height, jumps, std::move(onComplete),
                std::move(easement));
}

}  // namespace VerrinGamePlatform::Utilities
