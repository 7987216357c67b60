// The shop's purchase flow over the fixture's inventory: asking, currency purchases, the delivery of
// confirmed store orders, the thank-you texts and the global packs' public counters on the local
// server. The store road's kills are in IAPListenerTest.
#include "platform/Managers/ShopPurchaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Store/StoreTypes.h"
#include "platform-server/LoginData.h"
#include "platform-server/PendingIAP.h"
#include "platform-server/PublicCounterData.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/GlobalPackData.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"
#include "services/Singular/SingularController.h"
#include "tests/support/LocalServerCommandStack.h"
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

// The packs below carry the short form O_HC1, while prices and store orders name the product by
// this full lower-case id.
constexpr const char* kFirstGemsSku = "com.pellumbra.glissom.o_hc1";
constexpr const char* kRotatedOutSku = "com.pellumbra.glissom.o_hc2";

class ShopPurchaseManagerTest : public test::PlayerInventoryFixture {
protected:
    // Packs, rows and texts come first, since the shop builds its catalogue from them; the flow is
    // set up over the finished shop.
    void SetUp() override {
        time.SetEpoch(1700000000);
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        // In this fixture a short SKU of "-" goes with a price in game currency, such as 60 hard
        // currency here, and a real short SKU goes with a price in USD.
        addPack("O_BASIC_001", "-", "HC_60", {"SC:200"}, "PACK_BASIC_001_TITLE");
        // In no row either, which does not matter to its test: record() makes the detail straight
        // from the reference data.
        addPack("O_DAILYDEAL_001", "-", "HC_5", {"SC:50"}, "PACK_DEAL_TITLE");
        addPack("O_BASIC_002", "-", "SC_500", {"HC:5"}, "PACK_BASIC_002_TITLE");
        addPack("O_HC1", "O_HC1", "", {"HC:100"}, "PACK_HC1_TITLE", 0.99f);
        // Sold once, now in no row: a purchase of it still delivers.
        addPack("O_HC2", "O_HC2", "", {"HC:300"}, "PACK_HC2_TITLE", 4.99f);
        addRow(1, {"O_HC1"});
        addRow(2, {"O_BASIC_001"});
        addRow(3, {"O_BASIC_002"});
        // Fixed texts let the tests compare whole sentences: a price of HC_60 fills {2} and {3}
        // and reads "for 60 gems".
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
        // The component sits on a scene object of the engine; the tests reach the delayed
        // thank-you by ticking that engine.
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        shop.Init(*inventory, &reference, &texts, &time, {}, &misc);
        built = shop.ManualStart();
        // The build is a task, so the engine has to run until it completes before the flow and the
        // tests ask for packs.
        ASSERT_TRUE(engine.runUntil([&] { return built.isCompleted(); }, 100));
        flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, nullptr, analytics,
                  misc, nullptr);
        flow.ManualStart();
        // Plays the store's answer with its prices, keyed by the full product id and not by the
        // short SKU.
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
        // The pack is filled by hand and not read from data, so the step that follows loading has
        // to be called here, after the fields are set.
        pack->OnAfterDeserialize();
        reference.ShopPackData.push_back(pack);
    }
    void addRow(int id, std::vector<std::string> packs) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->packs = packs;
        // The list is copied into packs first and moved here last; the other way round the first
        // field would get an emptied list.
        row->Packs = std::move(packs);
        row->sortStyle = "ordered";
        reference.ShopListData.push_back(row);
    }
    // The catalogue's record of a pack, made on demand.
    std::shared_ptr<ShopViewItemDetail> pack(const std::string& name) {
        // An unknown name fails the test but still returns the empty pointer, so a caller that
        // reads through the result needs a name the catalogue has.
        auto record = shop.TryGetPackItem(name);
        EXPECT_TRUE(record) << name;
        return record;
    }
    // A record of the pack's row bound to its saved record, as the catalogue makes one.
    std::shared_ptr<ShopViewItemDetail> record(const std::string& name, ShopViewItemTypes type) {
        // Unlike pack(), this lets the test choose the type, so the same data can be sold as a
        // basic pack, a daily deal or a limited one.
        auto made = std::make_shared<ShopViewItemDetail>();
        for (const auto& row : reference.ShopPackData)
            if (row->id == name) made->Init(type, *row);
        // The saved entry must exist before the record is bound to it; this is the entry whose
        // count bought() reads.
        inventory->GetOrCreateShopItem(name);
        made->BindBucketData(inventory->ShopBucketData(), name);
        return made;
    }
    int bought(const std::string& name) {
        const auto& items = inventory->ShopBucketData()->itemDataDict;
        const auto found = items.find(name);
        // A pack with no saved entry counts as bought 0 times.
        return found == items.end() ? 0 : found->second.numPurchased;
    }

    test::TableLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    Gatewise::CoroutineManager* runner = nullptr;
    ShopManager shop;
    // Declared after the shop, the dialogs and the texts it is given, so it is destroyed before
    // them.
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
    // Each balance is one short of the price, 59 for 60 gems and 499 for 500 coins, and the last
    // two numbers say which of the two buy dialogs must open.
    const Case cases[] = {{"O_BASIC_001", ShopViewItemTypes::Basic, 59, 0, 1, 0},
                          {"O_BASIC_002", ShopViewItemTypes::Basic, 0, 499, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        // The recorder adds up what it is shown, so it starts empty for each case.
        dialogs = {};
        save.playerBucket.Inventory.fb = c.hc;
        save.playerBucket.Inventory.hd = c.sc;
        int closed = 0;
        // The two callbacks before the close action are left null, as nothing is confirmed in this
        // test.
        flow.TryPurchaseItem(record(c.pack, c.type), nullptr, nullptr, [&] { ++closed; });
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(dialogs.buyHC, c.buyHC);
        EXPECT_EQ(dialogs.buySC, c.buySC);
        EXPECT_TRUE(dialogs.opened.empty()) << "no confirmation";
        // Being refused must leave both balances as they were.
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
    // The expected balances are written as sums from 100 gems and 1000 coins: the seed bag leaves
    // 40 and 1200. The gem pouch, paid in coins, expects no thanks either.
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
        // Presses the button by hand. The engine does not tick before the checks below, so price,
        // contents and count must all be settled inside this call.
        dialogs.opened[0].confirm();
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(hc(), c.hc);
        EXPECT_EQ(sc(), c.sc);
        EXPECT_EQ(bought(c.pack), 1);
        EXPECT_TRUE(dialogs.thanks.empty() && dialogs.notices.empty()) << "the thanks come a second later";
        // Twelve steps of 0.1 seconds carry the flow past the one-second delay of the thank-you.
        engine.tickSeconds(1.2, 0.1);
        // The text may come up as thanks or as a plain notice, so the two lists are counted
        // together.
        EXPECT_EQ(dialogs.thanks.size() + dialogs.notices.size(), c.thanked ? 1u : 0u);
    }
}

