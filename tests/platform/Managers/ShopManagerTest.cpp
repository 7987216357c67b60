// The shop catalogue over fake shop tables, a scripted counter server and the saved shop bucket: the
// view types, pack validity, the rows' active packs, the globally limited packs and their counts (also
// when the counter read fails at the local server), the version wipe, the records' sync and the showing
// rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/PublicCounterCheck.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RouteFault.h"
#include "platform-server/CalendarItem.h"
#include "platform-server/LoginData.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/PublicCounterData.h"
#include "platform-server/QuorrelGameCalendar.h"
#include "platform/Data/HCShopListItem.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "tests/support/LocalServerCommandStack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {

using VerrinGamePlatform::Data::HCShopListItem;
using VerrinGamePlatform::Data::ShopListItem;
using VerrinGamePlatform::Data::ShopPackItem;
using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopViewItemDetail;
using Types = VerrinGamePlatform::Enumerations::ShopViewItemTypes;

// The clock is fixed at this number of seconds, so event windows and times left can be compared
// exactly.
constexpr std::int64_t ShopTestNow = 1700000000;

// Answers each counter read at once from its table; a key it lacks gets the answer of the client's
// offline twin: a success that names no counter.
class CounterServer : public test::StubPlatformServer {
public:
    // The keys are full counter names such as "Glissom.O_LIMITED_001", and the values are the
    // numbers already sold.
    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> asked;

    void PublicCounterCheck(const std::string& key, ProcessPublicCounterDelegate callback) override {
        asked.push_back(key);
        Stagehold::PublicCounterData data(nullptr);
        // Success is set before the lookup, so a missing key gives a successful answer whose
        // status code and counter keep their defaults. Callers cannot tell a real count from a
        // missing one by the success flag alone.
        data.IsSuccessStatusCode = true;
        if (const auto found = counts.find(key); found != counts.end()) {
            data.StatusCode = 200;
            data.Counter.counter_key = key;
            data.Counter.counter_value = found->second;
        }
        // The callback runs before this method returns, so a count is known without waiting for
        // the network.
        if (callback) callback(data);
    }
};

