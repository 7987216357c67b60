#pragma once
// A handle to one playing (or ready) sound event of the audio system: a plain value that copies freely.
// A default handle, or one whose instance was released, is not valid; calls on it do nothing and report
// InvalidHandle. The handle keeps a pointer to its audio system, which lives with the engine and so
// outlasts every component that keeps a handle.
#include <cstdint>

#include "engine/Audio/AudioResult.h"
#include "engine/Audio/PlaybackState.h"
#include "engine/Maths/Vector3.h"

namespace eng {

class AudioSystem;

class EventInstance {
public:
    EventInstance() = default;
    EventInstance(AudioSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    std::uint64_t id() const { return id_; }
    bool isValid() const;

    AudioResult start() const;
    AudioResult stop(StopMode mode) const;
    AudioResult setPaused(bool paused) const;
    AudioResult setVolume(float volume) const;
    AudioResult setPitch(float pitch) const;
    AudioResult set3DPosition(const Vector3& position) const;
    PlaybackState playbackState() const;
    // Frees the instance once it has stopped (at once when it is not playing).
    AudioResult release() const;

    bool operator==(const EventInstance&) const = default;

private:
    AudioSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace eng
