// The hard-currency ledger against the local platform server: a scripted run of earnings and spends,
// online and then offline with the queued records replayed, leaves the server's ledger total equal to
// the player's hard currency.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Logging/Log.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RouteFault.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/LoginData.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/LocalServerCommandStack.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

class PlayerInventoryLedgerTest : public test::PlayerInventoryFixture {
protected:
    PlayerInventoryLedgerTest() {
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-18";
        stack.build.allowOfflinePlay = true;
        inventory = std::make_unique<Inventory>();
        start(*inventory, *stack.factory);
    }
    ~PlayerInventoryLedgerTest() override { Stagehold::ServerUtils::NetworkReachable() = true; }

    // Bounded by wall time only, and generously: the answers come from a loopback server that a loaded
    // machine may keep waiting.
    void waitFor(const std::function<bool()>& done) {
        ASSERT_TRUE(engine.runUntil(done, std::numeric_limits<int>::max(), 60.0));
    }

    void login() {
        std::optional<Stagehold::LoginData> answer;
        client->Login("device-18", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt,
                      [&](Stagehold::LoginData& d) { answer = d; });
        waitFor([&] { return answer.has_value(); });
        client->SetAccessToken(answer->access_token);
    }
    // Every ledger command sent so far has had its answer.
    void waitForAnswers(std::size_t sent) {
        waitFor([&] {
            std::size_t answered = 0;
            for (const auto& entry : eng::logger().entries())
                answered += entry.text.rfind("Successfully logged HC", 0) == 0;
            return answered >= sent;
        });
    }
    std::int64_t serverBalance() {
        std::optional<std::int32_t> hc;
        client->AddHC("probe", 0, [&](Stagehold::HCTransactionData& d) { hc = d.current_hc; });
        waitFor([&] { return hc.has_value(); });
        return *hc;
    }

    void goOffline() {
        Stagehold::ServerUtils::NetworkReachable() = false;
        client->GoOffline();
    }
    // Back online, with every queued currency change replayed.
    void goOnlineAndReplay() {
        Stagehold::ServerUtils::NetworkReachable() = true;
        client->GoOnline();
        waitFor([&] { return !client->Replaying(); });
        EXPECT_FALSE(cache.IsFilePresent("SPEND_HC") || cache.IsFilePresent("INIT_HC") ||
                     cache.IsFilePresent("ADD_HC"));
    }
    // The game started again over the same save and cache files: a new client, factory and inventory.
    void restartGame() {
        inventory.reset();
        stack.factory.reset();
        client.reset();
        stack.connection = std::make_unique<Stagehold::ServerConnection>(stack.server.platformBase());
        stack.connection->Init(cache, stack.credentials);
        client = std::make_unique<test::LocalServerCommandStack::StackClient>(stack.server.platformBase());
        client->Init(stack.credentials, cache, *stack.connection);
        stack.factory = std::make_unique<test::LocalServerCommandStack::StackFactory>(
            stack.listener, *client, stack.provider, stack.build);
        inventory = std::make_unique<Inventory>();
        start(*inventory, *stack.factory);
    }
    // The save holding the changes so far reached the disk: the ledger's changes go to the server.
    void saved() { inventory->SendSavedLedgerChanges(save.ToJson()); }
    std::size_t queuedInitialBalances() {
        return Stagehold::OfflineQueueFile(Stagehold::Constants::CacheFileNames().at("INIT_HC"))
            .Records()
            .size();
    }

    test::LocalServerCommandStack stack;
    std::unique_ptr<test::LocalServerCommandStack::StackClient>& client = stack.client;
    Stagehold::ServerOfflineCache& cache = stack.cache;
};

TEST_F(PlayerInventoryLedgerTest, AfterEarningsAndSpendsOnlineAndOfflineTheLedgerTotalIsTheBalance) {
    login();
    // A player who already holds hard currency at the first start with a ledger.
    save.playerBucket.Inventory.fb = 60;
    inventory->InitialiseHCBalanceWithServer();
    inventory->GiveItems("HC_25", 1, "goalComplete__ name: first");
    inventory->ModifyHC(-30, "hurryEntity__egg :: id: 001", 1);
    inventory->ExchangeHC2SC(5, 500, "shopCurrencyExchange__ HC 5 -> SC 500");
    inventory->ModifySC(-10, "EntitySold :: speciesID: 001", true);
    saved();
    waitForAnswers(5);
    EXPECT_EQ(serverBalance(), 50);
    EXPECT_EQ(inventory->GetHC(), 50);
    EXPECT_GT(inventory->LastHCTransaction(), 0);

    // Offline the records wait in their queues, answered as logged, and go out when the game is back.
    Stagehold::ServerUtils::NetworkReachable() = false;
    client->GoOffline();
    inventory->ModifyHC(40, "fyberWheelReward", 1);
    inventory->ModifyHC(-15, "PurchaseFrogFood__FlyFat", 1);
    save.userData.beetleBankSavings = 12;
    inventory->GiveItems("piggyBank", 1, "");
    inventory->ModifyHC(-7, "", 3);
    saved();
    waitForAnswers(9);
    EXPECT_TRUE(cache.IsFilePresent("SPEND_HC"));
    EXPECT_TRUE(cache.IsFilePresent("ADD_HC"));

    Stagehold::ServerUtils::NetworkReachable() = true;
    client->GoOnline();
    waitFor([&] { return !cache.IsFilePresent("SPEND_HC") && !cache.IsFilePresent("ADD_HC"); });
    EXPECT_EQ(inventory->GetHC(), 50 + 40 - 15 + 12 - 7);
    EXPECT_EQ(serverBalance(), inventory->GetHC());
}