class CounterFactory : public test::LedgerCommandFactory {
public:
    // The references are kept here besides being passed to the base, and both objects must outlive
    // the factory. The fixture therefore declares the counter server ahead of it.
    CounterFactory(Stagehold::IPlatformServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterCheck> PublicCounterCheck(
        const std::string& counterKey, CommandCallback onSuccess, CommandCallback onFail) override {
        return std::make_shared<Stagehold::ServerCommands::PublicCounterCheck>(
            counterKey, std::move(onSuccess), std::move(onFail), _server, _build);
    }

private:
    Stagehold::IPlatformServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

// Durations as their whole seconds, so a content's lifespan shows in its text.
class SecondsLocalisation : public test::TableLocalisationProvider {
public:
    std::string TimeSpanToLocalisedShortString(eng::TimeSpan span, bool) override {
        // The cast drops fractions of a second, so the texts compared in the tests hold whole
        // numbers.
        return std::to_string(static_cast<std::int64_t>(span.TotalSeconds())) + "s";
    }
};

// Holds a shop whose tables, calendar and save each test fills before it starts the shop. Content
// added after the start is not part of what the start built its rows from. The shop is the last
// member, so it is destroyed before the settings, factory and localisation that it holds pointers
// to.
class ShopManagerTest : public test::PlayerInventoryFixture {
protected:
    ShopManagerTest() {
        time.SetEpoch(ShopTestNow);
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Each level of the settings has to be created from the outside in. The event helper goes
        // through all of them without a check, so an empty level there would be undefined
        // behaviour.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        setMisc({{"shopVersion", "3"}, {"calendarUnlckScr", "100"}});
        // The saved version equals the configured "3" above, so starting the shop keeps the saved
        // records. A difference would wipe the purchases that tests put in beforehand.
        save.shopBucket.shopVersion = 3;
    }

    // Adds an active pack that costs 10 hard currency and has no store product, then lets the test
    // change it. The returned reference stays valid when more packs are added, because the table
    // holds shared pointers and growing it does not move the rows.
    ShopPackItem& pack(const std::string& id, const std::function<void(ShopPackItem&)>& edit = {}) {
        auto row = std::make_shared<ShopPackItem>();
        row->id = id;
        row->active = true;
        row->priceCurrency = "HC_10";
        row->shortSku = "-";
        if (edit) edit(*row);
        table<ShopPackItem>().items.push_back(row);
        return *row;
    }
    // Adds a shop row with its packs in the given order. The order matters for the "ordered"
    // style, which offers the first pack.
    void list(int id, std::vector<std::string> packs, const std::string& sortStyle = "ordered") {
        auto row = std::make_shared<ShopListItem>();
        row->id = id;
        row->Packs = std::move(packs);
        row->sortStyle = sortStyle;
        table<ShopListItem>().items.push_back(row);
    }
    void hcList(int id, std::vector<std::string> packs) {
        auto row = std::make_shared<HCShopListItem>();
        row->id = id;
        row->Packs = std::move(packs);
        row->sortStyle = "ordered";
        table<HCShopListItem>().items.push_back(row);
    }
    // The default window began a minute ago and ends in an hour, so the event is running and has
    // 3600 seconds left. An entry of the pack list is a pack id, or an id and a quantity joined by
    // "|".
    void event(const std::string& id, std::vector<std::string> packs, std::int64_t start = ShopTestNow - 60,
               std::int64_t end = ShopTestNow + 3600) {
        Stagehold::CalendarItem item;
        item.id = id;
        item.startTime = start;
        item.endTime = end;
        item.shopPacks = std::move(packs);
        settings.Data->settings->platformSettings->Glissom->calendar.push_back(std::move(item));
    }

    // The command factory is a parameter so that the same set-up works with the scripted counters
    // and with a client that talks to the local server. The reference tables are started first,
    // after the test has filled them, since the shop reads its packs and rows from there.
    void init(Stagehold::ServerCommands::IServerCommandFactory& commands) {
        reference.ManualStart();
        shop.Init(*inventory, &reference, &localisation, &time,
                  eng::LazyRef<VerrinGamePlatform::Managers::ICollectionManager>(&collection), &misc, nullptr,
                  {}, {}, {}, &settings, &commands, &analytics, {});
    }
    // Ticks the engine until the task ends and then requires success, since a failed task is
    // completed too. An ASSERT in a helper returns from that helper alone, so the calling test
    // goes on after a failure here.
    void run(const eng::Task<>& task) {
        ASSERT_TRUE(
            engine.runUntil([&] { return task.isCompleted(); }, std::numeric_limits<int>::max(), 60.0));
        ASSERT_TRUE(task.isCompletedSuccessfully());
    }
    void startShop() {
        init(counters);
        run(shop.ManualStart());
    }

    // Returns the first row with this id, or null. A hard-currency row may share its id with an
    // ordinary row; the ordinary one is found then, because hard-currency rows stand at the end of
    // the list.
    std::shared_ptr<VerrinGamePlatform::Managers::ShopViewItemIndex> row(int id) const {
        for (const auto& index : shop.ShopViewItemsIndexes())
            if (index->ID == id) return index;
        return nullptr;
    }
    // Looks without inserting, so asking never creates the record it asks about.
    bool saved(const std::string& name) const { return save.shopBucket.itemDataDict.contains(name); }

    Stagehold::PlatformSettingsManager settings;
    CounterServer counterServer;
    CounterFactory counters{counterServer, build};
    SecondsLocalisation localisation;
    ShopManager shop;
};

TEST_F(ShopManagerTest, NamesMapToTheirTypesAndBannersNeedNoRow) {
    pack("O_BASIC_005");
    pack("O_BASIC_004");
    pack("O_BASIC_006", [](ShopPackItem& p) { p.active = false; });
    pack("O_LIMITED_001", [](ShopPackItem& p) { p.isGlobalPack = true; });
    pack("O_VALUEPACK_001", [](ShopPackItem& p) { p.Contents = {{"glowbug", 1}}; });
    startShop();
    struct Case {
        const char* name;
        Types type;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{
             {"O_BASIC_005", Types::BeetleBank, true},  // tried before Basic
             {"O_BASIC_004", Types::Basic, true},
             {"O_BASIC_011", Types::Unknown, true},  // no pattern: valid without a row
             {"firstHCPurchaseHeading", Types::HardCoinBanner, true},
             {"O_BASIC_003", Types::Basic, false},          // no row
             {"O_BASIC_006", Types::Basic, false},          // inactive
             {"O_LIMITED_001", Types::Limited, false},      // global, of no running event
             {"O_VALUEPACK_001", Types::ValuePack, false},  // a glowbug before its tutorial
         }) {
        // The type is read from the name alone, so O_BASIC_003 is Basic though the table has no
        // such pack. Whether a pack is valid is a separate question that also depends on its row,
        // events and tutorial.
        EXPECT_EQ(ShopManager::ShopViewItemNameToType(c.name), c.type) << c.name;
        EXPECT_EQ(shop.IsPackValid(c.name), c.valid) << c.name;
    }
}

TEST_F(ShopManagerTest, ARecordCopiesItsRowAndAnUnknownCurrencySkipsOnlyThatPack) {
    // This row sets each value that the record derives: "HC_250" becomes a hard-currency price of
    // 250, the panel size {1, 2} makes it half width, and the mixed-case short id ends in a
    // product id in lower case.
    pack("O_BASIC_001", [](ShopPackItem& p) {
        p.priceCurrency = "HC_250";
        p.panelSize = {1, 2};
        p.shortSku = "O_Basic_001";
        p.valueUSD = 10;
        p.priceUSD = 5;
        p.maxBuys = 2;
        p.Contents = {{"SC", 100}};
    });
    pack("O_BASIC_002", [](ShopPackItem& p) { p.priceCurrency = "SC_1000"; });
    pack("O_BASIC_003", [](ShopPackItem& p) { p.priceCurrency = "GEMS_5"; });
    list(1, {"O_BASIC_001"});
    list(2, {"O_BASIC_002"});
    list(3, {"O_BASIC_003"});
    // The capture has to exist before the shop starts, because the unknown price is reported
    // during the start.
    test::LogCapture log;
    startShop();

    const auto first = shop.GetShopViewItemDetail("O_BASIC_001");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PriceHC, 250);
    EXPECT_EQ(first->PriceSC, 0);
    EXPECT_TRUE(first->HalfWidth);
    EXPECT_EQ(first->SKU, "com.pellumbra.glissom.o_basic_001");
    EXPECT_EQ(first->RealUSD, 5);
    EXPECT_EQ(first->PackID(), "O_BASIC_001");
    EXPECT_EQ(shop.FindDetailBySku("com.pellumbra.glissom.o_basic_001"), first);
    const auto second = shop.GetShopViewItemDetail("O_BASIC_002");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->PriceSC, 1000);
    // The helper's short id "-" means the pack has no store product, so the record's product id
    // stays empty.
    EXPECT_FALSE(second->SKU);
    EXPECT_FALSE(shop.GetShopViewItemDetail("O_BASIC_003"));
    // The skipped pack must not leave a saved record behind either.
    EXPECT_FALSE(saved("O_BASIC_003"));
    EXPECT_TRUE(log.contains("[ShopManager] pack O_BASIC_003 has an unknown price 'GEMS_5'"));

