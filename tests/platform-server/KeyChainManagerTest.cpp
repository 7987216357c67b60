/*
 * Checks that user ids reach the platform keychain only when the access-group asset exists, and
 * that on Android nothing is stored even then. The keychain logs a line for each call it receives,
 * and that line tells a call that was held back from one that arrived and did nothing.
 */
#include "platform-server/KeyChainManager.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using Stagehold::KeyChainManager;

class KeyChainManagerTest : public test::ContentEngineTest {};

TEST_F(KeyChainManagerTest, WithoutTheAssetNothingReachesTheKeychain) {
    KeyChainManager manager;
    EXPECT_FALSE(manager.HasKeyChainAccessGroup());
    EXPECT_EQ(manager.GetKeyChainAccessGroup(), std::nullopt);
    manager.StoreUserID("user-1");
    EXPECT_EQ(manager.GetUserID(), std::nullopt);
    EXPECT_FALSE(manager.HasUserIDStored());
    manager.ClearUserID();
    EXPECT_FALSE(log.contains("Keychain not available on this platform"));
}

TEST_F(KeyChainManagerTest, OnAndroidTheKeychainStoresNothing) {
    // Written before the manager is created, so that the asset is there whenever it is read.
    content.write(
        "resources/KeyChainAccessGroupData.json",
        R"({"UserIDKey":"uid","GeneratedKeyChainAccessGroup":"TEAM.group","GeneratedKeyChainService":"svc"})");
    KeyChainManager manager;
    EXPECT_TRUE(manager.HasKeyChainAccessGroup());
    EXPECT_EQ(manager.GetKeyChainAccessGroup(), "TEAM.group");
    manager.StoreUserID("user-1");
    EXPECT_EQ(manager.GetUserID(), std::nullopt);
    EXPECT_FALSE(manager.HasUserIDStored());
    manager.ClearUserID();
    // The service, the store, two reads and the delete each reached the keychain.
    int lines = 0;
    for (const std::string& line : log.lines(eng::LogType::Log))
        lines += line == "Keychain not available on this platform";
    EXPECT_EQ(lines, 5);
}

}  // namespace