// The pack holds 100 gems. The first purchase gives 200 and its confirmation strikes out the 100;
// the next gives the plain 100.
TEST_F(ShopPurchaseManagerTest, TheFirstHardCurrencyPackConfirmsAndGivesTwiceItsCountOnce) {
    auto gems = pack("O_HC1");
    // Checks that the store price has reached the record before its confirmation is asked for.
    ASSERT_GT(gems->RealLocalCurrency, 0.0f);
    flow.TryPurchaseItem(gems);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_NE(dialogs.opened[0].text.find("<s>100</s> 200 gems"), std::string::npos)
        << dialogs.opened[0].text;
    int firsts = 0;
    const eng::Connection first = flow.OnFirstHCPurchased.connect([&] { ++firsts; });
    const std::int64_t before = hc();
    // Plays the store's confirmed order directly, with no store behind it; the last argument is
    // left null.
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-1", nullptr), PurchaseDelivery::Delivered);
    EXPECT_EQ(hc() - before, 200);
    engine.tickSeconds(1.2, 0.1);
    ASSERT_EQ(dialogs.thanks.size() + dialogs.notices.size(), 1u);
    // Takes the one text from whichever list received it.
    const std::string thanks = dialogs.thanks.empty() ? dialogs.notices[0] : dialogs.thanks[0];
    EXPECT_NE(thanks.find("200"), std::string::npos) << thanks;
    EXPECT_EQ(firsts, 1);
    // The second one gives the plain count, and its name shows it.
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-2", nullptr), PurchaseDelivery::Delivered);
    // Measured from before the first order: 200 for the first and 100 for the second.
    EXPECT_EQ(hc() - before, 300);
    // Drops the first confirmation, so that entry 0 below is the new one.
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
    // The order of the cases matters, since the inventory is kept between them: the second repeats
    // the id the first one delivered, and the last gives a plain 300 because the doubled first
    // purchase is already used up.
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
        // Taken per case, so given is what this order adds and not a running total.
        const std::int64_t before = hc();
        int finished = 0;
        const eng::Connection ends = flow.OnPurchaseFinished.connect([&] { ++finished; });
        EXPECT_EQ(flow.OnPurchaseItemSuccess(c.sku, c.id, nullptr), c.answer);
        EXPECT_EQ(hc() - before, c.given);
        // An id is remembered after a delivery and still known when it comes again. An
        // undeliverable one is not remembered, so the same order can still be delivered if it
        // returns.
        EXPECT_EQ(inventory->WasPurchaseDelivered(c.id), c.answer != PurchaseDelivery::Undeliverable);
        engine.tickSeconds(1.2, 0.1);
        if (c.failure != nullptr) {
            // The whole list is compared, so a second notice would fail as well as a wrong text.
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.failure});
            EXPECT_EQ(finished, 1);
        } else {
            // An order that was already delivered gives nothing and does not announce an end
            // either.
            EXPECT_EQ(finished, c.answer == PurchaseDelivery::Delivered ? 1 : 0);
        }
    }
    // Two orders named this pack, but they shared one id, so it counts once.
    EXPECT_EQ(bought("O_HC1"), 1);
    EXPECT_EQ(bought("O_HC2"), 1);
}

