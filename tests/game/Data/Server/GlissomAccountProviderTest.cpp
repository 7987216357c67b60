// The game's account provider over the local account record: loading a user record from the server
// upgrades an old save once, repairs a duplicated one and records the build; the older client's files
// are looked for in the application's own files folder.
#include "game/Data/Server/GlissomAccountProvider.h"

#include <gtest/gtest.h>

#include <string>

#include "Groundwell/Core/EventBus.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Files/Storage.h"
#include "engine/Settings/SecureSettings.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/EngineTest.h"

using namespace Glissom::Data::Server;

namespace {

// Connects one provider to game data, public data, an event bus and a key chain owned by the
// fixture. LoadUserData writes into those same objects, which is why the tests read its results
// from gameData and publicData.
class GlissomProvider : public test::EngineTest {
protected:
    GlissomProvider() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        provider.Init(gameData, publicData, eventBus, keyChain);
    }

    // Builds a server response with a fixed user id and save sequence. The version is formatted by
    // std::to_string, so 29 appears in the JSON as 29.000000. Tests that need a display picture or
    // the older client's raw response set those fields afterwards.
    GlissomAccountProvider::UserDataResponse answer(float saveVersion, const std::string& buckets) {
        GlissomAccountProvider::UserDataResponse data;
        data.userGame.id = 42;
        data.userGame.save_seq = 3;
        data.userGameBucketsJson = buckets;
        data.userGamePublicJson = R"({"saveVersion":)" + std::to_string(saveVersion) + R"(,"score":5})";
        return data;
    }

    // Members are destroyed in reverse order, so the provider, declared last, goes first, while
    // the objects given to Init still exist.
    Stagehold::ServerConstants constants;
    GlissomGameData gameData{true};
    GlissomPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    GlissomAccountProvider provider;
};

}  // namespace

TEST_F(GlissomProvider, AnOldSaveIsUpgradedOnceAndTheBuildRecorded) {
    // Two creatures share the GUID "a", which is the duplication that the load has to repair.
    auto data =
        answer(29, R"({"CreatureData":{"creatures":[{"GUID":"a","uniqueCreatureID":5},{"GUID":"a"}]}})");
    provider.LoadUserData(data);
    EXPECT_EQ(publicData.saveVersion, 32.0f);
    EXPECT_EQ(publicData.score, 5);
    ASSERT_EQ(gameData.creatureBucket.creatures.size(), 1u);
    // One creature is left, with id 0 and not the 5 that the first entry carried.
    EXPECT_EQ(gameData.creatureBucket.creatures[0].uniqueCreatureID, 0);
    // Version 29 is past the tutorial step.
    EXPECT_FALSE(provider.FixPerfectionistGoalData);
    EXPECT_EQ(publicData.devicePlatform, "Android");
    // The id 42 comes from the response, so loading also updates the local account record.
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 42u);
}

