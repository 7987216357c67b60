#include "platform/Managers/IAPListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <optional>

#include "Gatewise/Core/Services/MasterCancellation.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Json/Value.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Store/FakeStoreService.h"
#include "local-server/Http/RouteFault.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/IAPManager.h"
#include "platform-server/IAPService.h"
#include "platform-server/PendingIAP.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {

using Stagehold::IAPErrors;
using VerrinGamePlatform::Managers::IAPListener;

constexpr const char* kGemsSku = "com.pellumbra.glissom.o_hc1";

// One run of the game's store side: the confirmation service over the local server, the client on its
// own object, the storefront and the shop's purchase flow, which delivers, over the fixture's inventory.
// Destroying it is a kill: nothing of it is kept but what reached the server, the store's device and the
// fixture's "disk".
struct StoreRun {
    Stagehold::IAPService service{false};
    Gatewise::MasterCancellation cancellation;
    eng::Ref<Stagehold::IAPManager> client;
    IAPListener listener;
    test::TableLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    VerrinGamePlatform::Managers::ShopManager shop;
    VerrinGamePlatform::Managers::ShopPurchaseManager flow;
    eng::Task<> catalogue;
    std::vector<std::string> heard;
    std::optional<Stagehold::PendingIAP> offered;
    int claimsOffered = 0;
    eng::Connection failures, unknown, successes;

    StoreRun(Stagehold::ServerCredentials& credentials, Stagehold::ServerOfflineCache& cache,
             Stagehold::ServerConnection& connection,
             VerrinGamePlatform::Managers::PlayerInventory& inventory,
             VerrinGamePlatform::Data::Reference& reference, Stagehold::IPlatformServer& platform,
             Quorrel::Groundwell::Managers::TimeManager& time, VerrinGamePlatform::Managers::MiscManager& misc,
             Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analytics, bool startFlow = true) {
        service.Init(credentials, cache, connection);
        auto& made = eng::engine().createObject("IAPManager").addComponent<Stagehold::IAPManager>();
        client = made;
        listener.Init(made, service, cancellation, inventory, nullptr, &platform);
        shop.Init(inventory, &reference, &texts, &time, {}, &misc);
        // The catalogue is built before the flow starts, as the game's start-up awaits it.
        catalogue = shop.ManualStart();
        while (!catalogue.isCompleted()) eng::engine().tick(0.02);
        flow.Init(inventory, time, &listener, texts, shop, dialogs, nullptr, reference, nullptr, analytics, misc,
                  nullptr);
        failures = listener.OnPurchaseFailure.connect([this](const std::string& sku, IAPErrors error) {
            heard.push_back("failed " + sku + " " + Stagehold::toString(error));
        });
        unknown = listener.OnPurchaseSourceUnknownEvent.connect([this](const Stagehold::PendingIAP& pending) {
            heard.push_back("unknown " + pending.TransactionId());
            offered.emplace(pending);
            ++claimsOffered;
        });
        successes = listener.OnPurchaseSuccess.connect(
            [this](const std::string& sku) { heard.push_back("given " + sku); });
        // The flow delivers and starts the client; the fixture's failure and offer records come first.
        if (startFlow) {
            flow.ManualStart();
            listener.Initiate({kGemsSku});
        }
    }
    ~StoreRun() {
        flow.Dispose();
        listener.Dispose();
        if (client) client->sceneObject().destroy();
    }
};

class IAPListenerTest : public test::PlayerInventoryFixture {
protected:
    glissom::server::LocalServer server;
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::shared_ptr<eng::FakeStoreService::Device> device = std::make_shared<eng::FakeStoreService::Device>();
    std::string disk;  // the save file as the last save left it
    std::unique_ptr<StoreRun> run;

