/*
 * Drives the audio controller against a fake audio system that records each started instance, its
 * volume, pitch, position, stop mode and release. A test prepares fields, preferences or buses,
 * calls setUp, sends requests, and ticks the engine to let delays and end-of-sound followers run.
 * Requests pass a duplicate guard, get the master folder path, and may be tracked under a GUID for
 * later pausing, stopping or volume changes. Bus volumes come from the shared configuration, so
 * changes there reach the fake without a call on the controller.
 */
#include "audio/AudioControllerMiddleware.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Files/Prefs.h"
#include "engine/Random/Rng.h"
#include "engine/Tasks/TaskScheduler.h"
#include "tests/support/AudioControllerTest.h"

namespace {

using Quorrel::Audio::AudioControllerMiddleware;
using Quorrel::Audio::AudioTools;
using Data = AudioTools::CustomAudioEventData;

// Leaves the controller not yet set up, so that each test chooses what exists before set-up runs.
class AudioControllerMiddlewareTest : public test::AudioControllerTest<AudioControllerMiddleware> {
protected:
    // This is not GoogleTest's SetUp hook, since the names differ in case. It runs only where a
    // test calls it, which leaves room to change the configuration first.
    void setUp() { controller.SetupController(); }
    // Expects exactly one start of the event and returns that instance. With no start at all,
    // at(0) throws and ends the test instead of reading past the end.
    const eng::FakeAudioSystem::Instance& only(const std::string& id) const {
        auto started = audio.started(path(id));
        EXPECT_EQ(started.size(), 1u) << id;
        return *started.at(0);
    }
};

// ---- The duplicate guard ----

TEST_F(AudioControllerMiddlewareTest, TheSameIdTwiceInOneFramePlaysOnceAndAgainInTheNextFrame) {
    setUp();
    controller.PlayAudioEvent("Frog/Frog_Munch");
    controller.PlayAudioEvent("Frog/Frog_Munch");
    EXPECT_EQ(starts("Frog/Frog_Munch"), 1u);
    // The guard lasts for one frame, so a single tick is enough for the same ID to play again.
    engine.tick(1.0 / 60);
    controller.PlayAudioEvent("Frog/Frog_Munch");
    EXPECT_EQ(starts("Frog/Frog_Munch"), 2u);
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

TEST_F(AudioControllerMiddlewareTest, OnlyTheLastIdIsRememberedSoABAInOneFrameAllPlay) {
    setUp();
    // The guard compares with the previous ID alone. When the second A arrives the remembered ID
    // is B, so A starts twice.
    controller.PlayAudioEvents({"GUI/A", "GUI/B", "GUI/A"});
    EXPECT_EQ(starts("GUI/A"), 2u);
    EXPECT_EQ(starts("GUI/B"), 1u);
}

TEST_F(AudioControllerMiddlewareTest, ARecordThatIgnoresTheGuardPlaysAfterTheSameId) {
    setUp();
    controller.PlayAudioEvent("GUI/Button_Activate");
    Data data("GUI/Button_Activate");
    // Lets this record through although its ID matches the one just played in the same frame.
    data.IgnoreMultipleEventCatch = true;
    controller.PlayCustomAudioEvent(data);
    EXPECT_EQ(starts("GUI/Button_Activate"), 2u);
}

TEST_F(AudioControllerMiddlewareTest, AZeroWidthSpaceInTheIdIsDroppedAndCountsForTheGuard) {
    setUp();
    // The invisible character is removed before the guard compares, so both requests count as the
    // same ID and the second is dropped.
    controller.PlayAudioEvent("GUI/Button\u200B_Activate");
    controller.PlayAudioEvent("GUI/Button_Activate");
    EXPECT_EQ(starts("GUI/Button_Activate"), 1u);
}

TEST_F(AudioControllerMiddlewareTest, ARequestBeforeSetUpIsDroppedAndNotQueued) {
    controller.PlayAudioEvent("GUI/Button_Activate");
    EXPECT_TRUE(
        log.contains("Audio Controller: Attempted to play GUI/Button_Activate before Setup! Ignoring."));
    setUp();
    // These frames would reveal a request that had been queued and replayed once set-up was done.
    engine.tickFrames(3);
    EXPECT_TRUE(audio.instances().empty());
}

TEST_F(AudioControllerMiddlewareTest, AnEmptyIdEndsSilently) {
    setUp();
    controller.PlayAudioEvent("");
    EXPECT_TRUE(audio.instances().empty());
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

// ---- Delay, pitch, volume, path ----

TEST_F(AudioControllerMiddlewareTest, ADelayedRequestStartsAfterThatMuchGameTime) {
    setUp();
    Data data("Frog/Frog_Munch");
    // After 1.2 seconds nothing has started, and after 1.4 it has. The recorded start may be up to
    // one 60 Hz frame off 1.3, because a delay can end only on a frame.
    data.Delay = 1.3f;
    controller.PlayCustomAudioEvent(data);
    engine.tickSeconds(1.2);
    EXPECT_EQ(starts("Frog/Frog_Munch"), 0u);
    engine.tickSeconds(0.2);
    ASSERT_EQ(starts("Frog/Frog_Munch"), 1u);
    EXPECT_NEAR(only("Frog/Frog_Munch").startedTime, 1.3, 1.0 / 60 + 1e-6);
}

TEST_F(AudioControllerMiddlewareTest, DestroyingTheControllerDuringADelayEndsTheRequestWithoutALog) {
    setUp();
    Data data("Frog/Frog_Munch");
    data.Delay = 1.0f;
    controller.PlayCustomAudioEvent(data);
    // The controller goes away 0.1 seconds into a one-second delay, and the two seconds after that
    // run well past the planned start.
    engine.tick(0.1);
    controller.destroy();
    engine.tickSeconds(2);
    EXPECT_TRUE(audio.instances().empty());
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
    EXPECT_TRUE(log.lines(eng::LogType::Exception).empty());
}

TEST_F(AudioControllerMiddlewareTest, PitchFollowsSemitonesAndVolumeIsClamped) {
    setUp();
    struct Case {
        float semitones, volumeOffset, pitch, volume;
    };
    // Pitch is 2 to the power of semitones over 12: 12 gives 2, -12 gives 0.5 and 7 gives about
    // 1.498. Volume is held between 0 and 1, so 1.5 becomes 1 and -0.2 becomes 0.
    const Case cases[] = {
        {0, 1, 1, 1}, {12, 1.5f, 2, 1}, {-12, 0.4f, 0.5f, 0.4f}, {7, -0.2f, std::pow(2.0f, 7.0f / 12), 0}};
    int n = 0;
    for (const Case& c : cases) {
        // A fresh ID per case keeps each lookup to a single instance.
        Data data("SFX/Tone" + std::to_string(n++));
        data.SemiTonesPitchShift = c.semitones;
        data.VolumeOffset = c.volumeOffset;
        controller.PlayCustomAudioEvent(data);
        const auto& played = only(data.AudioID);
        EXPECT_FLOAT_EQ(played.pitch, c.pitch) << c.semitones;
        EXPECT_FLOAT_EQ(played.volume, c.volume) << c.volumeOffset;
    }
}

TEST_F(AudioControllerMiddlewareTest, EventsPlayUnderTheMasterFolderAtTheOrigin) {
    setUp();
    controller.PlayAudioEvent("GUI/Button_Activate");
    controller.PlayAudioEvent("GUI/Placed", eng::Vector3(1, 2, 3));
    // Without a position the event plays at the zero vector. A given position is passed on
    // unchanged.
    EXPECT_EQ(only("GUI/Button_Activate").position, eng::Vector3());
    EXPECT_EQ(only("GUI/Placed").position, eng::Vector3(1, 2, 3));
}

TEST_F(AudioControllerMiddlewareTest, TheCallersRecordIsLeftAsItWas) {
    setUp();
    Data data("GUI/Button\u200B_Activate");
    controller.PlayCustomAudioEvent(data);
    // The cleaned ID and any GUID belong to the controller's own copy, so a caller can reuse one
    // record for many requests.
    EXPECT_EQ(data.AudioID, "GUI/Button\u200B_Activate");
    EXPECT_FALSE(data.GUID.has_value());
}

// ---- Following events ----

TEST_F(AudioControllerMiddlewareTest, AnEffectIsReleasedUntrackedAndCalledBackWhenItEnds) {
    setUp();
    int pre = 0, post = 0;
    Data data("Frog/Frog_Munch");
    data.GUID = "munch";
    // Caching together with the GUID makes the record findable while the effect plays. The entry
    // goes away once the sound has ended.
    data.CacheAudioTrack = true;
    data.PreCallback = [&] { ++pre; };
    data.PostCallback = [&] { ++post; };
    controller.PlayCustomAudioEvent(data);
    EXPECT_EQ(pre, 1);
    ASSERT_NE(controller.GetActiveAudioEventDataByGUID("munch"), nullptr);
    // The tracked record holds the full event path, not the short ID that the caller passed.
    EXPECT_EQ(controller.GetActiveAudioEventDataByGUID("munch")->AudioID, path("Frog/Frog_Munch"));
    engine.tickFrames(5);
    EXPECT_EQ(post, 0);
    // The follower notices the end on a later tick, so the callback, the release and the removal
    // are checked after two more frames.
    audio.endPlayback(path("Frog/Frog_Munch"));
    engine.tickFrames(2);
    EXPECT_EQ(post, 1);
    EXPECT_TRUE(only("Frog/Frog_Munch").released);
    EXPECT_EQ(controller.GetActiveAudioEventDataByGUID("munch"), nullptr);
}

// As in the headless game: sounds that run out end their followers, whose waits leave the scheduler.
TEST_F(AudioControllerMiddlewareTest, AnEffectThatRunsOutEndsItsFollowerAndItsWait) {
    setUp();
    audio.setPlaybackSeconds(1.0);
    engine.tickFrames(2);
    // Taken after a few frames so that waits unrelated to the effects are in the baseline, which
    // the scheduler must return to at the end.
    const std::size_t waitsBefore = engine.tasks().pendingCount();
    int post = 0;
    Data data("Frog/Frog_Munch");
    data.GUID = "munch";
    data.CacheAudioTrack = true;
    data.PostCallback = [&] { ++post; };
    // Twenty overlapping effects share one ID but have their own GUIDs. The tick after each start
    // keeps the duplicate guard from dropping the next one.
    for (int i = 0; i < 20; ++i) {
        data.GUID = "munch" + std::to_string(i);
        controller.PlayCustomAudioEvent(data);
        engine.tickFrames(1);
    }
    EXPECT_GT(engine.tasks().pendingCount(), waitsBefore);
    // The last effect started one frame earlier, so one more second outlasts all twenty.
    engine.tickSeconds(1.0);
    EXPECT_EQ(post, 20);
    EXPECT_EQ(controller.GetActiveAudioEventDataByGUID("munch0"), nullptr);
    EXPECT_EQ(engine.tasks().pendingCount(), waitsBefore);
    for (const auto& instance : audio.instances()) EXPECT_TRUE(instance.released) << instance.id;
}

TEST_F(AudioControllerMiddlewareTest,
       DestroyingTheControllerWhileAnEffectPlaysEndsItsFollowerWithTheErrorGuard) {
    setUp();
    int post = 0;
    Data data("Frog/Frog_Munch");
    data.PostCallback = [&] { ++post; };
    controller.PlayCustomAudioEvent(data);
    // One frame passes with the effect playing, so the destroy interrupts a follower that is
    // already waiting. Unlike a destroy during the delay, this one is logged as a canceled
    // operation, and the callback is not made.
    engine.tick(1.0 / 60);
    controller.destroy();
    engine.tickFrames(2);
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! AudioSystem Audio Controller Error - eventId ID: "
                     "(event:/master/Frog/Frog_Munch): The operation was canceled."));
    EXPECT_EQ(post, 0);
}

TEST_F(AudioControllerMiddlewareTest, AnEffectStoppedOrCleanedUpIsCalledBackAtMostOnce) {
    setUp();
    int stoppedCalls = 0, cleanedCalls = 0;
    Data stopped("SFX/Stopped");
    stopped.GUID = "stopped";
    stopped.CacheAudioTrack = true;
    stopped.PostCallback = [&] { ++stoppedCalls; };
    Data cleaned("SFX/Cleaned");
    cleaned.CacheAudioTrack = true;
    cleaned.PostCallback = [&] { ++cleanedCalls; };
    controller.PlayCustomAudioEvents({stopped, cleaned});
    engine.tick(1.0 / 60);
    // Stopping by GUID makes the callback at once, before any tick.
    controller.StopEvent("stopped");
    EXPECT_EQ(stoppedCalls, 1);
    controller.CleanUp();
    // Gives the followers time to notice that their sounds are gone. A follower that also made the
    // callback would raise one of the two counts.
    engine.tickFrames(3);
    EXPECT_EQ(stoppedCalls, 1);
    EXPECT_EQ(cleanedCalls, 0);
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

TEST_F(AudioControllerMiddlewareTest, OtherGroupsKeepPlayingAndStayTrackedUntilStopped) {
    setUp();
    int post = 0;
    Data data("Amb/Forest");
    data.AudioGroup = AudioTools::AudioGroup::Ambience;
    data.GUID = "forest";
    data.CacheAudioTrack = true;
    data.PostCallback = [&] { ++post; };
    controller.PlayCustomAudioEvent(data);
    // An effect would be released and forgotten at this point. An ambience event stays tracked
    // after its playback ends, until something stops it.
    audio.endPlayback(path("Amb/Forest"));
    engine.tickFrames(3);
    EXPECT_FALSE(only("Amb/Forest").released);
    EXPECT_NE(controller.GetActiveAudioEventDataByGUID("forest"), nullptr);

    controller.PauseEvent("forest");
    EXPECT_TRUE(only("Amb/Forest").paused);
    controller.ResumeEvent("forest");
    EXPECT_FALSE(only("Amb/Forest").paused);
    // A volume of 3 reaches the instance as 1, the same limit that applies when an event starts.
    controller.SetEventVolume("forest", 3);
    EXPECT_FLOAT_EQ(only("Amb/Forest").volume, 1);

    // An unknown GUID is ignored and does not disturb the event that is tracked.
    controller.StopEvent("unknown");
    EXPECT_EQ(post, 0);
    controller.StopEvent("forest");
    EXPECT_EQ(post, 1);
    EXPECT_EQ(only("Amb/Forest").stoppedWith, eng::StopMode::FadeOut);
    EXPECT_TRUE(only("Amb/Forest").released);
    EXPECT_EQ(controller.GetActiveAudioEventDataByGUID("forest"), nullptr);
}

TEST_F(AudioControllerMiddlewareTest, MiddlewareFailuresAreLoggedAndEndTheRequest) {
    // From here the fake knows only what the test adds, which is what makes GUI/Missing fail. The
    // four buses are added back so that set-up finds them.
    audio.closeContent();
    audio.addBus("bus:/");
    audio.addBus("bus:/music");
    audio.addBus("bus:/ambience");
    audio.addBus("bus:/SFX");
    audio.addEvent(path("GUI/Broken"));
    audio.failStart(path("GUI/Broken"), eng::AudioResult::Failed);
    audio.addEvent(path("GUI/Throws"));
    audio.throwOnCreate(path("GUI/Throws"), "bank corrupt");
    setUp();

    // The three fail in different ways: no valid instance, a failed start and an exception on
    // creation. Each is logged and the next request still goes ahead.
    controller.PlayAudioEvents({"GUI/Missing", "GUI/Broken", "GUI/Throws"});
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! AudioSystem Unable to play audio - Instance not valid for "
                     "event: event:/master/GUI/Missing"));
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! AudioSystem Unable to play audio - Start Result = Failed"));
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! AudioSystem Audio Controller Error - eventId ID: "
                     "(event:/master/GUI/Throws): bank corrupt"));
    // Only the event whose start failed got as far as an instance, and that instance must be
    // released even though it never played.
    ASSERT_EQ(audio.instances().size(), 1u);
    EXPECT_TRUE(audio.instances()[0].released);
}

