/*
 * Checks the fake audio system through the instance handles it gives out. An instance goes from
 * Ready to Playing to Stopped, and its handle goes dead on release while the system keeps a record
 * under its id. Playback ends by command or, once a length is set, by engine time, so the tests
 * tick the engine between checks. Content starts open, so a path that no bank declares still makes
 * a valid instance until closeContent is called.
 */
#include "engine/Audio/FakeAudioSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace {

class FakeAudioSystemTest : public test::EngineTest {
protected:
    eng::FakeAudioSystem& audio = eng::FakeAudioSystem::current();
};

TEST_F(FakeAudioSystemTest, AnInstancePlaysUntilItsPlaybackEndsAndIsDeadOnceReleased) {
    eng::EventInstance instance = eng::audioSystem().createInstance("event:/master/GUI/Tap");
    ASSERT_TRUE(instance.isValid());
    EXPECT_EQ(instance.playbackState(), eng::PlaybackState::Ready);
    EXPECT_EQ(instance.start(), eng::AudioResult::Ok);
    EXPECT_EQ(instance.playbackState(), eng::PlaybackState::Playing);
    instance.setVolume(0.25f);
    instance.setPitch(2);
    // No playback length is set, so passing frames do not end the sound; endPlayback does, by
    // event path.
    engine.tickFrames(3);
    EXPECT_EQ(instance.playbackState(), eng::PlaybackState::Playing);
    audio.endPlayback("event:/master/GUI/Tap");
    EXPECT_EQ(instance.playbackState(), eng::PlaybackState::Stopped);
    EXPECT_EQ(instance.release(), eng::AudioResult::Ok);

    EXPECT_FALSE(instance.isValid());
    EXPECT_EQ(instance.start(), eng::AudioResult::InvalidHandle);
    EXPECT_EQ(instance.setVolume(1), eng::AudioResult::InvalidHandle);
    // The record outlives the handle and is still found by id. Its volume is 0.25 because the
    // setVolume(1) on the released handle was refused.
    const auto* record = audio.instance(instance.id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->volume, 0.25f);
    EXPECT_EQ(record->pitch, 2.0f);
    EXPECT_EQ(record->startedFrame, 0);
    // Refused calls leave no entry, so the log ends with the release.
    EXPECT_EQ(audio.calls(),
              (std::vector<std::string>{"create event:/master/GUI/Tap", "start #1", "volume #1 0.25",
                                        "pitch #1 2", "end #1", "release #1"}));
    EXPECT_FALSE(eng::EventInstance().isValid());
}

TEST_F(FakeAudioSystemTest, WithAPlaybackLengthASoundRunsOutThatLongAfterItsStartButNotWhilePaused) {
    audio.setPlaybackSeconds(1.0);
    eng::EventInstance plain = audio.createInstance("event:/master/GUI/Tap");
    eng::EventInstance paused = audio.createInstance("event:/master/GUI/Tap");
    eng::EventInstance unstarted = audio.createInstance("event:/master/GUI/Tap");
    engine.tickSeconds(0.5, 0.25);  // a start later than the engine's: the length counts from it
    plain.start();
    paused.start();
    paused.setPaused(true);
    // The sounds started at 0.5 s and last 1.0 s, so they are due to end at 1.5 s. This tick
    // brings the clock to 1.25 s, the next one to 1.5 s.
    engine.tickSeconds(0.75, 0.25);
    EXPECT_EQ(plain.playbackState(), eng::PlaybackState::Playing);
    engine.tickSeconds(0.25, 0.25);
    EXPECT_EQ(plain.playbackState(), eng::PlaybackState::Stopped);
    EXPECT_EQ(paused.playbackState(), eng::PlaybackState::Playing);
    EXPECT_EQ(unstarted.playbackState(), eng::PlaybackState::Ready);
    // The stop shows without another tick: time spent paused still counts towards the length, and
    // a pause merely holds back the end.
    paused.setPaused(false);
    EXPECT_EQ(paused.playbackState(), eng::PlaybackState::Stopped);

    // Without a length a sound runs on until it is ended by command, here past 60 s.
    audio.setPlaybackSeconds(std::nullopt);
    eng::EventInstance endless = audio.createInstance("event:/master/GUI/Tap");
    endless.start();
    engine.tickSeconds(60.0, 0.5);
    EXPECT_EQ(endless.playbackState(), eng::PlaybackState::Playing);
}

TEST_F(FakeAudioSystemTest, ClosedContentKnowsOnlyWhatWasAddedOrLoaded) {
    audio.closeContent();
    audio.addBank("Master", {"event:/master/GUI/Tap"});
    audio.addBus("bus:/");
    // Adding a bank just declares its events; they can be created between loadBank and unloadBank.
    EXPECT_FALSE(audio.createInstance("event:/master/GUI/Tap").isValid());
    EXPECT_EQ(audio.loadBank("Master"), eng::AudioResult::Ok);
    EXPECT_EQ(audio.loadBank("Missing"), eng::AudioResult::Failed);
    EXPECT_TRUE(audio.createInstance("event:/master/GUI/Tap").isValid());
    EXPECT_EQ(audio.unloadBank("Master"), eng::AudioResult::Ok);
    EXPECT_FALSE(audio.createInstance("event:/master/GUI/Tap").isValid());

    EXPECT_EQ(audio.setBusVolume("bus:/", 0.5f), eng::AudioResult::Ok);
    EXPECT_EQ(audio.setBusVolume("bus:/music", 0.5f), eng::AudioResult::BusNotFound);
    float volume = 0;
    EXPECT_EQ(audio.busVolume("bus:/", volume), eng::AudioResult::Ok);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(audio.setGlobalParameter("baseSelection", 2, false), eng::AudioResult::ParameterNotFound);
}

TEST_F(FakeAudioSystemTest, ScriptedFailuresAndAnotherInstalledSystem) {
    audio.failStart("event:/master/GUI/Broken", eng::AudioResult::Failed);
    audio.throwOnCreate("event:/master/GUI/Throws", "corrupt");
    auto broken = audio.createInstance("event:/master/GUI/Broken");
    EXPECT_EQ(broken.start(), eng::AudioResult::Failed);
    // A start that fails does not count as started, though the instance itself was created.
    EXPECT_TRUE(audio.started("event:/master/GUI/Broken").empty());
    EXPECT_THROW(audio.createInstance("event:/master/GUI/Throws"), std::runtime_error);

    eng::setAudioSystem(std::make_unique<eng::FakeAudioSystem>());
    // current() follows the newly installed system, so the fixture's reference no longer stands
    // for the one in use.
    EXPECT_NE(&eng::FakeAudioSystem::current(), &audio);
}

}  // namespace