    void SetUp() override {
        ASSERT_TRUE(server.start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        connection = std::make_unique<Stagehold::ServerConnection>(server.platformBase());
        connection->Init(cache, credentials);
        httplib::Client http("127.0.0.1", server.port());
        auto answer = http.Post("/platform/glissom/api/loginNative", {{"device-id", "dev-iap"}}, "{}",
                                "application/json");
        ASSERT_TRUE(answer);
        const auto body = eng::json::Value::parse(answer->body);
        ASSERT_TRUE(body && (*body)["access_token"].isString());
        credentials.SetDeviceId("dev-iap");
        credentials.SetAccessToken(*(*body)["access_token"].asString());
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
        pack->id = "O_HC1";
        pack->shortSku = "O_HC1";
        pack->contents = {"HC:50"};
        pack->OnAfterDeserialize();
        reference.ShopPackData.push_back(pack);
        disk = save.ToJson();
    }
    void TearDown() override {
        run.reset();
        engine.tick(0.01);
        Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
    }

    void startRun() {
        eng::setStoreService(std::make_unique<eng::FakeStoreService>(device));
        run = std::make_unique<StoreRun>(credentials, cache, *connection, *inventory, reference, ledger, time,
                                         misc, analytics);
    }
    // A kill: the run's memory is gone and the next start reads the save from the disk.
    void kill() {
        run.reset();
        engine.tick(0.01);
        save.FromJsonOverwrite(disk);
    }
    void writeSave() { disk = save.ToJson(); }
    void saveReachesDisk() {
        writeSave();
        ledger.OnUserSaveWritten(disk);
    }
    void until(const std::function<bool()>& done) {
        ASSERT_TRUE(engine.runUntil(done, 2000, 10.0)) << log.tail();
    }
    std::optional<glissom::server::ServerStore::PurchaseRecord> onServer(const std::string& id) {
        return server.router().withStore(
            [&](glissom::server::ServerStore& store) { return store.purchase(id); });
    }
    bool awaitingSave() const { return run && !run->listener.AwaitingSave().empty(); }
    // The hard currency the ledger has booked from shop packs, once the save now in memory is on disk;
    // the next save holds the answered outbox, so nothing is sent twice.
    std::int64_t ledgerGems() {
        std::int64_t sum = 0;
        for (const auto& call : ledgerCalls())
            if (call.kind == "add" && call.text.rfind("shopPack__", 0) == 0) sum += call.amount;
        writeSave();
        return sum;
    }
    // The shop's records forgotten on disk (as a new shop version does): the next gems pack is the
    // player's first hard-currency pack again, given twice its 50.
    void firstGemsPackAgain() {
        inventory->ShopBucketData()->itemDataDict.clear();
        writeSave();
    }
    // Plays a run to its end as the game would: the player accepts the claim the shop offers and saves
    // come.
    void playToTheEnd(const std::string& id) {
        until([&] { return run->client->IsInitialised(); });
        // Bound by the wall clock, not by frames: the server answers over loopback, in its own time on a
        // loaded machine.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!device->unfinished.empty() && std::chrono::steady_clock::now() < deadline) {
            if (run->offered) {
                run->offered.reset();
                ASSERT_FALSE(run->dialogs.opened.empty()) << "the claim is offered";
                const auto claim = run->dialogs.opened.back().confirm;
                run->dialogs.opened.clear();
                claim();
            }
            if (awaitingSave()) saveReachesDisk();
            engine.tick(0.02);
        }
        // The close is on its way: let it reach the server.
        until([&] {
            const auto record = onServer(id);
            return !device->unfinished.empty() || !record || record->closed;
        });
    }
};

