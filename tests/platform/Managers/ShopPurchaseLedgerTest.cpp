// A hard-currency shop purchase against the local platform server's ledger: killed at each of its steps
// and started again, the price and the contents count once, and the server's ledger ends at the player's
// hard currency.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Logging/Log.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/LoginData.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "tests/support/LocalServerCommandStack.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {
namespace shop_ledger_test {

using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopPurchaseManager;
using VerrinGamePlatform::Managers::ShopViewItemDetail;

// The save loop as far as the flow sees it: the saves it asks for.
class CountedSaves : public Gatewise::IPersistenceManager {
public:
    // The test sets this to 0 before each purchase, so the expected value of 1 belongs to that
    // purchase alone.
    int asked = 0;
    bool IsSavingBlocked() const override { return false; }
    // Counts the request and writes nothing, so a purchase reaches the disk string just when the
    // test copies it there; that lets the test pick the moment of the kill.
    void QueueSave(eng::CancelToken) override { ++asked; }
    eng::Task<bool> SaveGameAsync(eng::CancelToken) override { co_return false; }
    void StartSaveLoop() override {}
    void StopSaveLoop() override {}
    void BlockSaving(const void*) override {}
    void UnblockSaving(const void*) override {}
    std::string GetUserID() const override { return {}; }
    bool CheckAndHandleBrokenData() override { return true; }
};

// A kill is modelled by throwing away the save in memory and loading the disk string again, while
// the local server in stack lives on and remembers what it was sent.
class ShopPurchaseLedgerTest : public test::PlayerInventoryFixture {
protected:
    ShopPurchaseLedgerTest() {
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-64";
        time.SetEpoch(1700000000);
        auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
        pack->id = "O_BASIC_001";
        pack->title = "PACK_BASIC_001_TITLE";
        pack->shortSku = "-";
        pack->priceCurrency = "HC_10";
        pack->active = true;
        pack->contents = {"SC:200"};
        pack->OnAfterDeserialize();
        // The pack must be in the reference data before startGame hands that data to the shop and
        // the flow; seedBag takes it back as entry 0.
        reference.ShopPackData.push_back(pack);
        startGame();
    }

    void waitFor(const std::function<bool()>& done) {
        ASSERT_TRUE(engine.runUntil(done, std::numeric_limits<int>::max(), 60.0));
    }
    void login() {
        std::optional<Stagehold::LoginData> answer;
        stack.client->Login("device-64", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                            std::nullopt, [&](Stagehold::LoginData& d) { answer = d; });
        waitFor([&] { return answer.has_value(); });
        stack.client->SetAccessToken(answer->access_token);
    }
    // Adds 0 to the ledger, which leaves the balance alone but makes the server answer with its
    // current one. The callback writes to a local, so the wait has to come before the return.
    std::int64_t serverBalance() {
        std::optional<std::int32_t> hc;
        stack.client->AddHC("probe", 0, [&](Stagehold::HCTransactionData& d) { hc = d.current_hc; });
        waitFor([&] { return hc.has_value(); });
        return *hc;
    }
    // The game started over the save on disk: a new inventory, catalogue and flow.
    void startGame() {
        // The flow was given the shop and the inventory, and the shop the inventory, so they go in
        // the reverse of the order in which they are built below.
        flow.reset();
        shop.reset();
        inventory.reset();
        inventory = std::make_unique<Inventory>();
        start(*inventory, *stack.factory);
        shop = std::make_unique<ShopManager>();
        shop->Init(*inventory, &reference, &texts, &time, {}, &misc);
        flow = std::make_unique<ShopPurchaseManager>();
        flow->Init(*inventory, time, nullptr, texts, *shop, dialogs, nullptr, reference, nullptr, analytics,
                   misc, &saves);
        flow->ManualStart();
    }
    // The save on disk holds the changes so far; the ledger's go to the server.
    void saveReachesDisk() {
        // The text is taken first and then passed on, so what is sent to the server is what the
        // disk already holds.
        disk = save.ToJson();
        inventory->SendSavedLedgerChanges(disk);
    }
    std::shared_ptr<ShopViewItemDetail> seedBag() {
        auto record = std::make_shared<ShopViewItemDetail>();
        record->Init(VerrinGamePlatform::Enumerations::ShopViewItemTypes::Basic, *reference.ShopPackData[0]);
        // Makes sure the bucket has an entry under this name before the record is bound to it.
        inventory->GetOrCreateShopItem("O_BASIC_001");
        record->BindBucketData(inventory->ShopBucketData(), "O_BASIC_001");
        return record;
    }
    int bought() {
        const auto& items = inventory->ShopBucketData()->itemDataDict;
        const auto found = items.find("O_BASIC_001");
        return found == items.end() ? 0 : found->second.numPurchased;
    }