TEST_F(AudioControllerMiddlewareTest, CleanUpStopsEveryTrackedEventAtOnceWithoutCallbacks) {
    setUp();
    int post = 0;
    controller.PlayMusic("Music/Theme");
    Data data("Amb/Wind");
    data.AudioGroup = AudioTools::AudioGroup::Ambience;
    data.CacheAudioTrack = true;
    data.PostCallback = [&] { ++post; };
    controller.PlayCustomAudioEvent(data);
    controller.CleanUp();
    // Clean-up cuts sounds off immediately, where an ordinary stop lets them fade out.
    EXPECT_EQ(only("Music/Theme").stoppedWith, eng::StopMode::Immediate);
    EXPECT_EQ(only("Amb/Wind").stoppedWith, eng::StopMode::Immediate);
    EXPECT_TRUE(only("Amb/Wind").released);
    EXPECT_EQ(post, 0);
    // Clean-up does not clear the held music GUID, so this still answers true although the track
    // has been stopped. It reports a held GUID, not audible music.
    EXPECT_TRUE(controller.IsMusicActive());
}

// ---- Music and ambience ----

TEST_F(AudioControllerMiddlewareTest, StartingMusicStopsThePreviousTrackFirst) {
    setUp();
    controller.PlayMusic("Music/A");
    const auto firstGuid = controller.GetMusicAudioEventGuid();
    controller.PlayMusic("Music/B");
    EXPECT_EQ(only("Music/A").stoppedWith, eng::StopMode::FadeOut);
    EXPECT_TRUE(only("Music/A").released);
    EXPECT_FALSE(only("Music/B").stoppedWith.has_value());
    // Each start takes a new GUID, so one kept from an earlier track does not address the current
    // one.
    EXPECT_NE(controller.GetMusicAudioEventGuid(), firstGuid);
    EXPECT_TRUE(controller.IsMusicActive());
    controller.StopMusic();
    EXPECT_FALSE(controller.IsMusicActive());
    EXPECT_EQ(only("Music/B").stoppedWith, eng::StopMode::FadeOut);
}

