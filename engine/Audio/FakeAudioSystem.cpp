/*
 * Stands in for the audio middleware by keeping a record per instance and a text line per call
 * that acts. Handle calls arrive at the instance functions after instanceValid has passed, and
 * these update the record that the id indexes. Records are never removed, so ids stay stable and a
 * released instance can still be inspected. Most lines are written before the outcome is known, so
 * failed calls appear in the log too. Nothing ticks: a sound's running out is worked out from game
 * time when its state is asked for.
 */
#include "engine/Audio/FakeAudioSystem.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/Runtime/Engine.h"

namespace eng {

FakeAudioSystem& FakeAudioSystem::current() {
    auto* fake = dynamic_cast<FakeAudioSystem*>(&audioSystem());
    if (!fake) throw std::logic_error("The current audio system is not a FakeAudioSystem");
    return *fake;
}

void FakeAudioSystem::endPlayback(std::uint64_t id) {
    // An unknown or released id is ignored and leaves no line in the log. stoppedWith is not
    // touched, so a sound that ran out after its start has no stop mode, unlike one ended by
    // instanceStop.
    if (Instance* found = find(id); found && !found->released) {
        found->state = PlaybackState::Stopped;
        record(fmt::format("end #{}", id));
    }
}

void FakeAudioSystem::endPlayback(std::string_view path) {
    for (auto& instance : instances_) {
        // This tests the stored state, so paused instances are ended too, while those not yet
        // started are passed over.
        if (instance.path == path && !instance.released && instance.state == PlaybackState::Playing)
            endPlayback(instance.id);
    }
}

const FakeAudioSystem::Instance* FakeAudioSystem::instance(std::uint64_t id) const {
    // Ids start at 1, as 0 is the id of a default handle. With three instances, id 3 is index 2,
    // and ids 0 and 4 give null. The pointer leads into the vector, so a later createInstance may
    // invalidate it.
    if (id == 0 || id > instances_.size()) return nullptr;
    return &instances_[id - 1];
}

FakeAudioSystem::Instance* FakeAudioSystem::find(std::uint64_t id) {
    return const_cast<Instance*>(static_cast<const FakeAudioSystem*>(this)->instance(id));
}

std::vector<const FakeAudioSystem::Instance*> FakeAudioSystem::started(std::string_view path) const {
    std::vector<const Instance*> result;
    for (const auto& instance : instances_)
        if (instance.path == path && instance.startedFrame) result.push_back(&instance);
    // The list is built in creation order, and the stable sort keeps that order among instances
    // started in the same frame. If #1 started in frame 9 and #2 in frame 4, the result is #2, #1.
    // A restarted instance counts by its latest start.
    std::stable_sort(result.begin(), result.end(), [](const Instance* a, const Instance* b) {
        return *a->startedFrame < *b->startedFrame;
    });
    return result;
}

std::optional<float> FakeAudioSystem::busVolumeOf(std::string_view busPath) const {
    auto it = buses_.find(busPath);
    if (it == buses_.end()) return std::nullopt;
    return it->second;
}

std::optional<float> FakeAudioSystem::parameter(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

bool FakeAudioSystem::eventExists(std::string_view path) const {
    return (open_ && !path.empty()) || events_.contains(path);
}

bool FakeAudioSystem::busExists(std::string_view path) const {
    return (open_ && !path.empty()) || buses_.contains(path);
}

AudioResult FakeAudioSystem::loadBank(std::string_view name) {
    record(fmt::format("loadBank {}", name));
    auto it = banks_.find(name);
    // Open content accepts a bank nobody described; it then adds no events but is still listed as
    // loaded.
    if (it == banks_.end() && !open_) return AudioResult::Failed;
    if (it != banks_.end())
        for (const auto& path : it->second) events_.insert(path);
    loadedBanks_.emplace_back(name);
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::unloadBank(std::string_view name) {
    record(fmt::format("unloadBank {}", name));
    auto loaded = std::find(loadedBanks_.begin(), loadedBanks_.end(), name);
    if (loaded == loadedBanks_.end()) return AudioResult::Failed;
    // Erases one entry only, so a bank loaded twice needs two unloads before it leaves the list.
    loadedBanks_.erase(loaded);
    if (auto it = banks_.find(name); it != banks_.end())
        for (const auto& path : it->second) events_.erase(path);
    return AudioResult::Ok;
}

EventInstance FakeAudioSystem::createInstance(std::string_view eventPath) {
    record(fmt::format("create {}", eventPath));
    // Tested before the event's existence, so a scripted path throws even when closed content
    // lacks it.
    if (auto it = throwingCreates_.find(eventPath); it != throwingCreates_.end())
        throw std::runtime_error(it->second);
    if (!eventExists(eventPath)) return {};
    Instance made;
    // The id is the index plus one, which instance() relies on. As the vector never shrinks, no id
    // comes round again: after #2 is released the next one is still #3.
    made.id = instances_.size() + 1;
    made.path = std::string(eventPath);
    made.createdFrame = engine().time().frameCount;
    instances_.push_back(std::move(made));
    return EventInstance(this, instances_.back().id);
}

AudioResult FakeAudioSystem::setBusVolume(std::string_view busPath, float volume) {
    record(fmt::format("bus {} volume {}", busPath, volume));
    if (!busExists(busPath)) return AudioResult::BusNotFound;
    // In open content the first volume set on a path also creates its entry.
    buses_[std::string(busPath)] = volume;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::busVolume(std::string_view busPath, float& outVolume) const {
    auto it = buses_.find(busPath);
    if (it == buses_.end()) {
        // A bus without an entry reads as full volume while content is open, though busVolumeOf
        // gives none for it. When the bus is not found, outVolume keeps the caller's value.
        if (!open_) return AudioResult::BusNotFound;
        outVolume = 1.0f;
        return AudioResult::Ok;
    }
    outVolume = it->second;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::setGlobalParameter(std::string_view name, float value, bool ignoreSeekSpeed) {
    record(fmt::format("parameter {} {}{}", name, value, ignoreSeekSpeed ? " (no seek)" : ""));
    // Declared names and set values are kept apart, so parameter() gives none for a declared
    // parameter until a value is set.
    if (!open_ && !knownParameters_.contains(name)) return AudioResult::ParameterNotFound;
    parameters_[std::string(name)] = value;
    return AudioResult::Ok;
}

bool FakeAudioSystem::instanceValid(std::uint64_t id) const {
    const Instance* found = instance(id);
    return found && !found->released;
}

AudioResult FakeAudioSystem::instanceStart(std::uint64_t id) {
    Instance& target = *find(id);
    record(fmt::format("start #{}", id));
    // A scripted failure returns before the record changes: an instance that was Ready stays Ready
    // and does not show up in started().
    if (auto it = failedStarts_.find(target.path); it != failedStarts_.end()) return it->second;
    target.startedFrame = engine().time().frameCount;
    target.startedTime = engine().time().time;
    target.state = PlaybackState::Playing;
    // A restart forgets how the previous playback was stopped.
    target.stoppedWith.reset();
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::instanceStop(std::uint64_t id, StopMode mode) {
    Instance& target = *find(id);
    record(fmt::format("stop #{} {}", id, mode == StopMode::Immediate ? "immediate" : "fade-out"));
    // No fade is played out: FadeOut reaches Stopped as immediately as Immediate does, and only
    // stoppedWith tells them apart.
    target.state = PlaybackState::Stopped;
    target.stoppedWith = mode;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::instanceSetPaused(std::uint64_t id, bool paused) {
    record(fmt::format("paused #{} {}", id, paused));
    find(id)->paused = paused;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::instanceSetVolume(std::uint64_t id, float volume) {
    record(fmt::format("volume #{} {}", id, volume));
    find(id)->volume = volume;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::instanceSetPitch(std::uint64_t id, float pitch) {
    record(fmt::format("pitch #{} {}", id, pitch));
    find(id)->pitch = pitch;
    return AudioResult::Ok;
}

AudioResult FakeAudioSystem::instanceSet3DPosition(std::uint64_t id, const Vector3& position) {
    record(fmt::format("position #{} ({}, {}, {})", id, position.x, position.y, position.z));
    find(id)->position = position;
    return AudioResult::Ok;
}

PlaybackState FakeAudioSystem::instancePlaybackState(std::uint64_t id) const {
    const Instance& asked = *instance(id);
    // With 2 seconds set and a start at time 10, the answer is Playing at 11.9 and Stopped from 12
    // on. The stored state remains Playing, and a paused instance reports it however late it is
    // asked.
    if (playbackSeconds_ && asked.state == PlaybackState::Playing && !asked.paused &&
        engine().time().time - asked.startedTime >= *playbackSeconds_)
        return PlaybackState::Stopped;
    return asked.state;
}

AudioResult FakeAudioSystem::instanceRelease(std::uint64_t id) {
    record(fmt::format("release #{}", id));
    // Only a flag is set, since removing the record would shift the index of every later id. From
    // here on instanceValid refuses the id.
    find(id)->released = true;
    return AudioResult::Ok;
}

}  // namespace eng
