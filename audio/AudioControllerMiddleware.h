#pragma once
// The audio controller over the engine's audio system (eng::audioSystem()): plays events under
// "event:/master/" + id, with the duplicate guard, delay, pitch and volume of a request record; follows
// effects events to their end; keeps tracked events by GUID; music and ambience are one tracked event
// each. Requests run as tasks of the frame loop that hold a handle to this component, never the
// component itself, and end when it is destroyed. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/IAudioController.h"
#include "engine/Audio/EventInstance.h"
#include "engine/Objects/Ref.h"

namespace eng {
template <class T>
class Task;
}  // namespace eng

namespace Quorrel::Audio {

class AudioControllerMiddleware : public AudioControllerBase, public IAudioController {
public:
    static constexpr const char* AudioLocationPrefix = "event:/master/";
    static constexpr const char* AudioLocationPostfix = "";

    using Data = AudioTools::CustomAudioEventData;

    eng::Multicast<>& OnSetupComplete() override { return _onSetupComplete; }
    void SetupController() override;

    const std::optional<std::string>& GetMusicAudioEventGuid() const override { return _musicGuid; }
    void SetMusicAudioEventGuid(std::optional<std::string> guid) { _musicGuid = std::move(guid); }
    std::optional<std::string> GetCurrentPlayingMusicAudioID() const override { return std::nullopt; }
    bool IsMusicActive() const override { return _musicGuid.has_value(); }
    void PlayMusic() override;
    void PlayMusic(const std::string& customMusicAudioEventID) override;
    void PlayMusic(const std::vector<std::string>& customMusicIDs) override;
    void PlayMusic(const Data& customMusicAudioData) override;
    void StopMusic() override;

    const std::optional<std::string>& GetAmbienceAudioEventGuid() const override { return _ambienceGuid; }
    void SetAmbienceAudioEventGuid(std::optional<std::string> guid) { _ambienceGuid = std::move(guid); }
    std::optional<std::string> GetCurrentPlayingAmbienceAudioID() const override { return std::nullopt; }
    bool IsAmbienceActive() const override { return _ambienceGuid.has_value(); }
    void PlayAmbience() override;
    void PlayAmbience(const std::string& customAmbienceAudioEventID) override;
    void PlayAmbience(const std::vector<std::string>& customAmbienceIDs) override;
    void StopAmbience() override;

    void PlayAudioEvent(const std::string& audioEventID) override;
    void PlayAudioEvent(const std::string& audioEventID, const eng::Vector3& position) override;
    void PlayAudioEvents(const std::vector<std::string>& audioEventIDList) override;
    void PlayCustomAudioEvent(const Data& customAudioEventData) override;
    void PlayCustomAudioEvent(const Data& customAudioEventData, const eng::Vector3& position) override;
    void PlayCustomAudioEvents(const std::vector<Data>& list) override;

    void StopEvent(const std::string& audioGUID) override;
    void PauseEvent(const std::string& audioGUID) override;
    void ResumeEvent(const std::string& audioGUID) override;
    const Data* GetActiveAudioEventDataByGUID(const std::string& audioGUID) const override;
    void SetEventVolume(const std::string& audioGUID, float volumeOffset) override;
    void SetBusVolume(AudioTools::AudioGroup audioBus, float volume) override;
    void SetControllerParameter(const std::string& parameterName, float value) override;
    void MuteAudio(bool fadeOut = true) override;
    void UnmuteAudio(bool fadeIn = true) override;
    void CleanUp() override;

    void SetBackGroundAudio() override;
    void SetForeGroundAudio() override;
    float CalculateMixerLevels(float playerValue, float multiplier) const override;
    std::string GetBusNameAsString(AudioTools::AudioGroup group) const override;

private:
    struct Tracked {
        std::shared_ptr<Data> data;
        eng::EventInstance instance;
    };

    void PlayMusicList(const std::string& firstId, std::optional<std::string>& guid,
                       AudioTools::AudioGroup group, const char* emptyWarning);
    // Steps up to the shared-settings lookup run now; the rest runs on in the frame loop.
    void PlayRequest(std::shared_ptr<Data> data, std::optional<eng::Vector3> position);
    static eng::Task<void> RunRequest(eng::Ref<AudioControllerMiddleware> self, std::shared_ptr<Data> data,
                                      std::optional<eng::Vector3> position, eng::CancelToken token);
    static eng::Task<void> ReleaseEventCatch(eng::Ref<AudioControllerMiddleware> self);
    void Untrack(const std::string& guid);

    std::map<std::string, Tracked> _cachedActiveTracksLookup;
    eng::Multicast<> _onSetupComplete;
    std::optional<std::string> _musicGuid;
    std::optional<std::string> _ambienceGuid;
};

}  // namespace Quorrel::Audio
