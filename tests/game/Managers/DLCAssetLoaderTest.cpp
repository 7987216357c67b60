// The game's login-time loader: the misc values start online and the maker-account switch follows
// their "enableQuorrelLogin"; a cancelled start ends the load cancelled and leaves the switch alone.
#include "game/Managers/DLCAssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Groundwell/Core/GroundwellConstants.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using Quorrel::Groundwell::GroundwellConstants;
using VerrinGamePlatform::Data::MiscDictionaries;
using VerrinGamePlatform::Data::MiscItem;

// Answers that there is a connection whenever asked, so the misc values can take their online
// start. The status check is left empty so that it cannot change that answer.
class Online : public test::StubPlatformServer {
public:
    bool IsDeviceConnectedToANetwork() const override { return true; }
    bool IsOnline() const override { return true; }
    void CheckConnectionStatus() override {}
};

// Wires a misc manager to tables in memory and gives it to the loader under test. The switch the
// tests look at is shared by the whole program, so each test sets it before its load and relies on
// nothing left by another.
class DLCAssetLoaderTest : public test::EngineTest {
protected:
    DLCAssetLoaderTest() {
        dictionaries.items.push_back(std::make_shared<MiscDictionaries>());
        misc.Init(table, dictionaries, server, downloads);
        loader.Init(misc);
    }
    // Puts a single row in place of whatever the table held, so it has to come before the load.
    // The row is filled by hand, which is why OnAfterDeserialize is called here: no reader does
    // it.
    void value(const std::string& text) {
        auto item = std::make_shared<MiscItem>();
        item->id = 1;
        item->key = Glissom::Managers::DLCAssetLoader::EnableQuorrelLoginKey;
        item->value = text;
        item->OnAfterDeserialize();
        table.items = {item};
    }

    test::DlcFolder folder;
    test::FakeDatabaseTable<MiscItem> table;
    test::FakeDatabaseTable<MiscDictionaries> dictionaries;
    Online server;
    Quorrel::Groundwell::DLC::DLCDataManager downloads{
        Quorrel::Groundwell::DLC::EncryptionProvider(test::TestKey)};
    VerrinGamePlatform::Managers::MiscManager misc;
    Glissom::Managers::DLCAssetLoader loader;
};

TEST_F(DLCAssetLoaderTest, TheMakerAccountSwitchFollowsTheMiscValue) {
    for (const char* text : {"True", "false"}) {
        value(text);
        // Starts the switch at the opposite of what the value asks for: off before "True", on
        // before "false". A load that never touched it would fail in both rounds.
        GroundwellConstants::ENABLE_QUORREL_LOGIN() = std::string(text) != "True";
        eng::Task<> load = loader.LoadAllAssetsAsync({});
        ASSERT_TRUE(engine.runUntil([&] { return load.isCompleted(); }));
        ASSERT_TRUE(load.isCompletedSuccessfully()) << text;
        EXPECT_EQ(GroundwellConstants::ENABLE_QUORREL_LOGIN(), std::string(text) == "True");
        EXPECT_TRUE(misc.InitializedOnline());
    }
    // The line comes from the second round, where the value was "false". It is written from the
    // switch, hence "False" with a capital.
    bool found = false;
    for (const auto& entry : log.entries())
        found = found || entry.text == "GroundwellConstants.ENABLE_QUORREL_LOGIN: False";
    EXPECT_TRUE(found);
}

// The value asks for on while the switch starts off, so a load that went on despite the cancel
// would show as a changed switch.
TEST_F(DLCAssetLoaderTest, ACancelledStartEndsTheLoadCancelledAndLeavesTheSwitch) {
    value("True");
    GroundwellConstants::ENABLE_QUORREL_LOGIN() = false;
    eng::CancelSource cancel;
    // Cancelled before the load begins, so the token is already spent when the loader first sees
    // it.
    cancel.cancel();
    eng::Task<> load = loader.LoadAllAssetsAsync(cancel.token());
    engine.runUntil([&] { return load.isCompleted(); });
    EXPECT_TRUE(load.isCanceled());
    EXPECT_FALSE(GroundwellConstants::ENABLE_QUORREL_LOGIN());
}

}  // namespace
