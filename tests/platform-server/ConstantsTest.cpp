#include "platform-server/Constants.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