TEST_F(IAPListenerTest, APurchaseKilledAtEachStepDeliversOnce) {
    enum class Kill { AfterPayment, AfterServerConfirm, AfterLocalSave, AfterFinish };
    for (const Kill at :
         {Kill::AfterPayment, Kill::AfterServerConfirm, Kill::AfterLocalSave, Kill::AfterFinish}) {
        SCOPED_TRACE(static_cast<int>(at));
        const int first = 1 + 100 * static_cast<int>(at);
        device->nextTransaction = first;
        const std::string id = "T-" + std::to_string(first);
        firstGemsPackAgain();
        const std::int64_t before = hc();
        const std::int64_t gemsBooked = ledgerGems();
        startRun();
        until([&] { return run->client->IsInitialised(); });
        if (at == Kill::AfterPayment) {
            // Paid in the store; the game died before it said a word to the server.
            eng::storeService().clearCallbacks();
            eng::FakeStoreService::current().pay(kGemsSku);
        } else {
            run->listener.PurchaseProduct(kGemsSku);
            until([&] { return awaitingSave(); });
            ASSERT_TRUE(onServer(id));
            EXPECT_FALSE(onServer(id)->closed);
            if (at == Kill::AfterLocalSave) writeSave();
            if (at == Kill::AfterFinish) {
                saveReachesDisk();
                until([&] { return device->unfinished.empty() && onServer(id)->closed; });
            }
        }
        kill();
        startRun();
        playToTheEnd(id);
        // The delivery on disk is finished at the start without a claim offered.
        if (at == Kill::AfterLocalSave || at == Kill::AfterFinish) {
            EXPECT_EQ(run->claimsOffered, 0);
        }
        EXPECT_EQ(hc() - before, 100) << "the first gems pack, doubled once " << log.tail();
        // The server's ledger books what the player was given, once.
        EXPECT_EQ(ledgerGems() - gemsBooked, 100);
        EXPECT_TRUE(device->unfinished.empty());
        ASSERT_TRUE(onServer(id));
        EXPECT_TRUE(onServer(id)->closed);
        // A later start finds nothing more to do.
        kill();
        startRun();
        until([&] { return run->client->IsInitialised(); });
        engine.tickFrames(20, 0.02);
        EXPECT_EQ(hc() - before, 100);
        kill();
    }
}

// A purchase the store hands back at a start, its claim accepted twice (the okay pressed again before
// the first claim's answer): the server confirms both while the order is open, and it is given once.
TEST_F(IAPListenerTest, ARecoveredPurchaseAcceptedTwiceGivesOnce) {
    device->nextTransaction = 500;
    const std::int64_t before = hc();
    startRun();
    until([&] { return run->client->IsInitialised(); });
    eng::storeService().clearCallbacks();
    eng::FakeStoreService::current().pay(kGemsSku);
    kill();
    startRun();
    until([&] { return run->offered.has_value(); });
    ASSERT_EQ(run->dialogs.opened.size(), 1u);
    const auto claim = run->dialogs.opened[0].confirm;
    claim();
    claim();
    until([&] { return awaitingSave(); });
    engine.tickFrames(50, 0.02);
    EXPECT_EQ(hc() - before, 100);
    saveReachesDisk();
    until([&] { return device->unfinished.empty() && onServer("T-500") && onServer("T-500")->closed; });
    EXPECT_EQ(hc() - before, 100);
    EXPECT_TRUE(inventory->WasPurchaseDelivered("T-500"));
}

TEST_F(IAPListenerTest, FaultsOfTheServerGiveNothingAndLoseNothing) {
    const std::string confirmPath = "/platform/glissom/api/v2/iap/confirm/android";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* heard;
        bool finished;   // the store stops handing it back
        bool comesBack;  // a later start checks it and the claim gives it once
    };
    const Case cases[] = {
        {"503 four times",
         [&] {
             server.router().faults().set("POST", confirmPath,
                                          {glissom::server::RouteFault::Kind::Status, 503, 4});
         },
         "failed com.pellumbra.glissom.o_hc1 TransportError", false, true},
        {"offline", [&] { connection->GoOffline(); }, "failed com.pellumbra.glissom.o_hc1 PurchasePending",
         false, true},
        {"802",
         [&] {
             server.router().faults().set("POST", confirmPath,
                                          {glissom::server::RouteFault::Kind::ErrorCode, 802, 1});
         },
         "failed com.pellumbra.glissom.o_hc1 DuplicatePurchase", true, false},
        {"forged receipt", [&] { eng::FakeStoreService::current().receiptKey = "forger"; },
         "failed com.pellumbra.glissom.o_hc1 ValidationFailure", true, false},
    };
    int first = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first += 100;
        device->nextTransaction = first;
        const std::string id = "T-" + std::to_string(first);
        firstGemsPackAgain();
        const std::int64_t before = hc();
        startRun();
        until([&] { return run->client->IsInitialised(); });
        c.arrange();
        run->listener.PurchaseProduct(kGemsSku);
        until([&] { return !run->heard.empty(); });
        EXPECT_EQ(run->heard, std::vector<std::string>{c.heard});
        EXPECT_EQ(hc(), before);
        EXPECT_EQ(device->unfinished.empty(), c.finished);
        connection->GoOnline();
        server.router().faults().clearAll();
        kill();
        startRun();
        playToTheEnd(id);
        EXPECT_EQ(hc() - before, c.comesBack ? 100 : 0);
        EXPECT_TRUE(device->unfinished.empty());
        kill();
    }
}

