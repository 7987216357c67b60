#include "engine/Animation/AnimationState.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Animation/SkeletonData.h"

namespace eng {

namespace {
// Entries set and at once replaced by the handlers of the one they took over from: the setter's caller
// still holds the reference it was given, so they live until the next update.
thread_local std::vector<std::shared_ptr<TrackEntry>> supersededEntries;
}  // namespace

namespace {

// std::fmod(time, length) for a length above 0, which every skeleton asks for every frame: the library's
// float remainder works bit by bit. The passes come from one division in double and the remainder of a
// float by a float is exact in double; a quotient rounded up to the next whole number leaves a remainder
// just below 0, within one length, so adding the length back is exact too. Times the double could not
// hold exactly (more than 2^28 passes) and a time that is not finite take the library's way.
float loopRemainder(float time, float length) {
    const double t = time;
    const double l = length;
    const double passes = std::trunc(t / l);
    if (!std::isfinite(t) || !(std::fabs(passes) < 0x1p28)) return std::fmod(time, length);
    double rest = t - passes * l;
    if (t >= 0.0 ? rest < 0.0 : rest > 0.0) rest += t >= 0.0 ? l : -l;
    // fmod keeps the sign of the time, also for a remainder of 0.
    return std::copysign(static_cast<float>(rest), time);
}

}  // namespace

float TrackEntry::animationTime() const {
    const float length = duration();
    if (length <= 0.0f) return animationStart;
    if (loop) {
        // Within the pass found last, the remainder is the time less the pass's start, in double as
        // loopRemainder takes it (whose passes, for a time of 0 or more, are the same count).
        if (trackTime >= 0.0f && passCount_ < (1LL << 28) && inPass(trackTime, length)) {
            double rest = static_cast<double>(trackTime) - passStart_;
            if (rest < 0.0) rest += length;
            return animationStart + std::copysign(static_cast<float>(rest), trackTime);
        }
        return animationStart + loopRemainder(trackTime, length);
    }
    return animationStart + std::fmin(trackTime, length);
}

AnimationState::Track& AnimationState::track(int trackIndex) {
    if (trackIndex < 0) throw std::invalid_argument("A track index is never negative");
    if (static_cast<std::size_t>(trackIndex) >= tracks_.size()) tracks_.resize(trackIndex + 1);
    return tracks_[trackIndex];
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[trackIndex].current.get();
}

std::vector<const TrackEntry*> AnimationState::queued(int trackIndex) const {
    std::vector<const TrackEntry*> entries;
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return entries;
    for (const auto& entry : tracks_[trackIndex].queue) entries.push_back(entry.get());
    return entries;
}

const SkeletonAnimation& AnimationState::findAnimation(std::string_view name) const {
    const SkeletonAnimation* animation = data_ != nullptr ? data_->findAnimation(name) : nullptr;
    if (animation == nullptr)
        throw std::invalid_argument("The skeleton has no animation '" + std::string(name) + "'");
    return *animation;
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int trackIndex, const SkeletonAnimation* animation,
                                                      bool loop) {
    auto entry = std::allocate_shared<TrackEntry>(PoolAllocator<TrackEntry>());
    entry->animation_ = animation;
    entry->name_ = animation != nullptr ? animation->name : TrackEntry::EmptyAnimationName;
    entry->trackIndex_ = trackIndex;
    entry->loop = loop;
    entry->animationEnd = animation != nullptr ? animation->duration : 0.0f;
    entry->animationDuration_ = entry->animationEnd;
    return entry;
}

void AnimationState::takeOver(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    std::shared_ptr<TrackEntry> old = std::move(track(trackIndex).current);
    track(trackIndex).current = std::move(entry);
    if (old) {
        old->Interrupt(*old);
        old->End(*old);
    }
}

TrackEntry& AnimationState::setAnimation(int trackIndex, std::string_view animationName, bool loop) {
    auto entry = makeEntry(trackIndex, &findAnimation(animationName), loop);
    TrackEntry& made = *entry;
    track(trackIndex).queue.clear();
    const std::shared_ptr<TrackEntry> kept = entry;
    takeOver(trackIndex, std::move(entry));
    if (track(trackIndex).current != kept) supersededEntries.push_back(kept);
    return made;
}

TrackEntry& AnimationState::setEmptyAnimation(int trackIndex, float mixDuration) {
    auto entry = makeEntry(trackIndex, nullptr, false);
    entry->mixDuration = mixDuration;
    entry->animationEnd = mixDuration;
    TrackEntry& made = *entry;
    track(trackIndex).queue.clear();
    const std::shared_ptr<TrackEntry> kept = entry;
    takeOver(trackIndex, std::move(entry));
    if (track(trackIndex).current != kept) supersededEntries.push_back(kept);
    return made;
}

TrackEntry& AnimationState::queue(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    TrackEntry& made = *entry;
    Track& target = track(trackIndex);
    if (!target.current) {
        target.current = std::move(entry);
    } else {
        target.queue.push_back(std::move(entry));
    }
    return made;
}

TrackEntry& AnimationState::addAnimation(int trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
    auto entry = makeEntry(trackIndex, &findAnimation(animationName), loop);
    entry->delay = delay;
    return queue(trackIndex, std::move(entry));
}

TrackEntry& AnimationState::addEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    auto entry = makeEntry(trackIndex, nullptr, false);
    entry->mixDuration = mixDuration;
    entry->animationEnd = mixDuration;
    entry->delay = delay;
    return queue(trackIndex, std::move(entry));
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
    tracks_[trackIndex].queue.clear();
    takeOver(trackIndex, nullptr);
}