    // The record reads and writes the pack's saved record.
    first->OnPurchased(ShopTestNow + 5);
    EXPECT_EQ(save.shopBucket.itemDataDict.at("O_BASIC_001").numPurchased, 1);
    EXPECT_EQ(first->LastPurchasedTimestamp(), ShopTestNow + 5);
    // The limit is two: one purchase leaves the pack on sale, and the second reaches the limit.
    EXPECT_FALSE(first->IsSoldOut());
    first->OnPurchased(ShopTestNow + 6);
    EXPECT_TRUE(first->IsSoldOut());
}

TEST_F(ShopManagerTest, APurchaseCountsThenRefreshesThenTellsThePurchase) {
    pack("O_BASIC_001", [](ShopPackItem& p) { p.dailyMaxBuys = 1; });
    list(1, {"O_BASIC_001"});
    startShop();
    const auto record = shop.GetShopViewItemDetail("O_BASIC_001");
    ASSERT_TRUE(record);
    std::vector<std::string> heard;
    // The listener reads the count while the signal runs. "refresh 1" therefore proves that the
    // purchase was counted before listeners were told, so a view that redraws on refresh shows the
    // new number.
    auto refresh = record->OnRefresh.connect(
        [&] { heard.push_back("refresh " + std::to_string(record->NumPurchased())); });
    auto purchase = record->OnPurchase.connect([&] { heard.push_back("purchase"); });
    record->OnPurchased(ShopTestNow);
    EXPECT_EQ(heard, (std::vector<std::string>{"refresh 1", "purchase"}));
    EXPECT_EQ(record->NumPurchasedToday(), 1);
    EXPECT_TRUE(record->IsSoldOut()) << "the daily limit is reached";
    record->SetNumPurchasedToday(0);
    // The all-time count is still 1, but this pack has a daily limit only, so clearing today's
    // count puts it back on sale.
    EXPECT_FALSE(record->IsSoldOut());
}