TEST_F(AudioControllerMiddlewareTest, MusicAndAmbienceAreTrackedUnderTheirGuids) {
    setUp();
    // Given a list, the controller plays a single entry from it, here the first, and tracks it
    // under the ambience GUID.
    controller.PlayAmbience(std::vector<std::string>{"Amb/Forest", "Amb/Unused"});
    ASSERT_TRUE(controller.GetAmbienceAudioEventGuid());
    const auto* tracked = controller.GetActiveAudioEventDataByGUID(*controller.GetAmbienceAudioEventGuid());
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->AudioID, path("Amb/Forest"));
    EXPECT_EQ(tracked->AudioGroup, AudioTools::AudioGroup::Ambience);
    EXPECT_EQ(starts("Amb/Unused"), 0u);
    controller.StopAmbience();
    EXPECT_FALSE(controller.IsAmbienceActive());
    EXPECT_TRUE(only("Amb/Forest").released);
}

TEST_F(AudioControllerMiddlewareTest, MusicFromEmptyListsOrIds) {
    setUp();
    // With no argument the controller draws on its own track list. That list is empty here, and
    // the call ends without a log or a held GUID.
    controller.PlayMusic();
    EXPECT_FALSE(controller.IsMusicActive());
    EXPECT_TRUE(log.entries().empty());

    // An explicit empty ID takes a different path from no argument: it warns, and still starts
    // nothing.
    controller.PlayMusic(std::string());
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! Music playback requested but no music IDs provided."));
    EXPECT_TRUE(controller.IsMusicActive());  // the new GUID stays held
    controller.PlayAmbience(std::string());
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! Ambience playback requested but no music IDs provided."));
    EXPECT_TRUE(audio.instances().empty());
}