void AnimationState::clearTracks() {
    for (int index = 0; index < trackCount(); ++index) clearTrack(index);
}

void AnimationState::update(float delta) {
    supersededEntries.clear();
    // By index: a handler may add tracks.
    for (int index = 0; index < trackCount(); ++index) updateTrack(index, delta);
}

namespace {

// Whole passes of `length` in `time`, kept in int's range.
long long passes(float time, float length) {
    const double count = std::floor(static_cast<double>(time) / static_cast<double>(length));
    if (!(count > 0.0)) return 0;
    return count > 1e9 ? 1000000000LL : static_cast<long long>(count);
}

// The smallest time whose passes of `length` reach `count` (count 1 or more).
float passBoundary(long long count, float length) {
    float at = static_cast<float>(static_cast<double>(count) * static_cast<double>(length));
    while (passes(at, length) >= count) at = std::nextafter(at, -INFINITY);
    while (passes(at, length) < count) at = std::nextafter(at, INFINITY);
    return at;
}

}  // namespace

bool AnimationState::inSamePass(TrackEntry& e, float end, float length) {
    if (!e.inPass(e.trackTime, length)) {
        if (!std::isfinite(e.trackTime)) return false;  // the full turn takes such a time
        const long long count = passes(e.trackTime, length);
        e.passLength_ = length;
        e.passCount_ = count;
        e.passStart_ = static_cast<double>(count) * static_cast<double>(length);
        e.passLow_ = count == 0 ? -INFINITY : passBoundary(count, length);
        e.passHigh_ = count >= 1000000000LL ? INFINITY : passBoundary(count + 1, length);
    }
    return end >= e.passLow_ && end < e.passHigh_;
}

bool AnimationState::movesOnOnly(const Track& track, TrackEntry& e, float end) {
    const float length = e.duration();
    if (length <= 0.0f) return false;
    if (!(e.loop ? inSamePass(e, end, length) : e.completedOnce_ || end < length)) return false;
    if (track.queue.empty()) return true;
    // The queued entry takes over where the full turn would: it must lie beyond this update's end.
    const TrackEntry& next = *track.queue.front();
    float at = 0.0f;
    if (next.delay > 0.0f)
        at = next.delay;
    else if (e.allowImmediate_)
        return false;
    else if (e.loop)
        at = static_cast<float>(e.passCount_ + 1) * length;
    else
        at = std::fmax(length, e.trackTime);
    return end < at && e.trackTime <= at;
}