// A paid purchase this run did not start is offered to the player with its pack's lines; one whose
// product no pack sells is not offered (it stays in the store for a later start).
TEST_F(ShopPurchaseManagerTest, AnUnknownSourcePurchaseOffersItsClaim) {
    texts.texts["PURCHASE_CONFIRMATION_TITLE"] = "Uncollected";
    texts.texts["PURCHASE_CONFIRMATION_DESC_FORMAT"] = "Collect?\n{0}";
    // One content line: the amount, then its name, as in "100 x " below.
    texts.texts["SHOP_CONTENT_ITEM_TEXT_2"] = "{0} x {1}";
    // Builds a paid order for one piece of the given product, as the store would hand it over at a
    // start.
    const auto pending = [](const std::string& sku) {
        eng::StoreOrder order;
        order.transactionId = "T-9";
        order.cart = {{sku, 1}};
        return Stagehold::PendingIAP(order);
    };
    flow.OnPurchaseSourceUnknown(pending(kFirstGemsSku));
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // A search from position 0 that must return 0 is a test for the beginning of the text; what
    // follows "100 x " is left open.
    EXPECT_EQ(dialogs.opened[0].text.rfind("Uncollected\n\nCollect?\n100 gems\n100 x ", 0), 0u)
        << dialogs.opened[0].text;
    // The player must be able to answer both ways, so both actions have to be set.
    EXPECT_TRUE(dialogs.opened[0].confirm && dialogs.opened[0].cancel);
    flow.OnPurchaseSourceUnknown(pending("com.pellumbra.glissom.nothing"));
    // Still the one dialog from before: the unknown product opened none.
    EXPECT_EQ(dialogs.opened.size(), 1u);
}

// A store purchase is reported to attribution once, with the pack's store price and its transaction.
TEST_F(ShopPurchaseManagerTest, ADeliveredStorePurchaseIsReportedToAttribution) {
    Quorrel::Singular::SingularController singular;
    singular.ManualStart(std::nullopt);
    // SetUp gave the flow no attribution controller, so it is set up again with this one before
    // the purchase.
    flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, &singular, analytics, misc,
              nullptr);
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kFirstGemsSku, "T-7", nullptr), PurchaseDelivery::Delivered);
    const auto& calls = eng::FakeAttributionService::current().calls();
    // Whole lines are compared, so a second report, another currency or another price would each
    // change the result from 1.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "purchase com.pellumbra.glissom.o_hc1 USD 0.99 -"), 1);
}

// The calendar's global packs, each sold for real money, gems or coins, over the local server's public
// counters: the flow raises a pack's counter once per purchase it delivers, whether or not a block
// shows the pack, and however many do.
class ShopPurchaseCounterTest : public ShopPurchaseManagerTest {
protected:
    static constexpr const char* kLimitedSku = "com.pellumbra.glissom.o_limited_001";

