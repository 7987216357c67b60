/*
 * Exercises a controller that swaps requested audio events for replacements held in an override
 * database. Most tests fill the database, hand it over with SetDatabaseReference and then call
 * SetupController, which builds SharedAudioAssetData, a lookup keyed by normalized id. Play
 * requests are answered from that lookup, while AudioOverrides is a separate working copy that can
 * be edited, committed or saved back. The remaining tests cover running without a database, the
 * JSON round trip, how event data is copied and the shape of generated GUIDs.
 */
#include "audio/AudioControllerOverrideMiddleware.h"

#include <gtest/gtest.h>

#include "tests/support/AudioControllerTest.h"

namespace {

using Quorrel::Audio::AudioControllerOverrideMiddleware;
using Quorrel::Audio::AudioTools;
using Data = AudioTools::CustomAudioEventData;

// Sets three fields and leaves the others at their defaults, which the JSON test relies on when it
// looks for a priority of 128.
AudioOverrideEntry entry(std::string id, std::string playedId, float volume) {
    AudioOverrideEntry made;
    made.AudioOverrideID = std::move(id);
    made.OverrideData.AudioID = std::move(playedId);
    made.OverrideData.VolumeOffset = volume;
    return made;
}

class AudioControllerOverrideMiddlewareTest
    : public test::AudioControllerTest<AudioControllerOverrideMiddleware> {
protected:
    // The asset must outlive the controller that reads it.
    ~AudioControllerOverrideMiddlewareTest() override {
        // The database is a member of this class, so it is gone before the base class is torn
        // down. The controller therefore has to go here, and since destroy() takes effect at a
        // frame, the tick completes it. A test may have destroyed the component already, hence the
        // null check.
        if (auto* live = object.getComponent<AudioControllerOverrideMiddleware>()) live->destroy();
        engine.tick(1.0 / 60);
    }

    AudioOverrideDatabase database;
};

TEST_F(AudioControllerOverrideMiddlewareTest, AnOverrideMatchesIgnoringCaseAndWhiteSpace) {
    // Outer and inner spaces are dropped and case is folded, so this id is stored under
    // "gui/button_activate".
    database.PersistentOverrides.push_back(entry("  gui / BUTTON_activate ", "GUI/Button_Soft", 0.3f));
    controller.SetDatabaseReference(&database);
    controller.SetupController();
    EXPECT_TRUE(log.contains(
        "Audio Controller: Loaded SharedAudioAssetData.Count: 1 persistent audio overrides from database."));

    controller.PlayAudioEvent("GUI/Button_Activate");
    EXPECT_EQ(starts("GUI/Button_Activate"), 0u);
    ASSERT_EQ(starts("GUI/Button_Soft"), 1u);
    EXPECT_FLOAT_EQ(audio.started(path("GUI/Button_Soft"))[0]->volume, 0.3f);
    // The stored record is copied per request: it keeps its own id.
    EXPECT_EQ(controller.SharedAudioAssetData.at("gui/button_activate").AudioID, "GUI/Button_Soft");
}

TEST_F(AudioControllerOverrideMiddlewareTest, ARequestGuidIsWrittenIntoTheStoredRecordAndReused) {
    auto tracked = entry("Amb/Forest", "Amb/Forest_Night", 1);
    tracked.OverrideData.AudioGroup = AudioTools::AudioGroup::Ambience;
    tracked.OverrideData.CacheAudioTrack = true;
    database.PersistentOverrides.push_back(tracked);
    controller.SetDatabaseReference(&database);
    controller.SetupController();

    Data request("Amb/Forest");
    request.GUID = "forest-guid";
    controller.PlayCustomAudioEvent(request);
    // The replacement plays under the GUID of the request, so a caller can still find it by the
    // handle it supplied.
    ASSERT_NE(controller.GetActiveAudioEventDataByGUID("forest-guid"), nullptr);
    EXPECT_EQ(controller.SharedAudioAssetData.at("amb/forest").GUID, "forest-guid");

    engine.tick(1.0 / 60);
    controller.PlayAudioEvent("Amb/Forest");  // no GUID of its own: plays under the stored one
    EXPECT_EQ(audio.started(path("Amb/Forest_Night")).size(), 2u);
    // Both plays share one GUID. Index 1 is the second start, so its release shows that the
    // request without a GUID took over the stored one.
    controller.StopEvent("forest-guid");
    EXPECT_TRUE(audio.started(path("Amb/Forest_Night"))[1]->released);
}

TEST_F(AudioControllerOverrideMiddlewareTest, LaterEntriesWinAndEmptyIdsStayOnlyInTheWorkingCopy) {
    // The first and third ids both normalize to "gui/tap", so the later one replaces the earlier
    // in the lookup. The blank id gets no key, which leaves one record from three entries.
    database.PersistentOverrides = {entry("GUI/Tap", "GUI/First", 1), entry("", "GUI/Nothing", 1),
                                    entry("gui/tap", "GUI/Second", 1)};
    controller.SetDatabaseReference(&database);
    controller.SetupController();
    ASSERT_EQ(controller.SharedAudioAssetData.size(), 1u);
    EXPECT_EQ(controller.SharedAudioAssetData.at("gui/tap").AudioID, "GUI/Second");
    ASSERT_EQ(controller.AudioOverrides.size(), 3u);
    EXPECT_EQ(controller.AudioOverrides[1].AudioOverrideID, "");

    // Saving drops the blank entry but does not merge duplicates: three working entries become two
    // saved ones, both for the same key.
    controller.SaveOverrides();
    EXPECT_EQ(database.PersistentOverrides.size(), 2u);
    EXPECT_TRUE(log.contains("Audio Controller: Override audio data Saved 2 entries to Database."));
}

TEST_F(AudioControllerOverrideMiddlewareTest, CommittedEditsApplyOnceTheAssetReportsAnUpdate) {
    database.PersistentOverrides = {entry("GUI/Tap", "GUI/First", 1)};
    controller.SetDatabaseReference(&database);
    controller.SetupController();
    controller.AudioOverrides[0].OverrideData.AudioID = "GUI/Edited";
    // Committing writes the working copy to the asset but leaves the lookup alone, so the old
    // replacement stays in force until the asset's update notification rebuilds it.
    controller.CommitInspectorSettingsToDatabase();
    EXPECT_EQ(controller.SharedAudioAssetData.at("gui/tap").AudioID, "GUI/First");
    database.NotifyOverridesUpdate();
    EXPECT_EQ(controller.SharedAudioAssetData.at("gui/tap").AudioID, "GUI/Edited");

    // The controller must unsubscribe as it goes, or the longer-lived asset would keep a callback
    // into a destroyed object.
    controller.destroy();
    engine.tick(1.0 / 60);
    EXPECT_TRUE(database.OnDataUpdated.empty());
}

TEST_F(AudioControllerOverrideMiddlewareTest, WithoutAnAssetEverythingPlaysAsRequested) {
    controller.SetupController();
    EXPECT_TRUE(log.contains("Audio Controller: WARNING! AudioOverrideDatabase = null. Overrides disabled."));
    // The loaded-count message must be absent too, since no database was read.
    EXPECT_FALSE(log.contains("persistent audio overrides from database"));
    controller.PlayAudioEvent("GUI/Button_Activate");
    EXPECT_EQ(starts("GUI/Button_Activate"), 1u);

    EXPECT_EQ(controller.GetAudioOverridesJson(), "");
    // With no database, saving and importing each log their own message and the test carries on.
    controller.SaveOverrides();
    controller.ImportOverridesFromJson("{}");
    EXPECT_TRUE(log.contains("Audio Controller: Override Database is null. Save aborted."));
    EXPECT_TRUE(log.contains("Audio Controller: Cannot import JSON. Override Database is null."));
}

TEST_F(AudioControllerOverrideMiddlewareTest, TheAssetRoundTripsThroughJson) {
    auto first = entry("GUI/Tap", "GUI/Tap_Soft", 0.25f);
    first.OverrideData.SemiTonesPitchShift = -2;
    first.OverrideData.LoopingDelayDuration = std::make_unique<AudioTools::MinMaxRange>(1.0f, 2.5f);
    first.OverrideData.WorldPosition = eng::Vector3(1, 2, 3);
    // A function has no JSON form. Setting one checks that its presence does not stop the export
    // from being read back.
    first.OverrideData.PostCallback = [] {};
    database.PersistentOverrides.push_back(std::move(first));
    controller.SetDatabaseReference(&database);
    controller.SetupController();

    const std::string json = controller.GetAudioOverridesJson();
    // Enums are written as numbers, and fields left at their defaults, such as the group and the
    // priority, are written as well.
    for (const char* key :
         {"\"PersistentOverrides\"", "\"AudioOverrideID\"", "\"OverrideData\"", "\"AudioGroup\": 3",
          "\"LoopingDelayDuration\"", "\"Min\"", "\"WorldPosition\"", "\"Priority\": 128"})
        EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json;
    EXPECT_NE(json.find('\n'), std::string::npos);  // pretty-printed

    // Emptying the asset first ensures that the entry checked below came from the JSON text.
    database.PersistentOverrides.clear();
    controller.ImportOverridesFromJson(json);
    // The streamed at(0) would throw on an empty list, but gtest evaluates it just when the
    // expectation fails, and then there is a line to show.
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << log.lines(eng::LogType::Error).at(0);
    ASSERT_EQ(database.PersistentOverrides.size(), 1u);
    const Data& read = database.PersistentOverrides[0].OverrideData;
    EXPECT_EQ(read.AudioID, "GUI/Tap_Soft");
    EXPECT_FLOAT_EQ(read.VolumeOffset, 0.25f);
    EXPECT_FLOAT_EQ(read.SemiTonesPitchShift, -2);
    ASSERT_TRUE(read.LoopingDelayDuration);
    EXPECT_FLOAT_EQ(read.LoopingDelayDuration->Max, 2.5f);
    EXPECT_EQ(read.WorldPosition, eng::Vector3(1, 2, 3));
    EXPECT_EQ(controller.SharedAudioAssetData.at("gui/tap").AudioID, "GUI/Tap_Soft");
    EXPECT_EQ(controller.AudioOverrides.size(), 1u);
}

TEST(CustomAudioEventDataTest, ACopyHasItsOwnListAndRangeButSharesTheCallbacks) {
    int calls = 0;
    Data original("GUI/Tap");
    original.AudioIDsList = {"a"};
    original.LoopingDelayDuration = std::make_unique<AudioTools::MinMaxRange>(1.0f, 2.0f);
    original.PostCallback = [&] { ++calls; };
    // The range sits behind a unique_ptr, so the copy has to allocate its own: setting its Max to
    // 9 leaves the original at 2. The copied callback still captures the same counter by
    // reference, so calling it raises calls to 1.
    Data copy(original);
    copy.AudioIDsList.push_back("b");
    copy.LoopingDelayDuration->Max = 9;
    copy.PostCallback();
    EXPECT_EQ(original.AudioIDsList.size(), 1u);
    EXPECT_FLOAT_EQ(original.LoopingDelayDuration->Max, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.Priority, 128);
    EXPECT_EQ(copy.AudioGroup, AudioTools::AudioGroup::SFX);
}

TEST(AudioToolsTest, NewGuidIsLowerCaseHexInTheStandardGroups) {
    const std::string guid = AudioTools::NewGUID();
    ASSERT_EQ(guid.size(), 36u);
    // 32 hex digits and 4 hyphens make 36 characters. Hyphens at 8, 13, 18 and 23 split them into
    // groups of 8, 4, 4, 4 and 12.
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-');
        else
            EXPECT_TRUE((guid[i] >= '0' && guid[i] <= '9') || (guid[i] >= 'a' && guid[i] <= 'f')) << guid;
    }
    EXPECT_NE(guid, AudioTools::NewGUID());
}

}  // namespace
