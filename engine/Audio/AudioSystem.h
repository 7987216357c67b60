#pragma once
// The audio middleware as the game sees it: sound events authored in banks and named by path
// ("event:/master/GUI/Button_Activate"), event instances made from them, mixing buses by path ("bus:/",
// "bus:/music") and global parameters. The engine has one per instance (audioSystem()); being headless
// it never outputs sound: its default is the recording FakeAudioSystem. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Audio/AudioResult.h"
#include "engine/Audio/EventInstance.h"
#include "engine/Audio/PlaybackState.h"
#include "engine/Maths/Vector3.h"

namespace eng {

class AudioSystem {
public:
    virtual ~AudioSystem() = default;

    virtual AudioResult loadBank(std::string_view name) = 0;
    virtual AudioResult unloadBank(std::string_view name) = 0;

    // A new instance of the event at path, not yet started; an invalid handle when no loaded bank has it.
    virtual EventInstance createInstance(std::string_view eventPath) = 0;

    virtual AudioResult setBusVolume(std::string_view busPath, float volume) = 0;
    virtual AudioResult busVolume(std::string_view busPath, float& outVolume) const = 0;
    // ignoreSeekSpeed: jump to the value instead of moving towards it at the parameter's authored speed.
    virtual AudioResult setGlobalParameter(std::string_view name, float value, bool ignoreSeekSpeed) = 0;

protected:
    friend class EventInstance;
    virtual bool instanceValid(std::uint64_t id) const = 0;
    virtual AudioResult instanceStart(std::uint64_t id) = 0;
    virtual AudioResult instanceStop(std::uint64_t id, StopMode mode) = 0;
    virtual AudioResult instanceSetPaused(std::uint64_t id, bool paused) = 0;
    virtual AudioResult instanceSetVolume(std::uint64_t id, float volume) = 0;
    virtual AudioResult instanceSetPitch(std::uint64_t id, float pitch) = 0;
    virtual AudioResult instanceSet3DPosition(std::uint64_t id, const Vector3& position) = 0;
    virtual PlaybackState instancePlaybackState(std::uint64_t id) const = 0;
    virtual AudioResult instanceRelease(std::uint64_t id) = 0;
};

// The current engine's audio system (a FakeAudioSystem unless one was installed).
AudioSystem& audioSystem();
// Replaces the current engine's audio system. Handles made by the old one would dangle, so install it
// before anything plays.
void setAudioSystem(std::unique_ptr<AudioSystem> system);

}  // namespace eng
