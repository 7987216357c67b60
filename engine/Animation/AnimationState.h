#pragma once
// The skeletal player's tracks: each track plays one entry at a time and holds the entries queued after
// it. Advanced by its skeleton's update (delta times each entry's time scale); no pose is blended, so a
// take-over is at once, whatever the mix.
//
// A queued entry takes over at the end of the current entry's pass when its delay is <= 0 (at the next
// update when the current entry allows the immediate queue), or once the current entry's track time
// reaches its delay d > 0; the time past that point goes on in the new entry. A take-over fires
// interrupt and then end on the old entry; the new entry's start fires at its first update. Setting an
// entry on a track fires interrupt and end on the current one at once and drops what was queued.
//
// Handlers may set, add and clear entries, also on the track being advanced: the state is changed before
// each event fires and read again after it. Entries are owned here; a handler keeps one only within its
// call. Owned by its skeleton; main thread only.
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Animation/SkeletonSleep.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Objects/PoolAllocator.h"

namespace eng {

class SkeletonData;

class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data = nullptr) : data_(data) {}

    void setData(const SkeletonData* data) { data_ = data; }
    const SkeletonData* data() const { return data_; }

    // Plays the animation on the track at once, replacing what it played and dropping what was queued.
    // An unknown name throws std::invalid_argument.
    TrackEntry& setAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the animation after the track's last entry; on an idle track it plays at once.
    TrackEntry& addAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // Empty entries play nothing for their mix duration.
    TrackEntry& setEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry& addEmptyAnimation(int trackIndex, float mixDuration, float delay);
    // Interrupts and ends the current entry; the track is then idle.
    void clearTrack(int trackIndex);
    void clearTracks();

    // Null when the track is idle.
    TrackEntry* getCurrent(int trackIndex) const;
    // The entries queued after the current one, in order.
    std::vector<const TrackEntry*> queued(int trackIndex) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void update(float delta);
    // When every track's started current entry only moves on within its pass for a while (nothing to
    // complete, start or take over), gives each one, at most `max`, with the least track time an update
    // may not move it on to without the full turn, and their count; -1 when a track cannot wait so.
    int sleepTracks(SkeletonSleep::Track* out, int max);
    // Marks each current entry's animation time as applied. Returns whether any track played.
    bool apply();

private:
    // The tracks, their queues and entries lie in the shared pool (SlabPool), beside the skeleton.
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>, PoolAllocator<std::shared_ptr<TrackEntry>>> queue;
    };

    Track& track(int trackIndex);
    std::shared_ptr<TrackEntry> makeEntry(int trackIndex, const SkeletonAnimation* animation, bool loop);
    const SkeletonAnimation& findAnimation(std::string_view name) const;
    // Makes the entry current and fires interrupt and end on the one it replaced.
    void takeOver(int trackIndex, std::shared_ptr<TrackEntry> entry);
    TrackEntry& queue(int trackIndex, std::shared_ptr<TrackEntry> entry);
    void updateTrack(int trackIndex, float delta);
    // Whether moving the started current entry on to the time `end` fires nothing and takes nothing
    // over, so the update only stores the time.
    static bool movesOnOnly(const Track& track, TrackEntry& entry, float end);
    // Whether the looping entry's time `end` is in the pass its track time is in, finding that pass when
    // the one found last no longer holds the track time: the same answer as comparing their passes, by
    // two comparisons in most frames. False for a track time that is not finite.
    static bool inSamePass(TrackEntry& entry, float end, float length);

    const SkeletonData* data_ = nullptr;
    std::vector<Track, PoolAllocator<Track>> tracks_;
};

}  // namespace eng