TEST_F(ShopManagerTest, RowsChooseTheirActivePacks) {
    pack("O_BASIC_001", [](ShopPackItem& p) { p.active = false; });
    pack("O_BASIC_002", [](ShopPackItem& p) { p.active = false; });
    pack("O_BASIC_003");
    pack("O_BASIC_004");
    pack("O_BASIC_006", [](ShopPackItem& p) { p.active = false; });
    pack("O_BASIC_007");
    pack("O_VALUEPACK_001", [](ShopPackItem& p) { p.active = false; });
    list(1, {"O_BASIC_001", "O_BASIC_002", "O_BASIC_003"});  // ordered, only the third valid
    // The inactive pack cannot be drawn, which leaves one candidate and makes the result of a
    // random row certain.
    list(2, {"O_BASIC_001", "O_BASIC_004"}, "random");
    // A style that is neither "ordered" nor "random" still makes a row, but one with an empty pack
    // name and an unknown type.
    list(3, {"O_BASIC_004"}, "shuffled");
    list(4, {"O_BASIC_001", "O_BASIC_002"});  // no valid pack: no row
    list(5, {"O_BASIC_003", "O_BASIC_006", "O_BASIC_007"}, "random");
    list(6, {"O_VALUEPACK_001"}, "random");
    hcList(1, {"O_BASIC_007"});
    // Row 5 offered O_BASIC_006 before, which is gone: the row draws again though O_BASIC_007 is saved.
    inventory->GetOrCreateShopItem("O_BASIC_006");
    inventory->GetOrCreateShopItem("O_BASIC_007");
    startShop();

    // Rows 1, 2, 3 and 5 and the hard-currency row make five; rows 4 and 6 have no valid pack and
    // are left out.
    ASSERT_EQ(shop.ShopViewItemsIndexes().size(), 5u);
    // One valid pack is enough to keep the row, and the first pack is then offered even though it
    // is inactive itself.
    EXPECT_EQ(row(1)->ActivedPackName, "O_BASIC_001") << "an ordered row offers its first pack";
    EXPECT_EQ(row(2)->ActivedPackName, "O_BASIC_004");
    EXPECT_EQ(row(3)->ActivedPackName, "");
    EXPECT_EQ(row(3)->ViewType, Types::Unknown);
    EXPECT_FALSE(row(4));
    // The draw is not scripted here, so either of the two valid packs is right; the inactive
    // O_BASIC_006 is not.
    EXPECT_TRUE(row(5)->ActivedPackName == "O_BASIC_003" || row(5)->ActivedPackName == "O_BASIC_007");
    EXPECT_FALSE(row(6));
    EXPECT_EQ(shop.ShopViewItemsIndexes().back()->ActivedPackName, "O_BASIC_007") << "the HC rows come last";
    EXPECT_EQ(shop.ShopViewItemsIndexes().back()->ViewType, Types::Basic);
}