TEST_F(GlissomProvider, AnOlderClientsSaveMigratesOnceAndTheSecondLoadLeavesIt) {
    // The content is only a placeholder text; the data imported below comes from rawResponseJson.
    ASSERT_TRUE(engine.storage().writeText(GlissomAccountProvider::LegacyLocalDataFile, "x"));
    auto data = answer(19, "");
    data.user.display_picture = "avatars/fox/fox_01";
    // The user's name contains "DecorData {" on purpose: a plain text search for the bucket would
    // stop there, ahead of the real one.
    data.rawResponseJson =
        R"({"user":{"name":"DecorData {"},"buckets":{"DecorData":{"attributes":{"decorPlaced":{"m20280":"d2"}}},)"
        R"("ExpansionData":{"attributes":{"expStgMap":{"m14707":5},"numberExpansionChopped":5,"numberExpansionsCleared":1}},)"
        R"("CreatureData":{"w":{"entityType":"glowbug","speciesIdentifier":"glowbug3","attributes":{"misc":{"timeBought":0}}}},)"
        R"("GoalData":{},"userData":{"piggyBankSavings":40}}})";
    provider.LoadUserData(data);
    // Without a clock the time is 0: a glowbug of 90 days bought then has 90 days left, at 10 each.
    EXPECT_EQ(provider.RequiredHCPayout, 900);
    // The payout is also kept in the game data, so it is part of the save that is uploaded and
    // loaded again below.
    EXPECT_EQ(gameData.playerBucket.attributes.migrationGlowbugPayout, 900);
    // The first letter of the key changes from m to g during the import, while the number after it
    // and the value 5 stay.
    EXPECT_EQ(gameData.expansionBucket.expStgMap, (eng::FlatMap<std::string, std::int32_t>{{"g14707", 5}}));
    // Only the part after the last slash is kept.
    EXPECT_EQ(provider.NewDPString, "fox_01");
    EXPECT_EQ(provider.GetLocalSaveDisplayPicture(), "fox_01");
    EXPECT_TRUE(log.contains("Migration: Converted DP string: avatars/fox/fox_01 to: fox_01"));
    EXPECT_TRUE(provider.DataMigratedThisSession);
    EXPECT_TRUE(publicData.dataMigrated);
    EXPECT_EQ(publicData.saveVersion, 32.0f);
    // The old piggyBankSavings value arrives under a different name, with its amount unchanged.
    EXPECT_EQ(gameData.userData.beetleBankSavings, 40);
    EXPECT_EQ(gameData.decorationBucket.decorInventory.size(), 1u);
    EXPECT_EQ(gameData.decorationBucket.slotUnlocked.size(), 103u);
    EXPECT_FALSE(engine.storage().exists(GlissomAccountProvider::LegacyLocalDataFile));

    // The save as uploaded, loaded again: nothing is imported twice.
    auto again = answer(32, gameData.ToJson());
    // The old data is offered a second time, so a repeated import could show up as a second
    // creature or as doubled savings.
    again.rawResponseJson = data.rawResponseJson;
    provider.LoadUserData(again);
    EXPECT_EQ(gameData.decorationBucket.decorInventory.size(), 1u);
    EXPECT_EQ(gameData.userData.beetleBankSavings, 40);
    EXPECT_EQ(gameData.creatureBucket.creatures.size(), 1u);
    EXPECT_EQ(gameData.playerBucket.attributes.migrationGlowbugPayout, 900);
}

// The decorations a load owes are marked in the save it loaded, for the game start to grant with it.
TEST_F(GlissomProvider, TheDecorationsAnUpgradeOwesAreMarkedInTheSave) {
    struct Case {
        float version;
        bool migration;
        bool extra;
    };
    // Version 19 owes both sets, 20 only the extra one and 29 neither, so the two marks depend on
    // different version limits.
    for (const Case c : {Case{19, true, true}, Case{20, false, true}, Case{29, false, false}}) {
        SCOPED_TRACE(c.version);
        // All rounds share one fixture, so the mark left by an earlier migration is cleared before
        // the next version is loaded.
        publicData.dataMigrated = false;
        auto data = answer(c.version, R"({"GoalData":{}})");
        provider.LoadUserData(data);
        const auto& owed = gameData.playerBucket.attributes;
        // An unset mark counts as not owed, so absent and false are treated alike here.
        EXPECT_EQ(owed.migrationDecorsPending.value_or(false), c.migration);
        EXPECT_EQ(owed.extraDecorsPending.value_or(false), c.extra);
        // A current save that was saved with them still owed still owes them, and one saved after the
        // grant owes nothing.
        auto again = answer(32, gameData.ToJson());
        provider.LoadUserData(again);
        EXPECT_EQ(gameData.playerBucket.attributes.migrationDecorsPending.value_or(false), c.migration);
        // Clearing the marks imitates the grant; the load that follows must not set them again.
        gameData.playerBucket.attributes.migrationDecorsPending.reset();
        gameData.playerBucket.attributes.extraDecorsPending.reset();
        auto granted = answer(32, gameData.ToJson());
        provider.LoadUserData(granted);
        EXPECT_FALSE(gameData.playerBucket.attributes.migrationDecorsPending.has_value());
        EXPECT_FALSE(gameData.playerBucket.attributes.extraDecorsPending.has_value());
    }
}

TEST_F(GlissomProvider, ACurrentSaveIsOnlyCheckedForDuplication) {
    auto data = answer(32, R"({"TutorialData":{"completelist":["a","b","a","b"]}})");
    provider.LoadUserData(data);
    // The version is already 32, yet the repeated list still shrinks to one "a" and one "b" in
    // their original order.
    EXPECT_EQ(gameData.tutorialBucket.completelist, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(provider.FixPerfectionistGoalData);
}

// Two conditions have to meet: a sequence of at least 10 and no progress. 9 is still normal, 10 is
// suspicious, and a single chopped expansion clears the suspicion again.
TEST_F(GlissomProvider, ASaveWithManyUploadsAndNoProgressLooksBroken) {
    provider.SetLocalSaveSequence(9);
    EXPECT_FALSE(provider.GetIsSaveDataUnusualAndProbablyBroken());
    provider.SetLocalSaveSequence(10);
    EXPECT_TRUE(provider.GetIsSaveDataUnusualAndProbablyBroken());
    gameData.expansionBucket.numberExpansionChopped = 1;
    EXPECT_FALSE(provider.GetIsSaveDataUnusualAndProbablyBroken());
}

TEST_F(GlissomProvider, ThePlayerOfTheOlderClientIsAnsweredFromItsAccountFile) {
    auto& storage = engine.storage();
    ASSERT_TRUE(storage.writeText(GlissomAccountProvider::LegacyLocalDataFile, "x"));
    // Four characters stand before the JSON, and the member "s" is itself a string of JSON. The
    // user id is reached only by passing the prefix and decoding twice.
    ASSERT_TRUE(storage.writeText(GlissomAccountProvider::LegacyAuthenticationFile,
                                  R"(abcd{"s":"{\"userId\":\"old-7\",\"accountType\":6}"})"));
    EXPECT_FALSE(provider.LocalSaveExists());
    // There is no local save, but the older client's files exist, and the id and account type
    // below are answered from them.
    EXPECT_TRUE(provider.MigratingUser());
    EXPECT_EQ(provider.GetLocalSaveUserID(), "old-7");
    EXPECT_EQ(provider.GetAccountType(), 6);

    provider.DeleteLegacyLocalData();
    EXPECT_FALSE(storage.exists(GlissomAccountProvider::LegacyLocalDataFile));
}

TEST_F(GlissomProvider, WithoutTheOlderClientsAccountFileTheLegacyAccountIsAbsent) {
    // With no file to read, -1 stands for no account type and an empty optional for no user id.
    EXPECT_EQ(provider.GetLegacyAccountType(), -1);
    EXPECT_EQ(provider.GetLegacyUserID(), std::nullopt);
}

TEST_F(GlissomProvider, TheDeviceIdIsAndroidsOwnOrElseTheInstallations) {
    Stagehold::Constants::_uniqueIdentifierOverride() = "installation-1";
    // Has to be checked before android_id is set, because from then on that setting takes
    // precedence over the override.
    EXPECT_EQ(provider.GetDeviceID(), "installation-1");
    eng::SecureSettings::current().set("android_id", "9774d56d682e549c");
    EXPECT_EQ(provider.GetDeviceID(), "9774d56d682e549c");
    // The same question asked through the base interface must give the same id.
    EXPECT_EQ(static_cast<const Gatewise::IAccountProvider&>(provider).GetDeviceID(), "9774d56d682e549c");
}

TEST_F(GlissomProvider, ADisplayPictureWithoutAPathIsLeftAsItIs) {
    auto data = answer(19, "");
    data.user.display_picture = "fox_01";
    // An empty object offers nothing to import, yet version 19 still counts as migrated.
    data.rawResponseJson = "{}";
    provider.LoadUserData(data);
    EXPECT_TRUE(provider.DataMigratedThisSession);
    // With no slash there is nothing to cut, so no new name is recorded and the local save keeps
    // the picture as received.
    EXPECT_FALSE(provider.NewDPString);
    EXPECT_EQ(provider.GetLocalSaveDisplayPicture(), "fox_01");
}