void AnimationState::updateTrack(int trackIndex, float delta) {
    // Most updates only move a started entry on within its pass, with no completion to fire and no
    // take-over due: that takes no handle on the entry. The full turn below gives the same result then.
    Track& track = tracks_[trackIndex];
    if (TrackEntry* e = track.current.get(); e != nullptr && e->started_) {
        const float end = e->trackTime + delta * e->timeScale;
        if (movesOnOnly(track, *e, end)) {
            e->trackTime = end;
            return;
        }
    }
    float remaining = delta;  // unscaled time still to play on this track this update
    // Each turn either ends the update or moves the track on to a queued entry; a queue of entries that
    // last nothing is bounded by the guard.
    for (int guard = 0; guard < 256; ++guard) {
        std::shared_ptr<TrackEntry> entry = tracks_[trackIndex].current;
        if (!entry) return;
        if (!entry->started_) {
            entry->started_ = true;
            entry->Start(*entry);
            if (tracks_[trackIndex].current != entry) continue;
        }
        const float before = entry->trackTime;
        float end = before + remaining * entry->timeScale;
        const float length = entry->duration();

        // Where in this entry's time the next entry takes over, when one is queued.
        std::shared_ptr<TrackEntry> next =
            tracks_[trackIndex].queue.empty() ? nullptr : tracks_[trackIndex].queue.front();
        float at = 0.0f;
        if (next) {
            if (next->delay > 0.0f) {
                at = next->delay;
            } else if (entry->allowImmediate_ || length <= 0.0f) {
                at = before;
            } else if (entry->loop) {
                at = static_cast<float>(passes(before, length) + 1) * length;
            } else {
                at = std::fmax(length, before);
            }
            if (at < before) at = before;
            if (end > at) end = at;
        }

        // Completes between before and end.
        if (length <= 0.0f) {
            if (!entry->completedOnce_) {
                entry->completedOnce_ = true;
                entry->trackTime = end;
                entry->Complete(*entry);
            }
        } else if (entry->loop) {
            const long long count = passes(end, length) - passes(before, length);
            entry->trackTime = end;
            for (long long i = 0; i < count && tracks_[trackIndex].current == entry; ++i)
                entry->Complete(*entry);
            entry->completedOnce_ = entry->completedOnce_ || count > 0;
        } else {
            entry->trackTime = end;
            if (!entry->completedOnce_ && end >= length) {
                entry->completedOnce_ = true;
                entry->Complete(*entry);
            }
        }
        if (tracks_[trackIndex].current != entry) continue;
        if (!next || tracks_[trackIndex].queue.empty() || tracks_[trackIndex].queue.front() != next) return;
        if (entry->trackTime < at) return;

        remaining =
            entry->timeScale > 0.0f ? (before + remaining * entry->timeScale - at) / entry->timeScale : 0.0f;
        if (remaining < 0.0f) remaining = 0.0f;
        tracks_[trackIndex].queue.pop_front();
        takeOver(trackIndex, std::move(next));
    }
}

int AnimationState::sleepTracks(SkeletonSleep::Track* out, int max) {
    int count = 0;
    for (Track& track : tracks_) {
        TrackEntry* e = track.current.get();
        if (e == nullptr) {
            if (!track.queue.empty()) return -1;
            continue;
        }
        const float length = e->duration();
        if (count == max || !e->started_ || !(e->timeScale >= 0.0f) || !(length > 0.0f)) return -1;
        // The bounds movesOnOnly holds an update's end to, for every end from the track time on.
        float limit = INFINITY;
        if (e->loop) {
            if (!inSamePass(*e, e->trackTime, length)) return -1;
            limit = e->passHigh_;
        } else if (!e->completedOnce_) {
            if (!(e->trackTime < length)) return -1;
            limit = length;
        }
        if (!track.queue.empty()) {
            const TrackEntry& next = *track.queue.front();
            float at = 0.0f;
            if (next.delay > 0.0f)
                at = next.delay;
            else if (e->allowImmediate_)
                return -1;
            else if (e->loop)
                at = static_cast<float>(e->passCount_ + 1) * length;
            else
                at = std::fmax(length, e->trackTime);
            if (!(e->trackTime <= at)) return -1;
            limit = std::fmin(limit, at);
        }
        out[count++] = {e, limit};
    }
    return count;
}

bool AnimationState::apply() {
    bool applied = false;
    for (const Track& t : tracks_) {
        if (!t.current) continue;
        t.current->animationLast = t.current->animationTime();
        applied = true;
    }
    return applied;
}

}  // namespace eng
