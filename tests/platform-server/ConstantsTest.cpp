#include "platform-server/Constants.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform-server/ServerConstants.h"

namespace {

TEST(Constants, ReadsTheInjectedAssetAndRefusesReadsBeforeIt) {
    Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
    EXPECT_THROW(Stagehold::Constants::APINAME(), std::logic_error);

    Stagehold::ServerConstants asset;
    asset.APINAME = "glissom";
    Stagehold::Constants::InjectServerConstantsOfGame(&asset);
    EXPECT_EQ(Stagehold::Constants::APINAME(), "glissom");
    EXPECT_EQ(Stagehold::Constants::LOCAL_SAVE_FILE_NAME(), "localSaveData.json");
    EXPECT_EQ(Stagehold::Constants::OAUTH_CLIENT_ID(), "corvane-staging");
    Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
}

}  // namespace