    test::LocalServerCommandStack stack;
    test::TableLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    CountedSaves saves;
    std::unique_ptr<ShopManager> shop;
    std::unique_ptr<ShopPurchaseManager> flow;
    // Plays the save file: startGame leaves it alone, so it carries the state from one run to the
    // next.
    std::string disk;
};

TEST_F(ShopPurchaseLedgerTest, AnHCPurchaseKilledAtEachStepChargesAndGivesOnceAndTheLedgerFollows) {
    login();
    save.playerBucket.Inventory.fb = 100;
    save.playerBucket.Inventory.hd = 0;
    inventory->InitialiseHCBalanceWithServer();
    saveReachesDisk();
    // An empty outbox means the opening balance is settled with the server before the first kill.
    waitFor([&] { return !save.playerBucket.hcOutbox.has_value(); });

    enum class Kill { BeforeTheSave, AfterTheSave, AfterTheLedger };
    for (const Kill at : {Kill::BeforeTheSave, Kill::AfterTheSave, Kill::AfterTheLedger}) {
        SCOPED_TRACE(static_cast<int>(at));
        // Read anew each round, because the rounds build on each other: a round that starts at 100
        // ends at 100 when killed before the save and at 90 when killed after it.
        const std::int64_t hc = inventory->GetHC(), sc = inventory->GetSC();
        const int count = bought();
        saves.asked = 0;
        flow->ConfirmPurchaseItem(seedBag());
        // The price, the contents and the count in the frame of the purchase, and the save asked for.
        EXPECT_EQ(inventory->GetHC(), hc - 10);
        EXPECT_EQ(inventory->GetSC(), sc + 200);
        EXPECT_EQ(bought(), count + 1);
        EXPECT_EQ(saves.asked, 1);
        // Just the disk is updated here; the server is not told, so the next start has to bring
        // the ledger down by 10.
        if (at == Kill::AfterTheSave) disk = save.ToJson();
        if (at == Kill::AfterTheLedger) {
            saveReachesDisk();
            waitFor([&] { return !save.playerBucket.hcOutbox.has_value(); });
        }
        // Back to defaults first, so that nothing the dead run had in memory lies under the loaded
        // values.
        save.GenerateDefaultState();
        save.FromJsonOverwrite(disk);
        startGame();
        inventory->InitialiseHCBalanceWithServer();
        saveReachesDisk();
        waitFor([&] { return !save.playerBucket.hcOutbox.has_value(); });
        // A purchase that never reached the disk is gone as a whole: price, contents and count. In
        // the other two rounds all three stay, once.
        const bool kept = at != Kill::BeforeTheSave;
        EXPECT_EQ(inventory->GetHC(), hc - (kept ? 10 : 0));
        EXPECT_EQ(inventory->GetSC(), sc + (kept ? 200 : 0));
        EXPECT_EQ(bought(), count + (kept ? 1 : 0));
        EXPECT_EQ(serverBalance(), inventory->GetHC());
    }
}

}  // namespace shop_ledger_test
}  // namespace