    // These packs and the row must be added before the base SetUp, which builds the catalogue from
    // them; the login comes after it and before any counter is touched.
    void SetUp() override {
        addPack("O_LIMITED_001", "O_LIMITED_001", "", {"SC:200"}, "PACK_LIMITED_TITLE", 1.99f);
        addPack("O_LIMITED_002", "-", "HC_10", {"SC:200"}, "PACK_LIMITED_TITLE");
        addPack("O_LIMITED_003", "-", "SC_10", {"HC:1"}, "PACK_LIMITED_TITLE");
        addPack("O_LIMITED_004", "-", "HC_10", {"SC:200"}, "PACK_LIMITED_TITLE");
        addRow(4, {"O_LIMITED_001"});
        ShopPurchaseManagerTest::SetUp();
        Login();
        // The base gave the flow no command factory. It is disposed and set up again with the
        // local server's, since without one it cannot send an increment.
        flow.Dispose();
        flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, nullptr, analytics,
                  misc, nullptr, stack.factory.get());
        flow.ManualStart();
        shop.SetSkuPrice(
            {{kFirstGemsSku, {"USD", 0.99}}, {kRotatedOutSku, {"USD", 4.99}}, {kLimitedSku, {"USD", 1.99}}});
        // The running event's packs: three with a stock of 500, one whose stock has no limit.
        std::map<std::string, VerrinGamePlatform::Managers::GlobalPackData> packs;
        for (const char* name : {"O_LIMITED_001", "O_LIMITED_002", "O_LIMITED_003", "O_LIMITED_004"}) {
            auto& data = packs[name];
            // An empty quantity stands for a stock without a limit; a purchase of such a pack
            // raises no counter, as the cases below expect.
            data.quantityRemaining = std::string(name) == "O_LIMITED_004" ? std::nullopt : std::optional(500);
            data.secondsRemaining = 3600;
        }
        shop.SetValidGlobalPacks(std::move(packs));
    }

    void waitFor(const std::function<bool()>& done) {
        // On a timeout the end of the log is printed, which shows what the flow last did.
        ASSERT_TRUE(engine.runUntil(done, std::numeric_limits<int>::max(), 60.0)) << log.tail();
    }
    void Login() {
        std::optional<Stagehold::LoginData> answer;
        stack.client->Login("device-145", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                            std::nullopt, [&](Stagehold::LoginData& d) { answer = d; });
        waitFor([&] { return answer.has_value(); });
        stack.client->SetAccessToken(answer->access_token);
    }
    // The server's count of the pack's counter; 0 before its first increment.
    std::int32_t Counter(const std::string& pack) {
        // The flow's log lines name the counter with the same prefix, as in Glissom.O_LIMITED_001.
        const std::string key = "Glissom." + pack;
        std::optional<std::int32_t> value;
        // Kept apart from the value, so an answer without a usable counter still ends the wait and
        // reads as 0.
        bool answered = false;
        stack.client->PublicCounterCheck(key, [&](Stagehold::PublicCounterData& data) {
            answered = true;
            if (data.IsSuccessStatusCode && data.Counter.counter_key == key)
                value = data.Counter.counter_value;
        });
        waitFor([&] { return answered; });
        return value.value_or(0);
    }
    // The increments the flow has logged as answered, of any counter.
    std::size_t Increments() const {
        // Counts the lines of success and of failure alike, since both begin with the same words.
        std::size_t count = 0;
        for (const std::string& line : log.lines(eng::LogType::Log))
            if (line.find("[ShopManager] increment public counter:") != std::string::npos) ++count;
        return count;
    }
    // Lets the answer of any increment sent arrive, then the number the flow logged.
    std::size_t IncrementsAnswered() {
        // That no increment came cannot be waited for, so half a second is given in which a late
        // or second one would show up.
        engine.tickSeconds(0.5, 0.05);
        return Increments();
    }

    test::LocalServerCommandStack stack;
};

