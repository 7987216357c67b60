#pragma once
// One animation set or queued on a track of a skeleton's animation state: what it plays, how fast,
// where in the animation it starts, and its four events. Made and owned by the animation state; the
// reference a set or add call returns is for setting the entry up within that call, and an event hands
// the entry to its handlers. Main thread only.
//
// Times: the track time counts from the entry's start in the entry's own scaled time (delta times the
// time scale); one pass lasts animationEnd - animationStart, and complete fires at the end of each pass
// (once for an entry that does not loop). Reverse only says the pose is sampled backwards: the track time
// still grows.
#include <string>

#include "engine/Signals/Multicast.h"

namespace eng {

struct SkeletonAnimation;

class TrackEntry {
public:
    // The name an empty entry reports.
    static constexpr const char* EmptyAnimationName = "<empty>";

    // Null for an empty entry.
    const SkeletonAnimation* animation() const { return animation_; }
    const std::string& name() const { return name_; }
    bool isEmpty() const { return animation_ == nullptr; }
    int trackIndex() const { return trackIndex_; }
    // The animation's own duration (0 for an empty entry).
    float animationDuration() const { return animationDuration_; }

    bool loop = false;
    // For a queued entry: > 0, it takes over once the entry before it has played this long; <= 0, at the
    // end of the pass of the entry before it.
    float delay = 0.0f;
    float timeScale = 1.0f;
    bool reverse = false;
    // How long the take-over from the entry before is meant to mix; an empty entry lasts for it. No pose
    // is blended, so the take-over itself is at once.
    float mixDuration = 0.0f;
    float trackTime = 0.0f;
    float animationStart = 0.0f;
    float animationEnd = 0.0f;
    // The animation time last applied to the skeleton.
    float animationLast = 0.0f;

private:
    // The animation's, kept beside the times a frame reads with it rather than behind the animation.
    float animationDuration_ = 0.0f;
    bool allowImmediate_ = false;
    bool started_ = false;
    bool completedOnce_ = false;
    const SkeletonAnimation* animation_ = nullptr;
    // The pass a looping entry's track time was last found in, for the frames that stay in it: the
    // track times from passLow_ up to (not including) passHigh_ make pass passCount_ of a pass of
    // passLength_, which starts at passStart_ (passCount_ × passLength_, exact in double). Empty
    // (passLow_ above passHigh_) until the state first looks.
    float passLength_ = 0.0f;
    float passLow_ = 1.0f;
    float passHigh_ = 0.0f;
    long long passCount_ = 0;
    double passStart_ = 0.0;
    // Whether the pass found holds the time for a pass of the length.
    bool inPass(float time, float length) const {
        return length == passLength_ && time >= passLow_ && time < passHigh_;
    }
    // (What an update reads lies above, in the entry's first two lines; the events and the name, which
    // a frame does not read, follow.)

public:

    // The length of one pass.
    float duration() const { return animationEnd - animationStart; }
    // The animation time the track time stands at: wrapped into the pass for a looping entry, held at
    // the end for one that does not loop.
    float animationTime() const;

    // Lets the entry queued after this one take over at the next update, whatever this one's time.
    void allowImmediateQueue() { allowImmediate_ = true; }
    bool immediateQueueAllowed() const { return allowImmediate_; }
    bool started() const { return started_; }

    // Start fires at the entry's first update as the track's current entry; interrupt and then end when
    // another entry takes the track over (or the track is cleared); complete at the end of each pass.
    Multicast<TrackEntry&> Start;
    Multicast<TrackEntry&> Interrupt;
    Multicast<TrackEntry&> Complete;
    Multicast<TrackEntry&> End;

private:
    friend class AnimationState;

    std::string name_;
    int trackIndex_ = 0;
};

}  // namespace eng
