#pragma once
// The one service through which the game plays sound: events by id ("GUI/Button_Activate"), request
// records, music and ambience tracks, buses and global parameters. Every play operation returns at once;
// the request runs on in the frame loop. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioTools.h"
#include "engine/Maths/Vector3.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Audio {

class IAudioController {
public:
    virtual ~IAudioController() = default;

    // Raised once, when set-up completes.
    virtual eng::Multicast<>& OnSetupComplete() = 0;
    virtual void SetupController() = 0;

    virtual const std::optional<std::string>& GetMusicAudioEventGuid() const = 0;
    virtual std::optional<std::string> GetCurrentPlayingMusicAudioID() const = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void PlayMusic() = 0;
    virtual void PlayMusic(const std::string& customMusicAudioEventID) = 0;
    virtual void PlayMusic(const std::vector<std::string>& customMusicIDs) = 0;
    virtual void PlayMusic(const AudioTools::CustomAudioEventData& customMusicAudioData) = 0;
    virtual void StopMusic() = 0;

    virtual const std::optional<std::string>& GetAmbienceAudioEventGuid() const = 0;
    virtual std::optional<std::string> GetCurrentPlayingAmbienceAudioID() const = 0;
    virtual bool IsAmbienceActive() const = 0;
    virtual void PlayAmbience() = 0;
    virtual void PlayAmbience(const std::string& customAmbienceAudioEventID) = 0;
    virtual void PlayAmbience(const std::vector<std::string>& customAmbienceIDs) = 0;
    virtual void StopAmbience() = 0;

    virtual void PlayAudioEvent(const std::string& audioEventID) = 0;
    virtual void PlayAudioEvent(const std::string& audioEventID, const eng::Vector3& position) = 0;
    virtual void PlayAudioEvents(const std::vector<std::string>& audioEventIDList) = 0;
    // The record is copied: the caller's record is left as it was.
    virtual void PlayCustomAudioEvent(const AudioTools::CustomAudioEventData& customAudioEventData) = 0;
    virtual void PlayCustomAudioEvent(const AudioTools::CustomAudioEventData& customAudioEventData,
                                      const eng::Vector3& position) = 0;
    virtual void PlayCustomAudioEvents(const std::vector<AudioTools::CustomAudioEventData>& list) = 0;

    virtual void StopEvent(const std::string& audioGUID) = 0;
    virtual void PauseEvent(const std::string& audioGUID) = 0;
    virtual void ResumeEvent(const std::string& audioGUID) = 0;
    // The tracked event's record, valid until the event is untracked; nullptr when not tracked.
    virtual const AudioTools::CustomAudioEventData* GetActiveAudioEventDataByGUID(
        const std::string& audioGUID) const = 0;
    virtual void SetEventVolume(const std::string& audioGUID, float volumeOffset) = 0;
    virtual void SetBusVolume(AudioTools::AudioGroup audioBus, float volume) = 0;
    virtual void SetControllerParameter(const std::string& parameterName, float value) = 0;
    virtual void MuteAudio(bool fadeOut = true) = 0;
    virtual void UnmuteAudio(bool fadeIn = true) = 0;
    virtual void CleanUp() = 0;
};

}  // namespace Quorrel::Audio