TEST_F(ShopManagerTest, ARowKeepsTheSavedPackItOfferedBefore) {
    for (const char* id : {"O_BASIC_001", "O_BASIC_002", "O_BASIC_003"}) pack(id);
    list(1, {"O_BASIC_001", "O_BASIC_002", "O_BASIC_003"}, "random");
    // The saved record marks the pack that the row offered before, so no new draw is made. The
    // count of 4 shows that the record is reused, not created again.
    inventory->GetOrCreateShopItem("O_BASIC_002").numPurchased = 4;
    startShop();
    EXPECT_EQ(row(1)->ActivedPackName, "O_BASIC_002");
    EXPECT_EQ(shop.GetShopViewItemDetail("O_BASIC_002")->NumPurchased(), 4);
}

TEST_F(ShopManagerTest, AGlobalPackIsOfferedWhileItsEventRunsAndItsStockLasts) {
    for (const char* id : {"O_LIMITED_001", "O_LIMITED_002", "O_LIMITED_003", "O_LIMITED_004"})
        pack(id, [](ShopPackItem& p) { p.isGlobalPack = true; });
    for (int i = 1; i <= 4; ++i) list(i, {"O_LIMITED_00" + std::to_string(i)});
    // What remains is the event's quantity less the counter: 100 - 100 = 0 closes the first pack,
    // and 100 - 99 = 1 leaves one of the second.
    counterServer.counts = {{"Glissom.O_LIMITED_001", 100}, {"Glissom.O_LIMITED_002", 99}};
    // O_LIMITED_003 appears twice: "lots" is not a number, so that entry is skipped, and the plain
    // entry after it offers the pack without a limit. A bad entry must not spoil the rest of the
    // event.
    event("sale", {"O_LIMITED_001|100", "O_LIMITED_002|100", "O_LIMITED_003|lots", "O_LIMITED_003"});
    event("not yet", {"O_LIMITED_004"}, ShopTestNow, ShopTestNow + 60);  // starts now: not running yet
    test::LogCapture log;
    startShop();

    // Counters are read only for packs that have a quantity in a running event. O_LIMITED_003 has
    // no limit and O_LIMITED_004 has no running event, so neither is asked for.
    EXPECT_EQ(counterServer.asked,
              (std::vector<std::string>{"Glissom.O_LIMITED_001", "Glissom.O_LIMITED_002"}));
    EXPECT_FALSE(shop.IsPackValid("O_LIMITED_001")) << "all 100 sold";
    ASSERT_TRUE(shop.ValidGlobalPacks().contains("O_LIMITED_002"));
    EXPECT_EQ(shop.ValidGlobalPacks().at("O_LIMITED_002").quantityRemaining, 1);
    EXPECT_EQ(shop.ValidGlobalPacks().at("O_LIMITED_002").secondsRemaining, 3600);
    EXPECT_EQ(shop.GetShopViewItemDetail("O_LIMITED_002")->GlobalQuantityRemaining(), 1);
    EXPECT_TRUE(log.contains("a quantity that is not a whole number; entry skipped"));
    ASSERT_TRUE(shop.ValidGlobalPacks().contains("O_LIMITED_003"))
        << "the entry without a quantity still counts";
    // An empty remaining quantity means that there is no limit, which is not the same as 0, where
    // all are sold.
    EXPECT_FALSE(shop.ValidGlobalPacks().at("O_LIMITED_003").quantityRemaining);
    EXPECT_FALSE(shop.IsPackValid("O_LIMITED_004"));
    EXPECT_FALSE(row(1));
    EXPECT_TRUE(row(2));
}

