// The shop's purchase flow over the fixture's inventory: asking, currency purchases, the delivery of
// confirmed store orders and the thank-you texts. The store road's kills are in IAPListenerTest.
#include "platform/Managers/ShopPurchaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "services/Singular/SingularController.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {
namespace shop_purchase_test {

using Stagehold::PurchaseDelivery;
using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopPurchaseManager;
using VerrinGamePlatform::Managers::ShopViewItemDetail;

constexpr const char* kFirstGemsSku = "com.pellumbra.glissom.o_hc1";
constexpr const char* kRotatedOutSku = "com.pellumbra.glissom.o_hc2";

class ShopPurchaseManagerTest : public test::PlayerInventoryFixture {
protected:
    void SetUp() override {
        time.SetEpoch(1700000000);
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        addPack("O_BASIC_001", "-", "HC_60", {"SC:200"}, "PACK_BASIC_001_TITLE");
        addPack("O_DAILYDEAL_001", "-", "HC_5", {"SC:50"}, "PACK_DEAL_TITLE");
        addPack("O_BASIC_002", "-", "SC_500", {"HC:5"}, "PACK_BASIC_002_TITLE");
        addPack("O_HC1", "O_HC1", "", {"HC:100"}, "PACK_HC1_TITLE", 0.99f);
        // Sold once, now in no row: a purchase of it still delivers.
        addPack("O_HC2", "O_HC2", "", {"HC:300"}, "PACK_HC2_TITLE", 4.99f);
        addRow(1, {"O_HC1"});
        addRow(2, {"O_BASIC_001"});
        addRow(3, {"O_BASIC_002"});
        texts.texts = {{"SHOP_CANAFFORD_TEXT_SINGLE", "Buy {1}{0} for {2} {3}"},
                       {"SHOP_REAL_MONEY_TEXT", " (store)"},
                       {"HC_PLURAL", "gems"},
                       {"SC_PLURAL", "coins"},
                       {"PACK_BASIC_001_TITLE", "Seed bag"},
                       {"PACK_BASIC_002_TITLE", "Gem pouch"},
                       {"PACK_DEAL_TITLE", "Deal"},
                       {"PACK_HC1_TITLE", "100 gems"},
                       {"PACK_HC2_TITLE", "300 gems"},
                       {"DIALOG_AMAZING", "Amazing: {0}"},
                       {"DIALOG_APPRECIATE", "Thanks: {0}"},
                       {"PURCHASE_FAIL_TITLE", "Purchase failed"},
                       {"PURCHASE_FAIL_PRODUCT_UNAVAILABLE", "Not for sale."}};
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        shop.Init(*inventory, &reference, &texts, &time, {}, &misc);
        built = shop.ManualStart();
        ASSERT_TRUE(engine.runUntil([&] { return built.isCompleted(); }, 100));
        flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, nullptr, analytics,
                  misc, nullptr);
        flow.ManualStart();
        shop.SetSkuPrice({{kFirstGemsSku, {"USD", 0.99}}, {kRotatedOutSku, {"USD", 4.99}}});
    }

