#pragma once
// The player's four volume settings, each kept in player preferences. Bound as a single instance by the
// audio installer; the controller and the settings menu share it. Main thread only.
#include "audio/AudioVolumeStorage.h"

namespace Quorrel::Audio {

class PlayerAudioConfig {
public:
    AudioVolumeStorage MasterVolume{AudioTools::AudioGroup::Master, "MasterVolume", 1.0f};
    AudioVolumeStorage MusicVolume{AudioTools::AudioGroup::Music, "MusicVolume", 0.5f};
    AudioVolumeStorage AmbienceVolume{AudioTools::AudioGroup::Ambience, "AmbienceVolume", 0.5f};
    AudioVolumeStorage SFXVolume{AudioTools::AudioGroup::SFX, "SFXVolume", 0.5f};
};

}  // namespace Quorrel::Audio
