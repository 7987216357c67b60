#pragma once
namespace eng {

// Where an event instance is in its playback: made and not yet started, sounding, or ended (by itself
// or by a stop).
enum class PlaybackState { Ready = 0, Playing = 1, Stopped = 2 };

// How a stop ends an instance: letting its authored fade-out run, or at once.
enum class StopMode { FadeOut = 0, Immediate = 1 };

}  // namespace eng
