/*
 * Turns a position on the tween's time line into a loop, a time within it and a direction, and has
 * the derived class draw that through startup() and render(). The runner calls goTo() with the
 * growing elapsed time and then end() once `complete` is set or a call has failed. end() takes
 * effect once; it drops the callbacks, which may hold handles back to this tween.
 */
#include "engine/Tween/Tweener.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Logging/Guarded.h"

namespace eng {

Tweener::~Tweener() = default;

float Tweener::totalDuration() const {
    return delay + loopDuration() * static_cast<float>(loops < 1 ? 1 : loops);
}

float Tweener::easeAt(float time, float duration) const {
    if (customEase) return duration > 0.0f ? customEase(time, duration, overshoot, period) : 1.0f;
    return evaluateEase(ease, time, duration, overshoot);
}

bool Tweener::targetMissing() const {
    if (!hasTarget) return false;
    const ObjectTable* table = ObjectTable::current();
    return !table || !table->resolve(target);
}

// With a delay of 1 and three loops of 2 seconds, position 4 gives t = 3, so loop 1 at time 1,
// which a yoyo plays backwards. Position 7 gives t = 6, the end of loop 2. False means the target
// is gone.
bool Tweener::goTo(float position) {
    if (position < delay) return true;
    if (!started_) {
        started_ = true;
        if (!startup()) return false;
    }
    // Read after startup(), which may just have turned a speed into a duration.
    const float duration = loopDuration();
    const float t = position - delay;
    int loop = 0;
    float loopTime = duration;
    bool atEnd = false;
    // A loop without length would divide by zero below, so it jumps straight to the last loop,
    // while an endless one stays in loop 0.
    if (!(duration > 0.0f)) {
        loop = loops > 0 ? loops - 1 : 0;
        atEnd = loops >= 0;
    } else if (loops >= 0 && t >= duration * static_cast<float>(loops)) {
        loop = loops - 1;
        atEnd = true;
    } else {
        // The cap avoids an undefined float to int conversion after a very long run.
        const float whole = std::floor(t / duration);
        loop = whole >= static_cast<float>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max() - 1
                   : static_cast<int>(whole);
        loopTime = t - static_cast<float>(loop) * duration;
    }
    if (loop != loop_) {
        // Moving on: the old loop ends first, so what sits at its end (a sequence's callbacks) happens.
        if (loop_ >= 0 && loop > loop_) {
            // Only the loop being left is finished; loops skipped whole in one long step are not
            // drawn.
            const bool oldForward = !(loopType == LoopType::Yoyo && loop_ % 2 == 1);
            if (!render(duration, oldForward)) return false;
        }
        if (loop_ >= 0) enterLoop();
        loop_ = loop;
    }
    const bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
    if (!render(loopTime, forward)) return false;
    if (atEnd && !complete) {
        complete = true;
        if (onComplete) {
            auto callback = onComplete;  // it may replace or drop its own callback
            detail::guarded(callback);
        }
    }
    return true;
}

void Tweener::end(bool completeFirst, bool silent) {
    if (killed) return;
    if (completeFirst && !silent && !complete) {
        // An endless tween ends where its first loop does.
        const float endPosition = delay + loopDuration() * static_cast<float>(loops < 1 ? 1 : loops);
        elapsed = endPosition;
        const int savedLoops = loops;
        // Lets goTo() see an end to reach; with endless loops it would never set `complete`.
        if (loops < 0) loops = 1;
        goTo(endPosition);
        loops = savedLoops;
    }
    // Set before any callback runs, so a kill() from within onKill returns at once.
    killed = true;
    playing = false;
    auto killCallback = silent ? std::function<void()>{} : std::move(onKill);
    onComplete = {};
    onKill = {};
    customEase = {};
    ended();
    if (killCallback) detail::guarded(killCallback);
    done_.trySetResult();
}

void Tweener::release() {
    onComplete = {};
    onKill = {};
    customEase = {};
}

Task<void> Tweener::completion() {
    return done_.task();
}

}  // namespace eng
