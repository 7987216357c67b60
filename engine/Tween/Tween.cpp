/*
 * Builds the tweens and the handle through which callers tune and steer them. Each factory wraps
 * its target and end value in a core, start() registers that core with the engine's runner, and
 * the returned Tween shares it. A core works in two stages: startup() reads the start value once
 * and settles the change and the duration, then render() writes the value for a time within one
 * loop. Either returning false makes the runner end the tween silently. The setters only write
 * fields of the shared core, so those that startup() reads, relative and speedBased, must be set
 * before the tween begins.
 */
#include "engine/Tween/Tween.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Tween/Tweener.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Group.h"
#include "engine/UI/UiRect.h"

namespace eng {

namespace {

// Value arithmetic for the kinds of value a tween changes.
float plus(float a, float b) {
    return a + b;
}
Vector2 plus(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 plus(Vector3 a, Vector3 b) {
    return a + b;
}
Color plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float minus(float a, float b) {
    return a - b;
}
Vector2 minus(Vector2 a, Vector2 b) {
    return a - b;
}
Vector3 minus(Vector3 a, Vector3 b) {
    return a - b;
}
// Nothing is clamped, because a change may well be negative: alpha going from 1 to 0.25 gives
// -0.75, and cutting that to 0 would leave the fade standing still.
Color minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float times(float a, float k) {
    return a * k;
}
Vector2 times(Vector2 a, float k) {
    return a * k;
}
Vector3 times(Vector3 a, float k) {
    return a * k;
}
Color times(Color a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a * k};
}
// Distances carry no sign, so that a speed-based tween from 5 down to 2 covers 3 units and not -3,
// which would give a negative duration.
float length(float a) {
    return std::fabs(a);
}
float length(Vector2 a) {
    return a.magnitude();
}
float length(Vector3 a) {
    return a.magnitude();
}
// Alpha counts like the other channels. A change of 0.6 in red and 0.8 in green is a distance of
// 1, so at speed 2 it takes half a second.
float length(Color a) {
    return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}

// A null object gives the empty handle, so start() can be called without a target.
ObjectHandle handleOf(const Object* object) {
    return object ? object->handle() : ObjectHandle{};
}

// Given a duration, or (speed-based) a speed turned into a duration once the distance is known.
class TimedTweener : public Tweener {
public:
    explicit TimedTweener(float duration) : duration_(duration) {}
    // For a speed-based tween this is still the speed until startup() has called fixDuration().
    float loopDuration() const override { return duration_; }

protected:
    // Replaces the speed held in duration_ by seconds: a distance of 10 at speed 5 becomes 2. It
    // must run just once per tween, since a second call would take those seconds for a speed. A
    // speed of zero or less gives duration 0, which goTo() treats as a loop that is over at once.
    void fixDuration(float distance) {
        if (speedBased) duration_ = duration_ > 0.0f ? distance / duration_ : 0.0f;
    }
    // A backward loop reads the same ease curve from its far end: with a duration of 2 and a loop
    // time of 0.5 it asks for the ease at 1.5. The result may leave the range 0 to 1 when the ease
    // overshoots.
    float progress(float loopTime, bool forward) const {
        return easeAt(forward ? loopTime : duration_ - loopTime, duration_);
    }

private:
    float duration_;
};

// A property of type V on a target of type T, read through get and written through set.
template <class T, class V>
class ValueTween final : public TimedTweener {
public:
    using Getter = V (*)(T&);
    using Setter = void (*)(T&, V);