TEST_F(ShopManagerTest, AGlobalPackWithoutAFreshCountIsNotOfferedAndKeepsItsPurchases) {
    pack("O_LIMITED_001", [](ShopPackItem& p) {
        p.isGlobalPack = true;
        p.maxBuys = 1;
    });
    list(1, {"O_LIMITED_001"});
    event("sale", {"O_LIMITED_001|100"});
    // The player has already used the only purchase allowed. If the record were lost while the
    // count is unknown, the pack could be bought a second time.
    inventory->GetOrCreateShopItem("O_LIMITED_001").numPurchased = 1;
    startShop();  // offline: the answer names no counter

    EXPECT_FALSE(shop.IsPackValid("O_LIMITED_001"));
    EXPECT_FALSE(row(1));
    EXPECT_FALSE(shop.TryGetPackItem("O_LIMITED_001")) << "not buyable until a count is read";
    ASSERT_TRUE(saved("O_LIMITED_001"));
    EXPECT_EQ(save.shopBucket.itemDataDict.at("O_LIMITED_001").numPurchased, 1);

    counterServer.counts["Glissom.O_LIMITED_001"] = 40;
    // The order matters: the counts decide which global packs are valid, the new list makes rows
    // from valid packs, and the sync then makes records for what the rows offer. With 40 of 100
    // sold, 60 remain.
    run(shop.CheckForGlobalPacks());
    shop.FetchShopViewList();
    shop.SyncShopViewDetails();
    const auto record = shop.GetShopViewItemDetail("O_LIMITED_001");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GlobalQuantityRemaining(), 60);
    EXPECT_TRUE(record->IsSoldOut()) << "the purchase made before the fault still counts";

    // Offline again while the shop is up: the row keeps the pack, then a new list drops the row.
    counterServer.counts.clear();
    // Reading the counts again makes the pack invalid at once, and the sync removes its record
    // although the row is still listed. The row itself goes when the list is fetched anew.
    run(shop.CheckForGlobalPacks());
    shop.SyncShopViewDetails();
    EXPECT_FALSE(shop.GetShopViewItemDetail("O_LIMITED_001"));
    shop.FetchShopViewList();
    shop.SyncShopViewDetails();
    EXPECT_FALSE(row(1));
    // The saved purchases last through the whole cycle. A global pack that is merely unavailable
    // is treated differently from an ordinary pack that no row offers, whose saved counters are
    // removed.
    ASSERT_TRUE(saved("O_LIMITED_001"));
    EXPECT_EQ(save.shopBucket.itemDataDict.at("O_LIMITED_001").numPurchased, 1);
}

TEST_F(ShopManagerTest, ANewShopVersionWipesTheSavedRecords) {
    pack("O_BASIC_001");
    list(1, {"O_BASIC_001"});
    inventory->GetOrCreateShopItem("O_BASIC_001").numPurchased = 2;
    // The entry has a key in the dictionary, but the record itself carries no pack name, so the
    // start cannot match it to a pack.
    auto& nameless = save.shopBucket.itemDataDict["nameless"];
    nameless.numPurchased = 1;
    startShop();
    EXPECT_EQ(shop.GetShopViewItemDetail("O_BASIC_001")->NumPurchased(), 2) << "same version: kept";
    EXPECT_FALSE(saved("nameless")) << "a record without a pack name is dropped";

    // The same shop object is shut down and started again. The configured version 4 now differs
    // from the saved 3, so the records are wiped and the new version is saved; the next start with
    // version 4 would find them equal.
    shop.CleanupManager();
    setMisc({{"shopVersion", "4"}});
    run(shop.ManualStart());
    EXPECT_EQ(save.shopBucket.shopVersion, 4);
    EXPECT_EQ(shop.GetShopViewItemDetail("O_BASIC_001")->NumPurchased(), 0);
}

