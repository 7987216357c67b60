/*
 * Turns play requests into running audio event instances. The play methods build a request record
 * and give it to PlayRequest, which checks setup, duplicates and shared settings at once; the
 * coroutine RunRequest then waits out the delay, starts the instance and follows effects to their
 * end. Requests marked CacheAudioTrack are entered in a table by GUID, through which the stop,
 * pause, resume and volume calls find them. Music and ambience each hold one GUID for their
 * current track. SetupController has to run before a request is accepted.
 */
#include "audio/AudioControllerMiddleware.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSystem.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Task.h"
#include "engine/Text/Format.h"

namespace Quorrel::Audio {

namespace {

// The start of the warnings that come from the middleware's side.
const std::string MiddlewareWarning = "Audio Controller: WARNING! AudioSystem ";

// Unlike NormaliseID this keeps ordinary spaces and letter case, since the result becomes part of
// the event path.
std::string WithoutZeroWidthSpaces(const std::string& id) {
    static constexpr std::string_view zeroWidthSpace = "\u200B";
    std::string result = id;
    // The search resumes at the same position, because after the erase the next character stands
    // there; two in a row are thus both removed.
    for (auto at = result.find(zeroWidthSpace); at != std::string::npos; at = result.find(zeroWidthSpace, at))
        result.erase(at, zeroWidthSpace.size());
    return result;
}

}  // namespace

void AudioControllerMiddleware::SetupController() {
    // A second call must not start the awake tracks or notify the listeners again.
    if (_setupComplete) return;
    _minBusVolume = 0;
    _maxBusVolume = 1;
    AudioControllerBase::SetupController();
    // Set before the awake tracks start, because PlayRequest drops requests while it is false. The
    // base setup has by then applied the volumes and taken the token that RunRequest is given.
    _setupComplete = true;
    if (PlayAmbienceOnAwake) PlayAmbience();
    if (PlayMusicOnAwake) PlayMusic();
    _onSetupComplete();
}

// ---- Music and ambience ----

void AudioControllerMiddleware::PlayMusic() {
    // With no tracks configured nothing happens at all: StopMusic is not reached, so music already
    // playing goes on.
    if (auto id = GetRandomMusicTrackID()) PlayMusic(std::vector<std::string>{*id});
}

void AudioControllerMiddleware::PlayMusic(const std::string& customMusicAudioEventID) {
    PlayMusic(std::vector<std::string>{customMusicAudioEventID});
}

void AudioControllerMiddleware::PlayMusic(const std::vector<std::string>& customMusicIDs) {
    // Stops the old track and clears its GUID, so the new one gets a fresh GUID and its own table
    // entry. Of the list just the first id is played.
    StopMusic();
    PlayMusicList(customMusicIDs.empty() ? std::string() : customMusicIDs.front(), _musicGuid,
                  AudioTools::AudioGroup::Music,
                  "Audio Controller: WARNING! Music playback requested but no music IDs provided.");
}

void AudioControllerMiddleware::PlayMusic(const Data& customMusicAudioData) {
    StopMusic();
    if (!_musicGuid) _musicGuid = AudioTools::NewGUID();
    if (customMusicAudioData.AudioID.empty()) {
        eng::logWarning("Audio Controller: WARNING! Music playback requested but no music IDs provided.");
        return;
    }
    // Played under the music GUID and tracked, as a music track is, so that StopMusic finds it.
    auto data = std::make_shared<Data>(customMusicAudioData);
    data->GUID = _musicGuid;
    data->CacheAudioTrack = true;
    PlayRequest(std::move(data), std::nullopt);
}

void AudioControllerMiddleware::StopMusic() {
    if (!_musicGuid) return;
    // The GUID is cleared after this call, as StopEvent needs it to find the entry.
    StopEvent(*_musicGuid);
    _musicGuid.reset();
}

void AudioControllerMiddleware::PlayAmbience() {
    if (auto id = GetRandomAmbienceTrackID()) PlayAmbience(std::vector<std::string>{*id});
}

void AudioControllerMiddleware::PlayAmbience(const std::string& customAmbienceAudioEventID) {
    PlayAmbience(std::vector<std::string>{customAmbienceAudioEventID});
}

void AudioControllerMiddleware::PlayAmbience(const std::vector<std::string>& customAmbienceIDs) {
    StopAmbience();
    PlayMusicList(customAmbienceIDs.empty() ? std::string() : customAmbienceIDs.front(), _ambienceGuid,
                  AudioTools::AudioGroup::Ambience,
                  "Audio Controller: WARNING! Ambience playback requested but no music IDs provided.");
}

void AudioControllerMiddleware::StopAmbience() {
    if (!_ambienceGuid) return;
    StopEvent(*_ambienceGuid);
    _ambienceGuid.reset();
}

void AudioControllerMiddleware::PlayMusicList(const std::string& firstId, std::optional<std::string>& guid,
                                              AudioTools::AudioGroup group, const char* emptyWarning) {
    // The parameter refers to the controller's own music or ambience field, so a GUID made here is
    // the one StopMusic or StopAmbience looks up later.
    if (!guid) guid = AudioTools::NewGUID();
    auto data = std::make_shared<Data>(firstId);
    data->GUID = guid;
    // For a group other than SFX, RunRequest does not wait for the end, so such a track stays in
    // the table until StopEvent or CleanUp takes it out.
    data->AudioGroup = group;
    data->CacheAudioTrack = true;
    if (firstId.empty()) {
        eng::logWarning(emptyWarning);
        return;
    }
    PlayRequest(std::move(data), std::nullopt);
}

// ---- Events ----

void AudioControllerMiddleware::PlayAudioEvent(const std::string& audioEventID) {
    PlayRequest(std::make_shared<Data>(audioEventID), std::nullopt);
}

void AudioControllerMiddleware::PlayAudioEvent(const std::string& audioEventID,
                                               const eng::Vector3& position) {
    PlayRequest(std::make_shared<Data>(audioEventID), position);
}

void AudioControllerMiddleware::PlayAudioEvents(const std::vector<std::string>& audioEventIDList) {
    for (const auto& id : audioEventIDList) PlayAudioEvent(id);
}

void AudioControllerMiddleware::PlayCustomAudioEvent(const Data& customAudioEventData) {
    // Works on a copy, because the request later rewrites the id and may fill in a GUID; the
    // caller's record stays as it was and does not show that GUID.
    PlayRequest(std::make_shared<Data>(customAudioEventData), std::nullopt);
}

void AudioControllerMiddleware::PlayCustomAudioEvent(const Data& customAudioEventData,
                                                     const eng::Vector3& position) {
    PlayRequest(std::make_shared<Data>(customAudioEventData), position);
}

void AudioControllerMiddleware::PlayCustomAudioEvents(const std::vector<Data>& list) {
    for (const auto& data : list) PlayCustomAudioEvent(data);
}

void AudioControllerMiddleware::PlayRequest(std::shared_ptr<Data> data,
                                            std::optional<eng::Vector3> position) {
    // Early requests are dropped, not queued for later.
    if (!_setupComplete) {
        eng::logWarning("Audio Controller: Attempted to play " + data->AudioID + " before Setup! Ignoring.");
        return;
    }
    // Has to be checked here, as the prefix added in RunRequest would make an empty id look like a
    // path.
    if (data->AudioID.empty()) return;
    // Comes before the duplicate check, so ids that differ just by a zero-width space count as the
    // same.
    data->AudioID = WithoutZeroWidthSpaces(data->AudioID);
    if (!data->IgnoreMultipleEventCatch) {
        // Remembers one id, the latest. Within a frame "click, click, step" plays click and step,
        // while "click, step, click" plays all three, because step has replaced click by then.
        if (MultipleEventCatch && *MultipleEventCatch == data->AudioID) return;
        MultipleEventCatch = data->AudioID;
        ReleaseEventCatch(eng::Ref<AudioControllerMiddleware>(this));
    }
    // The shared record replaces the request's whole record, including delay, volume and
    // callbacks. The position, passed separately, stays the request's own, and a non-empty GUID is
    // carried over so the caller can still address the sound.
    if (auto shared = SharedAudioAssetData.find(NormaliseID(data->AudioID));
        shared != SharedAudioAssetData.end()) {
        if (data->GUID && !data->GUID->empty()) shared->second.GUID = data->GUID;
        // A copy is needed because RunRequest writes the full path into AudioID; on the shared
        // entry itself the prefix would be added again at every play.
        data = std::make_shared<Data>(shared->second);
    }
    RunRequest(eng::Ref<AudioControllerMiddleware>(this), std::move(data), position, _token);
}

eng::Task<> AudioControllerMiddleware::ReleaseEventCatch(eng::Ref<AudioControllerMiddleware> self) {
    co_await eng::nextFrame();
    if (auto* controller = self.get()) controller->MultipleEventCatch.reset();
}

// The parameters are taken by value because the coroutine outlives the call in PlayRequest;
// references to that call's locals would dangle after the first wait.
eng::Task<> AudioControllerMiddleware::RunRequest(eng::Ref<AudioControllerMiddleware> self,
                                                  std::shared_ptr<Data> data,
                                                  std::optional<eng::Vector3> position,
                                                  eng::CancelToken token) {
    if (data->Delay > 0) {
        try {
            co_await eng::delay(data->Delay, eng::DelayType::Scaled, token);
        } catch (const eng::OperationCanceledException&) {
            co_return;  // the controller went during the delay
        }
    }
    // Resolved after the delay, during which the component may have gone. The raw pointer may be
    // used up to the next wait and no further.
    AudioControllerMiddleware* controller = self.get();
    if (!controller) co_return;

    // Written back into the record, so GetActiveAudioEventDataByGUID shows the full path and not
    // the bare id.
    data->AudioID = AudioLocationPrefix + data->AudioID + AudioLocationPostfix;
    const std::string path = data->AudioID;
    // Runs before the instance is created, so it is also called for a request that then fails to
    // start. PostCallback does not follow such a failure.
    if (data->PreCallback) data->PreCallback();
    if (!data->GUID) data->GUID = AudioTools::NewGUID();
    const std::string guid = *data->GUID;

    try {
        eng::EventInstance instance = eng::audioSystem().createInstance(path);
        if (!instance.isValid()) {
            eng::logWarning(MiddlewareWarning +
                            "Unable to play audio - Instance not valid for event: " + path);
            co_return;
        }
        // PreCallback or the creation may have led to cancellation. The instance already exists
        // here, so this way out has to release it.
        if (token.isCancellationRequested()) {
            instance.release();
            co_return;
        }
        // Twelve semitones make an octave, which doubles the pitch: 12 gives 2.0, -12 gives 0.5
        // and 7 gives about 1.5.
        const float pitch =
            data->SemiTonesPitchShift == 0 ? 1.0f : std::pow(2.0f, data->SemiTonesPitchShift / 12.0f);
        instance.setPitch(pitch);
        instance.setVolume(std::clamp(data->VolumeOffset, 0.0f, 1.0f));
        if (data->CacheAudioTrack) controller->_cachedActiveTracksLookup[guid] = Tracked{data, instance};
        // The object has no position of its own yet: its sounds play at the origin.
        instance.set3DPosition(position.value_or(eng::Vector3{}));
        // The table entry, if there is one, was made before the start, so a failed start must
        // remove it as well as release the instance. The erase does nothing for an untracked GUID.
        if (const eng::AudioResult result = instance.start(); result != eng::AudioResult::Ok) {
            eng::logWarning(MiddlewareWarning + eng::format("Unable to play audio - Start Result = {0}",
                                                            eng::audioResultName(result)));
            instance.release();
            controller->_cachedActiveTracksLookup.erase(guid);
            co_return;
        }

        co_await eng::nextFrame();
        // The component may have been destroyed during the frame, so the earlier pointer cannot be
        // trusted and the handle is asked again.
        controller = self.get();
        if (!controller) co_return;
        controller->MultipleEventCatch.reset();

        // Other groups end the task here with their instance still playing.
        if (data->AudioGroup == AudioTools::AudioGroup::SFX) {
            // The predicate holds its own copy of the instance and does not touch the controller,
            // which may go while the sound plays.
            co_await eng::waitUntil(
                [instance] { return instance.playbackState() == eng::PlaybackState::Stopped; }, token);
            // Released meanwhile by StopEvent (which has called back) or CleanUp (which calls nobody).
            if (!instance.isValid()) co_return;
            instance.release();
            // Untracked before the callback, so that a callback which looks up this GUID finds it
            // gone and may start the sound again.
            if (auto* still = self.get()) still->Untrack(guid);
            if (data->PostCallback) data->PostCallback();
        }
    } catch (const std::exception& error) {
        // PlayRequest drops the returned task, so nobody would see an exception; it ends here as a
        // warning. This covers a throwing PostCallback too, but not PreCallback, which runs before
        // the try.
        eng::logWarning(MiddlewareWarning + "Audio Controller Error - eventId ID: (" + path +
                        "): " + error.what());
    }
}

void AudioControllerMiddleware::Untrack(const std::string& guid) {
    _cachedActiveTracksLookup.erase(guid);
}

void AudioControllerMiddleware::StopEvent(const std::string& audioGUID) {
    if (audioGUID.empty()) return;
    auto it = _cachedActiveTracksLookup.find(audioGUID);
    if (it == _cachedActiveTracksLookup.end()) return;
    // Taken out of the table because the record is still needed for the callback after the erase.
    // With the entry gone first, a callback may play or stop events itself, and a nested StopEvent
    // for the same GUID returns at once instead of calling back again.
    Tracked tracked = std::move(it->second);
    if (tracked.instance.isValid()) {
        tracked.instance.stop(eng::StopMode::FadeOut);
        // Releasing makes the instance invalid, which tells a waiting RunRequest to leave without
        // a second PostCallback.
        tracked.instance.release();
    }
    _cachedActiveTracksLookup.erase(it);
    if (tracked.data->PostCallback) tracked.data->PostCallback();
}

void AudioControllerMiddleware::PauseEvent(const std::string& audioGUID) {
    // An unknown GUID is ignored. So is that of an event played without CacheAudioTrack, which has
    // no entry here.
    auto it = _cachedActiveTracksLookup.find(audioGUID);
    if (it != _cachedActiveTracksLookup.end() && it->second.instance.isValid())
        it->second.instance.setPaused(true);
}

void AudioControllerMiddleware::ResumeEvent(const std::string& audioGUID) {
    auto it = _cachedActiveTracksLookup.find(audioGUID);
    if (it != _cachedActiveTracksLookup.end() && it->second.instance.isValid())
        it->second.instance.setPaused(false);
}

const AudioTools::CustomAudioEventData* AudioControllerMiddleware::GetActiveAudioEventDataByGUID(
    const std::string& audioGUID) const {
    auto it = _cachedActiveTracksLookup.find(audioGUID);
    // The record belongs to the table entry and the running request. Callers should not keep the
    // pointer, as it may dangle once the event ends or is stopped.
    return it == _cachedActiveTracksLookup.end() ? nullptr : it->second.data.get();
}

void AudioControllerMiddleware::SetEventVolume(const std::string& audioGUID, float volumeOffset) {
    // Sets the volume outright and does not scale the current one: 0.5 given twice stays 0.5. The
    // record's VolumeOffset keeps its old value.
    auto it = _cachedActiveTracksLookup.find(audioGUID);
    if (it != _cachedActiveTracksLookup.end() && it->second.instance.isValid())
        it->second.instance.setVolume(std::clamp(volumeOffset, 0.0f, 1.0f));
}

// ---- Buses and parameters ----

void AudioControllerMiddleware::SetBusVolume(AudioTools::AudioGroup audioBus, float volume) {
    const std::string busPath = GetBusNameAsString(audioBus);
    // A stored 0.8 with a project offset of 1.5 arrives here as 1.2 and is set as 1.
    const eng::AudioResult result = eng::audioSystem().setBusVolume(busPath, std::clamp(volume, 0.0f, 1.0f));
    if (result != eng::AudioResult::Ok)
        eng::logWarning(MiddlewareWarning + eng::format("AudioGroups do not contain group ID ({0}): {1}",
                                                        AudioTools::GroupName(audioBus),
                                                        eng::audioResultName(result)));
}

void AudioControllerMiddleware::SetControllerParameter(const std::string& parameterName, float value) {
    if (parameterName.empty()) return;
    const eng::AudioResult result = eng::audioSystem().setGlobalParameter(parameterName, value, false);
    if (result != eng::AudioResult::Ok)
        eng::logWarning("Audio Controller: WARNING! Unable to set global parameter (" + parameterName +
                        "): " + eng::audioResultName(result));
}

void AudioControllerMiddleware::MuteAudio(bool /*fadeOut*/) {
    // Acts on the bus alone and leaves the player's stored master volume as it is, so a mute is
    // not saved as a setting.
    SetBusVolume(AudioTools::AudioGroup::Master, _minBusVolume);
}

void AudioControllerMiddleware::UnmuteAudio(bool /*fadeIn*/) {
    SetBusVolume(AudioTools::AudioGroup::Master, _maxBusVolume);
}

void AudioControllerMiddleware::SetBackGroundAudio() {
    // A repeated notice changes nothing, so the bus is touched just when the state really changes.
    if (CurrentDeviceAudioState == DeviceAudioStates::Backgrounded) return;
    SetBusVolume(AudioTools::AudioGroup::Master, _minBusVolume);
    CurrentDeviceAudioState = DeviceAudioStates::Backgrounded;
}

void AudioControllerMiddleware::SetForeGroundAudio() {
    // The state starts as Foregrounded, so a first call without an earlier SetBackGroundAudio does
    // nothing.
    if (CurrentDeviceAudioState == DeviceAudioStates::Foregrounded) return;
    SetBusVolume(AudioTools::AudioGroup::Master, _maxBusVolume);
    CurrentDeviceAudioState = DeviceAudioStates::Foregrounded;
}

void AudioControllerMiddleware::CleanUp() {
    for (auto& [guid, tracked] : _cachedActiveTracksLookup) {
        if (tracked.instance.isValid()) {
            // Cuts the sound off without the fade that StopEvent gives. Just tracked events are
            // reached; an untracked effect plays on to its end.
            tracked.instance.stop(eng::StopMode::Immediate);
            tracked.instance.release();
        }
    }
    // Cleared after the loop, since erasing entries inside it would invalidate the iteration.
    _cachedActiveTracksLookup.clear();
}

float AudioControllerMiddleware::CalculateMixerLevels(float playerValue, float multiplier) const {
    return playerValue * multiplier;  // SetBusVolume clamps
}

std::string AudioControllerMiddleware::GetBusNameAsString(AudioTools::AudioGroup group) const {
    switch (group) {
        case AudioTools::AudioGroup::Master:
            return "bus:/";
        case AudioTools::AudioGroup::Music:
            return "bus:/music";
        case AudioTools::AudioGroup::Ambience:
            return "bus:/ambience";
        case AudioTools::AudioGroup::SFX:
            return "bus:/SFX";
    }
    // Reached by a value outside the four cases, such as one cast from an integer; the caller then
    // gets an empty path.
    eng::logWarning(eng::format("Audio Controller: WARNING! Get Bus name string {0}: Bus Type does not exist",
                                AudioTools::GroupName(group)));
    return {};
}

}  // namespace Quorrel::Audio
