#pragma once
// The skeletons asleep: each one whose tracks only move their entries on within their passes, with
// nothing to complete, start or take over before a known track time, is parked in the frame's updates
// and kept here instead. Once a frame, just before the updates, `step` moves each one's track times on
// as its own update would (the same float sums, in a dense list rather than one visit per skeleton),
// and unparks for this frame's updates, unmoved, one whose next move would reach its limit, so that its
// own update fires what is due in its turn. A skeleton read or changed through its state is woken at once
// with its times written back: moved on for this frame once its turn in the frame's updates has passed, not
// yet before. One per engine, in its state; main thread only.
#include <cstddef>
#include <vector>

namespace eng {

class Skeleton;
class TrackEntry;

class SkeletonSleep {
public:
    // The most tracks a skeleton may play to fall asleep.
    static constexpr int MaxTracks = 2;

    struct Track {
        TrackEntry* entry = nullptr;
        float limit = 0.0f;  // the least track time the entry may not move on to while asleep
    };

    // The skeleton's current entries, each with its limit.
    void add(Skeleton& skeleton, const Track* tracks, int count);
    // Writes the skeleton's times back to its entries (this frame's move included when `moved`) and
    // forgets it.
    void remove(Skeleton& skeleton, bool moved);
    void step(float delta);
    std::size_t count() const { return sleepers_.size(); }

private:
    // What the frame's step reads and writes of each sleeper, in a list of its own so that the step
    // streams through half the memory it would with the rest beside it.
    struct Times {
        float limit[MaxTracks] = {};
        float scale[MaxTracks] = {};
        float before[MaxTracks] = {};  // the track time before this frame's move
        float time[MaxTracks] = {};    // after it, once the frame's step has moved it
    };
    // What only a wake reads: index for index with the times.
    struct Sleeper {
        Skeleton* skeleton = nullptr;
        int count = 0;
        TrackEntry* entry[MaxTracks] = {};
    };

    void forget(std::size_t index);

    std::vector<Times> times_;
    std::vector<Sleeper> sleepers_;
};

}  // namespace eng
