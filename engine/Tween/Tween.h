#pragma once
// A tween: a property of an engine object changed over time by the engine's tween step, or a handle to
// one. The factories start it at once (it takes its first step at this frame's tween step, after its
// delay), capturing the start value when it begins; the setters tune it before then. A copy refers to
// the same tween; a handle outliving its tween reads as inactive and ignores calls. The tween holds its
// target as a handle and ends silently (no callbacks) once the target is gone. Main thread only.
#include <functional>
#include <memory>

#include "engine/Fwd.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/UI/Color.h"

namespace eng {

class Tweener;

class Tween {
public:
    Tween() = default;

    // World position, one axis of it, or the local position.
    static Tween move(Ref<SceneObject> target, Vector3 to, float duration);
    static Tween moveX(Ref<SceneObject> target, float to, float duration);
    static Tween moveY(Ref<SceneObject> target, float to, float duration);
    static Tween localMove(Ref<SceneObject> target, Vector3 to, float duration);
    static Tween localMoveX(Ref<SceneObject> target, float to, float duration);
    static Tween localMoveY(Ref<SceneObject> target, float to, float duration);
    // The world position along a quadratic Bezier curve: from where the target is when the tween begins,
    // drawn toward `control`, to `to` (the ease shapes the curve's parameter).
    static Tween moveBezier(Ref<SceneObject> target, Vector3 control, Vector3 to, float duration);
    static Tween scale(Ref<SceneObject> target, Vector3 to, float duration);
    static Tween scale(Ref<SceneObject> target, float to, float duration);
    static Tween sizeDelta(Ref<UiRect> target, Vector2 to, float duration);
    static Tween color(Ref<Graphic> target, Color to, float duration);
    static Tween fade(Ref<Graphic> target, float to, float duration);
    static Tween fade(Ref<Group> target, float to, float duration);
    static Tween color(Ref<SpriteRenderer> target, Color to, float duration);
    static Tween fade(Ref<SpriteRenderer> target, float to, float duration);
    // The local rotation, the short way round (relative: turned further by `to`).
    static Tween rotate(Ref<SceneObject> target, Quaternion to, float duration);
    static Tween rotate(Ref<SceneObject> target, Vector3 eulerDegrees, float duration);
    // Swings away from the start by `punch` and back, vibrato times, the swings back shrunk by elasticity
    // (0 to 1); it ends where it began.
    static Tween punchScale(Ref<SceneObject> target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween punchRotation(Ref<SceneObject> target, Vector3 punchDegrees, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
    // A value without a target object, read at the start and written each step.
    static Tween to(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);

    // Kills the running tweens of a target (not those nested in sequences); returns how many.
    static int kill(const Object& target, bool complete = false);

    // Default OutQuad; overshoot shapes the Back eases.
    Tween& setEase(Ease ease, float overshoot = 1.70158f);
    Tween& setEase(EaseFunction ease);
    Tween& setDelay(float seconds);
    // loops -1 for ever; a yoyo loop plays the last one backwards.
    Tween& setLoops(int loops, LoopType loopType);
    Tween& setLoops(int loops);
    // The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    // The duration given is a speed in units (degrees for rotations) per second.
    Tween& setSpeedBased(bool speedBased = true);
    // Runs on the real frame time, through pauses of the time scale.
    Tween& setUnscaledTime(bool unscaled = true);
    // Multiplies its frame time; may change while it plays.
    Tween& setSpeed(float speed);
    // The object by which it can be killed and whose loss ends it (a tween's own target by default).
    Tween& setTarget(const Object& target);
    // Called once when it reaches its end (never for endless loops unless killed with complete).
    Tween& onComplete(std::function<void()> callback);
    // Called when it ends by completing or being killed; not when its target went missing.
    Tween& onKill(std::function<void()> callback);

    void pause();
    void play();
    // With complete, jumps to the end (calling onComplete) first. Nested tweens go with their sequence.
    void kill(bool complete = false);

    bool valid() const { return static_cast<bool>(core_); }
    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    float speed() const;
    // One loop's length (for a speed-based tween known once it started), and all of it with delay.
    float duration() const;
    float fullDuration() const;

    // Ends when the tween ends: completed, killed, or its target gone. An empty handle's task has ended.
    Task<void> completion() const;

protected:
    explicit Tween(std::shared_ptr<Tweener> core) : core_(std::move(core)) {}
    // Registers the tween with the engine's runner; it plays from the next tween step.
    static Tween start(std::shared_ptr<Tweener> core, const Object* target, bool hasTarget);
    std::shared_ptr<Tweener> core_;

    friend class Sequence;
};

}  // namespace eng
