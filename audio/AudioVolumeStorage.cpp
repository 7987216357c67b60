/*
 * Caches one volume value in front of the player preferences, loading it lazily and writing
 * through on change.
 */
#include "audio/AudioVolumeStorage.h"

#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Audio {

AudioVolumeStorage::AudioVolumeStorage(AudioTools::AudioGroup bus, std::string prefsName, float defaultValue)
    : _bus(bus), _prefsName(std::move(prefsName)), _defaultValue(defaultValue), _currentValue(defaultValue) {}

float AudioVolumeStorage::Value() {
    EnsureDataLoaded();
    return _currentValue;
}

void AudioVolumeStorage::EnsureDataLoaded() {
    if (_isLoaded) return;
    _currentValue = GetStoredValue();
    _isLoaded = true;
}

float AudioVolumeStorage::GetStoredValue() const {
    auto& prefs = eng::engine().prefs();
    return prefs.hasKey(_prefsName) ? prefs.getFloat(_prefsName, _defaultValue) : _defaultValue;
}

void AudioVolumeStorage::UpdateVolume(float newValue) {
    // Marked as loaded before listeners run, so one that calls Value() gets the new volume and no
    // later first read replaces it. Listeners are called even when the value is unchanged.
    _isLoaded = true;
    _currentValue = newValue;
    auto& prefs = eng::engine().prefs();
    prefs.setFloat(_prefsName, newValue);
    OnVolumeChanged(_bus, newValue);
    prefs.save();
}

}  // namespace Quorrel::Audio
