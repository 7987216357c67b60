/*
 * Keeps clips in a list searched by name and advances the playing ones each frame, wrapping or
 * stopping each at its ends. play, stop and onUpdate work together only through each clip's
 * playing flag and time.
 */
#include "engine/Animation/ClipPlayer.h"

#include <cmath>

#include "engine/Runtime/Engine.h"

namespace eng {

void ClipPlayer::onCreate() {
    setTicks(TickUpdate);
}

void ClipPlayer::addClip(const std::string& name, float length, bool loop) {
    // Replacing a clip also resets its speed, time and playing flag to their defaults.
    if (ClipPlayerState* existing = state(name)) {
        *existing = {name, length, loop};
        return;
    }
    clips_.push_back({name, length, loop});
}

ClipPlayerState* ClipPlayer::state(std::string_view name) {
    // The pointer returned leads into clips_, so adding a new clip may invalidate it.
    for (auto& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool ClipPlayer::play(std::string_view name) {
    ClipPlayerState* target = state(name);
    if (target == nullptr) return false;
    for (auto& clip : clips_) clip.playing = false;
    target->playing = true;
    return true;
}

void ClipPlayer::stop(std::string_view name) {
    if (ClipPlayerState* clip = state(name)) {
        clip->playing = false;
        clip->time = 0.0f;
    }
}

void ClipPlayer::stop() {
    for (auto& clip : clips_) {
        clip.playing = false;
        clip.time = 0.0f;
    }
}

bool ClipPlayer::isPlaying() const {
    for (const auto& clip : clips_)
        if (clip.playing) return true;
    return false;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip.name == name) return clip.playing;
    return false;
}

void ClipPlayer::sample() {
    for (auto& clip : clips_) clip.sampledTime = clip.time;
}

void ClipPlayer::onUpdate() {
    const float delta = engine().time().delta;
    for (auto& clip : clips_) {
        if (!clip.playing) continue;
        clip.time += delta * clip.speed;
        if (clip.loop && clip.length > 0.0f) {
            clip.time = std::fmod(clip.time, clip.length);
            // fmod keeps the sign of the time: with length 2, a time of 5 wraps to 1, but -0.5
            // stays -0.5 and needs the length added to give 1.5.
            if (clip.time < 0.0f) clip.time += clip.length;
        } else if (clip.time >= clip.length || clip.time < 0.0f) {
            // A looping clip of length 0 also ends up here and stops, since it has no pass to wrap
            // within.
            clip.time = clip.time < 0.0f ? 0.0f : clip.length;
            clip.playing = false;
        }
        clip.sampledTime = clip.time;
    }
}

}  // namespace eng
