#pragma once
// One volume setting, kept in the engine's player preferences under its key: read (once, on first use,
// the default when the key is absent) and cached; a write stores it, raises OnVolumeChanged and saves
// the preferences at once. Values are stored as given, without clamping. Main thread only.
#include <string>

#include "audio/AudioTools.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Audio {

class AudioVolumeStorage {
public:
    AudioVolumeStorage(AudioTools::AudioGroup bus, std::string prefsName, float defaultValue);

    eng::Multicast<AudioTools::AudioGroup, float> OnVolumeChanged;

    float Value();
    void SetValue(float value) { UpdateVolume(value); }

    void EnsureDataLoaded();
    float GetStoredValue() const;
    void UpdateVolume(float newValue);

    operator float() { return Value(); }

    AudioTools::AudioGroup Bus() const { return _bus; }

private:
    AudioTools::AudioGroup _bus;
    std::string _prefsName;
    float _defaultValue;
    float _currentValue = 0;
    bool _isLoaded = false;
};

}  // namespace Quorrel::Audio
