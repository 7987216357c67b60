#include "platform-server/Constants.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Crypto/Md5.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/EngineTest.h"

namespace {

using Stagehold::Constants;
using Stagehold::ServerConstants;

TEST(Constants, ReadsTheInjectedAssetAndRefusesReadsBeforeIt) {
    eng::Engine engine{test::engineOptions()};
    EXPECT_EQ(Constants::Injected(), nullptr);
    EXPECT_THROW(Constants::APINAME(), std::logic_error);

    ServerConstants asset;
    asset.APINAME = "glissom";
    Constants::InjectServerConstantsOfGame(&asset);
    EXPECT_EQ(Constants::Injected(), &asset);
    EXPECT_EQ(Constants::APINAME(), "glissom");
    EXPECT_EQ(Constants::LOCAL_SAVE_FILE_NAME(), "localSaveData.json");
    EXPECT_EQ(Constants::OAUTH_CLIENT_ID(), "corvane-staging");
}

TEST(Constants, WithoutAnEngineNothingIsInjectedAndNothingCanBeSet) {
    EXPECT_EQ(Constants::Injected(), nullptr);
    EXPECT_THROW(Constants::APINAME(), std::logic_error);
    ServerConstants asset;
    EXPECT_THROW(Constants::InjectServerConstantsOfGame(&asset), std::logic_error);
    EXPECT_THROW(ServerConstants::FORCE_LOAD_LOCAL(), std::logic_error);
}

TEST(Constants, ANewEngineStartsWithNothingInjectedAndTheDefaultSwitches) {
    ServerConstants asset;
    {
        eng::Engine first{test::engineOptions()};
        Constants::InjectServerConstantsOfGame(&asset);
        Constants::Force_Error_Code() = 500;
        ServerConstants::cachedDataPath() = "/data/";
        ServerConstants::deserialisationErrors()["bad"] = true;
        ServerConstants::FORCE_LOAD_LOCAL() = true;
        ServerConstants::MULTITHREAD_SAVING() = true;
        {
            // A nested engine (a test's second one) has its own, and hands the first one back.
            eng::Engine nested{test::engineOptions()};
            EXPECT_EQ(Constants::Injected(), nullptr);
            EXPECT_EQ(Constants::Force_Error_Code(), -1);
        }
        EXPECT_EQ(Constants::Injected(), &asset);
        EXPECT_EQ(Constants::Force_Error_Code(), 500);
    }
    eng::Engine second{test::engineOptions()};
    EXPECT_EQ(Constants::Injected(), nullptr);
    EXPECT_THROW(Constants::APINAME(), std::logic_error);
    EXPECT_EQ(Constants::Force_Error_Code(), -1);
    EXPECT_EQ(ServerConstants::cachedDataPath(), "");
    EXPECT_TRUE(ServerConstants::deserialisationErrors().empty());
    EXPECT_FALSE(ServerConstants::FORCE_LOAD_LOCAL());
    EXPECT_FALSE(ServerConstants::MULTITHREAD_SAVING());
}

}  // namespace

namespace {

using Stagehold::Constants;
using Stagehold::ServerConstants;

class ConstantsTables : public test::EngineTest {
protected:
    ServerConstants asset;
    void SetUp() override {
        asset.APINAME = "garden";
        Constants::InjectServerConstantsOfGame(&asset);
    }
};

TEST_F(ConstantsTables, EndpointsAreFormattedOnceWithTheApiName) {
    const auto& table = Constants::UrlEndpoints();
    EXPECT_EQ(table.size(), 38u);
    EXPECT_EQ(table.at("LOGIN"), "/garden/api/loginNative");
    EXPECT_EQ(table.at("GETUSER"), table.at("SAVEUSER"));
    EXPECT_EQ(table.at("FRIENDS_GET"), "/garden/api/social/friends");
    EXPECT_EQ(table.at("QUORREL_LOGIN_GET_OAUTH_TOKEN"), "/oauth/token");
    EXPECT_EQ(table.at("QUORREL_LOGIN"), "/oauth/login?player_id=");
    EXPECT_THROW(table.at("NOPE"), std::out_of_range);
    // Not rebuilt when the name changes later.
    asset.APINAME = "other";
    EXPECT_EQ(&Constants::UrlEndpoints(), &table);
    EXPECT_EQ(Constants::UrlEndpoints().at("SETTINGS"), "/garden/api/settings");
}

TEST_F(ConstantsTables, CacheNamesAreTheMd5OfTheDeviceIdAndKey) {
    Constants::_uniqueIdentifierOverride() = "device-A";
    const std::string a = Constants::HashedFileName("userData");
    EXPECT_EQ(a, "/" + eng::Md5::hex(std::string("device-AuserData")) + ".save");
    EXPECT_EQ(a.size(), 38u);
    EXPECT_EQ(Constants::HashedFileName("userData"), a);
    const auto& names = Constants::CacheFileNames();
    EXPECT_EQ(names.at("USER_DATA"), a);
    EXPECT_EQ(names.at("BACKUP_SAVE"), a.substr(0, a.size() - 5) + "_backup.save");
    EXPECT_EQ(names.at("PRIOR_SAVE"), "/save.performed");
    EXPECT_EQ(names.at("OFFLINE"), "/offline.save");
    EXPECT_EQ(names.size(), 14u);

    Constants::_uniqueIdentifierOverride() = "device-B";
    EXPECT_NE(Constants::HashedFileName("userData"), a);
    // The table keeps the names of the identifier it was built with.
    EXPECT_EQ(Constants::CacheFileNames().at("USER_DATA"), a);
}

TEST_F(ConstantsTables, TheInstallationIdentifierIsMadeOnceAndKept) {
    const std::string first = Constants::GetDeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Constants::GetDeviceUniqueIdentifier(), first);
    Constants::_uniqueIdentifierOverride() = "given";
    EXPECT_EQ(Constants::GetDeviceUniqueIdentifier(), "given");
}

TEST(ServerConstantsAsset, CacheKeysHaveSixteenCharacterDefaults) {
    ServerConstants asset;
    EXPECT_EQ(asset.CACHE_AES_KEY.size(), 16u);
    EXPECT_EQ(asset.CACHE_AES_IV.size(), 16u);
}

}  // namespace
