/*
 * Keeps the four audio buses in step with the player's stored volumes, leaving the actual bus call
 * to the derived class through SetBusVolume. Initialise must supply the config before
 * SetupController, which subscribes one shared delegate to the four storages and sets each bus
 * once. Later changes arrive in HandleVolumeChanged, which works out the target again with
 * GetTargetBusVolume. Dispose and onDestroy both take the subscriptions off.
 */
#include "audio/AudioControllerBase.h"

#include <algorithm>

#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/Text/Unicode.h"

namespace Quorrel::Audio {

void AudioControllerBase::Initialise(PlayerAudioConfig& playerAudioConfig) {
    _playerAudioConfig = &playerAudioConfig;
}

void AudioControllerBase::Dispose() {
    // Must come before the pointer is cleared: without the config RemoveVolumeSubscriptions
    // returns at once and the handlers would stay on the storages. A later onDestroy then finds no
    // config and does nothing.
    RemoveVolumeSubscriptions();
    _playerAudioConfig = nullptr;
}

void AudioControllerBase::SetupController() {
    ApplyVolumes();
    _token = destroyToken();
}

void AudioControllerBase::ApplyVolumes() {
    if (!_playerAudioConfig) return;
    if (!_volumeHandler) {
        // A handle, not `this`: the config is the container's and may outlive this component.
        eng::Ref<AudioControllerBase> self(this);
        // Made once and kept, so that the delegate removed later is the one that was added.
        _volumeHandler =
            eng::Delegate<AudioTools::AudioGroup, float>([self](AudioTools::AudioGroup bus, float value) {
                if (auto* controller = self.get()) controller->HandleVolumeChanged(bus, value);
            });
    }
    // Makes a repeated call harmless: without it each storage would hold the handler twice and set
    // its bus twice for a change.
    RemoveVolumeSubscriptions();
    auto& config = *_playerAudioConfig;
    for (AudioVolumeStorage* storage :
         {&config.MasterVolume, &config.MusicVolume, &config.AmbienceVolume, &config.SFXVolume})
        storage->OnVolumeChanged.add(_volumeHandler);
    for (AudioVolumeStorage* storage :
         {&config.MasterVolume, &config.MusicVolume, &config.AmbienceVolume, &config.SFXVolume}) {
        // Loaded before GetTargetBusVolume reads the value. The bus is set directly, so a volume
        // that is not changed during the session still reaches its bus.
        storage->EnsureDataLoaded();
        SetBusVolume(storage->Bus(), GetTargetBusVolume(storage->Bus()));
    }
}

void AudioControllerBase::RemoveVolumeSubscriptions() {
    if (!_playerAudioConfig || !_volumeHandler) return;
    auto& config = *_playerAudioConfig;
    // Each storage is asked again until it reports nothing removed, so a handler added more than
    // once goes completely.
    for (AudioVolumeStorage* storage :
         {&config.MasterVolume, &config.MusicVolume, &config.AmbienceVolume, &config.SFXVolume})
        while (storage->OnVolumeChanged.remove(_volumeHandler)) {
        }
}

void AudioControllerBase::onDestroy() {
    RemoveVolumeSubscriptions();
}

float AudioControllerBase::CalculateMixerLevels(float playerValue, float multiplier) const {
    // For example, 0.5 with a multiplier of 0.6 gives 0.3, while 0.8 with 1.5 gives 1.2 and is cut
    // to 1.
    return std::clamp(playerValue * multiplier, 0.0f, 1.0f);
}

std::string AudioControllerBase::GetBusNameAsString(AudioTools::AudioGroup group) const {
    eng::logWarning(
        eng::format("Audio Controller: WARNING! GetBusNameAsString for group '{0}' is not overridden in the "
                    "derived audio "
                    "controller. Cannot resolve bus name.",
                    AudioTools::GroupName(group)));
    return {};
}

float AudioControllerBase::MusicVolume() const {
    // The player's own setting, without the project offset; GetTargetBusVolume gives the level
    // meant for the bus.
    return _playerAudioConfig ? _playerAudioConfig->MusicVolume.Value() : 0.0f;
}
float AudioControllerBase::AmbientVolume() const {
    return _playerAudioConfig ? _playerAudioConfig->AmbienceVolume.Value() : 0.0f;
}
float AudioControllerBase::SFXVolume() const {
    return _playerAudioConfig ? _playerAudioConfig->SFXVolume.Value() : 0.0f;
}

std::optional<std::string> AudioControllerBase::RandomElement(const std::vector<std::string>& list) {
    if (list.empty()) return std::nullopt;
    // Relies on the upper bound being exclusive: a list of three must give index 0, 1 or 2. The
    // empty list has left above, as it has no index to give.
    return list[static_cast<std::size_t>(eng::engine().random().range(0, static_cast<int>(list.size())))];
}

std::optional<std::string> AudioControllerBase::GetRandomMusicTrackID() const {
    return RandomElement(MusicTracksIDs);
}
std::optional<std::string> AudioControllerBase::GetRandomAmbienceTrackID() const {
    return RandomElement(AmbienceTracksIDs);
}

// Multiplies the stored value by the project's offset for that bus: SFX at 0.5 with an offset of
// 0.8 gives 0.4. Master has no offset, hence the 1. Without a config, or for a group outside the
// four, the result is 0, which is silence.
float AudioControllerBase::GetTargetBusVolume(AudioTools::AudioGroup group) const {
    if (!_playerAudioConfig) return 0.0f;
    auto& config = *_playerAudioConfig;
    switch (group) {
        case AudioTools::AudioGroup::Master:
            return CalculateMixerLevels(config.MasterVolume.Value(), 1.0f);
        case AudioTools::AudioGroup::Music:
            return CalculateMixerLevels(config.MusicVolume.Value(), MusicVolumeProjectOffset);
        case AudioTools::AudioGroup::Ambience:
            return CalculateMixerLevels(config.AmbienceVolume.Value(), AmbientVolumeProjectOffset);
        case AudioTools::AudioGroup::SFX:
            return CalculateMixerLevels(config.SFXVolume.Value(), SFXVolumeProjectOffset);
    }
    eng::logWarning(
        eng::format("Audio Controller: WARNING! Get Bus name string: Bus Type does not exist: {0}",
                    AudioTools::GroupName(group)));
    return 0.0f;
}

void AudioControllerBase::HandleVolumeChanged(AudioTools::AudioGroup bus, float /*newValue*/) {
    // Read again from the storage: the target also carries the project multiplier.
    SetBusVolume(bus, GetTargetBusVolume(bus));
}

std::string AudioControllerBase::NormaliseID(const std::string& id) {
    std::string kept;
    kept.reserve(id.size());
    std::size_t pos = 0;
    while (pos < id.size()) {
        // Moves pos past the whole code point, which is what ends the loop and keeps multi-byte
        // characters intact. The zero-width space needs its own test because Unicode does not
        // class it as white space. "Click One" becomes "clickone".
        const char32_t codePoint = eng::decodeUtf8(id, pos);
        if (codePoint == U'\u200B' || eng::isWhiteSpace(codePoint)) continue;
        eng::appendUtf8(kept, codePoint);
    }
    return eng::toLowerInvariant(kept);
}

}  // namespace Quorrel::Audio