TEST_F(AudioControllerMiddlewareTest, RandomTracksComeFromTheListsAndPlayOnSetUp) {
    controller.MusicTracksIDs = {"Music/A", "Music/B", "Music/C"};
    controller.AmbienceTracksIDs = {"Amb/A", "Amb/B"};
    controller.PlayMusicOnAwake = true;
    controller.PlayAmbienceOnAwake = true;
    // The queued numbers are used as list indexes: 1 picks Amb/B and 2 picks Music/C. Swapping the
    // order of the two starts would change both picks.
    engine.random().queueInts({1, 2});  // ambience first, then music
    int setUps = 0;
    controller.OnSetupComplete().add([&] { ++setUps; });
    setUp();
    // A second set-up does nothing: the completion event fires once, and no second pair of tracks
    // starts.
    setUp();
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(starts("Amb/B"), 1u);
    EXPECT_EQ(starts("Music/C"), 1u);
    EXPECT_EQ(audio.instances().size(), 2u);
}

// The record form used to play under the record's own GUID, so StopMusic never found it.
TEST_F(AudioControllerMiddlewareTest, MusicFromARecordIsStoppedByStopMusic) {
    setUp();
    Data data("Music/Music_Butterfly_Emerge");
    data.AudioGroup = AudioTools::AudioGroup::Music;
    controller.PlayMusic(data);
    ASSERT_TRUE(controller.GetMusicAudioEventGuid());
    // The lookup goes through the controller's music GUID, the one StopMusic uses, so finding the
    // record there shows that it can be stopped.
    const auto* tracked = controller.GetActiveAudioEventDataByGUID(*controller.GetMusicAudioEventGuid());
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->AudioID, path("Music/Music_Butterfly_Emerge"));

    controller.StopMusic();
    EXPECT_FALSE(controller.IsMusicActive());
    EXPECT_EQ(only("Music/Music_Butterfly_Emerge").stoppedWith, eng::StopMode::FadeOut);
    EXPECT_TRUE(only("Music/Music_Butterfly_Emerge").released);

    engine.tick(1.0 / 60);  // past the duplicate guard
    controller.PlayMusic(data);
    controller.PlayMusic("Music/Next");  // a new track stops the record's one too
    // The same path has now started twice, so at(1) is the second start, the one that PlayMusic
    // with a new track had to stop.
    EXPECT_EQ(audio.started(path("Music/Music_Butterfly_Emerge")).at(1)->stoppedWith, eng::StopMode::FadeOut);
}