TEST_F(ShopPurchaseCounterTest, ADeliveredPurchaseOfAGlobalPackRaisesItsCounterOnceWithNoBlockShowingIt) {
    enum class Paid { Store, Gems, Coins };
    struct Case {
        const char* name;
        const char* pack;
        Paid paid;
        std::int64_t hc;
        int raised;
    };
    // Only a delivered pack of the event with a limited stock raises a counter. The other three
    // cases each miss one condition: the price is not met, the stock has no limit, or the pack is
    // in no event.
    const Case cases[] = {
        {"bought in the store", "O_LIMITED_001", Paid::Store, 100, 1},
        {"bought with gems", "O_LIMITED_002", Paid::Gems, 100, 1},
        {"bought with coins", "O_LIMITED_003", Paid::Coins, 100, 1},
        {"too few gems: not bought", "O_LIMITED_002", Paid::Gems, 5, 0},
        {"a stock without a limit", "O_LIMITED_004", Paid::Gems, 100, 0},
        {"a pack of no running event", "O_BASIC_001", Paid::Gems, 100, 0},
    };
    int transaction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        save.playerBucket.Inventory.fb = c.hc;
        save.playerBucket.Inventory.hd = 1000;
        // The server keeps its counts between cases, and O_LIMITED_002 appears in two of them, so
        // each case measures the difference.
        const std::int32_t before = Counter(c.pack);
        const int count = bought(c.pack);
        if (c.paid == Paid::Store) {
            // Each store order gets a new id; a repeated one would be answered as already
            // delivered.
            EXPECT_EQ(flow.OnPurchaseItemSuccess(kLimitedSku, "T-" + std::to_string(++transaction), nullptr),
                      PurchaseDelivery::Delivered);
        } else {
            // Goes straight to the purchase, past the question to the player, even when the
            // balance is too small.
            flow.ConfirmPurchaseItem(record(c.pack, ShopViewItemTypes::Limited));
        }
        // The gem balance tells whether the purchase goes through: 5 does not pay the price of 10,
        // while 100 pays for every pack sold for gems here, the dearest costing 60.
        EXPECT_EQ(bought(c.pack), count + (c.hc >= 10 ? 1 : 0));
        if (c.raised > 0) {
            // The name is part of the text waited for, so the increment of another pack cannot end
            // the wait.
            const std::string answered =
                "[ShopManager] increment public counter:Glissom." + std::string(c.pack) + " success";
            waitFor([&] { return log.contains(answered); });
        }
        // The wait above proves at least one increment; this proves there was no second, and in
        // the cases that expect 0 that there was none.
        EXPECT_EQ(IncrementsAnswered(), static_cast<std::size_t>(c.raised));
        EXPECT_EQ(Counter(c.pack), before + c.raised);
        // Lets the delayed thank-you of this case run out before the next one begins.
        engine.tickSeconds(1.2, 0.1);
    }

    // A flow given no command factory still delivers; the increment it cannot send is logged as failed.
    flow.Dispose();
    flow.Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, nullptr, analytics, misc,
              nullptr);
    flow.ManualStart();
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kLimitedSku, "T-0", nullptr), PurchaseDelivery::Delivered);
    // Checked with no tick in between: with nothing to send through, the failure is logged within
    // the delivery itself.
    EXPECT_TRUE(log.contains("[ShopManager] increment public counter:Glissom.O_LIMITED_001 failure"));
}

// The store's order outlives the run that bought it: the start that delivers it raises the counter,
// and an order the save holds as delivered raises nothing however often the store hands it back.
TEST_F(ShopPurchaseCounterTest, ARecoveredPurchaseRaisesTheCounterOnceAndADeliveredOneNothing) {
    struct Step {
        const char* name;
        bool restart;  // a new start of the game before the store hands the order
        PurchaseDelivery answer;
        int counted;  // the counter since the purchase
    };
    // The steps share one transaction id and one inventory. The first must be a restart, since no
    // run exists until then.
    const Step steps[] = {
        {"delivered at the next start", true, PurchaseDelivery::Delivered, 1},
        {"handed again in that run", false, PurchaseDelivery::AlreadyDelivered, 1},
        {"handed again at a later start", true, PurchaseDelivery::AlreadyDelivered, 1},
    };
    // Starts at zero, so the 200 expected at each step is what the pack gave in total.
    save.playerBucket.Inventory.hd = 0;
    const std::int32_t before = Counter("O_LIMITED_001");
    // The purchase started; the game went before the store answered.
    flow.ConfirmPurchaseItem(shop.TryGetPackItem("O_LIMITED_001"));
    // Ends the run that started the purchase; the flows made below know of it only through what
    // they are given.
    flow.Dispose();
    std::unique_ptr<ShopPurchaseManager> run;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        log.clear();
        if (step.restart) {
            // The old run is destroyed before its successor is made, so two flows are never alive
            // over the same shop and inventory.
            run.reset();
            run = std::make_unique<ShopPurchaseManager>();
            run->Init(*inventory, time, nullptr, texts, shop, dialogs, runner, reference, nullptr, analytics,
                      misc, nullptr, stack.factory.get());
            run->ManualStart();
        }
        EXPECT_EQ(run->OnPurchaseItemSuccess(kLimitedSku, "T-1", nullptr), step.answer);
        if (step.answer == PurchaseDelivery::Delivered)
            waitFor([&] { return log.contains("increment public counter:Glissom.O_LIMITED_001 success"); });
        EXPECT_EQ(IncrementsAnswered(), step.answer == PurchaseDelivery::Delivered ? 1u : 0u);
        // Measured from before the purchase, so the counter must stay at one more through all
        // three steps, not just in the first.
        EXPECT_EQ(Counter("O_LIMITED_001"), before + step.counted);
        EXPECT_EQ(sc(), 200) << "given once";
        EXPECT_EQ(bought("O_LIMITED_001"), 1);
    }
    run.reset();
}

