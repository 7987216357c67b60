/*
 * Forwards each call on a handle to the audio system it points to, passing the id, once that
 * system confirms the id is still live. The instance functions behind it count on this check:
 * FakeAudioSystem dereferences its lookup of the id without testing it.
 */
#include "engine/Audio/EventInstance.h"

#include "engine/Audio/AudioSystem.h"

namespace eng {

bool EventInstance::isValid() const {
    // The pointer goes first: a default handle has none, and there is no system to ask.
    return system_ && system_->instanceValid(id_);
}

AudioResult EventInstance::start() const {
    return isValid() ? system_->instanceStart(id_) : AudioResult::InvalidHandle;
}
AudioResult EventInstance::stop(StopMode mode) const {
    return isValid() ? system_->instanceStop(id_, mode) : AudioResult::InvalidHandle;
}
AudioResult EventInstance::setPaused(bool paused) const {
    return isValid() ? system_->instanceSetPaused(id_, paused) : AudioResult::InvalidHandle;
}
AudioResult EventInstance::setVolume(float volume) const {
    return isValid() ? system_->instanceSetVolume(id_, volume) : AudioResult::InvalidHandle;
}
AudioResult EventInstance::setPitch(float pitch) const {
    return isValid() ? system_->instanceSetPitch(id_, pitch) : AudioResult::InvalidHandle;
}
AudioResult EventInstance::set3DPosition(const Vector3& position) const {
    return isValid() ? system_->instanceSet3DPosition(id_, position) : AudioResult::InvalidHandle;
}
PlaybackState EventInstance::playbackState() const {
    // With no result code to return, an invalid handle reads as Stopped, so code polling for the
    // end of a sound also finishes after a release.
    return isValid() ? system_->instancePlaybackState(id_) : PlaybackState::Stopped;
}
AudioResult EventInstance::release() const {
    return isValid() ? system_->instanceRelease(id_) : AudioResult::InvalidHandle;
}

}  // namespace eng