// ---- Buses, stored volumes, parameters ----

TEST_F(AudioControllerMiddlewareTest, AFirstStartSetsTheBusesFromTheDefaultVolumesTimesTheMultipliers) {
    // The default volume is 0.5, so music becomes 0.5 times 0.5, or 0.25, and effects become 0.5
    // times 4, or 2, before the bus limit applies.
    controller.MusicVolumeProjectOffset = 0.5f;
    controller.SFXVolumeProjectOffset = 4.0f;
    setUp();
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 1.0f);
    EXPECT_EQ(audio.busVolumeOf("bus:/music"), 0.25f);
    EXPECT_EQ(audio.busVolumeOf("bus:/ambience"), 0.5f);
    EXPECT_EQ(audio.busVolumeOf("bus:/SFX"), 1.0f);  // 2, clamped on the bus
    // Applying the defaults does not store them: a preference appears only once a volume is
    // changed.
    EXPECT_FALSE(engine.prefs().hasKey("MusicVolume"));
}

TEST_F(AudioControllerMiddlewareTest, StoredVolumesAreReadAndAChangeIsSavedAndReachesTheBusAtOnce) {
    // Has to be stored before set-up, which is when the saved volumes are read.
    engine.prefs().setFloat("SFXVolume", 0.2f);
    setUp();
    EXPECT_EQ(audio.busVolumeOf("bus:/SFX"), 0.2f);
    EXPECT_FLOAT_EQ(controller.SFXVolume(), 0.2f);

    config.MusicVolume.SetValue(0.8f);
    EXPECT_EQ(audio.busVolumeOf("bus:/music"), 0.8f);
    EXPECT_EQ(engine.prefs().getFloat("MusicVolume"), 0.8f);
    // A second Prefs object over the same file shows that the change reached storage and not just
    // the memory of the first.
    eng::Prefs reread(engine.storage(), engine.prefs().fileName());
    EXPECT_EQ(reread.getFloat("MusicVolume"), 0.8f);

    config.AmbienceVolume.SetValue(1.7f);  // stored as given, clamped on the bus
    EXPECT_EQ(engine.prefs().getFloat("AmbienceVolume"), 1.7f);
    EXPECT_EQ(audio.busVolumeOf("bus:/ambience"), 1.0f);
}