    void addPack(const std::string& id, const std::string& shortSku, const std::string& price,
                 std::vector<std::string> contents, const std::string& title, float priceUSD = 0.0f) {
        auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
        pack->id = id;
        pack->title = title;
        pack->shortSku = shortSku;
        pack->priceCurrency = price;
        pack->priceUSD = priceUSD;
        pack->active = true;
        pack->contents = std::move(contents);
        pack->OnAfterDeserialize();
        reference.ShopPackData.push_back(pack);
    }
    void addRow(int id, std::vector<std::string> packs) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->packs = packs;
        row->Packs = std::move(packs);
        row->sortStyle = "ordered";
        reference.ShopListData.push_back(row);
    }
    // The catalogue's record of a pack, made on demand.
    std::shared_ptr<ShopViewItemDetail> pack(const std::string& name) {
        auto record = shop.TryGetPackItem(name);
        EXPECT_TRUE(record) << name;
        return record;
    }
    // A record of the pack's row bound to its saved record, as the catalogue makes one.
    std::shared_ptr<ShopViewItemDetail> record(const std::string& name, ShopViewItemTypes type) {
        auto made = std::make_shared<ShopViewItemDetail>();
        for (const auto& row : reference.ShopPackData)
            if (row->id == name) made->Init(type, *row);
        inventory->GetOrCreateShopItem(name);
        made->BindBucketData(inventory->ShopBucketData(), name);
        return made;
    }
    int bought(const std::string& name) {
        const auto& items = inventory->ShopBucketData()->itemDataDict;
        const auto found = items.find(name);
        return found == items.end() ? 0 : found->second.numPurchased;
    }

    test::TableLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    Gatewise::CoroutineManager* runner = nullptr;
    ShopManager shop;
    ShopPurchaseManager flow;
    eng::Task<> built;
};