    ValueTween(Ref<T> target, V end, float duration, Getter get, Setter set)
        : TimedTweener(duration), target_(target), end_(end), get_(get), set_(set) {}

protected:
    // The start value is read here and not in the factory, so that a delayed tween sets out from
    // where the target is when the delay has passed.
    bool startup() override {
        T* t = target_.get();
        if (!t) return false;
        start_ = get_(*t);
        // With a start of 3 and an end of 5 the change is 2, or 5 when relative. Keeping the
        // change rather than the end lets render() treat both cases alike.
        change_ = minus(relative ? plus(start_, end_) : end_, start_);
        fixDuration(length(change_));
        return true;
    }
    // The target is looked up again on each call because it may have gone since the last one. The
    // value is computed from the start, not added to the current one, so rounding does not build
    // up and steps of uneven length end at the same place.
    bool render(float loopTime, bool forward) override {
        T* t = target_.get();
        if (!t) return false;
        set_(*t, plus(start_, times(change_, progress(loopTime, forward))));
        return true;
    }

private:
    Ref<T> target_;
    V end_;
    V start_{};
    V change_{};
    Getter get_;
    Setter set_;
};

// A tween of a number reached through two functions. The core knows no object to watch unless
// setTarget() names one, so whatever the functions refer to must stay valid for as long as the
// tween plays.
class FunctionTween final : public TimedTweener {
public:
    FunctionTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
        : TimedTweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    bool startup() override {
        // Calling an empty std::function throws, so a tween lacking either function ends here
        // before it is used.
        if (!getter_ || !setter_) return false;
        start_ = getter_();
        change_ = (relative ? start_ + end_ : end_) - start_;
        fixDuration(std::fabs(change_));
        return true;
    }
    bool render(float loopTime, bool forward) override {
        setter_(start_ + change_ * progress(loopTime, forward));
        return true;
    }

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float end_;
    float start_ = 0.0f;
    float change_ = 0.0f;
};

// The local rotation along the shorter arc.
class RotateTween final : public TimedTweener {
public:
    RotateTween(Ref<SceneObject> target, Quaternion end, float duration)
        : TimedTweener(duration), target_(target), end_(end) {}

protected:
    // The end is resolved once: a relative tween composes its turn with the start rotation, and
    // normalizing keeps the product a unit quaternion for the slerp. The speed is measured against
    // the angle between the two rotations, so a turn given as 270 degrees counts as the 90 degrees
    // of the short way.
    bool startup() override {
        SceneObject* t = target_.get();
        if (!t) return false;
        start_ = t->transform().localRotation();
        to_ = relative ? (start_ * end_).normalized() : end_;
        fixDuration(Quaternion::angle(start_, to_));
        return true;
    }
    // The unclamped slerp lets an overshooting ease turn past the end and come back; a clamped one
    // would stop at the end instead.
    bool render(float loopTime, bool forward) override {
        SceneObject* t = target_.get();
        if (!t) return false;
        t->transform().setLocalRotation(Quaternion::slerpUnclamped(start_, to_, progress(loopTime, forward)));
        return true;
    }

private:
    Ref<SceneObject> target_;
    Quaternion end_;
    Quaternion start_;
    // The rotation actually reached, which differs from end_ when the tween is relative.
    Quaternion to_;
};

// The world position on the quadratic Bezier curve from the start through the control point's pull to
// the end; a relative tween's control and end are offsets from the start.
class BezierMoveTween final : public TimedTweener {
public:
    BezierMoveTween(Ref<SceneObject> target, Vector3 control, Vector3 end, float duration)
        : TimedTweener(duration), target_(target), control_(control), end_(end) {}

protected:
    // The duration estimate in numbers: from (0,0,0) with control (3,4,0) and end (6,0,0) the
    // polygon measures 5 + 5 and the chord 6, so the length is taken as 8, and at speed 4 the
    // tween lasts 2 seconds.
    bool startup() override {
        SceneObject* t = target_.get();
        if (!t) return false;
        start_ = t->transform().position();
        // The offsets are overwritten by world positions, which is sound only because goTo() calls
        // startup() a single time; a second call would add the start again.
        if (relative) {
            control_ = start_ + control_;
            end_ = start_ + end_;
        }
        // The curve's length is at most the control polygon's, at least the chord's: their mean.
        fixDuration(
            ((control_ - start_).magnitude() + (end_ - control_).magnitude() + (end_ - start_).magnitude()) /
            2.0f);
        return true;
    }
    bool render(float loopTime, bool forward) override {
        SceneObject* t = target_.get();
        if (!t) return false;
        // The three weights add up to 1 for any k. Halfway they are 0.25, 0.5 and 0.25, so the
        // control point pulls the path without lying on it, while k of 0 and 1 give exactly the
        // start and the end.
        const float k = progress(loopTime, forward);
        const float u = 1.0f - k;
        t->transform().setPosition(start_ * (u * u) + control_ * (2.0f * u * k) + end_ * (k * k));
        return true;
    }

private:
    Ref<SceneObject> target_;
    Vector3 control_;
    Vector3 end_;
    Vector3 start_;
};

// Out by the punch and back, swinging `vibrato` times with a linear decay; swings to the other side are
// shrunk by the elasticity. 0 at both ends.
float punchAt(float k, int vibrato, float elasticity) {
    // Written as negated comparisons so that NaN gives 0 too. An ease that overshoots past 1 also
    // lands here, and the exact 0 avoids the small remainder that sin(pi * n) leaves in floating
    // point.
    if (!(k > 0.0f) || !(k < 1.0f)) return 0.0f;
    const float swing =
        std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato < 1 ? 1 : vibrato) * k) * (1.0f - k);
    return swing < 0.0f ? swing * elasticity : swing;
}

