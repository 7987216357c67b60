#pragma once
// The base of the audio controllers: a component on the scene's audio object that applies the player's
// four stored volumes to the four buses (and follows their changes), holds the music and ambience track
// lists and the table of shared event settings that replace a request's settings.
// Its volume handler holds a handle to this component, not the component itself, and is removed when
// the component is destroyed. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioTools.h"
#include "audio/PlayerAudioConfig.h"
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/CancelToken.h"

namespace Quorrel::Audio {

class AudioControllerBase : public eng::Component {
public:
    enum class DeviceAudioStates : std::int32_t { Backgrounded = 0, Foregrounded = 1 };

    using Inject = eng::Deps<PlayerAudioConfig&>;
    void Init(PlayerAudioConfig& playerAudioConfig) { Initialise(playerAudioConfig); }
    void Initialise(PlayerAudioConfig& playerAudioConfig);
    // Called by the container that injected it, before it frees the volumes: lets go of them.
    void Dispose();

    DeviceAudioStates CurrentDeviceAudioState = DeviceAudioStates::Foregrounded;
    std::vector<std::string> MusicTracksIDs;
    bool PlayMusicOnAwake = false;
    float MusicVolumeProjectOffset = 1;
    bool PlayAmbienceOnAwake = false;
    float AmbientVolumeProjectOffset = 1;
    std::vector<std::string> AmbienceTracksIDs;
    float SFXVolumeProjectOffset = 1;
    // Keyed by normalised id (see NormaliseID).
    std::map<std::string, AudioTools::CustomAudioEventData> SharedAudioAssetData;
    std::optional<std::string> MultipleEventCatch;

    virtual void SetupController();
    virtual void SetBusVolume(AudioTools::AudioGroup audioBus, float volume) = 0;
    virtual void SetBackGroundAudio() = 0;
    virtual void SetForeGroundAudio() = 0;
    virtual float CalculateMixerLevels(float playerValue, float multiplier) const;
    virtual std::string GetBusNameAsString(AudioTools::AudioGroup group) const;

    float MusicVolume() const;
    float AmbientVolume() const;
    float SFXVolume() const;
    std::optional<std::string> GetRandomMusicTrackID() const;
    std::optional<std::string> GetRandomAmbienceTrackID() const;
    float GetTargetBusVolume(AudioTools::AudioGroup group) const;
    void HandleVolumeChanged(AudioTools::AudioGroup bus, float newValue);

    // The key of SharedAudioAssetData: zero-width spaces and all white space removed, lower-cased.
    static std::string NormaliseID(const std::string& id);

protected:
    void onDestroy() override;

    PlayerAudioConfig* _playerAudioConfig = nullptr;
    bool _setupComplete = false;
    float _minBusVolume = 0;
    float _maxBusVolume = 1;
    eng::CancelToken _token;

private:
    void ApplyVolumes();
    void RemoveVolumeSubscriptions();
    static std::optional<std::string> RandomElement(const std::vector<std::string>& list);

    eng::Delegate<AudioTools::AudioGroup, float> _volumeHandler;
};

}  // namespace Quorrel::Audio