// Every game start hands the whole balance to the server as the initial one; offline it is queued and
// later replayed as an earning, so only one may wait, and none once the server's ledger holds a booking.
TEST_F(PlayerInventoryLedgerTest,
       ANewPlayersOfflineStartsQueueOneInitialBalanceAndTheLedgerEndsAtTheBalance) {
    login();
    goOffline();
    save.playerBucket.Inventory.fb = 100;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) restartGame();
        inventory->InitialiseHCBalanceWithServer();
        inventory->ModifyHC(10, "quest", 1);
        inventory->ModifyHC(-3, "hurryEntity__egg :: id: 001", 1);
        saved();
        EXPECT_EQ(queuedInitialBalances(), 1u);
    }
    goOnlineAndReplay();
    EXPECT_EQ(inventory->GetHC(), 100 + 3 * 7);

    // The replay booked the queued changes: a later offline start queues no balance.
    goOffline();
    restartGame();
    inventory->InitialiseHCBalanceWithServer();
    EXPECT_EQ(queuedInitialBalances(), 0u);
    goOnlineAndReplay();
    EXPECT_EQ(serverBalance(), inventory->GetHC());
}

// The next start is online while the offline one's balance still waits: the replay books that balance
// and the changes after it, so the new start's balance must not reach the server first.
TEST_F(PlayerInventoryLedgerTest, AnOnlineStartSendsNoInitialBalanceWhileAQueuedOneWaits) {
    login();
    goOffline();
    save.playerBucket.Inventory.fb = 100;
    inventory->InitialiseHCBalanceWithServer();
    inventory->ModifyHC(10, "quest", 1);
    saved();
    EXPECT_EQ(queuedInitialBalances(), 1u);

    // Back online, the replay of the waiting balance is answered 503 and stops, keeping it.
    stack.server.faults().set("POST", "/platform/glissom/api/hc/earn",
                              glissom::server::RouteFault{glissom::server::RouteFault::Kind::Status, 503, 1});
    restartGame();
    Stagehold::ServerUtils::NetworkReachable() = true;
    client->GoOnline();
    waitFor([&] { return !client->Replaying(); });
    inventory->InitialiseHCBalanceWithServer();
    EXPECT_EQ(queuedInitialBalances(), 1u);
    goOffline();
    goOnlineAndReplay();
    EXPECT_EQ(inventory->GetHC(), 110);
    EXPECT_EQ(serverBalance(), inventory->GetHC());
}

// The server takes an initial balance only while the player's ledger is empty: a change made after it
// must not reach the server first, however long the balance takes.
TEST_F(PlayerInventoryLedgerTest, AChangeMadeAfterTheInitialBalanceNeverOvertakesIt) {
    login();
    stack.server.faults().set("POST", "/platform/glissom/api/hc/initialise",
                              glissom::server::RouteFault{glissom::server::RouteFault::Kind::Late, 1500, 1});
    save.playerBucket.Inventory.fb = 60;
    inventory->InitialiseHCBalanceWithServer();
    inventory->ModifyHC(5, "quest", 1);
    inventory->ModifyHC(-2, "hurryEntity__egg :: id: 001", 1);
    saved();
    waitForAnswers(3);
    EXPECT_EQ(inventory->GetHC(), 63);
    EXPECT_EQ(serverBalance(), inventory->GetHC());
}

TEST_F(PlayerInventoryLedgerTest, APlayerWhoHasBeenOnlineQueuesNoInitialBalanceOffline) {
    login();
    save.playerBucket.Inventory.fb = 60;
    inventory->InitialiseHCBalanceWithServer();
    inventory->ModifyHC(5, "quest", 1);
    saved();
    waitForAnswers(2);

    goOffline();
    restartGame();
    inventory->InitialiseHCBalanceWithServer();
    inventory->ModifyHC(-4, "hurryEntity__egg :: id: 001", 1);
    saved();
    EXPECT_FALSE(cache.IsFilePresent("INIT_HC"));
    goOnlineAndReplay();
    EXPECT_EQ(inventory->GetHC(), 61);
    EXPECT_EQ(serverBalance(), inventory->GetHC());
}

