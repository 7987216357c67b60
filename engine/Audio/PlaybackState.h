#pragma once
namespace eng {

// Where an event instance is in its playback; a created instance is Stopped until started.
enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };

// How a stop ends an instance: letting its authored fade-out run, or at once.
enum class StopMode { AllowFadeOut = 0, Immediate = 1 };

}  // namespace eng
