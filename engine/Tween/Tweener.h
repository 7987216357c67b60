#pragma once
// The state behind a Tween or Sequence handle: settings, the time line (delay, loops, yoyo), callbacks
// and the completion task. Shared by the handles and the TweenRunner, which steps the ones that are not
// nested in a sequence; a handle outliving its tween reads as inactive. Callbacks are dropped when the
// tween ends, so one that holds its own handle makes no cycle. What a callback throws is logged, as for a
// component hook, and the frame goes on. Main thread only.
#include <functional>
#include <memory>

#include "engine/Objects/ObjectTable.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"

namespace eng {

class Tweener {
public:
    virtual ~Tweener();

    // Settings.
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    float period = 0.0f;
    EaseFunction customEase;
    float speed = 1.0f;  // multiplies the frame time
    bool unscaledTime = false;
    bool relative = false;
    bool speedBased = false;  // the duration given is units per second
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // The object whose loss ends the tween silently, and by which it can be killed; empty for none.
    ObjectHandle target;
    bool hasTarget = false;

    // State.
    bool playing = true;
    bool nested = false;  // in a sequence: the sequence steps it
    bool killed = false;
    bool complete = false;
    float elapsed = 0.0f;  // since creation, delay included, in the tween's own time

    // The length of one loop (known once started for a speed-based tween).
    virtual float loopDuration() const = 0;
    // Delay and every loop; an endless tween counts one loop.
    float totalDuration() const;
    // The eased progress at `time` into a loop of `duration`.
    float easeAt(float time, float duration) const;
    // Its target (or, for a sequence, any of its tweens' targets) is gone.
    virtual bool targetMissing() const;

    // Puts the tween where it is `position` into its time line (delay included): captures its start
    // values when first reached, renders, calls onComplete once on reaching the end. False when a target
    // went missing.
    bool goTo(float position);
    // Ends the tween: with complete, jumps to its end first (onComplete if not called yet); then onKill,
    // and the completion task ends. Silent: neither callback.
    void end(bool completeFirst, bool silent);
    Task<void> completion();
    // Drops every callback (its nested tweens' too) without calling any: for the runner's teardown, so a
    // callback holding a handle to its own tween makes no cycle that outlives the engine.
    virtual void release();

protected:
    // Captures the start values; false when the target is missing.
    virtual bool startup() = 0;
    // Draws the state at `loopTime` into a loop, going forward or (yoyo) back; false when the target is
    // missing.
    virtual bool render(float loopTime, bool forward) = 0;
    // A new loop begins (sequences replay their callbacks).
    virtual void enterLoop() {}
    // The tween has ended (its nested tweens end with it).
    virtual void ended() {}

private:
    bool started_ = false;
    int loop_ = -1;
    TaskSource<void> done_;
};

}  // namespace eng