// The ledger follows the save: a change reaches the server only once a save holding it is on disk (one
// made after the save was taken waits), and one that the loaded save still holds is sent again by the
// next start under its id, which the server books once. The kill here comes after the earning was
// answered and before a save without it; the loaded balance and the ledger agree.
TEST_F(PlayerInventoryLedgerTest, AChangeReachesTheLedgerWithItsSaveAndOnceAcrossAKill) {
    login();
    save.playerBucket.Inventory.fb = 60;
    inventory->InitialiseHCBalanceWithServer();
    inventory->ModifyHC(13, "quest", 1);
    const std::string onDisk = save.ToJson();
    inventory->ModifyHC(-4, "hurryEntity__egg :: id: 001", 1);
    inventory->SendSavedLedgerChanges(onDisk);
    waitForAnswers(2);
    EXPECT_EQ(serverBalance(), 73) << "only the earning is in the save on disk";

    // Killed: the next start loads the save on disk, which still holds the earning.
    save.GenerateDefaultState();
    save.FromJsonOverwrite(onDisk);
    restartGame();
    inventory->InitialiseHCBalanceWithServer();
    waitFor([&] { return !save.playerBucket.hcOutbox.has_value(); });
    EXPECT_EQ(inventory->GetHC(), 73);
    EXPECT_EQ(serverBalance(), inventory->GetHC());
    std::size_t earnings = 0;
    stack.server.router().withStore([&](glissom::server::ServerStore& store) {
        for (std::int64_t user = 1; user < 10; ++user)
            for (const auto& entry : store.ledger(user)) earnings += entry.label == "quest";
    });
    EXPECT_EQ(earnings, 1u);
}

// A garden purchase charges HC and gives the pack in one frame, so a save holds both or neither; the
// ledger's spend goes out only with a save that holds it, under its id. Killed before that save, the game
// comes back without the purchase and the server never heard of it; killed after, with the spend cut on
// its way to the server, the next start sends it again and the server books it once.
TEST_F(PlayerInventoryLedgerTest, APurchaseCutByAKillLeavesLedgerAndSaveAgreeing) {
    using VerrinGamePlatform::Managers::MiniEventGardenSubmanager;
    using Pack = VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
    test::FillGardenTables(reference, misc);
    VerrinGamePlatform::Managers::CalendarManager calendar;
    VerrinGamePlatform::Managers::EntityManager entities;
    test::FakeAccountProvider accounts;
    auto event = std::make_shared<VerrinGamePlatform::Data::MiniEventData>();
    event->id = "garden";
    event->type = VerrinGamePlatform::Data::MiniEventType::Garden;
    event->startTime = 1;
    event->endTime = 4000000000;
    const auto garden = [&](VerrinGamePlatform::Managers::MiniEventManager& events,
                            VerrinGamePlatform::Managers::RandomManager& random) {
        inventory->MiniEventBucket()->activeMiniEvent = event;
        events.Init(nullptr, reference, *inventory, nullptr, nullptr, nullptr, nullptr, calendar, time, nullptr,
                    nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        random.Init(*inventory, accounts);
        auto rules = std::make_unique<MiniEventGardenSubmanager>();
        rules->Init(events, misc, reference, *inventory, time, nullptr, nullptr, nullptr, entities, nullptr, random,
                    nullptr, analytics);
        rules->InitEvent(false);
        return rules;
    };
    login();
    save.playerBucket.Inventory.fb = 60;
    inventory->InitialiseHCBalanceWithServer();
    saved();
    waitForAnswers(1);

    struct Case {
        const char* name;
        bool killedAfterTheSave;
        std::int64_t hc;
        int packs;
    };
    const Case cases[] = {{"killed before the save", false, 60, 0}, {"killed after the save", true, 52, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto events = std::make_unique<VerrinGamePlatform::Managers::MiniEventManager>();
        VerrinGamePlatform::Managers::RandomManager random;
        auto rules = garden(*events, random);
        std::string onDisk = save.ToJson();
        ASSERT_TRUE(rules->ConfirmBuyPack(Pack::seedPackB));
        EXPECT_EQ(inventory->GetHC(), 52);
        if (c.killedAfterTheSave) {
            onDisk = save.ToJson();
            stack.server.faults().set("POST", "/platform/glissom/api/hc/spend",
                                      glissom::server::RouteFault{glissom::server::RouteFault::Kind::Cut, 0, 1});
            inventory->SendSavedLedgerChanges(onDisk);
            // The command's own retries may book it before the kill; either way it is booked once.
            waitFor([&] {
                return eng::logger().contains("Successfully logged HC spend") ||
                       eng::logger().contains("Failed to log HC spend");
            });
        }
        rules.reset();
        events.reset();
        save.GenerateDefaultState();
        save.FromJsonOverwrite(onDisk);
        restartGame();
        inventory->InitialiseHCBalanceWithServer();
        waitFor([&] { return !save.playerBucket.hcOutbox.has_value(); });
        EXPECT_EQ(inventory->GetHC(), c.hc);
        EXPECT_EQ(serverBalance(), inventory->GetHC());
        EXPECT_EQ(save.miniEventTarsuBucket.persistentInventory.seedPackB.value_or(0), c.packs);
    }
    std::size_t purchases = 0;
    stack.server.router().withStore([&](glissom::server::ServerStore& store) {
        for (std::int64_t user = 1; user < 10; ++user)
            for (const auto& entry : store.ledger(user))
                purchases += entry.label == "MiniEventSeedPackBought__ type: seedPackB";
    });
    EXPECT_EQ(purchases, 1u);
}

}  // namespace
