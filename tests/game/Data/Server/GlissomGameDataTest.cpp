// The game's save document, public data and device settings: the document holds the game's user
// bucket under "userData" once, a new or reset player has 0 of both currencies, and the public data's
// default state keeps the save version.
#include <gtest/gtest.h>

#include <string>

#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "tests/support/EngineTest.h"

using Glissom::Data::Server::GlissomGameData;
using Glissom::Data::Server::GlissomPublicData;

namespace {

using GlissomSave = test::EngineTest;

// The search moves on by one character after each hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(GlissomSave, ANewDocumentHoldsOneUserBucketAndZeroCurrencies) {
    GlissomGameData data(true);
    data.userData.numSessions = 4;
    const std::string text = data.ToJson();
    const auto tree = eng::json::Value::parse(text);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->isObject());
    // This is the number of top-level keys in the document. A bucket added to or dropped from the
    // save format changes it.
    EXPECT_EQ(tree->size(), 18u);
    // The pattern includes the quotes and the colon, so only a key counts, not a text value that
    // mentions the name. The class and its base each have a userData member, and writing both
    // would give 2 here.
    EXPECT_EQ(count(text, "\"userData\":"), 1u);
    EXPECT_NE(text.find(R"("Inventory":{"fb":0,"hd":0})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("numSessions":4)"), std::string::npos);
    // The platform's own bucket is not what the document holds.
    EXPECT_EQ(data.VerrinGameSaveData::userData.numSessions, 0);
}

TEST_F(GlissomSave, ReadingFillsTheGameUserBucketAndWritesTheSameBytesBack) {
    GlissomGameData data(true);
    // The input names only some members, plus one key the document does not know. Unknown is
    // skipped without stopping the read, so Player after it is still filled.
    data.FromJsonOverwrite(
        R"({"userData":{"numSessions":9,"visitorID":"v1"},"Unknown":{"x":1},"Player":{"currentDay":3}})");
    EXPECT_EQ(data.userData.numSessions, 9);
    EXPECT_EQ(data.VerrinGameSaveData::userData.numSessions, 0);
    EXPECT_EQ(data.playerBucket.currentDay, 3);

    // The text is written, read into a second new document and written again. Equal bytes show
    // that no member is lost, reordered or formatted differently on the way.
    const std::string text = data.ToJson();
    GlissomGameData back(true);
    back.FromJsonOverwrite(text);
    EXPECT_EQ(back.ToJson(), text);
}

TEST_F(GlissomSave, DefaultStateAndResetLeaveZeroCurrenciesRatherThanNone) {
    GlissomGameData data(true);
    data.playerBucket.Inventory.fb = 50;
    data.userData.numSessions = 2;
    data.GenerateDefaultState();
    EXPECT_EQ(data.playerBucket.Inventory.fb, 0);
    EXPECT_EQ(data.playerBucket.Inventory.hd, 0);
    EXPECT_EQ(data.userData.numSessions, 0);

    // The first half left both currencies at 0, so one is raised again to give the reset something
    // to clear.
    data.playerBucket.Inventory.hd = 5;
    data.ResetStateGlissom();
    EXPECT_EQ(data.playerBucket.Inventory.hd, 0);
    EXPECT_TRUE(data.DataValid());
}

// The game's flag follows the foundation's when the server reports a wipe, and both clear together.
TEST_F(GlissomSave, AReportedWipeSetsTheGamesFlagWithTheFoundationsOne) {
    GlissomGameData data(true);
    // The flag is set through the interface and read on the concrete object. This shows that a
    // caller knowing only IServerGameData still moves the game's own flag.
    Stagehold::IServerGameData& generic = data;
    EXPECT_FALSE(data.DataWipedPreloadGlissom);
    generic.SetDataWipedPreload(true);
    EXPECT_TRUE(data.DataWipedPreloadGlissom);
    EXPECT_TRUE(generic.DataWipedPreload());
    generic.SetDataWipedPreload(false);
    EXPECT_FALSE(data.DataWipedPreloadGlissom);
    EXPECT_FALSE(generic.DataWipedPreload());
}

TEST_F(GlissomSave, ABrokenSaveFileIsLoggedAndKeptBesideTheData) {
    auto& storage = eng::engine().storage();
    // The outer brace is never closed, so the text cannot be parsed at all, whatever type
    // currentDay has. LoadState must then return false, log the failure and keep the bad text
    // under a second name.
    ASSERT_TRUE(storage.writeText("GlissomGameData.json", R"({"Player":{"currentDay":"x"})"));
    GlissomGameData data;
    EXPECT_FALSE(data.LoadState());
    EXPECT_TRUE(log.contains("Failed to load state"));
    EXPECT_TRUE(storage.exists("GlissomGameData.json.corrupt"));
}

TEST(GlissomPublic, CarriesTheSchemaVersionThroughItsDefaultState) {
    GlissomPublicData data;
    EXPECT_EQ(data.saveVersion, 32.0f);
    data.score = 1200;
    data.rank = 3;
    // The level comes from score (1200) and not from rank (3). The two are set to different values
    // so that a mix-up would show.
    EXPECT_EQ(data.GetLevel(), 1200u);
    // Neither value is the initial one (32 and false), so the checks below can tell "kept" from
    // "set back". The default state clears score but leaves both of these alone.
    data.saveVersion = 30;
    data.dataMigrated = true;
    data.GenerateDefaultState();
    EXPECT_EQ(data.score, 0);
    EXPECT_EQ(data.saveVersion, 30.0f);
    EXPECT_TRUE(data.HasDataBeenMigrated());
    // The whole text is compared, so member order, the ".0" of floats and the null of an unset
    // devicePlatform are all part of the expected format.
    EXPECT_EQ(eng::json::toJson(GlissomPublicData{}),
              R"({"lastGameStartTime":0,"saveVersion":32.0,"rank":0,"score":0,"socialLevel":0,)"
              R"("xpThisSocialLevel":0,"dataMigrated":false,"buildVersion":0.0,"devicePlatform":null})");
}

TEST_F(GlissomSave, LocalSettingsStoreEachValueUnderItsOwnObject) {
    // A newly built object and its default state differ on purpose in this test: ZoomLevel is 0.5
    // after construction and -1.0 after GenerateDefaultState. Both are written inside an object
    // under "_d".
    VerrinGamePlatform::Data::VerrinLocalSettingsData settings(true);
    EXPECT_NE(settings.ToJson().find(R"("ZoomLevel":{"_d":0.5})"), std::string::npos) << settings.ToJson();
    settings.GenerateDefaultState();
    EXPECT_NE(settings.ToJson().find(R"("ZoomLevel":{"_d":-1.0})"), std::string::npos) << settings.ToJson();
}
