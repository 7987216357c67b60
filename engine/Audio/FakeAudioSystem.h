#pragma once
// The headless audio system: plays nothing, records every call and every instance, and lets a test
// script it: which events, buses and parameters exist, which starts fail, which calls throw, and when a
// playback ends (endPlayback, or after setPlaybackSeconds; a started instance plays until then or until
// stopped).
//
// Content: while open (the default) every non-empty event and bus path, and every parameter, exists;
// closeContent() makes only what addEvent, addBank + loadBank, addBus and addParameter name exist. Owned by
// the engine's state (audioSystem()) or by a test. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio/AudioSystem.h"

namespace eng {

class FakeAudioSystem : public AudioSystem {
public:
    struct Instance {
        std::uint64_t id = 0;
        std::string path;
        std::int64_t createdFrame = 0;
        std::optional<std::int64_t> startedFrame;  // the frame count at start; none until started
        double startedTime = 0;                    // scaled game time at start
        PlaybackState state = PlaybackState::Ready;
        bool paused = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        Vector3 position;
        std::optional<StopMode> stoppedWith;
        bool released = false;
    };

    // The current engine's audio system as this fake; throws std::logic_error when another is installed.
    static FakeAudioSystem& current();

    // ---- Scripting ----
    void closeContent() { open_ = false; }
    void addEvent(std::string path) { events_.insert(std::move(path)); }
    void addBank(std::string name, std::vector<std::string> eventPaths) {
        banks_[std::move(name)] = std::move(eventPaths);
    }
    void addBus(std::string path) { buses_.emplace(std::move(path), 1.0f); }
    void addParameter(std::string name) { knownParameters_.insert(std::move(name)); }
    // Starting an instance of this path reports result instead of playing.
    void failStart(std::string path, AudioResult result) { failedStarts_[std::move(path)] = result; }
    // Creating an instance of this path throws std::runtime_error(message).
    void throwOnCreate(std::string path, std::string message) {
        throwingCreates_[std::move(path)] = std::move(message);
    }
    // Ends the playback of one instance, or of every playing instance of a path, as if its sound ran out.
    void endPlayback(std::uint64_t id);
    void endPlayback(std::string_view path);
    // Every started sound runs out once this much scaled game time has passed since its start (not while
    // paused), as a device's sounds end, so what waits for one does not wait for ever; none, the default:
    // a sound plays until endPlayback or a stop.
    void setPlaybackSeconds(std::optional<double> seconds) { playbackSeconds_ = seconds; }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<Instance>& instances() const { return instances_; }
    const Instance* instance(std::uint64_t id) const;
    // Instances of path that were started, in start order.
    std::vector<const Instance*> started(std::string_view path) const;
    std::optional<float> busVolumeOf(std::string_view busPath) const;
    std::optional<float> parameter(std::string_view name) const;
    const std::vector<std::string>& loadedBanks() const { return loadedBanks_; }

    // ---- AudioSystem ----
    AudioResult loadBank(std::string_view name) override;
    AudioResult unloadBank(std::string_view name) override;
    EventInstance createInstance(std::string_view eventPath) override;
    AudioResult setBusVolume(std::string_view busPath, float volume) override;
    AudioResult busVolume(std::string_view busPath, float& outVolume) const override;
    AudioResult setGlobalParameter(std::string_view name, float value, bool ignoreSeekSpeed) override;

protected:
    bool instanceValid(std::uint64_t id) const override;
    AudioResult instanceStart(std::uint64_t id) override;
    AudioResult instanceStop(std::uint64_t id, StopMode mode) override;
    AudioResult instanceSetPaused(std::uint64_t id, bool paused) override;
    AudioResult instanceSetVolume(std::uint64_t id, float volume) override;
    AudioResult instanceSetPitch(std::uint64_t id, float pitch) override;
    AudioResult instanceSet3DPosition(std::uint64_t id, const Vector3& position) override;
    PlaybackState instancePlaybackState(std::uint64_t id) const override;
    AudioResult instanceRelease(std::uint64_t id) override;

private:
    Instance* find(std::uint64_t id);
    bool eventExists(std::string_view path) const;
    bool busExists(std::string_view path) const;
    void record(std::string line) { calls_.push_back(std::move(line)); }

    bool open_ = true;
    std::set<std::string, std::less<>> events_;
    std::map<std::string, std::vector<std::string>, std::less<>> banks_;
    std::vector<std::string> loadedBanks_;
    std::map<std::string, float, std::less<>> buses_;
    std::set<std::string, std::less<>> knownParameters_;
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, AudioResult, std::less<>> failedStarts_;
    std::map<std::string, std::string, std::less<>> throwingCreates_;
    std::optional<double> playbackSeconds_;
    std::vector<Instance> instances_;  // index = id - 1
    std::vector<std::string> calls_;
};

}  // namespace eng