// Adds a decaying swing to the scale or rotation found at the start. Each step is written from
// that start, so changes made elsewhere to the same property during the punch are overwritten, and
// the end restores the start value.
class PunchTween final : public TimedTweener {
public:
    enum class Kind { Scale, Rotation };
    PunchTween(Ref<SceneObject> target, Kind kind, Vector3 punch, float duration, int vibrato,
               float elasticity)
        : TimedTweener(duration),
          target_(target),
          kind_(kind),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)) {}

protected:
    // The punch is already an offset, so the relative setting plays no part. Speed is measured
    // against the length of the punch vector, not against the whole way swung back and forth.
    bool startup() override {
        SceneObject* t = target_.get();
        if (!t) return false;
        startScale_ = t->transform().localScale();
        startRotation_ = t->transform().localRotation();
        fixDuration(punch_.magnitude());
        return true;
    }
    bool render(float loopTime, bool forward) override {
        SceneObject* t = target_.get();
        if (!t) return false;
        const Vector3 offset = punch_ * punchAt(progress(loopTime, forward), vibrato_, elasticity_);
        if (kind_ == Kind::Scale)
            t->transform().setLocalScale(startScale_ + offset);
        else
            t->transform().setLocalRotation(startRotation_ * Quaternion::euler(offset));
        return true;
    }

private:
    Ref<SceneObject> target_;
    Kind kind_;
    Vector3 punch_;
    // Half swings within one loop; values below 1 count as 1.
    int vibrato_;
    // Held between 0 and 1 by the constructor: 0 drops the swings to the other side, 1 keeps them
    // whole.
    float elasticity_;
    Vector3 startScale_;
    Quaternion startRotation_;
};

// Callers name T and V explicitly. Deduction would fail on their lambdas, which turn into function
// pointers only once the parameter types are fixed; for the same reason the lambdas must not
// capture anything.
template <class T, class V>
std::shared_ptr<Tweener> valueTween(Ref<T> target, V end, float duration, V (*get)(T&), void (*set)(T&, V)) {
    return std::make_shared<ValueTween<T, V>>(target, end, duration, get, set);
}

}  // namespace

// hasTarget is kept apart from the handle so that a tween whose target was null from the outset is
// not mistaken for one made without a target, as to() does. The runner gets its copy of the
// pointer before core is moved into the handle.
Tween Tween::start(std::shared_ptr<Tweener> core, const Object* target, bool hasTarget) {
    core->hasTarget = hasTarget;
    core->target = handleOf(target);
    engine().tweens().add(core);
    return Tween(std::move(core));
}

Tween Tween::move(Ref<SceneObject> target, Vector3 to, float duration) {
    return start(valueTween<SceneObject, Vector3>(
                     target, to, duration, [](SceneObject& o) { return o.transform().position(); },
                     [](SceneObject& o, Vector3 v) { o.transform().setPosition(v); }),
                 target.get(), true);
}

Tween Tween::moveBezier(Ref<SceneObject> target, Vector3 control, Vector3 to, float duration) {
    return start(std::make_shared<BezierMoveTween>(target, control, to, duration), target.get(), true);
}

// The setter reads the position afresh and replaces one axis, so moveX and moveY can run on the
// same object side by side. A move() would write all three axes and override them.
Tween Tween::moveX(Ref<SceneObject> target, float to, float duration) {
    return start(valueTween<SceneObject, float>(
                     target, to, duration, [](SceneObject& o) { return o.transform().position().x; },
                     [](SceneObject& o, float v) {
                         Vector3 p = o.transform().position();
                         p.x = v;
                         o.transform().setPosition(p);
                     }),
                 target.get(), true);
}