TEST_F(AudioControllerMiddlewareTest, RepeatedSetUpsAndDestroyLeaveNoSubscriptions) {
    setUp();
    EXPECT_EQ(config.MusicVolume.OnVolumeChanged.count(), 1u);
    controller.destroy();
    // The count is read after a frame has passed, so that the destroy can finish and its
    // subscriptions are gone.
    engine.tick(1.0 / 60);
    EXPECT_EQ(config.MusicVolume.OnVolumeChanged.count(), 0u);
    config.MusicVolume.SetValue(0.1f);  // no controller left to reach
    // Still the default of 0.5 from set-up, which shows that the later change reached nobody.
    EXPECT_EQ(audio.busVolumeOf("bus:/music"), 0.5f);
}

TEST_F(AudioControllerMiddlewareTest, MuteUnmuteAndTheBackgroundMoveOnlyTheMasterBus) {
    config.MasterVolume.SetValue(0.6f);
    setUp();
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 0.6f);
    controller.MuteAudio();
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 0.0f);
    controller.UnmuteAudio();
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 1.0f);  // whatever the player's master volume

    controller.SetBackGroundAudio();
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 0.0f);
    EXPECT_EQ(controller.CurrentDeviceAudioState, AudioControllerMiddleware::DeviceAudioStates::Backgrounded);
    controller.SetForeGroundAudio();
    // Coming back to the foreground also sets the master bus to 1, not to the 0.6 it had at
    // set-up. The music bus below stays at its own 0.5 throughout.
    EXPECT_EQ(audio.busVolumeOf("bus:/"), 1.0f);
    EXPECT_EQ(audio.busVolumeOf("bus:/music"), 0.5f);
}