TEST_F(ShopManagerTest, ASavedRecordOfAPackTheTableLacksIsLoggedAndKept) {
    pack("O_BASIC_001");
    list(1, {"O_BASIC_001"});
    // This record does name its pack, so it is kept although the table has no row for it. A pack
    // that returns to the table later would find its three purchases again.
    inventory->GetOrCreateShopItem("O_BASIC_009").numPurchased = 3;
    test::LogCapture log;
    startShop();
    EXPECT_TRUE(log.contains(
        "[ShopManager] saved record of pack O_BASIC_009, which the shop table lacks, left alone"));
    ASSERT_TRUE(saved("O_BASIC_009"));
    EXPECT_EQ(save.shopBucket.itemDataDict.at("O_BASIC_009").numPurchased, 3);
    EXPECT_TRUE(shop.GetShopViewItemDetail("O_BASIC_001"));
}

TEST_F(ShopManagerTest, TheSyncDropsWhatNoRowOffersButDecorationsAndOffers) {
    for (const char* id : {"O_BASIC_001", "O_VALUEPACK_001", "O_BASIC_009", "O_LTO_001"}) pack(id);
    list(1, {"O_BASIC_001"});
    startShop();
    // Asking for a pack that no row offers makes a record for it. This gives the sync below three
    // extra records to judge: a value pack, a decoration and an offer.
    for (const char* id : {"O_VALUEPACK_001", "O_BASIC_009", "O_LTO_001"})
        ASSERT_TRUE(shop.TryGetPackItem(id)) << id;
    shop.SyncShopViewDetails();
    EXPECT_FALSE(shop.GetShopViewItemDetail("O_VALUEPACK_001"));
    // The saved record goes together with the view record, so a value pack that returns later
    // starts with no purchases.
    EXPECT_FALSE(saved("O_VALUEPACK_001")) << "its counters go with it";
    EXPECT_TRUE(shop.GetShopViewItemDetail("O_BASIC_009"));
    EXPECT_TRUE(shop.GetShopViewItemDetail("O_LTO_001"));
    EXPECT_TRUE(shop.GetShopViewItemDetail("O_BASIC_001"));
}

TEST_F(ShopManagerTest, ShowingFollowsScoreTypeAndTheFirstHCPurchase) {
    pack("O_BASIC_005");
    pack("O_HC1", [](ShopPackItem& p) { p.priceCurrency = ""; });
    // The two carpenter bee packs differ in their US price, and that decides their roles: 9.99 is
    // the original and 4.99 the discount.
    pack("O_BEE_CARPENTER_01", [](ShopPackItem& p) { p.priceUSD = 9.99f; });
    pack("O_BEE_CARPENTER_02", [](ShopPackItem& p) { p.priceUSD = 4.99f; });
    pack("O_BASIC_001", [](ShopPackItem& p) { p.minLevel = 1; });
    list(1, {"O_BASIC_005"});
    // The banner's name stands in a row like a pack id although no pack of that name was added; a
    // banner is valid without one.
    list(2, {"firstHCPurchaseHeading"});
    list(3, {"O_BEE_CARPENTER_01"});
    list(4, {"O_BEE_CARPENTER_02"});
    list(5, {"O_BASIC_001"});
    hcList(6, {"O_HC1"});
    startShop();

    // The fixture sets the unlocking score to 100 and this player has not reached it, so the row
    // exists but stays hidden. Being offered by a row and being shown are separate decisions.
    EXPECT_FALSE(shop.ShouldShowItem(*row(1))) << "the beetle bank waits for the calendar's score";
    EXPECT_FALSE(shop.ShouldShowItem(*row(5))) << "below the pack's level";
    EXPECT_TRUE(shop.ShouldShowItem(*row(3))) << "the full-price bee without a bee price buff";
    // The discounted bee is hidden while no price buff runs, so the player sees one of the two bee
    // rows and not both. The lookup below still finds the hidden pack.
    EXPECT_FALSE(shop.ShouldShowItem(*row(4)));
    EXPECT_EQ(shop.GetShopTypeDiscountItemDetail(Types::CarpenterBee),
              shop.GetShopViewItemDetail("O_BEE_CARPENTER_02"));
    EXPECT_EQ(shop.GetShopTypeOriginalItemIndex(Types::CarpenterBee), row(3));
    // There is no glowbug pack in the tables, so the lookup gives null and callers have to check
    // for it.
    EXPECT_FALSE(shop.GetShopTypeDiscountItemDetail(Types::GlowBug));

    EXPECT_TRUE(shop.ShouldShowItem(*row(2)));
    shop.GetShopViewItemDetail("O_HC1")->OnPurchased(ShopTestNow);
    // The number counts purchases of hard-currency packs. The first one takes it from 0 to 1,
    // which is enough to hide the banner.
    EXPECT_EQ(shop.HCPurchasedNum(), 1);
    EXPECT_FALSE(shop.ShouldShowItem(*row(2))) << "the first-purchase banner goes";
}