TEST_F(IAPListenerTest, InitiatingTwiceStartsTheClientOnceAndThePriceMapHoldsWhatIsForSale) {
    eng::setStoreService(std::make_unique<eng::FakeStoreService>(device));
    eng::StoreProduct gems;
    gems.definition.id = kGemsSku;
    gems.localizedPriceString = "$0.99";
    gems.localizedPrice = 0.99;
    gems.isoCurrencyCode = "USD";
    eng::StoreProduct closed = gems;
    closed.definition.id = "com.pellumbra.glissom.o_hc2";
    closed.availableToPurchase = false;
    eng::FakeStoreService::current().setProducts({gems, closed});
    run = std::make_unique<StoreRun>(credentials, cache, *connection, *inventory, reference, ledger, time, misc,
                                     analytics, false);
    int told = 0;
    const eng::Connection heard = run->listener.OnIAPInitialiseComplete.connect([&] { ++told; });
    run->listener.Initiate({kGemsSku, "com.pellumbra.glissom.o_hc2"});
    EXPECT_EQ(run->listener.GetConsumableSkus().size(), 2u);
    until([&] { return told > 0; });
    std::size_t connects = 0;
    for (const std::string& call : eng::FakeStoreService::current().calls()) connects += call == "connect";
    EXPECT_EQ(connects, 1u);
    EXPECT_EQ(run->listener.GetActivedSkuPriceDict(), (IAPListener::PriceMap{{kGemsSku, {"USD", 0.99}}}));
    // The shared cancellation aborts the client; a later Initiate starts nothing.
    run->cancellation.Cancel();
    EXPECT_FALSE(run->listener.IsInitialised());
    run->listener.Initiate({kGemsSku});
    EXPECT_FALSE(run->listener.IsInitialised());
}

TEST_F(IAPListenerTest, ASuccessIsToldAsSuccessThenDetailedAndAnUnknownProductIsUndeliverable) {
    startRun();
    const std::int64_t before = hc();
    std::vector<std::string> order;
    const eng::Connection plain =
        run->listener.OnPurchaseSuccess.connect([&](const std::string&) { order.push_back("plain"); });
    const eng::Connection detailed = run->listener.OnPurchaseSuccessDetailed.connect(
        [&](const std::string&, const std::string& id, const eng::StoreOrder*) {
            order.push_back("detailed " + id);
        });
    EXPECT_EQ(run->listener.OnPurchaseCompleted(kGemsSku, "X-1", nullptr),
              Stagehold::PurchaseDelivery::Delivered);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "detailed X-1"}));
    EXPECT_EQ(run->listener.OnPurchaseCompleted(kGemsSku, "X-1", nullptr),
              Stagehold::PurchaseDelivery::AlreadyDelivered);
    EXPECT_EQ(run->listener.OnPurchaseCompleted("com.pellumbra.glissom.nothing", "X-2", nullptr),
              Stagehold::PurchaseDelivery::Undeliverable);
    EXPECT_EQ(hc() - before, 100) << "the first gems pack";
    EXPECT_EQ(order.size(), 2u);
    EXPECT_TRUE(inventory->WasPurchaseDelivered("X-1"));
    EXPECT_FALSE(inventory->WasPurchaseDelivered("X-2"));
}

}  // namespace