TEST_F(AudioControllerMiddlewareTest, AGroupOutsideTheFourHasNoBusAndNoTargetVolume) {
    setUp();
    // A value that matches none of the four groups. It has no name to print, so the warnings show
    // the number 7.
    const auto unknown = static_cast<AudioTools::AudioGroup>(7);
    EXPECT_EQ(controller.GetTargetBusVolume(unknown), 0.0f);
    EXPECT_TRUE(log.contains("Audio Controller: WARNING! Get Bus name string: Bus Type does not exist: 7"));
    // Setting the volume warns twice, once while looking up the bus name and once when the bus
    // itself is not found.
    controller.SetBusVolume(unknown, 1);
    EXPECT_TRUE(log.contains("Audio Controller: WARNING! Get Bus name string 7: Bus Type does not exist"));
    EXPECT_TRUE(log.contains(
        "Audio Controller: WARNING! AudioSystem AudioGroups do not contain group ID (7): BusNotFound"));
}

TEST_F(AudioControllerMiddlewareTest, UnknownBusesAndParametersAreWarnedAbout) {
    audio.closeContent();
    // With only the master bus present, set-up warns about the others and still completes, so the
    // parameter calls below work.
    audio.addBus("bus:/");
    audio.addParameter("gusts_of_wind");
    setUp();
    EXPECT_TRUE(
        log.contains("Audio Controller: WARNING! AudioSystem AudioGroups do not contain group ID (Music): "
                     "BusNotFound"));
    controller.SetControllerParameter("gusts_of_wind", 0.7f);
    EXPECT_EQ(audio.parameter("gusts_of_wind"), 0.7f);
    controller.SetControllerParameter("volume01", 1);
    EXPECT_TRUE(log.contains(
        "Audio Controller: WARNING! Unable to set global parameter (volume01): ParameterNotFound"));
    // An unchanged call count shows that an empty parameter name is turned away before it reaches
    // the audio system.
    const auto calls = audio.calls().size();
    controller.SetControllerParameter("", 1);
    EXPECT_EQ(audio.calls().size(), calls);
}

}  // namespace
