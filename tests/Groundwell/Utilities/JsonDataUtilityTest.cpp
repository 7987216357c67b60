/*
 * Checks saving to and loading from the data folder, and loading from bundled resources, as typed
 * records, lists, plain text and raw bytes. Loads return an optional-like value that is empty when
 * the file is absent, and saves return whether the write succeeded. Log entries are checked
 * alongside, since they carry the reason for a failure.
 */
#include "Groundwell/Utilities/JsonDataUtility.h"

#include "engine/Files/Storage.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Utilities::JsonDataUtility;

// The describe function ties each JSON name to a field, which is what lets the utility convert
// this record both ways.
struct Setting {
    std::string name;
    float volume = 1;
    static void describe(eng::json::Members<Setting>& m) {
        m.member("name", &Setting::name).member("volume", &Setting::volume);
    }
};

using JsonDataUtilityTest = test::ContentEngineTest;

TEST_F(JsonDataUtilityTest, RecordsRoundTripThroughTheDataFolder) {
    Setting s{"music", 0.5f};
    EXPECT_TRUE(JsonDataUtility::SaveToPersistentDataPath("setting.json", s));
    auto back = JsonDataUtility::LoadFromPersistentDataPath<Setting>("setting.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "music");
    EXPECT_EQ(back->volume, 0.5f);

    std::vector<Setting> list{s, {"sfx", 0.25f}};
    // The list is turned into JSON text first and then saved through the text form, while loading
    // goes straight to a list.
    EXPECT_TRUE(JsonDataUtility::SaveToPersistentDataPath("list.json",
                                                          Quorrel::Extensions::JsonHelper::ToJson(list)));
    EXPECT_EQ(JsonDataUtility::LoadFromPersistentDataPathAsList<Setting>("list.json")->size(), 2u);
}

TEST_F(JsonDataUtilityTest, TextAndBytesHeldInVariablesAreWrittenAsTheyAre) {
    std::string json = R"({"name":"x","volume":2.0})";
    EXPECT_TRUE(JsonDataUtility::SaveToPersistentDataPath("text.json", json));
    EXPECT_EQ(*JsonDataUtility::LoadFromPersistentDataPath("text.json"), json);

    // The zero in the middle matters: code that treated the bytes as a C string would stop after
    // two of the four.
    std::vector<std::uint8_t> bytes{'a', 'b', 0, 'c'};
    EXPECT_TRUE(JsonDataUtility::SaveToPersistentDataPath("bytes.bin", bytes));
    EXPECT_EQ(engine.storage().readBytes("bytes.bin"), bytes);
}

TEST_F(JsonDataUtilityTest, MissingFilesAndResourcesAreLoggedAsInfo) {
    EXPECT_FALSE(JsonDataUtility::LoadFromPersistentDataPath("nope.json"));
    EXPECT_TRUE(log.contains("File does not exist at "));
    EXPECT_FALSE(JsonDataUtility::LoadFromResources("Missing/Thing"));
    EXPECT_EQ(log.lines(eng::LogType::Log).back(), "Error loading asset from resources: Missing/Thing");

    // The request below leaves out both the resources folder and the .json ending.
    content.write("resources/Tables/Thing.json", R"({"name":"x","volume":2.0})");
    auto thing = JsonDataUtility::LoadFromResources<Setting>("Tables/Thing");
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->volume, 2.0f);
    EXPECT_TRUE(log.contains("Tables/Thing loaded from resources."));
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
}

TEST_F(JsonDataUtilityTest, AFailedWriteReportsFalseAndKeepsTheOldFile) {
    EXPECT_TRUE(JsonDataUtility::SaveToPersistentDataPath("keep.json", std::string_view("old")));
    // The fault strikes at the rename stage, so the new text never takes the place of the old
    // file, which must still read back as before.
    engine.storage().injectWriteFault({eng::Storage::WriteFault::Stage::Rename, 0, 1});
    EXPECT_FALSE(JsonDataUtility::SaveToPersistentDataPath("keep.json", std::string_view("new text")));
    EXPECT_EQ(*JsonDataUtility::LoadFromPersistentDataPath("keep.json"), "old");
    EXPECT_TRUE(log.contains("Error writing to file: "));
}

}  // namespace
