#include "engine/Animation/SkeletonSleep.h"

#include <cmath>

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/TrackEntry.h"

namespace eng {

void SkeletonSleep::add(Skeleton& skeleton, const Track* tracks, int count) {
    // A track left unused never moves and never comes due, so the step's loops run over every track
    // alike (a loop the compiler unrolls rather than a copy call of `count` floats).
    Sleeper sleeper;
    Times times;
    sleeper.skeleton = &skeleton;
    sleeper.count = count;
    for (int k = count; k < MaxTracks; ++k) times.limit[k] = INFINITY;
    for (int k = 0; k < count; ++k) {
        sleeper.entry[k] = tracks[k].entry;
        times.limit[k] = tracks[k].limit;
        times.scale[k] = tracks[k].entry->timeScale;
        times.before[k] = times.time[k] = tracks[k].entry->trackTime;
    }
    skeleton.sleepIndex_ = static_cast<std::ptrdiff_t>(sleepers_.size());
    sleepers_.push_back(sleeper);
    times_.push_back(times);
}

void SkeletonSleep::remove(Skeleton& skeleton, bool moved) {
    if (skeleton.sleepIndex_ < 0) return;
    const auto index = static_cast<std::size_t>(skeleton.sleepIndex_);
    const Sleeper& sleeper = sleepers_[index];
    const Times& times = times_[index];
    for (int k = 0; k < sleeper.count; ++k)
        sleeper.entry[k]->trackTime = moved ? times.time[k] : times.before[k];
    forget(index);
}

void SkeletonSleep::forget(std::size_t index) {
    sleepers_[index].skeleton->sleepIndex_ = -1;
    if (index + 1 != sleepers_.size()) {
        sleepers_[index] = sleepers_.back();
        times_[index] = times_.back();
        sleepers_[index].skeleton->sleepIndex_ = static_cast<std::ptrdiff_t>(index);
    }
    sleepers_.pop_back();
    times_.pop_back();
}

void SkeletonSleep::step(float delta) {
    for (std::size_t i = 0; i < times_.size();) {
        // The run of sleepers that only move on, with no branch per track: most frames that is all of
        // them, and the loop is the frame's cost of every skeleton asleep.
        Times* const times = times_.data();
        const std::size_t size = times_.size();
        for (; i < size; ++i) {
            Times& t = times[i];
            float next[MaxTracks];
            bool due = false;
            for (int k = 0; k < MaxTracks; ++k) {
                // The sum the skeleton's own update makes.
                next[k] = t.time[k] + delta * t.scale[k];
                due |= !(next[k] < t.limit[k]);
            }
            if (due) break;
            for (int k = 0; k < MaxTracks; ++k) {
                t.before[k] = t.time[k];
                t.time[k] = next[k];
            }
        }
        if (i == size) return;
        // Its update, in its turn this frame, makes this move and fires what it brings. The last
        // sleeper takes its place and is stepped next.
        const Sleeper& s = sleepers_[i];
        Skeleton& skeleton = *s.skeleton;
        for (int k = 0; k < s.count; ++k) s.entry[k]->trackTime = times_[i].time[k];
        forget(i);
        skeleton.awaken();
    }
}

}  // namespace eng