Tween Tween::moveY(Ref<SceneObject> target, float to, float duration) {
    return start(valueTween<SceneObject, float>(
                     target, to, duration, [](SceneObject& o) { return o.transform().position().y; },
                     [](SceneObject& o, float v) {
                         Vector3 p = o.transform().position();
                         p.y = v;
                         o.transform().setPosition(p);
                     }),
                 target.get(), true);
}

Tween Tween::localMove(Ref<SceneObject> target, Vector3 to, float duration) {
    return start(valueTween<SceneObject, Vector3>(
                     target, to, duration, [](SceneObject& o) { return o.transform().localPosition(); },
                     [](SceneObject& o, Vector3 v) { o.transform().setLocalPosition(v); }),
                 target.get(), true);
}

// Like moveX, but in the parent's space, so the target keeps following a parent that moves.
Tween Tween::localMoveX(Ref<SceneObject> target, float to, float duration) {
    return start(valueTween<SceneObject, float>(
                     target, to, duration, [](SceneObject& o) { return o.transform().localPosition().x; },
                     [](SceneObject& o, float v) {
                         Vector3 p = o.transform().localPosition();
                         p.x = v;
                         o.transform().setLocalPosition(p);
                     }),
                 target.get(), true);
}

Tween Tween::localMoveY(Ref<SceneObject> target, float to, float duration) {
    return start(valueTween<SceneObject, float>(
                     target, to, duration, [](SceneObject& o) { return o.transform().localPosition().y; },
                     [](SceneObject& o, float v) {
                         Vector3 p = o.transform().localPosition();
                         p.y = v;
                         o.transform().setLocalPosition(p);
                     }),
                 target.get(), true);
}

Tween Tween::scale(Ref<SceneObject> target, Vector3 to, float duration) {
    return start(valueTween<SceneObject, Vector3>(
                     target, to, duration, [](SceneObject& o) { return o.transform().localScale(); },
                     [](SceneObject& o, Vector3 v) { o.transform().setLocalScale(v); }),
                 target.get(), true);
}

// When relative, the same amount is added on each axis: 0.5 takes a scale of (1, 2, 1) to (1.5,
// 2.5, 1.5); it does not multiply.
Tween Tween::scale(Ref<SceneObject> target, float to, float duration) {
    return scale(target, Vector3{to, to, to}, duration);
}

Tween Tween::sizeDelta(Ref<UiRect> target, Vector2 to, float duration) {
    return start(valueTween<UiRect, Vector2>(
                     target, to, duration, [](UiRect& r) { return r.sizeDelta(); },
                     [](UiRect& r, Vector2 v) { r.setSizeDelta(v); }),
                 target.get(), true);
}

Tween Tween::color(Ref<Graphic> target, Color to, float duration) {
    return start(valueTween<Graphic, Color>(
                     target, to, duration, [](Graphic& g) { return g.color; },
                     [](Graphic& g, Color c) { g.color = c; }),
                 target.get(), true);
}

// Touches alpha alone, so the other channels can be changed meanwhile; color() writes all four on
// each step.
Tween Tween::fade(Ref<Graphic> target, float to, float duration) {
    return start(valueTween<Graphic, float>(
                     target, to, duration, [](Graphic& g) { return g.color.a; },
                     [](Graphic& g, float a) { g.color.a = a; }),
                 target.get(), true);
}

Tween Tween::fade(Ref<Group> target, float to, float duration) {
    return start(
        valueTween<Group, float>(
            target, to, duration, [](Group& g) { return g.alpha; }, [](Group& g, float a) { g.alpha = a; }),
        target.get(), true);
}

Tween Tween::color(Ref<SpriteRenderer> target, Color to, float duration) {
    return start(valueTween<SpriteRenderer, Color>(
                     target, to, duration, [](SpriteRenderer& r) { return r.color; },
                     [](SpriteRenderer& r, Color c) { r.color = c; }),
                 target.get(), true);
}

Tween Tween::fade(Ref<SpriteRenderer> target, float to, float duration) {
    return start(valueTween<SpriteRenderer, float>(
                     target, to, duration, [](SpriteRenderer& r) { return r.color.a; },
                     [](SpriteRenderer& r, float a) { r.color.a = a; }),
                 target.get(), true);
}

Tween Tween::rotate(Ref<SceneObject> target, Quaternion to, float duration) {
    return start(std::make_shared<RotateTween>(target, to, duration), target.get(), true);
}

