#include "engine/Animation/SkeletonSleep.h"

#include <cmath>

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/TrackEntry.h"

namespace eng {

void SkeletonSleep::add(Skeleton& skeleton, const Track* tracks, int count) {
    // A track left unused never moves and never comes due, so the step's loops run over every track
    // alike (a loop the compiler unrolls rather than a copy call of `count` floats).
    Sleeper sleeper;
    sleeper.skeleton = &skeleton;
    sleeper.count = count;
    for (int k = count; k < MaxTracks; ++k) sleeper.limit[k] = INFINITY;
    for (int k = 0; k < count; ++k) {
        sleeper.entry[k] = tracks[k].entry;
        sleeper.limit[k] = tracks[k].limit;
        sleeper.scale[k] = tracks[k].entry->timeScale;
        sleeper.before[k] = sleeper.time[k] = tracks[k].entry->trackTime;
    }
    skeleton.sleepIndex_ = static_cast<std::ptrdiff_t>(sleepers_.size());
    sleepers_.push_back(sleeper);
}

void SkeletonSleep::remove(Skeleton& skeleton, bool moved) {
    if (skeleton.sleepIndex_ < 0) return;
    const auto index = static_cast<std::size_t>(skeleton.sleepIndex_);
    const Sleeper& sleeper = sleepers_[index];
    for (int k = 0; k < sleeper.count; ++k)
        sleeper.entry[k]->trackTime = moved ? sleeper.time[k] : sleeper.before[k];
    forget(index);
}

void SkeletonSleep::forget(std::size_t index) {
    sleepers_[index].skeleton->sleepIndex_ = -1;
    if (index + 1 != sleepers_.size()) {
        sleepers_[index] = sleepers_.back();
        sleepers_[index].skeleton->sleepIndex_ = static_cast<std::ptrdiff_t>(index);
    }
    sleepers_.pop_back();
}

void SkeletonSleep::step(float delta) {
    for (std::size_t i = 0; i < sleepers_.size();) {
        Sleeper& s = sleepers_[i];
        float next[MaxTracks];
        bool due = false;
        for (int k = 0; k < MaxTracks; ++k) {
            // The sum the skeleton's own update makes.
            next[k] = s.time[k] + delta * s.scale[k];
            due = due || !(next[k] < s.limit[k]);
        }
        if (!due) {
            for (int k = 0; k < MaxTracks; ++k) {
                s.before[k] = s.time[k];
                s.time[k] = next[k];
            }
            ++i;
            continue;
        }
        // Its update, in its turn this frame, makes this move and fires what it brings.
        Skeleton& skeleton = *s.skeleton;
        for (int k = 0; k < s.count; ++k) s.entry[k]->trackTime = s.time[k];
        forget(i);
        skeleton.awaken();
    }
}

}  // namespace eng
