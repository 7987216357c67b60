/*
 * Gathers the event ids from the plain play calls into one list, in call order, for a test to
 * read. Music, ambience and custom events leave no trace in it, and the state queries answer that
 * nothing is active whatever was asked before.
 */
#pragma once
// An audio controller that plays nothing and records the ids of the events it was asked to play.
#include <optional>
#include <string>
#include <vector>

#include "audio/IAudioController.h"

namespace test {

class RecordingAudioController : public Quorrel::Audio::IAudioController {
public:
    using CustomAudioEventData = Quorrel::Audio::AudioTools::CustomAudioEventData;

    // A history, not the set of sounds now playing: stopping or pausing an event removes nothing,
    // and repeats are kept.
    std::vector<std::string> played;

    // SetupController does not raise this signal, so listeners stay uncalled unless the test
    // raises it through the returned reference.
    eng::Multicast<>& OnSetupComplete() override { return _setupComplete; }
    void SetupController() override {}
    const std::optional<std::string>& GetMusicAudioEventGuid() const override { return _none; }
    std::optional<std::string> GetCurrentPlayingMusicAudioID() const override { return std::nullopt; }
    bool IsMusicActive() const override { return false; }
    void PlayMusic() override {}
    void PlayMusic(const std::string&) override {}
    void PlayMusic(const std::vector<std::string>&) override {}
    void PlayMusic(const CustomAudioEventData&) override {}
    void StopMusic() override {}
    const std::optional<std::string>& GetAmbienceAudioEventGuid() const override { return _none; }
    std::optional<std::string> GetCurrentPlayingAmbienceAudioID() const override { return std::nullopt; }
    bool IsAmbienceActive() const override { return false; }
    void PlayAmbience() override {}
    void PlayAmbience(const std::string&) override {}
    void PlayAmbience(const std::vector<std::string>&) override {}
    void StopAmbience() override {}
    void PlayAudioEvent(const std::string& audioEventID) override { played.push_back(audioEventID); }
    // The position is dropped, so one id played at two places gives two equal entries.
    void PlayAudioEvent(const std::string& audioEventID, const eng::Vector3&) override {
        played.push_back(audioEventID);
    }
    void PlayAudioEvents(const std::vector<std::string>& ids) override {
        // Each id becomes its own entry: "a" played alone and then the list "b", "a" leaves "a",
        // "b", "a". An empty list adds nothing.
        played.insert(played.end(), ids.begin(), ids.end());
    }
    void PlayCustomAudioEvent(const CustomAudioEventData&) override {}
    void PlayCustomAudioEvent(const CustomAudioEventData&, const eng::Vector3&) override {}
    void PlayCustomAudioEvents(const std::vector<CustomAudioEventData>&) override {}
    void StopEvent(const std::string&) override {}
    void PauseEvent(const std::string&) override {}
    void ResumeEvent(const std::string&) override {}
    const CustomAudioEventData* GetActiveAudioEventDataByGUID(const std::string&) const override {
        return nullptr;
    }
    void SetEventVolume(const std::string&, float) override {}
    void SetBusVolume(Quorrel::Audio::AudioTools::AudioGroup, float) override {}
    void SetControllerParameter(const std::string&, float) override {}
    void MuteAudio(bool) override {}
    void UnmuteAudio(bool) override {}
    void CleanUp() override {}

private:
    eng::Multicast<> _setupComplete;
    // Stays empty. The two GUID getters return a reference, so they need a member that outlives
    // the call.
    std::optional<std::string> _none;
};

}  // namespace test