TEST_F(ShopPurchaseManagerTest, TooLittleCurrencyOpensTheBuyDialogAndRunsTheCloseAction) {
    struct Case {
        const char* pack;
        ShopViewItemTypes type;
        std::int64_t hc, sc;
        int buyHC, buySC;
    };
    const Case cases[] = {{"O_BASIC_001", ShopViewItemTypes::Basic, 59, 0, 1, 0},
                          {"O_BASIC_002", ShopViewItemTypes::Basic, 0, 499, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        dialogs = {};
        save.playerBucket.Inventory.fb = c.hc;
        save.playerBucket.Inventory.hd = c.sc;
        int closed = 0;
        flow.TryPurchaseItem(record(c.pack, c.type), nullptr, nullptr, [&] { ++closed; });
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(dialogs.buyHC, c.buyHC);
        EXPECT_EQ(dialogs.buySC, c.buySC);
        EXPECT_TRUE(dialogs.opened.empty()) << "no confirmation";
        EXPECT_EQ(hc(), c.hc);
        EXPECT_EQ(sc(), c.sc);
    }
}

// A currency purchase takes the price, gives the contents and counts the pack in the frame of the
// confirmation; the thank-you follows a second later, except for a daily deal.
TEST_F(ShopPurchaseManagerTest, ACurrencyPurchaseSpendsGivesAndCountsInTheFrameOfItsConfirmation) {
    struct Case {
        const char* pack;
        ShopViewItemTypes type;
        const char* asked;
        std::int64_t hc, sc;
        bool thanked;
    };
    const Case cases[] = {
        {"O_BASIC_001", ShopViewItemTypes::Basic, "Buy Seed bag for 60 gems", 100 - 60, 1000 + 200, true},
        {"O_DAILYDEAL_001", ShopViewItemTypes::DailyDeal, "Buy Deal for 5 gems", 100 - 5, 1000 + 50, false},
        {"O_BASIC_002", ShopViewItemTypes::Basic, "Buy Gem pouch for 500 coins", 100 + 5, 1000 - 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        dialogs = {};
        save.playerBucket.Inventory.fb = 100;
        save.playerBucket.Inventory.hd = 1000;
        int confirmed = 0;
        flow.TryPurchaseItem(record(c.pack, c.type), [&] { ++confirmed; });
        ASSERT_EQ(dialogs.opened.size(), 1u);
        EXPECT_EQ(dialogs.opened[0].text, c.asked);
        dialogs.opened[0].confirm();
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(hc(), c.hc);
        EXPECT_EQ(sc(), c.sc);
        EXPECT_EQ(bought(c.pack), 1);
        EXPECT_TRUE(dialogs.thanks.empty() && dialogs.notices.empty()) << "the thanks come a second later";
        engine.tickSeconds(1.2, 0.1);
        EXPECT_EQ(dialogs.thanks.size() + dialogs.notices.size(), c.thanked ? 1u : 0u);
    }
}

TEST_F(ShopPurchaseManagerTest, TheFirstHardCurrencyPackConfirmsAndGivesTwiceItsCountOnce) {
    auto gems = pack("O_HC1");
    ASSERT_GT(gems->RealLocalCurrency, 0.0f);
    flow.TryPurchaseItem(gems);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_NE(dialogs.opened[0].text.find("<s>100</s> 200 gems"), std::string::npos)
        << dialogs.opened[0].text;
    int firsts = 0;
    const eng::Connection first = flow.OnFirstHCPurchased.connect([&] { ++firsts; });
    const std::int64_t before = hc();
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-1", nullptr), PurchaseDelivery::Delivered);
    EXPECT_EQ(hc() - before, 200);
    engine.tickSeconds(1.2, 0.1);
    ASSERT_EQ(dialogs.thanks.size() + dialogs.notices.size(), 1u);
    const std::string thanks = dialogs.thanks.empty() ? dialogs.notices[0] : dialogs.thanks[0];
    EXPECT_NE(thanks.find("200"), std::string::npos) << thanks;
    EXPECT_EQ(firsts, 1);
    // The second one gives the plain count, and its name shows it.
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-2", nullptr), PurchaseDelivery::Delivered);
    EXPECT_EQ(hc() - before, 300);
    dialogs.opened.clear();
    flow.TryPurchaseItem(gems);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text.find("<s>"), std::string::npos) << dialogs.opened[0].text;
}

// What a confirmed store order gives, and what the storefront is told: an id the save holds gives
// nothing; a product no pack sells gives nothing, shows the failure and stays undelivered; a pack that
// left the catalogue still delivers.
TEST_F(ShopPurchaseManagerTest, AConfirmedOrderIsDeliveredOnceAndAnUnknownProductIsUndeliverable) {
    struct Case {
        const char* name;
        const char* sku;
        const char* id;
        PurchaseDelivery answer;
        std::int64_t given;
        const char* failure;
    };
    const Case cases[] = {
        {"a new order", kFirstGemsSku, "T-1", PurchaseDelivery::Delivered, 200, nullptr},
        {"the same id again", kFirstGemsSku, "T-1", PurchaseDelivery::AlreadyDelivered, 0, nullptr},
        {"no pack sells it", "com.pellumbra.glissom.nothing", "T-2", PurchaseDelivery::Undeliverable, 0,
         "Purchase failed\n\nNot for sale."},
        {"a pack in no row", kRotatedOutSku, "T-3", PurchaseDelivery::Delivered, 300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = {};
        const std::int64_t before = hc();
        int finished = 0;
        const eng::Connection ends = flow.OnPurchaseFinished.connect([&] { ++finished; });
        EXPECT_EQ(flow.OnPurchaseItemSuccess(c.sku, c.id, nullptr), c.answer);
        EXPECT_EQ(hc() - before, c.given);
        EXPECT_EQ(inventory->WasPurchaseDelivered(c.id), c.answer != PurchaseDelivery::Undeliverable);
        engine.tickSeconds(1.2, 0.1);
        if (c.failure != nullptr) {
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.failure});
            EXPECT_EQ(finished, 1);
        } else {
            EXPECT_EQ(finished, c.answer == PurchaseDelivery::Delivered ? 1 : 0);
        }
    }
    EXPECT_EQ(bought("O_HC1"), 1);
    EXPECT_EQ(bought("O_HC2"), 1);
}

// A store purchase is reported to attribution once, with the pack's store price and its transaction.
TEST_F(ShopPurchaseManagerTest, ADeliveredStorePurchaseIsReportedToAttribution) {
    Quorrel::Singular::SingularController singular;
    singular.ManualStart(std::nullopt);
    flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, &singular, analytics, misc,
              nullptr);
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-7", nullptr), PurchaseDelivery::Delivered);
    const auto& calls = eng::FakeAttributionService::current().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "purchase com.pellumbra.glissom.o_hc1 USD 0.99 -"), 1);
}

}  // namespace shop_purchase_test
}  // namespace
