/*
 * Checks a table that maps keys to audio ids through a cache, which is built on first lookup and
 * rebuilt by Initialize.
 */
#include "audio/AudioMappingConfig.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Audio::AudioMappingConfig;

class AudioMappingConfigTest : public test::EngineTest {};

TEST_F(AudioMappingConfigTest, KeysMatchIgnoringCaseAndTheLaterEntryWins) {
    AudioMappingConfig config;
    // Both spellings fold to the same key, so the third entry wins. Neither the duplicate nor the
    // blank key is logged.
    config.Entries() = {
        {"ButtonTap", "GUI/Button_Activate"}, {"", "GUI/Ignored"}, {"buttontap", "GUI/Button_Soft"}};
    EXPECT_EQ(config.GetAudioID("BUTTONTAP"), "GUI/Button_Soft");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioMappingConfigTest, TheCacheIsKeptUntilInitializeAndMisuseIsLogged) {
    AudioMappingConfig config;
    config.Entries() = {{"Munch", "Frog/Frog_Munch"}};
    EXPECT_EQ(config.GetAudioID("munch"), "Frog/Frog_Munch");
    // The lookup above has already filled the cache, so an entry added now is reported as missing
    // until Initialize runs again.
    config.Entries().push_back({"Emerge", "Music/Music_Butterfly_Emerge"});
    EXPECT_EQ(config.GetAudioID("Emerge"), "");
    EXPECT_TRUE(log.contains("AudioConfig: Missing Audio ID mapping for Key: 'Emerge'!"));
    config.Initialize();
    EXPECT_EQ(config.GetAudioID("Emerge"), "Music/Music_Butterfly_Emerge");
    EXPECT_EQ(config.GetAudioID(""), "");
    EXPECT_TRUE(log.contains("AudioConfig: Attempted to fetch Audio ID with a null or empty key!"));
}

}  // namespace