TEST_F(ShopManagerTest, ContentTextsShortenCountsAndGiveBuffsTheirTime) {
    localisation.texts = {{ShopManager::NUM_ITEM_TEXT, "{0} of {1}"},
                          {ShopManager::LIFESPAN_ITEM_TEXT, "{0} for {1}{2}"},
                          {"B_GROW_NAME", "Grow"}};
    startShop();
    // Counts below 10000 are written in full, and from there on they are divided and cut off, not
    // rounded: 999999 / 1000 gives "999k". Only a full million becomes "1m".
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{
             {9999, "9999"}, {10000, "10k"}, {999999, "999k"}, {1000000, "1m"}}) {
        EXPECT_EQ(ShopManager::ShopCountText(count), text);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The item's own name after "of" is left unchecked.
        EXPECT_EQ(shop.GetShopPackContentName({"SC", count}).rfind(text + " of ", 0), 0u) << count;
    }
    // The buff's count is in minutes: 90 * 60 = 5400 seconds, less 1800, gives the 3600 in the
    // text.
    EXPECT_EQ(shop.GetShopPackContentName({"B_GROW", 90}), "Grow for 3600s")
        << "90 minutes less half an hour";
}

// The same fault as above through the real client: the local server's counter route answers 503.
class ShopManagerCounterFaultTest : public ShopManagerTest {
protected:
    // Logs a device in at the local server and gives the client the access token for its later
    // requests. The answer arrives through a callback while the engine ticks, so it is read only
    // after the wait has confirmed that it is there.
    void login() {
        std::optional<Stagehold::LoginData> answer;
        stack.client->Login("device-64", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                            std::nullopt, [&](Stagehold::LoginData& d) { answer = d; });
        ASSERT_TRUE(
            engine.runUntil([&] { return answer.has_value(); }, std::numeric_limits<int>::max(), 60.0));
        stack.client->SetAccessToken(answer->access_token);
    }
    test::LocalServerCommandStack stack;
};

TEST_F(ShopManagerCounterFaultTest, ACounterReadFailedByTheServerOffersNothingUntilARetrySucceeds) {
    pack("O_LIMITED_001", [](ShopPackItem& p) { p.isGlobalPack = true; });
    list(1, {"O_LIMITED_001"});
    event("sale", {"O_LIMITED_001|100"});
    login();
    // The fault has to be in place before the shop starts, because the start already reads the
    // counter. The scripted counter server of the base fixture plays no part here; the commands
    // come from the real client's factory.
    stack.server.faults().set(
        "POST", "/platform/glissom/api/counter/value",
        glissom::server::RouteFault{glissom::server::RouteFault::Kind::Status, 503, -1});
    init(*stack.factory);
    run(shop.ManualStart());
    EXPECT_FALSE(shop.IsPackValid("O_LIMITED_001"));
    EXPECT_FALSE(shop.TryGetPackItem("O_LIMITED_001"));

    // Once the fault is cleared, a repeated check is enough and the shop need not start again.
    // Nothing has been sold at this server, so the full 100 - 0 = 100 remain.
    stack.server.faults().clearAll();
    run(shop.CheckForGlobalPacks());
    ASSERT_TRUE(shop.ValidGlobalPacks().contains("O_LIMITED_001"));
    EXPECT_EQ(shop.ValidGlobalPacks().at("O_LIMITED_001").quantityRemaining, 100);
}

}  // namespace