// Two blocks show the pack (listed twice): one purchase raises the server's counter once, and each
// block counts the last one sold down to sold out without waiting for the catalogue.
TEST_F(ShopPurchaseCounterTest, TheLastOfAGlobalPackSoldRaisesTheServersCounterOnceHoweverManyBlocksShowIt) {
    using VerrinGamePlatform::UI::ShopItemPackBlock;
    // The blocks get their texts and the shop through this container; binding the fixture's own
    // objects makes them show the same catalogue the flow sells from.
    eng::Container container;
    container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
    container.bindInstance<ShopManager>(shop);
    VerrinGamePlatform::Installers::BindTemplateFactory<ShopItemPackBlock::Factory>(
        container, {ShopItemPackBlock::TemplateName, &ShopItemPackBlock::BuildTemplate}, "pack");
    container.build();
    const auto record = shop.TryGetPackItem("O_LIMITED_001");
    ASSERT_TRUE(record);
    // The flow finds the pack by its SKU and the blocks are handed a record; unless both are the
    // same object, a sale would not show in the blocks.
    ASSERT_EQ(shop.GetPurchaseItemDetailBySKU(kLimitedSku).second, record) << "the record the blocks show";
    // One left, so a single purchase takes the pack to sold out.
    record->SetGlobalQuantityRemaining(1);
    std::vector<ShopItemPackBlock*> blocks;
    for (int i = 0; i < 2; ++i) {
        ShopItemPackBlock& block = container.resolve<ShopItemPackBlock::Factory>().Create();
        // A tick after the block is made and another after it is shown let the engine work on it
        // before its count is read.
        engine.tick(0.05);
        block.ShowBlock(record);
        engine.tick(0.05);
        ASSERT_EQ(block.GlobalQuantityRemaining(), 1);
        blocks.push_back(&block);
    }
    const std::int32_t before = Counter("O_LIMITED_001");
    // Cleared after the setup, so that the lines counted below come from this purchase.
    log.clear();
    EXPECT_EQ(flow.OnPurchaseItemSuccess(kLimitedSku, "T-1", nullptr), PurchaseDelivery::Delivered);
    // Looked at before the next tick and before the server's answer: the count, the icon and the
    // button must have changed within the delivery.
    for (ShopItemPackBlock* block : blocks) {
        EXPECT_EQ(block->GlobalQuantityRemaining(), 0);
        EXPECT_TRUE(block->SoldOutIcon.get()->activeSelf());
        EXPECT_FALSE(block->BuyButtonInteractable());
    }
    waitFor([&] { return log.contains("increment public counter:Glissom.O_LIMITED_001 success"); });
    // Two blocks went to 0, yet the increment comes from the flow, so there is one and not one per
    // block.
    EXPECT_EQ(IncrementsAnswered(), 1u);
    EXPECT_EQ(Counter("O_LIMITED_001"), before + 1);
    // The blocks go while the container and the record they use still exist; the ticks after it
    // give the engine time to finish them and the delayed thank-you.
    for (ShopItemPackBlock* block : blocks) block->sceneObject().destroy();
    engine.tickSeconds(1.2, 0.1);
}

}  // namespace shop_purchase_test
}  // namespace