Tween Tween::rotate(Ref<SceneObject> target, Vector3 eulerDegrees, float duration) {
    return rotate(target, Quaternion::euler(eulerDegrees), duration);
}

Tween Tween::punchScale(Ref<SceneObject> target, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    return start(
        std::make_shared<PunchTween>(target, PunchTween::Kind::Scale, punch, duration, vibrato, elasticity),
        target.get(), true);
}

Tween Tween::punchRotation(Ref<SceneObject> target, Vector3 punchDegrees, float duration, int vibrato,
                           float elasticity) {
    return start(std::make_shared<PunchTween>(target, PunchTween::Kind::Rotation, punchDegrees, duration,
                                              vibrato, elasticity),
                 target.get(), true);
}

Tween Tween::to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return start(std::make_shared<FunctionTween>(std::move(getter), std::move(setter), to, duration), nullptr,
                 false);
}

int Tween::kill(const Object& target, bool complete) {
    return engine().tweens().kill(target, complete);
}

// easeAt() prefers a custom function, so it has to be cleared here for the named ease to take
// effect.
Tween& Tween::setEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        core_->customEase = {};
    }
    return *this;
}

// An empty function brings back the named ease set before.
Tween& Tween::setEase(EaseFunction ease) {
    if (core_) core_->customEase = std::move(ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

// Any negative count is stored as -1 and means endless.
Tween& Tween::setLoops(int loops, LoopType loopType) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : loops;
        core_->loopType = loopType;
    }
    return *this;
}

// Keeps the loop type chosen earlier. The fallback only gives the call an argument, as an empty
// handle ignores it.
Tween& Tween::setLoops(int loops) {
    return setLoops(loops, core_ ? core_->loopType : LoopType::Restart);
}

Tween& Tween::setRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
    if (core_) core_->speedBased = speedBased;
    return *this;
}

Tween& Tween::setUnscaledTime(bool unscaled) {
    if (core_) core_->unscaledTime = unscaled;
    return *this;
}

// The runner scales each frame's time before adding it to the elapsed time, so a change affects
// only what follows and causes no jump. Zero holds the tween in place.
Tween& Tween::setSpeed(float speed) {
    if (core_) core_->speed = speed;
    return *this;
}

// Changes which object kill() matches and whose loss ends the tween. The property written stays
// that of the object given to the factory.
Tween& Tween::setTarget(const Object& target) {
    if (core_) {
        core_->target = target.handle();
        core_->hasTarget = true;
    }
    return *this;
}

// A killed tween has already dropped its callbacks and will not drop them again. One stored now
// would never run, and if it held a handle to this tween the two would keep each other alive.
Tween& Tween::onComplete(std::function<void()> callback) {
    if (core_ && !core_->killed) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback) {
    if (core_ && !core_->killed) core_->onKill = std::move(callback);
    return *this;
}

void Tween::pause() {
    if (core_) core_->playing = false;
}

// The check keeps `playing` false once the tween has ended.
void Tween::play() {
    if (core_ && !core_->killed) core_->playing = true;
}

// Not silent, so onKill is called. Killing a second time does nothing, because end() returns early
// on a killed tween.
void Tween::kill(bool complete) {
    if (core_ && !core_->nested) core_->end(complete, false);
}

bool Tween::isActive() const {
    return core_ && !core_->killed;
}

bool Tween::isPlaying() const {
    return isActive() && core_->playing;
}

// Stays true after the tween has ended, which tells a finished tween from one killed midway: both
// are inactive, but only the first is complete.
bool Tween::isComplete() const {
    return core_ && core_->complete;
}

float Tween::speed() const {
    return core_ ? core_->speed : 0.0f;
}

float Tween::duration() const {
    return core_ ? core_->loopDuration() : 0.0f;
}

// An endless tween is counted as one loop here, so the result is finite: a delay of 1 and loops of
// 2 seconds give 3.
float Tween::fullDuration() const {
    return core_ ? core_->totalDuration() : 0.0f;
}

// An empty handle gets a task that has already finished, so awaiting it does not wait for an end
// that never comes.
Task<void> Tween::completion() const {
    if (core_) return core_->completion();
    TaskSource<void> ended;
    ended.trySetResult();
    return ended.task();
}

}  // namespace eng
